#pragma once
// The tick strip's drawing: the graduation of the unit in force, then the marks,
// as operations on a canvas in the strip's own pixels.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/canvas.h"
#include "core/ruler/edges.h"
#include "core/ruler/scale.h"
#include "core/ruler/window_scale.h"

namespace zentrel {

struct TickStrip {
    int width = 0;          // of the strip, pixels
    int height = 0;
    bool vertical = false;  // ticks along the right edge instead of the bottom edge
    RulerScale scale;       // the unit, zoom, custom unit and font it is drawn in
    WindowScale look;       // the window's scale: tick lengths and the numbers' gaps grow with it
    char decimalSeparator = '.';  // of numbers with decimals, a calibrated unit's
    std::vector<int32_t> marks;  // pixels along the strip
    Color markColor = 255;
    // "Mesurer entre les bords": the gap found around the pointer, pixels along the strip.
    std::optional<LineSpan> edgeGap;
};

// What a paint writes back into the ruler's state.
struct StripWriteBack {
    int32_t divisions = 0;  // 1 in place of a count that is not positive while the custom unit is drawn
};

// Numbers that would run together on the strip (their boxes closer than 3 pixels
// along it, at the window's scale) are thinned: only every k-th numbered tick keeps its number, k the
// smallest of 2, 5, 10, 20, 50, ... that leaves each number shown clear of the
// next. Numbers are never moved and every tick is drawn.
enum class Crowding {
    Thin,  // what the ruler draws
    Keep,  // every numbered tick's number, run together or not
};

// The whole paint of the strip: the graduation of the checked unit, then the marks.
// Its cost follows the strip's pixels, not the number of ticks: it leaves out what
// the strip cannot show and what would only paint pixels painted already, and the
// strip looks exactly as if every operation had been drawn in order. Numbers are thinned.
[[nodiscard]] StripWriteBack paintTickStrip(Canvas& canvas, const TickStrip& strip);

// The same paint as its plain definition: every operation of the graduation in
// order, the ones the strip cannot show included. With Crowding::Thin, what
// paintTickStrip() is held to; with Crowding::Keep, the graduation as laid out
// before any number is left out.
[[nodiscard]] StripWriteBack paintTickStripEveryOperation(Canvas& canvas, const TickStrip& strip,
                                                          Crowding crowding = Crowding::Thin);

// The marks alone, each from the middle of the strip's depth to its outer edge.
void drawMarks(Canvas& canvas, const TickStrip& strip);

// The edges of the gap as two brackets facing each other on the strip's inner
// side, away from the ticks and the marks, each drawn where it falls within the strip.
inline constexpr Color kEdgeBracketColor = rgb(0, 120, 215);
void drawEdgeBrackets(Canvas& canvas, const TickStrip& strip);

}  // namespace zentrel
