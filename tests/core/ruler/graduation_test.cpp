#include "core/ruler/graduation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/support/recording_canvas.h"

namespace zentrel {
namespace {

using test::RecordingCanvas;
using test::Segment;
using test::Text;

constexpr Color kGrey = 0x808080;

// A horizontal strip of the default ruler, every operation kept.
TickStrip strip(UnitChecks units, float zoom = 1.0f, int width = 477, int height = 27) {
    TickStrip s;
    s.width = width;
    s.height = height;
    s.units = units;
    s.zoom = zoom;
    s.skipOutside = false;
    return s;
}

constexpr UnitChecks kInches{true, false, false, false};
constexpr UnitChecks kPixels{false, true, false, false};
constexpr UnitChecks kCm{false, false, true, false};
constexpr UnitChecks kCustom{false, false, false, true};

RecordingCanvas paint(const TickStrip& s) {
    RecordingCanvas canvas;
    (void)paintTickStrip(canvas, s);
    return canvas;
}

std::vector<Segment> ticks(const RecordingCanvas& c) {
    std::vector<Segment> out;
    for (const Segment& s : c.segments()) {
        if (s.color == kGrey) out.push_back(s);
    }
    return out;
}

std::vector<int> tickColumns(const RecordingCanvas& c, std::size_t count) {
    std::vector<int> out;
    for (const Segment& s : ticks(c)) {
        if (out.size() == count) break;
        out.push_back(s.x0);
    }
    return out;
}

TEST(Graduation, InchesAt100PercentOpensWithTheSetUpAndNumberedTick) {
    const RecordingCanvas c = paint(strip(kInches));
    using K = test::Op::Kind;
    ASSERT_GE(c.ops.size(), 10u);
    EXPECT_EQ(c.ops[0].kind, K::BrushClear);
    EXPECT_EQ(c.ops[1], (test::Op{K::Font, 0, 0, "Arial", kGrey}));
    EXPECT_EQ(c.ops[2], test::pen(kGrey));
    // Tick 0: height, width, text, then its line.
    EXPECT_EQ(c.ops[3], (test::Op{K::TextHeight, 0, 0, "0"}));
    EXPECT_EQ(c.ops[4], (test::Op{K::TextWidth, 0, 0, "0"}));
    EXPECT_EQ(c.ops[5], test::textOut(-2, 4, "0"));
    EXPECT_EQ(c.ops[6], test::moveTo(0, 17));
    EXPECT_EQ(c.ops[7], test::lineTo(0, 27));

    const std::vector<Segment> t = ticks(c);
    ASSERT_EQ(t.size(), 98u);  // N = 6, L = 97
    EXPECT_EQ(t.back().x0, 582);
    struct Case { std::size_t index; Segment want; };
    for (const Case& k : {Case{1, {6, 23, 6, 27, kGrey}}, Case{2, {12, 23, 12, 27, kGrey}},
                          Case{3, {18, 23, 18, 27, kGrey}}, Case{4, {24, 21, 24, 27, kGrey}},
                          Case{8, {48, 19, 48, 27, kGrey}}, Case{16, {96, 17, 96, 27, kGrey}}}) {
        SCOPED_TRACE(k.index);
        EXPECT_EQ(t[k.index], k.want);
    }
    EXPECT_EQ(c.texts()[1], (Text{94, 4, "1"}));  // nearest(93.5) = 94
}

TEST(Graduation, InchesAt75PercentRoundHalvesToEven) {
    const RecordingCanvas c = paint(strip(kInches, 0.75f));
    EXPECT_EQ(ticks(c).size(), 130u);  // N = 8, L = 129
    EXPECT_EQ(tickColumns(c, 9), (std::vector<int>{0, 4, 9, 14, 18, 22, 27, 32, 36}));
}

TEST(Graduation, PixelsNumberTheUnzoomedDistance) {
    struct Case { float zoom; std::size_t tickCount; std::vector<int> firstColumns; std::vector<Text> firstTexts; };
    const Case cases[] = {
        {1.0f, 292, {0, 2, 4, 6, 8, 10}, {{-2, 4, "0"}, {15, 4, "20"}, {35, 4, "40"}}},
        {0.5f, 577, {0, 1, 2, 3}, {{-2, 4, "0"}, {5, 4, "20"}, {15, 4, "40"}}},
        {0.75f, 0, {0, 2, 3, 4, 6, 8, 9, 10}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.zoom);
        const RecordingCanvas c = paint(strip(kPixels, k.zoom));
        if (k.tickCount) {
            EXPECT_EQ(ticks(c).size(), k.tickCount);
        }
        EXPECT_EQ(tickColumns(c, k.firstColumns.size()), k.firstColumns);
        const std::vector<Text> texts = c.texts();
        for (std::size_t i = 0; i < k.firstTexts.size(); ++i) EXPECT_EQ(texts[i], k.firstTexts[i]);
    }
    // Lengths at 100 %: 10 every 20 pixels, 8 halfway, 4 elsewhere.
    const std::vector<Segment> t = ticks(paint(strip(kPixels)));
    EXPECT_EQ(t[5], (Segment{10, 19, 10, 27, kGrey}));
    EXPECT_EQ(t[10], (Segment{20, 17, 20, 27, kGrey}));
    EXPECT_EQ(t[3], (Segment{6, 23, 6, 27, kGrey}));
}

TEST(Graduation, CentimetresNumberEveryTenthMillimetre) {
    const RecordingCanvas c = paint(strip(kCm));
    const std::vector<Segment> t = ticks(c);
    ASSERT_EQ(t.size(), 152u);  // N = 15, L = 151
    std::vector<int> cmColumns;
    for (std::size_t i = 0; i <= 100; i += 10) cmColumns.push_back(t[i].x0);
    EXPECT_EQ(cmColumns, (std::vector<int>{0, 38, 76, 113, 151, 189, 227, 265, 302, 340, 378}));
    EXPECT_EQ(t[5].y0, 23);  // no longer tick at the half centimetre
    const std::vector<Text> texts = c.texts();
    ASSERT_EQ(texts.size(), 16u);
    EXPECT_EQ(texts.front().text, "0");
    EXPECT_EQ(texts.back().text, "15");
}

TEST(Graduation, CustomUnitNumbersEveryLabelStep) {
    TickStrip s = strip(kCustom);
    s.unitPixels = 50;
    s.divisions = 5;
    s.labelStep = 10;
    const RecordingCanvas c = paint(s);
    const std::vector<Segment> t = ticks(c);
    ASSERT_EQ(t.size(), 62u);  // N = 12, L = 61
    EXPECT_EQ(t[10], (Segment{100, 17, 100, 27, kGrey}));
    EXPECT_EQ(t[5], (Segment{50, 23, 50, 27, kGrey}));  // a whole unit without a number is short
    const std::vector<Text> texts = c.texts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[1], (Text{98, 4, "2"}));
    EXPECT_EQ(texts[2], (Text{198, 4, "4"}));
}

TEST(Graduation, CustomUnitWithLabelStepOneNumbersEveryTick) {
    TickStrip s = strip(kCustom);
    s.divisions = 16;
    s.labelStep = 1;
    const std::vector<Text> texts = paint(s).texts();
    ASSERT_GE(texts.size(), 33u);
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(texts[i].text, "0") << i;
    for (std::size_t i = 16; i < 32; ++i) EXPECT_EQ(texts[i].text, "1") << i;
}

TEST(Graduation, CustomUnitWithoutPositiveDivisionsIsDrawnWithOne) {
    for (const int32_t divisions : {0, -3}) {
        SCOPED_TRACE(divisions);
        TickStrip s = strip(kCustom);
        s.divisions = divisions;
        RecordingCanvas c;
        EXPECT_EQ(paintTickStrip(c, s).divisions, 1);
        TickStrip one = strip(kCustom);
        one.divisions = 1;
        EXPECT_EQ(c.ops, paint(one).ops);
    }
    // Only the custom unit corrects it.
    TickStrip inches = strip(kInches);
    inches.divisions = 0;
    RecordingCanvas c;
    EXPECT_EQ(paintTickStrip(c, inches).divisions, 0);
}

TEST(Graduation, VerticalStripPutsNumbersLeftOfTheTicks) {
    TickStrip s = strip(kInches, 1.0f, 27, 400);
    s.vertical = true;
    const RecordingCanvas c = paint(s);
    const std::vector<Segment> t = ticks(c);
    ASSERT_EQ(t.size(), 82u);  // N = 5, L = 81
    EXPECT_EQ(t[16], (Segment{17, 96, 27, 96, kGrey}));
    EXPECT_EQ(t[1], (Segment{23, 6, 27, 6, kGrey}));
    EXPECT_EQ(c.texts()[1], (Text{10, 90, "1"}));
}

TEST(Graduation, LongGroupMayFallShortOfTheStrip) {
    const RecordingCanvas c = paint(strip(kInches, 10.0f, 2300));
    const std::vector<Segment> t = ticks(c);
    ASSERT_EQ(t.size(), 34u);  // N = nearest(2.5) = 2, L = 33
    EXPECT_EQ(t.back().x0, 1980);
}

TEST(Graduation, NoUnitCheckedDrawsOnlyTheMarks) {
    TickStrip s = strip({});
    s.marks = {40, 500};
    const RecordingCanvas c = paint(s);
    EXPECT_TRUE(c.texts().empty());
    EXPECT_EQ(c.segments(), (std::vector<Segment>{{40, 13, 40, 27, 255}, {500, 13, 500, 27, 255}}));
    EXPECT_EQ(c.ops.back(), test::pen(kGrey));  // the pen colour is given back
}

TEST(Graduation, MarksComeLastAndFollowTheOrientation) {
    TickStrip s = strip(kInches, 1.0f, 27, 400);
    s.vertical = true;
    s.marks = {100, 100};
    s.markColor = 0x00FF00;
    const std::vector<Segment> all = paint(s).segments();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[all.size() - 2], (Segment{13, 100, 27, 100, 0x00FF00}));
    EXPECT_EQ(all.back(), (Segment{13, 100, 27, 100, 0x00FF00}));
}

// Values that only a hand-edited settings file gives: nothing for the unit, marks still drawn.
TEST(Graduation, HostileValuesDrawNothingForTheUnitAndNeverCrash) {
    struct Case { const char* name; UnitChecks units; float zoom; int32_t unitPixels; int32_t divisions; int32_t labelStep; };
    const Case cases[] = {
        {"inches at zoom 0", kInches, 0.0f, 96, 16, 1},
        {"pixels at zoom 0", kPixels, 0.0f, 96, 16, 1},
        {"centimetres at zoom 0", kCm, 0.0f, 96, 16, 1},
        {"custom unit of 0 pixels", kCustom, 1.0f, 0, 16, 1},
        {"label step 0", kCustom, 1.0f, 96, 16, 0},
        {"groups times divisions beyond 32 bits", kCustom, 1.0f, 96, 2000000000, 1},
        {"negative zoom", kInches, -1.0f, 96, 16, 1},
        {"negative custom unit", kCustom, 1.0f, -96, 16, 1},
        {"denormal zoom", kPixels, 1e-40f, 96, 16, 1},
        {"huge custom unit", kCustom, 1000.0f, INT32_MAX, 16, 1},
        {"minimum label step", kCustom, 1.0f, 96, 16, INT32_MIN},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TickStrip s = strip(k.units, k.zoom);
        s.unitPixels = k.unitPixels;
        s.divisions = k.divisions;
        s.labelStep = k.labelStep;
        s.marks = {7};
        s.skipOutside = true;
        const RecordingCanvas c = paint(s);
        const std::vector<Segment> segs = c.segments();
        ASSERT_FALSE(segs.empty());
        EXPECT_EQ(segs.back(), (Segment{7, 13, 7, 27, 255}));
        for (const Segment& seg : segs) {
            EXPECT_TRUE(seg.x0 >= 0 && seg.x0 < 477) << seg;
        }
    }
}

// Leaving out what the strip cannot show changes no pixel: every visible operation stays, in order.
TEST(Graduation, SkippingOutsideKeepsEveryVisibleOperation) {
    for (const UnitChecks units : {kInches, kPixels, kCm, kCustom}) {
        TickStrip all = strip(units);
        TickStrip visible = all;
        visible.skipOutside = true;
        std::vector<Segment> kept;
        for (const Segment& s : paint(all).segments()) {
            if (s.x0 >= 0 && s.x0 < 477) kept.push_back(s);
        }
        EXPECT_EQ(paint(visible).segments(), kept);
        std::vector<Text> keptTexts;
        for (const Text& t : paint(all).texts()) {
            if (t.x < 477 && t.x + 5 * static_cast<int>(t.text.size()) > 0) keptTexts.push_back(t);
        }
        EXPECT_EQ(paint(visible).texts(), keptTexts);
    }
}

// The pixels a strip's lines cover, clipped to the strip.
std::set<std::pair<int, int>> linePixels(const RecordingCanvas& c, int width, int height) {
    std::set<std::pair<int, int>> out;
    for (const Segment& s : c.segments()) {
        const int dx = s.x1 > s.x0 ? 1 : s.x1 < s.x0 ? -1 : 0;
        const int dy = s.y1 > s.y0 ? 1 : s.y1 < s.y0 ? -1 : 0;
        for (int x = s.x0, y = s.y0; x != s.x1 || y != s.y1; x += dx, y += dy) {
            if (x >= 0 && x < width && y >= 0 && y < height) out.emplace(x, y);
        }
    }
    return out;
}

TEST(Graduation, DenseScalesSkipRepeatedTicksButPaintTheSamePixels) {
    struct Case { const char* name; UnitChecks units; float zoom; int32_t unitPixels, divisions, labelStep; bool vertical; };
    for (const Case& k : {Case{"pixels at 1 %", kPixels, 0.01f, 96, 16, 1, false},
                          Case{"custom 1 pixel in 20 at 5 %", kCustom, 0.05f, 1, 20, 20, false},
                          Case{"inches at 10 %, standing", kInches, 0.1f, 96, 16, 1, true}}) {
        SCOPED_TRACE(k.name);
        TickStrip all = strip(k.units, k.zoom, k.vertical ? 27 : 477, k.vertical ? 400 : 27);
        all.vertical = k.vertical;
        all.unitPixels = k.unitPixels;
        all.divisions = k.divisions;
        all.labelStep = k.labelStep;
        TickStrip skipping = all;
        skipping.skipOutside = true;
        const RecordingCanvas full = paint(all);
        const RecordingCanvas fewer = paint(skipping);
        EXPECT_LT(fewer.segments().size(), full.segments().size());
        EXPECT_EQ(linePixels(fewer, all.width, all.height), linePixels(full, all.width, all.height));
        std::vector<Text> visibleTexts;
        for (const Text& t : full.texts()) {
            const int w = 5 * static_cast<int>(t.text.size());
            if (t.x < all.width && t.x + w > 0 && t.y < all.height && t.y + 11 > 0) visibleTexts.push_back(t);
        }
        EXPECT_EQ(fewer.texts(), visibleTexts);
    }
}

}  // namespace
}  // namespace zentrel
