#include "core/ruler/graduation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <tuple>

#include "tests/support/random_strips.h"
#include "tests/support/recording_canvas.h"

namespace zentrel {
namespace {

using test::RecordingCanvas;
using test::Segment;
using test::Text;

constexpr Color kGrey = 0x808080;

// A horizontal strip of the default ruler.
TickStrip strip(UnitChecks units, float zoom = 1.0f, int width = 477, int height = 27) {
    TickStrip s;
    s.width = width;
    s.height = height;
    s.scale.units = units;
    s.scale.FZoom = zoom;
    return s;
}

constexpr UnitChecks kInches{true, false, false, false};
constexpr UnitChecks kPixels{false, true, false, false};
constexpr UnitChecks kCm{false, false, true, false};
constexpr UnitChecks kCustom{false, false, false, true};

// Every operation in order, every numbered tick with its number: the graduation as laid out.
RecordingCanvas paint(const TickStrip& s, Crowding crowding = Crowding::Keep) {
    RecordingCanvas canvas;
    (void)paintTickStripEveryOperation(canvas, s, crowding);
    return canvas;
}

RecordingCanvas paintBounded(const TickStrip& s) {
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
    s.scale.FUnitPixels = 50;
    s.scale.FDivisions = 5;
    s.scale.FLabelStep = 10;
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
    s.scale.FDivisions = 16;
    s.scale.FLabelStep = 1;
    const std::vector<Text> texts = paint(s).texts();
    ASSERT_GE(texts.size(), 33u);
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(texts[i].text, "0") << i;
    for (std::size_t i = 16; i < 32; ++i) EXPECT_EQ(texts[i].text, "1") << i;
}

TEST(Graduation, CustomUnitWithoutPositiveDivisionsIsDrawnWithOne) {
    for (const int32_t divisions : {0, -3}) {
        SCOPED_TRACE(divisions);
        TickStrip s = strip(kCustom);
        s.scale.FDivisions = divisions;
        RecordingCanvas c;
        EXPECT_EQ(paintTickStripEveryOperation(c, s, Crowding::Keep).divisions, 1);
        RecordingCanvas bounded;
        EXPECT_EQ(paintTickStrip(bounded, s).divisions, 1);
        TickStrip one = strip(kCustom);
        one.scale.FDivisions = 1;
        EXPECT_EQ(c.ops, paint(one).ops);
    }
    // Only the custom unit corrects it.
    TickStrip inches = strip(kInches);
    inches.scale.FDivisions = 0;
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

// The gap's brackets: on the strip's inner side, facing each other, each only
// where it falls within the strip, in both paints.
TEST(Graduation, EdgeBracketsFaceEachOtherAwayFromTheTicks) {
    const Color b = kEdgeBracketColor;
    struct Case {
        const char* name;
        bool vertical;
        LineSpan gap;
        std::vector<Segment> want;
    };
    const Case cases[] = {
        {"lying: from the top, a third of the depth",
         false,
         {100, 237},
         {{100, 0, 100, 9, b}, {100, 0, 103, 0, b}, {100, 8, 103, 8, b},
          {236, 0, 236, 9, b}, {236, 0, 233, 0, b}, {236, 8, 233, 8, b}}},
        {"standing: from the left", true, {100, 237},
         {{0, 100, 9, 100, b}, {0, 100, 0, 103, b}, {8, 100, 8, 103, b},
          {0, 236, 9, 236, b}, {0, 236, 0, 233, b}, {8, 236, 8, 233, b}}},
        {"the gap's start before the strip: one bracket", false, {-50, 20},
         {{19, 0, 19, 9, b}, {19, 0, 16, 0, b}, {19, 8, 16, 8, b}}},
        {"the whole gap beyond the strip: none", false, {600, 700}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TickStrip s = c.vertical ? strip({}, 1.0f, 27, 477) : strip({});
        s.vertical = c.vertical;
        s.edgeGap = c.gap;
        EXPECT_EQ(paint(s).segments(), c.want);
        EXPECT_EQ(paintBounded(s).segments(), c.want);
    }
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
        s.scale.FUnitPixels = k.unitPixels;
        s.scale.FDivisions = k.divisions;
        s.scale.FLabelStep = k.labelStep;
        s.marks = {7};
        const RecordingCanvas c = paintBounded(s);
        const std::vector<Segment> segs = c.segments();
        ASSERT_FALSE(segs.empty());
        EXPECT_EQ(segs.back(), (Segment{7, 13, 7, 27, 255}));
        for (const Segment& seg : segs) {
            EXPECT_TRUE(seg.x0 >= 0 && seg.x0 < 477) << seg;
        }
    }
}


// ---- The bounded drawing against the plain one ---------------------------

// What a recording paints on the strip, with texts as a recording sees them: each
// character fills its 5 × 11 cell. Ticks and numbers share the pen colour, so what
// counts is the union of their pixels; the marks come last, in order.
struct Picture {
    std::set<std::pair<int, int>> tickPixels;
    std::set<std::tuple<int, int, char>> characters;  // cells that meet the strip
    std::vector<test::Op> marks;                      // from the marks' pen on
    bool operator==(const Picture&) const = default;
};

Picture pictureOf(const RecordingCanvas& c, int width, int height) {
    using K = test::Op::Kind;
    std::size_t marksFrom = c.ops.size();
    for (std::size_t pens = 0; marksFrom > 0 && pens < 2;) {
        if (c.ops[--marksFrom].kind == K::Pen) ++pens;
    }
    Picture p;
    for (std::size_t i = 3; i < marksFrom; ++i) {
        const test::Op& op = c.ops[i];
        if (op.kind == K::LineTo && c.ops[i - 1].kind == K::MoveTo) {
            const test::Op& from = c.ops[i - 1];
            const int dx = op.x > from.x ? 1 : op.x < from.x ? -1 : 0;
            const int dy = op.y > from.y ? 1 : op.y < from.y ? -1 : 0;
            for (int x = from.x, y = from.y; x != op.x || y != op.y; x += dx, y += dy) {
                if (x >= 0 && x < width && y >= 0 && y < height) p.tickPixels.emplace(x, y);
            }
        } else if (op.kind == K::TextOut) {
            for (std::size_t j = 0; j < op.text.size(); ++j) {
                const int x = op.x + RecordingCanvas::kCharWidth * static_cast<int>(j);
                if (x < width && x + RecordingCanvas::kCharWidth > 0 && op.y < height &&
                    op.y + RecordingCanvas::kTextHeight > 0) {
                    p.characters.emplace(x, op.y, op.text[j]);
                }
            }
        }
    }
    p.marks.assign(c.ops.begin() + static_cast<std::ptrdiff_t>(marksFrom), c.ops.end());
    return p;
}

struct Scale {
    const char* name;
    UnitChecks units;
    float zoom;
    int width, height;
    bool vertical = false;
    int32_t unitPixels = 96, divisions = 16, labelStep = 1, ppi = 96;
};

TickStrip stripOf(const Scale& k) {
    TickStrip s = strip(k.units, k.zoom, k.width, k.height);
    s.vertical = k.vertical;
    s.scale.FUnitPixels = k.unitPixels;
    s.scale.FDivisions = k.divisions;
    s.scale.FLabelStep = k.labelStep;
    s.scale.FScreenPPI = k.ppi;
    s.marks = {3, k.vertical ? k.height / 2 : k.width / 2, -1};
    return s;
}

void expectSamePicture(const TickStrip& s, const std::string& name) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(pictureOf(paintBounded(s), s.width, s.height) == pictureOf(paint(s, Crowding::Thin), s.width, s.height));
}

TEST(BoundedGraduation, PaintsWhatEveryOperationPaints) {
    const Scale cases[] = {
        {"inches 100 %", kInches, 1.0f, 477, 27},
        {"inches 75 %, halves to even", kInches, 0.75f, 477, 27},
        {"inches 1 %", kInches, 0.01f, 477, 27},
        {"inches 1000 %, long group", kInches, 10.0f, 2300, 27},
        {"pixels 100 %", kPixels, 1.0f, 477, 27},
        {"pixels 75 %", kPixels, 0.75f, 477, 27},
        {"pixels 5 %", kPixels, 0.05f, 477, 27},
        {"centimetres 100 %", kCm, 1.0f, 477, 27},
        {"centimetres 25 %", kCm, 0.25f, 477, 27},
        {"custom 50 px in 5, every 10th", kCustom, 1.0f, 477, 27, false, 50, 5, 10},
        {"custom, every tick numbered", kCustom, 1.0f, 477, 27, false, 96, 16, 1},
        {"custom 1 px in 20 at 2 %", kCustom, 0.02f, 60, 27, false, 1, 20, 20},
        {"custom 1 px in 2 at 1 %, every tick numbered", kCustom, 0.01f, 60, 27, false, 1, 2, 1},
        {"custom 1 px at 1 %, every third unit", kCustom, 0.01f, 60, 27, false, 1, 1, 3},
        {"custom label step beside the units", kCustom, 0.05f, 200, 27, false, 3, 4, 7},
        {"custom negative label step", kCustom, 0.5f, 300, 27, false, 7, 3, -2},
        {"vertical inches", kInches, 1.0f, 27, 400, true},
        {"vertical inches 3 %", kInches, 0.03f, 27, 400, true},
        {"vertical pixels 10 %", kPixels, 0.1f, 27, 300, true},
        {"vertical custom, every tick numbered at 1 %", kCustom, 0.01f, 27, 60, true, 1, 2, 1},
        {"vertical centimetres 100 %", kCm, 1.0f, 27, 400, true},
        {"negative zoom laying two ticks", kInches, -20.0f, 477, 27},
        {"strip thinner than its numbers", kPixels, 0.5f, 300, 9},
        {"strip narrower than its ticks", kInches, 0.2f, 5, 300, true},
        {"empty strip", kInches, 0.1f, 0, 27},
        {"dense texts at 120 ppi", kCm, 0.01f, 200, 27, false, 96, 16, 1, 120},
    };
    for (const Scale& k : cases) expectSamePicture(stripOf(k), k.name);
}

TEST(BoundedGraduation, RandomScalesPaintWhatEveryOperationPaints) {
    std::mt19937 random(20240610);
    for (int i = 0; i < 300; ++i) {
        const TickStrip s = test::randomStrip(random, 60000, INT64_MAX);
        expectSamePicture(s, "random " + std::to_string(i) + ": " + test::describe(s));
    }
}

// A hand-edited file's densest scales: the work follows the strip's pixels.
TEST(BoundedGraduation, DensestScalesDrawAFewOperationsPerPixel) {
    struct Case { const char* name; float zoom; int32_t unitPixels, divisions, labelStep; };
    for (const Case& k : {Case{"a million divisions, every tick numbered", 1.0f, 96, 1000000, 1},
                          Case{"a hundred million divisions", 1.0f, 96, 100000000, 1},
                          Case{"1 px in 20 at 1 %, every tick numbered", 0.01f, 1, 20, 1},
                          Case{"1 px at 1 %, every unit numbered", 0.01f, 1, 1, 1},
                          Case{"the most ticks 32 bits hold", 0.01f, 1, 37000, 1}}) {
        SCOPED_TRACE(k.name);
        for (const bool vertical : {false, true}) {
            TickStrip s = strip(kCustom, k.zoom, vertical ? 27 : 477, vertical ? 477 : 27);
            s.vertical = vertical;
            s.scale.FUnitPixels = k.unitPixels;
            s.scale.FDivisions = k.divisions;
            s.scale.FLabelStep = k.labelStep;
            const RecordingCanvas c = paintBounded(s);
            EXPECT_LE(ticks(c).size(), 477u);
            // Numbers read apart: each takes at least a digit and the clearance, 8 pixels.
            EXPECT_LE(c.texts().size(), 477u / 8 + 2);
            // Measured: the ten digits, then the numbers that may show, for a few
            // intervals between drawn labels.
            std::size_t measured = 0;
            for (const test::Op& op : c.ops) measured += op.kind == test::Op::Kind::TextWidth;
            EXPECT_LE(measured, 10u + 4 * (477u / 8 + 40));
        }
    }
}

// A number is measured only when it may be seen.
TEST(BoundedGraduation, MeasuresOnlyNumbersThatMayBeSeen) {
    TickStrip s = strip(kCustom, 1.0f);
    s.scale.FDivisions = 100000000;  // every tick numbered: 0 to 5 on the strip, 6 beyond it
    const RecordingCanvas c = paintBounded(s);
    std::set<std::string> measured;
    for (const test::Op& op : c.ops) {
        if (op.kind == test::Op::Kind::TextHeight || op.kind == test::Op::Kind::TextWidth) measured.insert(op.text);
    }
    EXPECT_EQ(measured, (std::set<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    const std::vector<Text> texts = c.texts();
    const std::set<std::tuple<int, int, std::string>> distinct = [&] {
        std::set<std::tuple<int, int, std::string>> out;
        for (const Text& t : texts) out.emplace(t.x, t.y, t.text);
        return out;
    }();
    EXPECT_EQ(distinct.size(), texts.size());  // each number once at each place
    EXPECT_LE(texts.size(), 477u / 8 + 2);
}


// ---- Numbers that would run together ----------------------------------------

// The numbers a paint shows on the strip, in order along it.
std::vector<Text> shownTexts(const RecordingCanvas& c, const TickStrip& s) {
    std::vector<Text> out;
    for (const Text& t : c.texts()) {
        const int first = s.vertical ? t.y : t.x;
        const int size = s.vertical ? RecordingCanvas::kTextHeight : RecordingCanvas::kCharWidth * static_cast<int>(t.text.size());
        if (first < (s.vertical ? s.height : s.width) && first + size > 0) out.push_back(t);
    }
    return out;
}

// Each number shown at least 3 pixels clear of the next, and at a place where the
// graduation as laid out puts that number.
void expectReadApartInPlace(const TickStrip& s) {
    const std::vector<Text> laidOut = paint(s).texts();
    const std::set<std::tuple<int, int, std::string>> places = [&] {
        std::set<std::tuple<int, int, std::string>> out;
        for (const Text& t : laidOut) out.emplace(t.x, t.y, t.text);
        return out;
    }();
    const RecordingCanvas c = paintBounded(s);
    for (const Text& t : c.texts()) EXPECT_TRUE(places.count({t.x, t.y, t.text})) << t << " moved";
    const std::vector<Text> shown = shownTexts(c, s);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        const Text& a = shown[i - 1];
        const Text& b = shown[i];
        const int gap = s.vertical ? b.y - (a.y + RecordingCanvas::kTextHeight)
                                   : b.x - (a.x + RecordingCanvas::kCharWidth * static_cast<int>(a.text.size()));
        EXPECT_GE(gap, 3) << a << " then " << b;
    }
    // The ticks are all there, numbered or not.
    EXPECT_TRUE(pictureOf(c, s.width, s.height).tickPixels == pictureOf(paint(s), s.width, s.height).tickPixels);
}

TEST(NumberThinning, CrowdedNumbersKeepEveryKthLabelInPlace) {
    struct Case {
        const char* name;
        TickStrip strip;
        std::vector<std::string> firstNumbers;  // shown, in order
    };
    const auto custom = [](int32_t unitPixels, int32_t divisions, int32_t labelStep, int width = 477) {
        TickStrip s = strip(kCustom, 1.0f, width);
        s.scale.FUnitPixels = unitPixels;
        s.scale.FDivisions = divisions;
        s.scale.FLabelStep = labelStep;
        return s;
    };
    TickStrip standingHalf = strip(kPixels, 0.5f, 27, 477);
    standingHalf.vertical = true;
    TickStrip standingFull = strip(kPixels, 1.0f, 27, 477);
    standingFull.vertical = true;
    const Case cases[] = {
        {"pixels 100 %: 5 pixels apart, as laid out", strip(kPixels), {"0", "20", "40", "60", "80", "100", "120"}},
        {"pixels 50 %: every second", strip(kPixels, 0.5f), {"0", "40", "80", "120", "160"}},
        {"pixels 25 %: every fifth", strip(kPixels, 0.25f), {"0", "100", "200", "300", "400"}},
        {"standing pixels 100 %: 9 pixels apart", standingFull, {"0", "20", "40", "60"}},
        {"standing pixels 50 %: every second", standingHalf, {"0", "40", "80", "120"}},
        {"a number on every tick: every second", custom(96, 16, 1), {"0", "0", "0", "0", "0", "0", "0", "0", "1"}},
        {"exactly 3 pixels clear: as laid out", custom(8, 1, 1, 60), {"0", "1", "2", "3", "4", "5", "6", "7"}},
        {"two-digit numbers 0 pixels apart: every second", custom(8, 1, 1), {"0", "2", "4", "6", "8", "10", "12"}},
        {"1 pixel clear: every second", custom(7, 1, 1, 60), {"0", "2", "4", "6", "8"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::vector<Text> shown = shownTexts(paintBounded(k.strip), k.strip);
        std::vector<std::string> numbers;
        for (std::size_t i = 0; i < std::min(shown.size(), k.firstNumbers.size()); ++i) numbers.push_back(shown[i].text);
        EXPECT_EQ(numbers, k.firstNumbers);
        expectReadApartInPlace(k.strip);
    }
}

// Where no numbers run together, the strip is the graduation as laid out, operation for operation drawn.
TEST(NumberThinning, NumbersClearOfEachOtherAreAllDrawn) {
    const Scale cases[] = {
        {"inches 100 %", kInches, 1.0f, 477, 27},
        {"centimetres 100 %", kCm, 1.0f, 477, 27},
        {"pixels 100 %", kPixels, 1.0f, 477, 27},
        {"custom 50 px in 5, every 10th", kCustom, 1.0f, 477, 27, false, 50, 5, 10},
        {"standing inches", kInches, 1.0f, 27, 400, true},
        {"standing centimetres", kCm, 1.0f, 27, 400, true},
    };
    for (const Scale& k : cases) {
        SCOPED_TRACE(k.name);
        const TickStrip s = stripOf(k);
        EXPECT_TRUE(pictureOf(paintBounded(s), s.width, s.height) == pictureOf(paint(s), s.width, s.height));
        EXPECT_EQ(paint(s, Crowding::Thin).texts(), paint(s).texts());
    }
}

TEST(NumberThinning, RandomScalesReadApartWithNumbersInPlace) {
    std::mt19937 random(1902);
    for (int i = 0; i < 200; ++i) {
        const TickStrip s = test::randomStrip(random, 60000, INT64_MAX);
        SCOPED_TRACE("random " + std::to_string(i) + ": " + test::describe(s));
        expectReadApartInPlace(s);
    }
}

}  // namespace
}  // namespace zentrel
