#include "core/ruler/edges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zentrel {
namespace {

constexpr ScreenRgb kWhite = 0xFFFFFF;
constexpr ScreenRgb kBlack = 0x000000;
constexpr ScreenRgb kBlue = 0x2040C0;

// A line drawn from a picture: '.' white, '#' black, 'b' blue, '1'..'9' greys getting darker by 10.
std::vector<ScreenRgb> line(const std::string& picture) {
    std::vector<ScreenRgb> out;
    for (const char c : picture) {
        if (c == '.') out.push_back(kWhite);
        if (c == '#') out.push_back(kBlack);
        if (c == 'b') out.push_back(kBlue);
        if (c >= '1' && c <= '9') {
            const auto v = static_cast<ScreenRgb>(255 - 10 * (c - '0'));
            out.push_back(v << 16 | v << 8 | v);
        }
    }
    return out;
}

TEST(Edges, TheWalkStopsAtTheFirstPixelBeyondTheTolerance) {
    struct Case {
        const char* name;
        std::string picture;
        int32_t pointer;
        int32_t tolerance;
        std::optional<LineSpan> ruler;
        std::optional<EdgeSearch> want;
    };
    using S = EdgeStop;
    const Case cases[] = {
        {"a white bar between two black ones", "###.......###", 6, 30, {}, EdgeSearch{3, 9, S::Edge, S::Edge}},
        {"a blue bar on white", "....bbbb....", 5, 30, {}, EdgeSearch{4, 7, S::Edge, S::Edge}},
        {"a gradient under the tolerance", "#..123..#", 4, 30, {}, EdgeSearch{1, 7, S::Edge, S::Edge}},
        {"a gradient over it: stops where it passes", "#..12345..#", 2, 30, {}, EdgeSearch{1, 5, S::Edge, S::Edge}},
        {"a tolerance of 0: any change is an edge", "#..1..#", 2, 0, {}, EdgeSearch{1, 2, S::Edge, S::Edge}},
        {"an anti-aliased edge: its grey is beyond the tolerance", "#9.....9#", 4, 30, {}, EdgeSearch{2, 6, S::Edge, S::Edge}},
        {"the pointer on a one-pixel line", "...#...", 3, 30, {}, EdgeSearch{3, 3, S::Edge, S::Edge}},
        {"up to the screen's end", "......#..", 2, 30, {}, EdgeSearch{0, 5, S::ScreenEnd, S::Edge}},
        {"the ruler's window on the way", "..........", 2, 30, LineSpan{6, 9}, EdgeSearch{0, 5, S::ScreenEnd, S::Ruler}},
        {"the pointer on the ruler", "..........", 7, 30, LineSpan{6, 9}, std::nullopt},
        {"the pointer off the line", "....", 4, 30, {}, std::nullopt},
        {"a negative tolerance reads as 0", "..1..", 0, -5, {}, EdgeSearch{0, 1, S::ScreenEnd, S::Edge}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ScreenRgb> pixels = line(c.picture);
        EXPECT_EQ(findEdges(pixels, c.pointer, c.tolerance, c.ruler), c.want);
    }
    // 137 white pixels between two black lines.
    const std::vector<ScreenRgb> lines = line(std::string(10, '.') + "#" + std::string(137, '.') + "#" + "....");
    const auto gap = findEdges(lines, 80, kDefaultEdgeTolerance);
    ASSERT_TRUE(gap);
    EXPECT_EQ(gap->gapPx(), 137);
    EXPECT_FALSE(gap->reachesRuler());
}

TEST(Edges, TheDifferenceIsTheLargestOfTheThreeChannels) {
    EXPECT_EQ(colourDifference(0x102030, 0x102030), 0);
    EXPECT_EQ(colourDifference(0xFF0000, 0x000000), 255);
    EXPECT_EQ(colourDifference(0x102030, 0x152A20), 16);
}

// The screen's line as the desktop gives it, placed from the screen's coordinates
// to the line's: a gap in screen coordinates, and the ruler's window left out.
TEST(Edges, TheMeasureTakesTheLineWhereTheScreenPutsIt) {
    using K = EdgesReading::Kind;
    // A row of a second screen from x = 1000: black at 1010 and at 1148.
    const ScreenLine row{line(std::string(10, '.') + "#" + std::string(137, '.') + "#" + std::string(50, '.')), 1000};
    struct Case {
        const char* name;
        std::optional<ScreenLine> line;
        Point pointer;
        bool vertical;
        Rect ruler;
        EdgesMeasure want;
    };
    const Rect farAway{0, 500, 400, 50};
    const Case cases[] = {
        {"between the lines", row, {1080, 20}, false, farAway, {{K::Gap, 137}, LineSpan{1011, 1148}}},
        {"a column of a standing ruler", row, {30, 1080}, true, Rect{500, 0, 50, 400}, {{K::Gap, 137}, LineSpan{1011, 1148}}},
        {"the ruler across the line, beyond the gap", row, {1080, 20}, false, Rect{1160, 0, 400, 50},
         {{K::Gap, 137}, LineSpan{1011, 1148}}},
        {"the ruler within the gap", row, {1080, 20}, false, Rect{1100, 10, 400, 50}, {{K::Ruler, 0}, std::nullopt}},
        {"the ruler beside the line, not across it", row, {1080, 20}, false, Rect{1100, 21, 400, 50},
         {{K::Gap, 137}, LineSpan{1011, 1148}}},
        {"the pointer on the ruler", row, {1100, 20}, false, Rect{1090, 0, 400, 50}, {{K::Ruler, 0}, std::nullopt}},
        {"no line: the screen cannot be read", std::nullopt, {1080, 20}, false, farAway, {}},
        {"the pointer beyond the line", row, {900, 20}, false, farAway, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EdgesMeasure got = measureEdges(c.line, c.pointer, c.vertical, c.ruler, kDefaultEdgeTolerance);
        EXPECT_EQ(got.reading, c.want.reading);
        EXPECT_EQ(got.gap, c.want.gap);
    }
}

}  // namespace
}  // namespace zentrel
