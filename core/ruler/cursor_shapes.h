#pragma once
// The two cursors of the tick strip: a line across the strip with a small
// triangle at the end nearest the scale's edge, as 32 x 32 monochrome patterns.

#include <array>
#include <cstdint>

namespace zentrel {

struct CursorShape {
    std::array<uint32_t, 32> rows{};  // bit 31 is column 0; a set bit is black, the rest transparent
    int hotX = 0;
    int hotY = 0;
    [[nodiscard]] bool black(int column, int row) const { return (rows[static_cast<std::size_t>(row)] >> (31 - column)) & 1u; }
};

[[nodiscard]] CursorShape vertCursorShape();  // vertical line, triangle at the top, hot spot (15, 0)
[[nodiscard]] CursorShape horzCursorShape();  // horizontal line, triangle at the left, hot spot (0, 15)

}  // namespace zentrel
