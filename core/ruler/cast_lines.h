#pragma once
// What a screen cast tells of the screen's pixels: the row and the column through
// the cursor of its last frame. They stay true only while the cursor stays where
// they were taken: once it moves with no new frame, they say nothing, so that a
// line of an old frame is never given for another place.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/geometry.h"
#include "core/ruler/edges.h"
#include "core/ruler/frame_line.h"

namespace zentrel {

class CastLines {
public:
    // origin: where the cast's top-left corner lies on the screen.
    explicit CastLines(Point origin) : m_origin(origin) {}

    // A buffer of the cast: `cursor` in the frame's pixels (nullopt: hidden, or
    // outside the cast), `frame` its new frame's bytes laid out as `shape` (empty:
    // the buffer carries the cursor alone; no shape: a frame we cannot read).
    void onBuffer(std::optional<Point> cursor, std::span<const uint8_t> frame, const std::optional<FrameShape>& shape);
    // The stream changed or ended: nothing taken so far holds.
    void forget() { m_lines.reset(); }

    // The screen's row (or, `vertical`, column) through `point`, in screen pixels,
    // where the last frame's line through the cursor is that very line.
    [[nodiscard]] std::optional<ScreenLine> line(Point point, bool vertical) const;

private:
    struct Lines {
        Point at;  // the cursor on the screen when they were taken
        std::optional<std::vector<ScreenRgb>> row;
        std::optional<std::vector<ScreenRgb>> column;
    };
    Point m_origin;
    std::optional<Lines> m_lines;
};

}  // namespace zentrel
