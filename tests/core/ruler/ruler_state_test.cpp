#include "core/ruler/ruler_state.h"

#include <gtest/gtest.h>

#include "core/ruler/main_menu.h"
#include "tests/support/unusual_settings.h"

namespace zentrel {
namespace {

constexpr Rect kWindow{0, 0, 477, 263};

RulerSettings settingsFrom(const std::string& keys) {
    return readSettings(IniDocument("[Settings]\n" + keys), kWindow);
}

TEST(RulerState, RadioKeysAppliedInReadOrderLeaveTheLastTrueChecked) {
    struct Case { const char* keys; UnitChecks units; ZoomChecks zooms; };
    const UnitChecks inches = UnitChecks::only(Unit::Inches);
    const ZoomChecks full = ZoomChecks::only(ZoomItem::N100);
    for (const Case& c : {Case{"", inches, full},
                          Case{"Inch=1\nCM=1\n", UnitChecks::only(Unit::Centimetres), full},
                          Case{"Inch=1\nCustom=1\n", UnitChecks::only(Unit::Custom), full},
                          Case{"Pixels=1\nCM=1\n", UnitChecks::only(Unit::Pixels), full},  // read order: Inch, CM, Pixels, Custom
                          Case{"Inch=0\n", UnitChecks{}, full},
                          Case{"Scale100=1\nScale50=1\n", inches, ZoomChecks::only(ZoomItem::N50)},
                          Case{"Scale100=0\n", inches, ZoomChecks{}},
                          Case{"Scale100=0\nScaleCustom=1\nScale25=1\n", inches, ZoomChecks::only(ZoomItem::Custom)}}) {
        SCOPED_TRACE(c.keys);
        RulerState state;
        applySettings(state, settingsFrom(c.keys));
        EXPECT_EQ(state.scale.units, c.units);
        EXPECT_EQ(state.scale.zooms, c.zooms);
    }
}

TEST(RulerState, SettingsGoInAndComeBackOutUnchanged) {
    const RulerSettings s = test::unusualSettings();
    RulerState state;
    applySettings(state, s);
    EXPECT_EQ(settingsOf(state, s.bounds), s);
    EXPECT_EQ(state.scale.font.name, "Times New Roman");
    EXPECT_EQ(state.orientationFlag, 7);
    EXPECT_TRUE(isVertical(state));
}

TEST(RulerState, ZoomItemsPutTheirPercentageIntoForceAsAFloat) {
    struct Case { ZoomItem item; int32_t custom; float zoom; };
    for (const Case& c : {Case{ZoomItem::N100, 33, 1.0f}, Case{ZoomItem::N75, 33, 0.75f}, Case{ZoomItem::N50, 33, 0.5f},
                          Case{ZoomItem::N25, 33, 0.25f}, Case{ZoomItem::Custom, 33, 0.330000013f},
                          Case{ZoomItem::Custom, 1000, 10.0f}, Case{ZoomItem::Custom, 0, 0.0f}}) {
        SCOPED_TRACE(c.custom);
        RulerState state;
        state.scale.customZoomPercent = c.custom;
        putZoomInForce(state, c.item);
        EXPECT_EQ(state.scale.FZoom, c.zoom);
        EXPECT_EQ(state.scale.zooms, ZoomChecks::only(c.item));
        EXPECT_EQ(state.scale.customZoomPercent, c.custom);
    }
}

TEST(RulerState, StripAndReadoutSeeTheStateAsItIs) {
    struct Case { int32_t flag; UnitChecks units; float zoom; bool vertical; };
    for (const Case& c : {Case{0, UnitChecks::only(Unit::Inches), 1.0f, false},
                          Case{1, UnitChecks::only(Unit::Custom), 0.5f, true},
                          Case{-3, UnitChecks{}, 0.0f, true}}) {
        SCOPED_TRACE(c.flag);
        RulerState state;
        state.orientationFlag = c.flag;
        state.scale.units = c.units;
        state.scale.FZoom = c.zoom;
        state.scale.FScreenPPI = 120;
        state.scale.FUnitPixels = 50;
        state.scale.FDivisions = -2;
        state.scale.FLabelStep = 7;
        state.FMarks = {40, -5, 40};
        state.FMarkColor = 0xFF0000;
        state.scale.font.name = "Liberation Serif";

        const TickStrip t = tickStripOf(state, {477, 27});
        EXPECT_EQ(t.width, 477);
        EXPECT_EQ(t.height, 27);
        EXPECT_EQ(t.vertical, c.vertical);
        EXPECT_EQ(t.scale, state.scale);  // a divisions count of -2 too: the paint corrects it, not the copy
        EXPECT_EQ(t.marks, state.FMarks);
        EXPECT_EQ(t.markColor, 0xFF0000u);

        const ReadoutInput r = readoutInputOf(state, {10, 20, 300, 51}, {5, -7});
        EXPECT_EQ(r.vertical, c.vertical);
        EXPECT_EQ(r.scale, state.scale);
        EXPECT_EQ((std::array{r.left, r.top, r.width, r.height}), (std::array{10, 20, 300, 51}));
        EXPECT_EQ(r.pointerX, 5);
        EXPECT_EQ(r.pointerY, -7);
    }
}

TEST(MainMenu, ShowsTheStatesChecksAndFindsTheItemsMeaning) {
    struct Case { UnitChecks units; ZoomChecks zooms; std::vector<std::string> checked; };
    for (const Case& c : {Case{UnitChecks::only(Unit::Centimetres), ZoomChecks::only(ZoomItem::Custom), {"CM1", "CustomScale1"}},
                          Case{UnitChecks{}, ZoomChecks{}, {}},
                          Case{UnitChecks::only(Unit::Inches), ZoomChecks::only(ZoomItem::N25), {"Inches1", "N251"}}}) {
        MainMenu menu;
        menu.Pixels1->setChecked(true);  // whatever the menu showed before
        RulerState state;
        state.scale.units = c.units;
        state.scale.zooms = c.zooms;
        state.scale.customZoomPercent = 33;
        menu.showState(state);
        std::vector<std::string> checked;
        for (const auto& item : menu.menu.items()) {
            if (item->checked()) checked.push_back(item->name());
        }
        EXPECT_EQ(checked, c.checked);
        EXPECT_EQ(menu.CustomScale1->tag(), 33);
    }
    MainMenu menu;
    EXPECT_EQ(menu.unitOf(*menu.CM1), Unit::Centimetres);
    EXPECT_EQ(menu.unitOf(*menu.N751), std::nullopt);
    EXPECT_EQ(menu.zoomOf(*menu.N751), ZoomItem::N75);
    EXPECT_EQ(menu.zoomOf(*menu.CustomScale1), ZoomItem::Custom);
    EXPECT_EQ(menu.zoomOf(*menu.Exit1), std::nullopt);
}

}  // namespace
}  // namespace zentrel
