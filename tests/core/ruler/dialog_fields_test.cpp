#include "core/ruler/dialog_fields.h"

#include <gtest/gtest.h>

#include <limits>

namespace zentrel {
namespace {

RulerState customUnit(int32_t unitPixels, int32_t divisions, int32_t labelStep) {
    RulerState state;
    state.scale.FUnitPixels = unitPixels;
    state.scale.FDivisions = divisions;
    state.scale.FLabelStep = labelStep;
    return state;
}

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(CustomUnitFields, ShowTheLabelStepInUnitsWithinEachRange) {
    struct Case { int32_t pixels, divisions, labelStep; CustomUnitFields shown; };
    for (const Case& c : {Case{96, 16, 1, {96, 16, 1}},       // 1 div 16 = 0, brought up to 1
                          Case{96, 16, 40, {96, 16, 2}},      // truncated
                          Case{300, 16, 16, {250, 16, 1}},    // from a settings file
                          Case{50, 5, 10, {50, 5, 2}},
                          Case{0, 25, 5000, {1, 20, 100}},
                          Case{-7, 16, -40, {1, 16, 1}},
                          // No ticks per unit: the strip draws one, and so the dialog counts one.
                          Case{96, 0, 3, {96, 1, 3}},
                          Case{96, -4, 3, {96, 1, 3}},
                          Case{96, -1, kMin, {96, 1, 1}},
                          Case{kMax, kMax, kMax, {250, 20, 1}}}) {
        SCOPED_TRACE(testing::Message() << c.pixels << ' ' << c.divisions << ' ' << c.labelStep);
        EXPECT_EQ(customUnitFieldsOf(customUnit(c.pixels, c.divisions, c.labelStep)), c.shown);
    }
}

TEST(CustomUnitFields, StoreTheLabelStepInTicksOfTheDivisionsJustSet) {
    struct Case { CustomUnitFields fields; int32_t pixels, divisions, labelStep; };
    for (const Case& c : {Case{{96, 16, 1}, 96, 16, 16},   // defaults: a number on every unit
                          Case{{96, 16, 2}, 96, 16, 32},
                          Case{{96, 10, 2}, 96, 10, 20},   // divisions changed from 16
                          Case{{250, 20, 100}, 250, 20, 2000},
                          Case{{0, 0, 0}, 1, 1, 1},        // never a zero unit, count or step
                          Case{{-5, kMin, kMin}, 1, 1, 1},
                          Case{{5000, 99, kMax}, 250, 20, 2000}}) {
        SCOPED_TRACE(testing::Message() << c.fields.unitPixels << ' ' << c.fields.divisions << ' '
                                        << c.fields.labelEveryUnits);
        RulerState state = customUnit(300, 0, 7);
        applyCustomUnitFields(state, c.fields);
        EXPECT_EQ(state.scale.FUnitPixels, c.pixels);
        EXPECT_EQ(state.scale.FDivisions, c.divisions);
        EXPECT_EQ(state.scale.FLabelStep, c.labelStep);
    }
}

TEST(CustomUnitFields, WhatIsShownComesBackAsShown) {
    RulerState state = customUnit(96, 16, 40);
    applyCustomUnitFields(state, customUnitFieldsOf(state));
    EXPECT_EQ(customUnitFieldsOf(state), (CustomUnitFields{96, 16, 2}));
    EXPECT_EQ(state.scale.FLabelStep, 32);
}

TEST(CustomZoom, ChecksTheCustomItemAndPutsThePercentageIntoForce) {
    struct Case { int32_t percent; int32_t kept; float zoom; };
    for (const Case& c : {Case{33, 33, 0.330000013f}, Case{100, 100, 1.0f}, Case{1000, 1000, 10.0f},
                          Case{0, 1, 0.01f}, Case{-50, 1, 0.01f}, Case{5000, 1000, 10.0f}}) {
        SCOPED_TRACE(c.percent);
        RulerState state;
        putZoomInForce(state, ZoomItem::N50);
        applyCustomZoom(state, c.percent);
        EXPECT_EQ(state.scale.customZoomPercent, c.kept);
        EXPECT_EQ(state.scale.FZoom, c.zoom);
        EXPECT_EQ(state.scale.zooms, ZoomChecks::only(ZoomItem::Custom));
    }
}

}  // namespace
}  // namespace zentrel
