#include "core/ruler/readout.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace zentrel {
namespace {

constexpr UnitChecks kInches{true, false, false, false};
constexpr UnitChecks kPixels{false, true, false, false};
constexpr UnitChecks kCentimetres{false, false, true, false};
constexpr UnitChecks kCustom{false, false, false, true};
constexpr UnitChecks kNoUnit{};
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// A horizontal ruler whose bottom edge lies at 551 (top 500, height 51), the
// pointer `along` pixels right of its left edge at 300.
ReadoutInput horizontal(UnitChecks units, float zoom, int32_t along, int32_t unitPixels = 96) {
    ReadoutInput in;
    in.scale.units = units;
    in.scale.FZoom = zoom;
    in.scale.FUnitPixels = unitPixels;
    in.left = 300;
    in.top = 500;
    in.width = 800;
    in.height = 51;
    in.pointerX = 300 + along;
    in.pointerY = 520;
    return in;
}

struct TextCase {
    const char* name;
    ReadoutInput input;
    std::string expected;
};

TEST(ReadoutText, ReadsTheUnitInForce) {
    ReadoutInput vertical;
    vertical.scale.units = kInches;
    vertical.vertical = true;
    vertical.left = 1000;
    vertical.top = 200;
    vertical.width = 51;
    vertical.height = 800;
    vertical.pointerX = 1020;
    vertical.pointerY = 392;

    ReadoutInput wide = horizontal(kPixels, 1.0f, 0);  // both numbers beyond the int32 range
    wide.left = kMin;
    wide.pointerX = kMax;
    wide.top = kMax;
    wide.height = kMax;

    ReadoutInput ppi120 = horizontal(kInches, 1.0f, 180);
    ppi120.scale.FScreenPPI = 120;

    const std::vector<TextCase> cases = {
        {"inches", horizontal(kInches, 1.0f, 192), "2.00 : 5.74"},
        {"pointer on the start", horizontal(kInches, 1.0f, 0), "0.00 : 5.74"},
        {"another ppi", ppi120, "1.50 : 4.59"},
        {"before the start rounds to an unsigned zero", horizontal(kCustom, 1.0f, -1, 250), "0.00 : 2.20"},
        {"further before the start", horizontal(kInches, 1.0f, -48), "-0.50 : 5.74"},
        {"pixels at 50 %: the edge is not zoomed", horizontal(kPixels, 0.5f, 100), "200.00 : 551.00"},
        {"centimetres", horizontal(kCentimetres, 1.0f, 96), "2.54 : 14.58"},
        {"custom at 200 %", horizontal(kCustom, 2.0f, 50, 10), "2.50 : 27.55"},
        {"vertical: along first, then LF CR", vertical, "2.00\n\r10.95"},
        {"64-bit positions", wide, "4294967295.00 : 4294967294.00"},
        // A zoom is a float: 33 % is 0.330000013, and the zoomed inch is rounded to
        // single; 0.33 exactly would read 303030.30 and 63131313.13, an unrounded
        // inch 63131310.62.
        {"pixels at 33 %", horizontal(kPixels, 0.33f, 100000), "303030.29 : 551.00"},
        {"inches at 33 %", horizontal(kInches, 0.33f, 2000000000), "63131312.52 : 17.39"},
        // The centimetre is an inch / 2.54 left unrounded; rounded to single it would read 52916665.19.
        {"far centimetres", horizontal(kCentimetres, 1.0f, 2000000000), "52916666.67 : 14.58"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readoutText(c.input, '.'), c.expected);
    }
}

// What Ctrl+C copies and a screen reader says: each number with its unit.
TEST(ReadoutText, CopiedAndSpokenWithTheUnit) {
    ReadoutInput unknown = horizontal(kCentimetres, 1.0f, 96);
    unknown.pointerKnown = false;
    ReadoutInput standing = horizontal(kCentimetres, 1.0f, 96);
    standing.vertical = true;
    standing.pointerY = standing.top + 96;
    struct Case { const char* name; ReadoutInput input; char separator; std::string want; };
    for (const Case& c : {Case{"inches", horizontal(kInches, 1.0f, 192), ',', "2,00 po : 5,74 po"},
                          Case{"centimetres", horizontal(kCentimetres, 1.0f, 96), ',', "2,54 cm : 14,58 cm"},
                          Case{"whole pixels lose their decimals", horizontal(kPixels, 1.0f, 1041), ',', "1041 px : 551 px"},
                          Case{"zoomed pixels keep them", horizontal(kPixels, 0.33f, 100), '.', "303.03 px : 551 px"},
                          Case{"negative pixels", horizontal(kPixels, 1.0f, -20), ',', "-20 px : 551 px"},
                          Case{"the custom unit", horizontal(kCustom, 2.0f, 50, 10), ',', "2,50 u : 27,55 u"},
                          Case{"no unit: plain pixels", horizontal(kNoUnit, 1.0f, 7), ',', "7 px : 551 px"},
                          Case{"no value", horizontal(kCustom, 1.0f, 7, 0), ',', "- : -"},
                          Case{"standing: two lines", standing, ',', "2,54 cm\n29,10 cm"},
                          Case{"the pointer unknown", unknown, ',', "\u2014 : 14,58 cm"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readoutTextWithUnit(c.input, c.separator), c.want);
    }
}

// "Mesurer entre les bords": the gap takes the edge value's place, after the pointer's.
TEST(ReadoutText, TheGapBetweenEdgesFollowsThePointer) {
    using K = EdgesReading::Kind;
    const auto with = [](ReadoutInput in, EdgesReading edges) {
        in.edges = edges;
        return in;
    };
    ReadoutInput standing = horizontal(kPixels, 1.0f, 0);
    standing.vertical = true;
    standing.pointerY = standing.top + 40;
    ReadoutInput unknown = horizontal(kInches, 1.0f, 0);
    unknown.pointerKnown = false;
    struct Case {
        const char* name;
        ReadoutInput input;
        std::string shown;
        std::string spoken;
    };
    const Case cases[] = {
        {"pixels", with(horizontal(kPixels, 1.0f, 1041), {K::Gap, 137}), "1041,00 \u2194 137,00",
         "1041 px \u2194 137 px"},
        {"centimetres at 96 dpi", with(horizontal(kCentimetres, 1.0f, 96), {K::Gap, 137}), "2,54 \u2194 3,62",
         "2,54 cm \u2194 3,62 cm"},
        {"inches at 50 %: the gap is zoomed as the pointer is", with(horizontal(kInches, 0.5f, 96), {K::Gap, 48}),
         "2,00 \u2194 1,00", "2,00 po \u2194 1,00 po"},
        {"standing: the gap on the second line", with(standing, {K::Gap, 137}), "40,00\n\r\u2194 137,00",
         "40 px\n\u2194 137 px"},
        {"the line runs into the ruler", with(horizontal(kPixels, 1.0f, 5), {K::Ruler, 0}), "5,00 \u2194 la r\u00e8gle",
         "5 px \u2194 la r\u00e8gle"},
        {"the screen cannot be read", with(horizontal(kPixels, 1.0f, 5), {K::Unavailable, 0}),
         "5,00 \u2194 bords indisponibles", "5 px \u2194 bords indisponibles"},
        {"the pointer unknown", with(unknown, {K::Unavailable, 0}), "\u2014 \u2194 bords indisponibles",
         "\u2014 \u2194 bords indisponibles"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readoutText(c.input, ','), c.shown);
        EXPECT_EQ(readoutTextWithUnit(c.input, ','), c.spoken);
    }
}

TEST(ReadoutText, FirstCheckedUnitDecides) {
    const std::vector<TextCase> cases = {
        {"all four: inches", horizontal({true, true, true, true}, 0.5f, 192, 250), "4.00 : 11.48"},
        {"pixels before centimetres", horizontal({false, true, true, true}, 0.5f, 192, 250), "384.00 : 551.00"},
        {"centimetres before custom", horizontal({false, false, true, true}, 1.0f, 96, 250), "2.54 : 14.58"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readoutText(c.input, '.'), c.expected);
    }
}

TEST(ReadoutText, NoUnitOrNoFiniteValueNeverReadsInfOrNan) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<TextCase> cases = {
        {"no unit: plain pixels, zoom ignored", horizontal(kNoUnit, 0.5f, 192), "192.00 : 551.00"},
        {"no unit at zoom 0", horizontal(kNoUnit, 0.0f, 192), "192.00 : 551.00"},
        {"inches at zoom 0", horizontal(kInches, 0.0f, 192), "- : -"},
        {"pixels at zoom 0: the edge still reads", horizontal(kPixels, 0.0f, 192), "- : 551.00"},
        {"centimetres at zoom 0", horizontal(kCentimetres, 0.0f, 192), "- : -"},
        {"custom unit of 0", horizontal(kCustom, 1.0f, 192, 0), "- : -"},
        {"custom at zoom NaN", horizontal(kCustom, nan, 192, 250), "- : -"},
        {"pixels at zoom NaN", horizontal(kPixels, nan, 192), "- : 551.00"},
        {"pointer on the start at zoom 0", horizontal(kInches, 0.0f, 0), "- : -"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = readoutText(c.input, '.');
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(text.find("inf"), std::string::npos);
        EXPECT_EQ(text.find("nan"), std::string::npos);
    }
}

TEST(ReadoutText, AnUnknownPointerReadsADashWhateverItsLastPlaceAndTheEdgeStays) {
    struct Case {
        UnitChecks units;
        float zoom;
        bool vertical;
        const char* want;
    };
    for (const Case& c : {Case{kInches, 1.0f, false, "\u2014 : 5,74"},
                          Case{kPixels, 0.5f, false, "\u2014 : 551,00"},
                          Case{kCentimetres, 1.0f, true, "\u2014\n\r29,10"},  // right edge 1100
                          Case{kNoUnit, 1.0f, false, "\u2014 : 551,00"},
                          Case{kCustom, 0.0f, false, "\u2014 : -"}}) {  // no finite edge: still "-"
        SCOPED_TRACE(c.want);
        ReadoutInput in = horizontal(c.units, c.zoom, 192);
        in.vertical = c.vertical;
        in.pointerKnown = false;
        EXPECT_EQ(readoutText(in, ','), c.want);
        EXPECT_FALSE(readoutValues(in).along.has_value());
        in.pointerX = kMin;  // a stale place, however far, changes nothing
        EXPECT_EQ(readoutText(in, ','), c.want);
        in.pointerKnown = true;
        EXPECT_NE(readoutText(in, ',').rfind("\u2014", 0), 0u);  // known again: a number or "-"
    }
}

TEST(ReadoutText, UsesTheGivenDecimalSeparator) {
    EXPECT_EQ(readoutText(horizontal(kInches, 1.0f, 192), ','), "2,00 : 5,74");
}

struct NumberCase {
    double value;
    std::string expected;
};

TEST(FormatReadoutNumber, RoundsTheExactBinaryValue) {
    const double dblMax = std::numeric_limits<double>::max();
    char dblMaxText[400];  // an integer: printf's digits are exact, no rounding involved
    std::snprintf(dblMaxText, sizeof dblMaxText, "%.2f", dblMax);

    const std::vector<NumberCase> cases = {
        {0.0, "0.00"},
        {-0.0, "0.00"},
        {2.0, "2.00"},
        {0.125, "0.13"},  // 12 px at 96 ppi: an exact half goes away from zero
        {-0.125, "-0.13"},
        {0.375, "0.38"},
        {99.875, "99.88"},
        {1125899906842623.875, "1125899906842623.88"},  // a half at the last bit of the significand
        {-1125899906842623.875, "-1125899906842623.88"},
        {0.005, "0.01"},     // 0.00500000000000000010408...: above the half
        {-0.005, "-0.01"},
        {2.675, "2.67"},     // 2.67499999999999982236...: below the half
        {1.005, "1.00"},
        {0.015, "0.01"},
        {9.995, "9.99"},
        {-0.004, "0.00"},    // no minus on a zero
        {-0.0049999, "0.00"},
        {5e-324, "0.00"},
        {-5e-324, "0.00"},
        {0.999, "1.00"},     // carries
        {-9.999, "-10.00"},
        {1234567.891, "1234567.89"},  // no thousands separator
        {1e20, "100000000000000000000.00"},
        {-1e20, "-100000000000000000000.00"},
        {dblMax, dblMaxText},
        {std::numeric_limits<double>::infinity(), "-"},
        {-std::numeric_limits<double>::infinity(), "-"},
        {std::numeric_limits<double>::quiet_NaN(), "-"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(formatReadoutNumber(c.value, '.'), c.expected);
    }
    EXPECT_EQ(formatReadoutNumber(-0.125, ','), "-0,13");
}

// An independent reference: glibc prints every digit of a double's exact expansion
// (at most 1074 after the point), and rounding half away from zero then only looks
// at the first digit dropped.
std::string referenceFormat(double value) {
    std::vector<char> buffer(1500);
    std::snprintf(buffer.data(), buffer.size(), "%.1100f", std::fabs(value));
    const std::string exact = buffer.data();
    const size_t point = exact.find('.');
    std::string kept = exact.substr(0, point) + exact.substr(point + 1, 2);
    if (exact[point + 3] >= '5') {
        size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
        if (i == 0) kept.insert(0, "1");
        else ++kept[i - 1];
    }
    kept.erase(0, std::min(kept.find_first_not_of('0'), kept.size() - 3));
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    return (value < 0 && !zero ? "-" : "") + kept.substr(0, kept.size() - 2) + "." + kept.substr(kept.size() - 2);
}

TEST(FormatReadoutNumber, AgreesWithTheExactDecimalExpansion) {
    std::mt19937_64 random(20240601);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) {
        const double anyBits = std::bit_cast<double>(random());
        if (std::isfinite(anyBits)) values.push_back(anyBits);
    }
    std::uniform_int_distribution<int64_t> eighths(-(int64_t{1} << 53), int64_t{1} << 53);
    std::uniform_int_distribution<int64_t> thousandths(-100000000, 100000000);
    for (int i = 0; i < 20000; ++i) {
        values.push_back(static_cast<double>(eighths(random)) / 8);  // exact, many of them halves
        const double nearHalf = static_cast<double>(thousandths(random) * 10 + 5) / 1000;
        values.push_back(nearHalf);  // within an ulp of a half, on either side
        values.push_back(std::nextafter(nearHalf, 0.0));
        values.push_back(std::nextafter(nearHalf, 1e300));
    }
    for (const double v : values) {
        ASSERT_EQ(formatReadoutNumber(v, '.'), referenceFormat(v)) << std::hexfloat << v;
    }
}

TEST(BannerTick, StartsEveryTwentyFiringsAfterTheFirstTwenty) {
    std::vector<int> starts;
    int32_t ticks = 0;
    for (int firing = 1; firing <= 65; ++firing) {
        const BannerTick next = nextBannerTick(ticks);
        if (next.start) {
            starts.push_back(firing);
            EXPECT_EQ(next.ticks, 1);
        }
        ticks = next.ticks;
    }
    EXPECT_EQ(starts, (std::vector<int>{21, 41, 61}));
}

TEST(BannerTick, AHostileCounterDoesNotOverflow) {
    const BannerTick next = nextBannerTick(std::numeric_limits<int32_t>::max());
    EXPECT_TRUE(next.start);
    EXPECT_EQ(next.ticks, 1);
}

}  // namespace
}  // namespace zentrel
