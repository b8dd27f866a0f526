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

// Keys beyond the 22 appear once they mean something, and are kept up to date once there.
TEST(Settings, OurOwnKeysAreWrittenOnlyWhenTheyCarrySomething) {
    struct Case { const char* file; int32_t windowScale; const char* want; };
    for (const Case& c : {Case{"", 100, ""}, Case{"", 200, "Scale=100\nWindowScale=200\n"},
                          Case{"[Settings]\nWindowScale=150\n", 100, "WindowScale=100\n"}}) {
        SCOPED_TRACE(c.file);
        IniDocument doc(c.file);
        RulerSettings s = readSettings(doc, kFreshWindow);
        s.windowScalePercent = c.windowScale;
        writeSettings(doc, s);
        if (*c.want) {
            EXPECT_NE(doc.bytes().find(c.want), std::string::npos) << doc.bytes();
        } else {
            EXPECT_EQ(doc.bytes(), kFreshFile);
        }
    }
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
                          Case{"Scale=0", &RulerSettings::customZoomPercent, 0}}) {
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
                          Case{{0, 0, 99999999, 40000}, {0, 0, 32767, 32767}},
                          Case{{INT32_MIN, INT32_MAX, 1, 1}, {-32768, 32767, 1, 1}}}) {
        SCOPED_TRACE(testing::Message() << c.read.left << ',' << c.read.top << ' ' << c.read.width << 'x'
                                        << c.read.height);
        EXPECT_EQ(showableBounds(c.read, kFreshWindow), c.want);
    }
}

TEST(Settings, BoundsAreHeldToTheScreens) {
    // A 1280 x 1024 main screen with a 1920 x 1080 screen to its left, tops aligned.
    const std::vector<Rect> screens{{0, 0, 1280, 1024}, {-1920, 0, 1920, 1080}};
    struct Case { const char* what; Rect read; Rect want; };
    for (const Case& c : {
             Case{"on the main screen", {100, 200, 477, 51}, {100, 200, 477, 51}},
             Case{"on the left screen", {-1500, 1050, 477, 51}, {-1500, 1050, 477, 51}},
             Case{"one pixel showing", {1279, 1023, 477, 51}, {1279, 1023, 477, 51}},
             Case{"across both screens", {-1000, 0, 2000, 51}, {-1000, 0, 2000, 51}},
             Case{"longer than both", {0, 0, 32767, 32767}, {0, 0, 3200, 1080}},
             Case{"right of every screen", {5000, 300, 477, 51}, {803, 300, 477, 51}},
             Case{"below the main screen", {200, 1030, 477, 51}, {200, 973, 477, 51}},
             Case{"below the left screen", {-800, 4000, 477, 51}, {-800, 1029, 477, 51}},
             Case{"far above, left", {-32768, -32768, 477, 51}, {-1920, 0, 477, 51}},
             Case{"in the gap under the main screen", {1000, 1050, 100, 20}, {1000, 1004, 100, 20}},
             Case{"off screen, wider than its screen", {3000, 10, 3000, 51}, {0, 10, 3000, 51}},
             Case{"no size, off screen", {-9000, 0, 0, -1}, {-1920, 0, 477, 51}}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(showableBounds(c.read, kFreshWindow, screens), c.want);
    }
    // Screens without pixels count for nothing.
    EXPECT_EQ(showableBounds({5000, 0, 477, 51}, kFreshWindow, {{0, 0, 0, 0}, {0, 0, 800, 600}}),
              (Rect{323, 0, 477, 51}));
    EXPECT_EQ(showableBounds({5000, 0, 477, 51}, kFreshWindow, {{0, 0, 0, 0}}), (Rect{5000, 0, 477, 51}));
}

// The menu and exit buttons must be reachable: wholly on a screen, with the ruler moved as little as it takes.
TEST(Settings, TheMenuAndExitButtonsComeWhollyOnAScreen) {
    const std::vector<Rect> screens{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    const Rect lying{36, 4, 31, 15};     // menu to exit, lying down
    const Rect standing{5, 36, 15, 31};  // standing up
    struct Case { const char* what; Rect read; Rect handles; Rect want; };
    for (const Case& c : {
             Case{"all on the screen", {100, 200, 477, 51}, lying, {100, 200, 477, 51}},
             Case{"5 x 5 pixels showing at the corner", {3195, 1019, 477, 51}, lying, {3133, 1005, 477, 51}},
             // Wholly off: wholly onto the nearest screen.
             Case{"starting exactly at the right edge", {3200, 100, 477, 51}, lying, {2723, 100, 477, 51}},
             Case{"starting exactly at the bottom edge", {100, 1080, 477, 51}, lying, {100, 1029, 477, 51}},
             Case{"starting exactly where the second screen starts", {1920, 100, 477, 51}, lying, {1920, 100, 477, 51}},
             Case{"buttons across the two screens", {1870, 10, 477, 51}, lying, {1853, 10, 477, 51}},
             Case{"buttons above the screens", {300, -10, 477, 51}, lying, {300, -4, 477, 51}},
             Case{"the strip may hang off the left edge", {-30, 300, 477, 51}, lying, {-30, 300, 477, 51}},
             Case{"standing, off the bottom", {500, 1060, 51, 477}, standing, {500, 1013, 51, 477}},
             Case{"under the right screen's bottom, beside the left one", {2000, 1050, 477, 51}, lying, {2000, 973, 477, 51}},
             Case{"no handles asked for", {3195, 1019, 477, 51}, {}, {3195, 1019, 477, 51}}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(showableBounds(c.read, kFreshWindow, screens, c.handles), c.want);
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
