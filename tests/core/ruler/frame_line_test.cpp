#include "core/ruler/frame_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zentrel {
namespace {

// A colour of its own for each pixel, every channel different.
ScreenRgb colourAt(int32_t x, int32_t y) {
    return static_cast<ScreenRgb>((0x10 + x) << 16 | (0x80 + y) << 8 | (0xC0 + x + 4 * y));
}

// The frame's bytes as a compositor lays them out, the padding after each row filled with junk.
std::vector<uint8_t> frameBytes(const FrameShape& shape) {
    std::vector<uint8_t> bytes(static_cast<size_t>(shape.strideBytes) * static_cast<size_t>(shape.height), 0xEE);
    for (int32_t y = 0; y < shape.height; ++y) {
        for (int32_t x = 0; x < shape.width; ++x) {
            const ScreenRgb c = colourAt(x, y);
            const auto r = static_cast<uint8_t>(c >> 16);
            const auto g = static_cast<uint8_t>(c >> 8);
            const auto b = static_cast<uint8_t>(c);
            uint8_t* p = bytes.data() + y * shape.strideBytes + x * 4;
            p[0] = shape.layout == FrameLayout::Bgrx ? b : r;
            p[1] = g;
            p[2] = shape.layout == FrameLayout::Bgrx ? r : b;
            p[3] = 0x7F;  // padding or alpha: never read
        }
    }
    return bytes;
}

std::vector<ScreenRgb> row(int32_t y, int32_t width) {
    std::vector<ScreenRgb> out;
    for (int32_t x = 0; x < width; ++x) out.push_back(colourAt(x, y));
    return out;
}

std::vector<ScreenRgb> column(int32_t x, int32_t height) {
    std::vector<ScreenRgb> out;
    for (int32_t y = 0; y < height; ++y) out.push_back(colourAt(x, y));
    return out;
}

TEST(FrameLine, RowsAndColumnsInEitherByteOrderPastThePadding) {
    struct Case {
        FrameLayout layout;
        int32_t strideBytes;
        Point at;
        bool vertical;
    };
    // 5 x 3 pixels: rows of 20 bytes, held in 20 or 32.
    for (const Case& c : {Case{FrameLayout::Bgrx, 20, {2, 1}, false}, Case{FrameLayout::Rgbx, 20, {2, 1}, false},
                          Case{FrameLayout::Bgrx, 32, {4, 2}, false}, Case{FrameLayout::Rgbx, 32, {0, 0}, false},
                          Case{FrameLayout::Bgrx, 32, {4, 2}, true}, Case{FrameLayout::Rgbx, 32, {1, 0}, true},
                          Case{FrameLayout::Bgrx, 20, {0, 1}, true}}) {
        SCOPED_TRACE(testing::Message() << (c.layout == FrameLayout::Bgrx ? "BGRx" : "RGBx") << " stride "
                                        << c.strideBytes << " at " << c.at.x << ',' << c.at.y
                                        << (c.vertical ? " column" : " row"));
        const FrameShape shape{5, 3, c.strideBytes, c.layout};
        const std::vector<uint8_t> bytes = frameBytes(shape);
        EXPECT_EQ(frameLine(bytes, shape, c.at, c.vertical), c.vertical ? column(c.at.x, 3) : row(c.at.y, 5));
    }
}

TEST(FrameLine, NothingOutsideTheFrameOrBeyondItsMemory) {
    const FrameShape shape{5, 3, 32, FrameLayout::Bgrx};
    const std::vector<uint8_t> bytes = frameBytes(shape);
    for (const Point at : {Point{5, 1}, Point{-1, 1}, Point{2, 3}, Point{2, -1}}) {
        SCOPED_TRACE(testing::Message() << at.x << ',' << at.y);
        EXPECT_EQ(frameLine(bytes, shape, at, false), std::nullopt);
        EXPECT_EQ(frameLine(bytes, shape, at, true), std::nullopt);
    }
    struct Case {
        FrameShape shape;
        size_t sizeBytes;
        const char* why;
    };
    for (const Case& c : {Case{{5, 3, 16, FrameLayout::Bgrx}, bytes.size(), "a stride shorter than a row"},
                          Case{{5, 3, 32, FrameLayout::Bgrx}, 2 * 32 + 19, "the last row cut short"},
                          Case{{5, 4, 32, FrameLayout::Bgrx}, bytes.size(), "more rows than the memory holds"},
                          Case{{0, 3, 32, FrameLayout::Bgrx}, bytes.size(), "no width"},
                          Case{{5, 3, -32, FrameLayout::Bgrx}, bytes.size(), "a negative stride"}}) {
        SCOPED_TRACE(c.why);
        const std::span<const uint8_t> memory(bytes.data(), c.sizeBytes);
        EXPECT_EQ(frameLine(memory, c.shape, {1, 1}, false), std::nullopt);
        EXPECT_EQ(frameLine(memory, c.shape, {1, 1}, true), std::nullopt);
    }
    // The last row needs no padding after it.
    const std::span<const uint8_t> tight(bytes.data(), 2 * 32 + 20);
    EXPECT_EQ(frameLine(tight, shape, {1, 2}, false), row(2, 5));
}

}  // namespace
}  // namespace zentrel
