#include "core/ruler/settings.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "tests/support/unusual_settings.h"

namespace zentrel {
namespace {

constexpr Rect kFreshWindow{0, 0, 477, 263};

const char* const kFreshFile =
    "[Settings]\n"
    "MarkColor=255\nLeft=0\nTop=0\nWidth=477\nHeight=51\nPPI=96\nDivision=16\nTick=1\nHorzVert=0\n"
    "FontName=Arial\nFontSize=7\nFontColor=8421504\nInch=1\nCM=0\nPixels=0\nCustom=0\n"
    "Scale100=1\nScale75=0\nScale50=0\nScale25=0\nScaleCustom=0\nScale=100\n";

TEST(Settings, NoFileGivesTheDefaults) {
    const RulerSettings s = readSettings(IniDocument(), kFreshWindow);
    EXPECT_EQ(s, RulerSettings{});
}

TEST(Settings, AFreshRulerWritesTheKeysInTheirOrder) {
    IniDocument doc;
    writeSettings(doc, readSettings(doc, kFreshWindow));
    EXPECT_EQ(doc.bytes(), kFreshFile);
}

TEST(Settings, RoundTripKeepsEveryValue) {
    const RulerSettings s = test::unusualSettings();
    IniDocument doc;
    writeSettings(doc, s);
    EXPECT_NE(doc.bytes().find("FontName=Times New Roman\n"), std::string::npos);
    EXPECT_EQ(readSettings(doc, kFreshWindow), s);
}

TEST(Settings, OddValuesReadAsWritten) {
    struct Case { const char* line; int32_t RulerSettings::*field; int32_t want; };
    for (const Case& c : {Case{"Division=0x10", &RulerSettings::divisions, 16},
                          Case{"Division=$10", &RulerSettings::divisions, 16},
                          Case{"Division=abc", &RulerSettings::divisions, 16},
                          Case{"PPI=", &RulerSettings::unitPixels, 96},
                          Case{"PPI=0", &RulerSettings::unitPixels, 0},
                          Case{"Tick=-5", &RulerSettings::labelStep, -5},
                          Case{"HorzVert=7", &RulerSettings::horzVert, 7},
                          Case{"Scale=0", &RulerSettings::scale, 0}}) {
        SCOPED_TRACE(c.line);
        const RulerSettings s = readSettings(IniDocument(std::string("[Settings]\n") + c.line + "\n"), kFreshWindow);
        EXPECT_EQ(s.*c.field, c.want);
    }
}

TEST(Settings, MissingBoundsComeFromTheWindowButHeightDefaultsTo51) {
    const RulerSettings s = readSettings(IniDocument("[Settings]\nHorzVert=1\nWidth=600\n"), {10, 20, 477, 263});
    EXPECT_EQ(s.bounds, (Rect{10, 20, 600, 51}));
}

TEST(Settings, BoundsAreKeptWhereAWindowCanShowThem) {
    struct Case { Rect read; Rect want; };
    for (const Case& c : {Case{{100, 200, 200, 30}, {100, 200, 200, 30}},        // small is allowed
                          Case{{-1280, -20, 477, 51}, {-1280, -20, 477, 51}},    // screens left of and above
                          Case{{0, 0, -5, 0}, {0, 0, 477, 51}},
                          Case{{0, 0, 99999999, 40000}, {0, 0, 477, 51}},
                          Case{{INT32_MIN, INT32_MAX, 1, 1}, {-32768, 32767, 1, 1}}}) {
        EXPECT_EQ(showableBounds(c.read, kFreshWindow), c.want);
    }
}

TEST(Settings, SavingIntoAHandEditedFileKeepsItsOtherLines) {
    test::TempDir dir;
    dir.write("Ruler1.ini", "; my ruler\r\n[Settings]\r\nWidth = 600\r\nExtra=1\r\n");
    ASSERT_FALSE(saveSettingsFile(dir / "Ruler1.ini", RulerSettings{}).has_value());
    const std::string text = dir.read("Ruler1.ini");
    EXPECT_EQ(text.rfind("; my ruler\r\n[Settings]\r\nWidth = 477\r\nExtra=1\r\nMarkColor=255\r\n", 0), 0u);
    EXPECT_EQ(readSettings(IniDocument(text), kFreshWindow), RulerSettings{});
}

}  // namespace
}  // namespace zentrel
