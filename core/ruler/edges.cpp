#include "core/ruler/edges.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace zentrel {

int32_t colourDifference(ScreenRgb a, ScreenRgb b) {
    int32_t most = 0;
    for (const int shift : {16, 8, 0}) {
        const int32_t ca = static_cast<int32_t>((a >> shift) & 0xFFu);
        const int32_t cb = static_cast<int32_t>((b >> shift) & 0xFFu);
        most = std::max(most, std::abs(ca - cb));
    }
    return most;
}

std::optional<EdgeSearch> findEdges(std::span<const ScreenRgb> line, int32_t pointer, int32_t tolerance,
                                    std::optional<LineSpan> ruler) {
    const auto size = static_cast<int32_t>(std::min<std::size_t>(line.size(), INT32_MAX));
    if (pointer < 0 || pointer >= size) return std::nullopt;
    const auto onRuler = [&](int32_t i) { return ruler && i >= ruler->first && i < ruler->past; };
    if (onRuler(pointer)) return std::nullopt;
    tolerance = std::max(tolerance, 0);
    const ScreenRgb reference = line[static_cast<std::size_t>(pointer)];
    const auto walk = [&](int32_t step, int32_t& last, EdgeStop& stop) {
        last = pointer;
        for (int32_t i = pointer + step;; i += step) {
            if (i < 0 || i >= size) {
                stop = EdgeStop::ScreenEnd;
                return;
            }
            if (onRuler(i)) {
                stop = EdgeStop::Ruler;
                return;
            }
            if (colourDifference(line[static_cast<std::size_t>(i)], reference) > tolerance) {
                stop = EdgeStop::Edge;
                return;
            }
            last = i;
        }
    };
    EdgeSearch found;
    walk(-1, found.before, found.beforeStop);
    walk(+1, found.after, found.afterStop);
    return found;
}

EdgesMeasure measureEdges(const std::optional<ScreenLine>& line, Point pointer, bool vertical, const Rect& ruler,
                          int32_t tolerance) {
    if (!line) return {};
    const int64_t along = vertical ? pointer.y : pointer.x;
    const int64_t across = vertical ? pointer.x : pointer.y;
    // The window's span on the line, when the line crosses the window.
    std::optional<LineSpan> rulerSpan;
    const int64_t acrossFirst = vertical ? ruler.left : ruler.top;
    const int64_t acrossSize = vertical ? ruler.width : ruler.height;
    if (across >= acrossFirst && across < acrossFirst + acrossSize) {
        const int64_t first = int64_t{vertical ? ruler.top : ruler.left} - line->first;
        const int64_t past = first + (vertical ? ruler.height : ruler.width);
        const auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -1, INT32_MAX)); };
        rulerSpan = LineSpan{clamp(first), clamp(past)};
    }
    const int64_t index = along - line->first;
    if (index < 0 || index >= static_cast<int64_t>(line->pixels.size())) return {};
    const auto found = findEdges(line->pixels, static_cast<int32_t>(index), tolerance, rulerSpan);
    if (!found || found->reachesRuler()) return {{EdgesReading::Kind::Ruler, 0}, std::nullopt};
    return {{EdgesReading::Kind::Gap, found->gapPx()},
            LineSpan{line->first + found->before, line->first + found->after + 1}};
}

}  // namespace zentrel
