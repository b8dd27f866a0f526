#include "core/ruler/cast_lines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace zentrel {
namespace {

constexpr FrameShape kShape{4, 3, 16, FrameLayout::Bgrx};
constexpr Point kOrigin{100, 50};

// Each frame's pixels say which frame they are and where they lie.
ScreenRgb pixel(int tag, int32_t x, int32_t y) { return static_cast<ScreenRgb>(tag << 16 | x << 8 | y); }

std::vector<uint8_t> frame(int tag) {
    std::vector<uint8_t> bytes;
    for (int32_t y = 0; y < kShape.height; ++y) {
        for (int32_t x = 0; x < kShape.width; ++x) {
            const ScreenRgb c = pixel(tag, x, y);
            for (const int shift : {0, 8, 16, 24}) bytes.push_back(static_cast<uint8_t>(c >> shift));
        }
    }
    return bytes;
}

ScreenLine rowOf(int tag, int32_t y) {
    ScreenLine line{{}, kOrigin.x};
    for (int32_t x = 0; x < kShape.width; ++x) line.pixels.push_back(pixel(tag, x, y));
    return line;
}

ScreenLine columnOf(int tag, int32_t x) {
    ScreenLine line{{}, kOrigin.y};
    for (int32_t y = 0; y < kShape.height; ++y) line.pixels.push_back(pixel(tag, x, y));
    return line;
}

TEST(CastLines, OnlyTheLastFramesLinesThroughTheCursorWhileItStaysThere) {
    const std::vector<uint8_t> first = frame(1);
    const std::vector<uint8_t> second = frame(2);
    const std::vector<uint8_t> none;
    struct Buffer {
        std::optional<Point> cursor;        // in the frame's pixels; nullopt: hidden
        const std::vector<uint8_t>& bytes;  // empty: the cursor alone
    };
    struct Case {
        const char* what;
        std::vector<Buffer> buffers;
        Point query;  // on the screen
        bool vertical;
        std::optional<ScreenLine> want;
    };
    const Case cases[] = {
        {"the row through the cursor", {{Point{1, 2}, first}}, {101, 52}, false, rowOf(1, 2)},
        {"anywhere on that row", {{Point{1, 2}, first}}, {300, 52}, false, rowOf(1, 2)},
        {"the column through the cursor", {{Point{1, 2}, first}}, {101, 0}, true, columnOf(1, 1)},
        {"another row", {{Point{1, 2}, first}}, {101, 51}, false, std::nullopt},
        {"another column", {{Point{1, 2}, first}}, {102, 52}, true, std::nullopt},
        {"a point in the frame's pixels, not the screen's", {{Point{1, 2}, first}}, {1, 2}, false, std::nullopt},
        {"the cursor moved, no new frame", {{Point{1, 2}, first}, {Point{3, 2}, none}}, {101, 52}, false,
         std::nullopt},
        {"the cursor moved and back", {{Point{1, 2}, first}, {Point{3, 2}, none}, {Point{1, 2}, none}}, {101, 52},
         false, std::nullopt},
        {"the cursor still, no new frame", {{Point{1, 2}, first}, {Point{1, 2}, none}}, {101, 52}, false,
         rowOf(1, 2)},
        {"moved, then a new frame there", {{Point{1, 2}, first}, {Point{3, 0}, none}, {Point{3, 0}, second}},
         {103, 50}, false, rowOf(2, 0)},
        {"a new frame, the cursor still", {{Point{1, 2}, first}, {Point{1, 2}, second}}, {101, 52}, true,
         columnOf(2, 1)},
        {"the cursor hidden", {{Point{1, 2}, first}, {std::nullopt, none}}, {101, 52}, false, std::nullopt},
        {"the cursor off the frame", {{Point{1, 2}, first}, {Point{4, 2}, second}}, {104, 52}, false,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CastLines lines(kOrigin);
        for (const Buffer& b : c.buffers) lines.onBuffer(b.cursor, b.bytes, kShape);
        EXPECT_EQ(lines.line(c.query, c.vertical), c.want);
    }
}

TEST(CastLines, NothingFromAFrameOfUnknownShapeOrAfterTheStreamChanged) {
    const std::vector<uint8_t> bytes = frame(1);
    CastLines unknown(kOrigin);
    unknown.onBuffer(Point{1, 2}, bytes, std::nullopt);
    EXPECT_EQ(unknown.line({101, 52}, false), std::nullopt);

    CastLines changed(kOrigin);
    changed.onBuffer(Point{1, 2}, bytes, kShape);
    changed.forget();
    EXPECT_EQ(changed.line({101, 52}, false), std::nullopt);
    // Nor does the cursor alone bring the old lines back.
    changed.onBuffer(Point{1, 2}, {}, kShape);
    EXPECT_EQ(changed.line({101, 52}, false), std::nullopt);
}

}  // namespace
}  // namespace zentrel
