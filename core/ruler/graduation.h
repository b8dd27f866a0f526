#pragma once
// The tick strip's drawing: the graduation of the unit in force, then the marks,
// as operations on a canvas in the strip's own pixels.

#include <cstdint>
#include <vector>

#include "core/canvas.h"

namespace zentrel {

// Which of the four unit items is checked; the radio rule keeps it to one at most.
struct UnitChecks {
    bool inches = false;
    bool pixels = false;
    bool centimetres = false;
    bool custom = false;
    bool operator==(const UnitChecks&) const = default;
};

struct TickStrip {
    int width = 0;          // of the strip, pixels
    int height = 0;
    bool vertical = false;  // ticks along the right edge instead of the bottom edge
    UnitChecks units;
    int32_t screenPpi = 96;
    float zoom = 1.0f;
    int32_t unitPixels = 96;  // custom unit at 100 %
    int32_t divisions = 16;   // ticks per custom unit; a painted custom unit leaves it at 1 or more
    int32_t labelStep = 1;    // ticks from one numbered custom tick to the next
    FontSpec font;
    std::vector<int32_t> marks;  // pixels along the strip
    Color markColor = 255;
    // Leave out operations that change no pixel of the strip: those outside it, and
    // ticks no longer than one already drawn on their pixel. The strip looks the same.
    bool skipOutside = true;
};

// The pixels of one inch and of one custom unit at the strip's zoom.
[[nodiscard]] float zoomedInch(int32_t screenPpi, float zoom);
[[nodiscard]] float zoomedUnit(int32_t unitPixels, float zoom);

// The whole paint of the strip. When the custom unit is checked and its
// division count is not positive, strip.divisions becomes 1 first.
void paintTickStrip(Canvas& canvas, TickStrip& strip);

// The marks alone, each from the middle of the strip's depth to its outer edge.
void drawMarks(Canvas& canvas, const TickStrip& strip);

}  // namespace zentrel
