#pragma once
// The label's readout: where the pointer lies along the ruler and where the
// ruler's outer edge lies on the screen, both in the unit in force, as text.
//
// Unreadable values: no unit checked reads as plain pixels (a and e as they are);
// a value with no finite result (zero or NaN zoom, a custom unit of 0) reads "-".
// A pointer whose place nobody knows (a Wayland session where nothing tells it)
// reads "—" (U+2014), never the last place seen; the edge value stays.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/ruler/edges.h"
#include "core/ruler/scale.h"

namespace zentrel {

// Everything the readout depends on; positions and sizes in screen pixels.
struct ReadoutInput {
    RulerScale scale;  // the unit and its pixels; the font plays no part
    bool vertical = false;
    int32_t left = 0;  // the ruler window
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t pointerX = 0;
    int32_t pointerY = 0;
    bool pointerKnown = true;  // false: pointerX and pointerY mean nothing, the pointer's value reads "—"
    // While "Mesurer entre les bords" is on: the gap, which takes the edge value's
    // place after the pointer's ("2,00 ↔ 1,43"; standing, on the second line).
    std::optional<EdgesReading> edges;
    bool operator==(const ReadoutInput&) const = default;
};

// What the readout says of the edges where there is no gap to show.
inline constexpr char kEdgesAtRulerText[] = "la règle";
inline constexpr char kEdgesUnavailableText[] = "bords indisponibles";
inline constexpr char kGapSign[] = "\u2194";  // ↔

// What the readout shows for a pointer whose place is unknown.
inline constexpr char kUnknownPointerText[] = "\u2014";

// The two numbers in the unit in force; nullopt where there is no finite value
// (and, for the pointer's, where its place is unknown).
struct ReadoutValues {
    std::optional<double> along;  // the pointer from the ruler's start
    std::optional<double> edge;   // the outer edge: bottom (horizontal) or right (vertical)
    bool operator==(const ReadoutValues&) const = default;
};

[[nodiscard]] ReadoutValues readoutValues(const ReadoutInput& input);

// Exactly two decimals, a value exactly halfway between two going away from zero,
// decided on the double's exact binary value (0.125 reads 0.13, 2.675 reads 2.67);
// no sign on a value that reads as zero, no thousands separator; "-" when not finite.
[[nodiscard]] std::string formatReadoutNumber(double value, char decimalSeparator);

// Horizontal: "along : edge". Vertical: along, LF, CR, edge.
[[nodiscard]] std::string readoutText(const ReadoutValues& values, bool vertical, char decimalSeparator);
[[nodiscard]] std::string readoutText(const ReadoutInput& input, char decimalSeparator);

// The short name of the unit in force, as the reading is copied and spoken: "po"
// (pouces), "px", "cm", "u" (the custom unit), the calibrated unit's own name;
// "px" when no unit is checked, since the numbers are then plain pixels.
[[nodiscard]] std::string unitSymbol(const RulerScale& scale);

// A value in the scale's unit in force with its unit after it, as copied and
// spoken: "2,54 cm"; a whole number of pixels without decimals ("1041 px"); "-"
// for no value.
[[nodiscard]] std::string valueWithUnit(std::optional<double> value, const RulerScale& scale, char decimalSeparator);

// A distance along the ruler, in pixels of the strip, in the unit in force.
[[nodiscard]] std::optional<double> distanceInUnit(int64_t pixels, const RulerScale& scale);

// The reading with its unit after each number, as Ctrl+C copies it and a screen
// reader says it: "12,50 cm : 5,74 cm", standing on two lines joined by a line
// feed; a whole number of pixels without decimals ("1041 px").
[[nodiscard]] std::string readoutTextWithUnit(const ReadoutInput& input, char decimalSeparator);

// The banner counter, advanced on each readout timer firing.
struct BannerTick {
    int32_t ticks = 0;   // the counter's new value
    bool start = false;  // the banner starts on this firing
};

// One firing: the counter goes up by one; past 20 the banner starts and it goes back
// to 1. From 0 the banner starts on firings 21, 41, 61, ...
[[nodiscard]] BannerTick nextBannerTick(int32_t ticks);

}  // namespace zentrel
