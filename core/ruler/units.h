#pragma once
// The unit and the zoom in force: the two radio groups of the options menu, and
// the pixels that one inch, one centimetre or one custom unit takes on the screen.

#include <cstdint>
#include <optional>

namespace zentrel {

enum class Unit { Inches, Pixels, Centimetres, Custom, Calibrated };

// Which of the unit items is checked: the four of the menu as designed, and the
// unit calibrated between two marks. Checking one unchecks the others; a
// settings file can leave all of them unchecked, and then no scale is drawn.
struct UnitChecks {
    bool inches = false;
    bool pixels = false;
    bool centimetres = false;
    bool custom = false;
    bool calibrated = false;  // the unit calibrated between two marks

    [[nodiscard]] static constexpr UnitChecks only(Unit unit) {
        return {unit == Unit::Inches, unit == Unit::Pixels, unit == Unit::Centimetres, unit == Unit::Custom,
                unit == Unit::Calibrated};
    }
    bool operator==(const UnitChecks&) const = default;
};

// The five zoom items: 100, 75, 50 and 25 %, and the custom percentage.
enum class ZoomItem { N100, N75, N50, N25, Custom };

struct ZoomChecks {
    bool n100 = false;
    bool n75 = false;
    bool n50 = false;
    bool n25 = false;
    bool custom = false;

    [[nodiscard]] static constexpr ZoomChecks only(ZoomItem item) {
        return {item == ZoomItem::N100, item == ZoomItem::N75, item == ZoomItem::N50, item == ZoomItem::N25,
                item == ZoomItem::Custom};
    }
    // The first checked in the order 100, 75, 50, 25, custom; the one put into force at start.
    [[nodiscard]] std::optional<ZoomItem> first() const;
    bool operator==(const ZoomChecks&) const = default;
};

// The percentage of a zoom item: fixed for the four, the custom one's for the fifth.
[[nodiscard]] int32_t zoomPercent(ZoomItem item, int32_t customPercent);

// The zoom factor of a percentage, percent / 100 rounded to the nearest float:
// 33 gives 0.330000013, 0 gives 0, and every scale and readout uses that value.
[[nodiscard]] float zoomFactor(int32_t percent);

// The pixels of one inch and of one custom unit on the strip, rounded to a float.
[[nodiscard]] float zoomedInch(long double pixelsPerInch, float zoom);
[[nodiscard]] float zoomedUnit(int32_t unitPixels, float zoom);

}  // namespace zentrel
