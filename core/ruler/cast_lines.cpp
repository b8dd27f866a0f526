#include "core/ruler/cast_lines.h"

#include <utility>

namespace zentrel {

void CastLines::onBuffer(std::optional<Point> cursor, std::span<const uint8_t> frame,
                         const std::optional<FrameShape>& shape) {
    if (!cursor) {
        m_lines.reset();
        return;
    }
    const Point at{cursor->x + m_origin.x, cursor->y + m_origin.y};
    if (frame.empty()) {
        if (m_lines && m_lines->at != at) m_lines.reset();
        return;
    }
    if (!shape) {
        m_lines.reset();
        return;
    }
    Lines taken{at, frameLine(frame, *shape, *cursor, false), frameLine(frame, *shape, *cursor, true)};
    if (taken.row || taken.column) {
        m_lines = std::move(taken);
    } else {
        m_lines.reset();
    }
}

std::optional<ScreenLine> CastLines::line(Point point, bool vertical) const {
    if (!m_lines || (vertical ? point.x != m_lines->at.x : point.y != m_lines->at.y)) return std::nullopt;
    const std::optional<std::vector<ScreenRgb>>& pixels = vertical ? m_lines->column : m_lines->row;
    if (!pixels) return std::nullopt;
    return ScreenLine{*pixels, vertical ? m_origin.y : m_origin.x};
}

}  // namespace zentrel
