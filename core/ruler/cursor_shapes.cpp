#include "core/ruler/cursor_shapes.h"

namespace zentrel {
namespace {

// Columns first..last of one row, as bits.
constexpr uint32_t span(int first, int last) {
    uint32_t bits = 0;
    for (int c = first; c <= last; ++c) bits |= 1u << (31 - c);
    return bits;
}

}  // namespace

CursorShape vertCursorShape() {
    CursorShape shape;
    for (auto& row : shape.rows) row = span(15, 15);
    shape.rows[0] |= span(11, 19);
    shape.rows[1] |= span(13, 17);
    shape.rows[2] |= span(14, 16);
    shape.hotX = 15;
    shape.hotY = 0;
    return shape;
}

CursorShape horzCursorShape() {
    // The vertical shape turned on its side: column c of row r becomes row c of column r.
    const CursorShape vert = vertCursorShape();
    CursorShape shape;
    for (int r = 0; r < 32; ++r) {
        for (int c = 0; c < 32; ++c) {
            if (vert.black(c, r)) shape.rows[static_cast<std::size_t>(c)] |= 1u << (31 - r);
        }
    }
    shape.hotX = 0;
    shape.hotY = 15;
    return shape;
}

}  // namespace zentrel
