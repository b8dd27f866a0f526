#include "core/ruler/cursor_shapes.h"

#include <gtest/gtest.h>

namespace zentrel {
namespace {

// Black pixels of a shape as (column, row) pairs.
std::vector<std::pair<int, int>> blackPixels(const CursorShape& shape) {
    std::vector<std::pair<int, int>> out;
    for (int r = 0; r < 32; ++r) {
        for (int c = 0; c < 32; ++c) {
            if (shape.black(c, r)) out.emplace_back(c, r);
        }
    }
    return out;
}

TEST(CursorShapes, VertIsALineWithATriangleOnTop) {
    const CursorShape vert = vertCursorShape();
    EXPECT_EQ(vert.hotX, 15);
    EXPECT_EQ(vert.hotY, 0);
    for (int r = 0; r < 32; ++r) EXPECT_TRUE(vert.black(15, r)) << r;
    struct Row { int row, first, last; };
    for (const Row& row : {Row{0, 11, 19}, Row{1, 13, 17}, Row{2, 14, 16}, Row{3, 15, 15}, Row{31, 15, 15}}) {
        for (int c = 0; c < 32; ++c) {
            EXPECT_EQ(vert.black(c, row.row), c >= row.first && c <= row.last) << c << ',' << row.row;
        }
    }
    EXPECT_EQ(blackPixels(vert).size(), 32u + 8 + 4 + 2);
}

TEST(CursorShapes, HorzIsVertOnItsSide) {
    const CursorShape vert = vertCursorShape();
    const CursorShape horz = horzCursorShape();
    EXPECT_EQ(horz.hotX, 0);
    EXPECT_EQ(horz.hotY, 15);
    for (int r = 0; r < 32; ++r) {
        for (int c = 0; c < 32; ++c) EXPECT_EQ(horz.black(c, r), vert.black(r, c)) << c << ',' << r;
    }
}

}  // namespace
}  // namespace zentrel
