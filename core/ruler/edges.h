#pragma once
// The gap between the edges around the pointer, found from the screen's own
// pixels: on the line through the pointer parallel to the ruler, the walk goes
// out from the pointer's pixel to each side until a pixel's colour differs from
// it by more than the tolerance (the largest difference of the three channels),
// or the screen ends, or the ruler's own window begins.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/geometry.h"

namespace zentrel {

// 0x00RRGGBB, as the screen's pixels come.
using ScreenRgb = uint32_t;

inline constexpr int32_t kDefaultEdgeTolerance = 30;

// The largest of the three channels' differences, 0 to 255.
[[nodiscard]] int32_t colourDifference(ScreenRgb a, ScreenRgb b);

// What stops a walk on one side.
enum class EdgeStop {
    Edge,       // a pixel that differs: the edge
    ScreenEnd,  // the line's end, no edge before it
    Ruler,      // the ruler's own window: nothing beyond it is measured
};

struct EdgeSearch {
    int32_t before = 0;  // the last pixel like the pointer's, towards the line's start
    int32_t after = 0;   // and towards its end
    EdgeStop beforeStop = EdgeStop::Edge;
    EdgeStop afterStop = EdgeStop::Edge;
    // The pixels like the pointer's between the two edges, both ends counted: the gap.
    [[nodiscard]] int32_t gapPx() const { return after - before + 1; }
    [[nodiscard]] bool reachesRuler() const { return beforeStop == EdgeStop::Ruler || afterStop == EdgeStop::Ruler; }
    bool operator==(const EdgeSearch&) const = default;
};

// A span of the line, [first, past).
struct LineSpan {
    int32_t first = 0;
    int32_t past = 0;
    bool operator==(const LineSpan&) const = default;
};

// The walk from `pointer` (an index into `line`) with `tolerance` (below 0 reads
// as 0); `ruler` the span the ruler's window covers on the line, when it does.
// Nullopt when the pointer is not on the line or lies on the ruler itself.
[[nodiscard]] std::optional<EdgeSearch> findEdges(std::span<const ScreenRgb> line, int32_t pointer, int32_t tolerance,
                                                  std::optional<LineSpan> ruler = std::nullopt);

// One line of the screen's pixels, as the desktop gives it.
struct ScreenLine {
    std::vector<ScreenRgb> pixels;
    int32_t first = 0;  // the screen coordinate (x of a row, y of a column) of pixels[0]
    bool operator==(const ScreenLine&) const = default;
};

// What "Mesurer entre les bords" found around the pointer at a firing.
struct EdgesReading {
    enum class Kind {
        Gap,          // gapPx pixels like the pointer's between two edges
        Ruler,        // the line ran into the ruler's own window: nothing measured
        Unavailable,  // the screen's pixels could not be read
    };
    Kind kind = Kind::Unavailable;
    int32_t gapPx = 0;
    bool operator==(const EdgesReading&) const = default;
};

struct EdgesMeasure {
    EdgesReading reading;
    // The pixels like the pointer's, in screen coordinates along the line, where a
    // gap was found: where the strip shows its brackets.
    std::optional<LineSpan> gap;
};

// The gap around `pointer` on `line`, the line through it parallel to the ruler
// (a row when `vertical` is false); `ruler` the ruler's window, whose pixels are
// never measured. No line: the screen could not be read.
[[nodiscard]] EdgesMeasure measureEdges(const std::optional<ScreenLine>& line, Point pointer, bool vertical,
                                        const Rect& ruler, int32_t tolerance);

}  // namespace zentrel
