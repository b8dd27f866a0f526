#include "core/ruler/marks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/ruler/readout.h"
#include "core/ruler/tick_scale.h"
#include "tests/support/recording_canvas.h"

namespace zentrel {
namespace {

RulerState rulerIn(Unit unit, std::vector<int32_t> marks, float zoom = 1.0f) {
    RulerState state;
    state.scale = RulerScale{};
    state.scale.units = UnitChecks::only(unit);
    state.scale.FZoom = zoom;
    state.FMarks = std::move(marks);
    return state;
}

TEST(Marks, TheLastTwoMarksMeasureInTheUnitInForce) {
    struct Case { const char* name; RulerState state; std::optional<std::string> want; };
    RulerState noUnit = rulerIn(Unit::Inches, {3, 10});
    noUnit.scale.units = {};
    for (const Case& c : {Case{"no mark", rulerIn(Unit::Inches, {}), std::nullopt},
                          Case{"one mark", rulerIn(Unit::Inches, {40}), std::nullopt},
                          Case{"inches", rulerIn(Unit::Inches, {10, 202}), "2,00 po"},
                          Case{"the last two, either way round", rulerIn(Unit::Centimetres, {5, 400, 304}), "2,54 cm"},
                          Case{"pixels at 50 %", rulerIn(Unit::Pixels, {0, 100}, 0.5f), "200 px"},
                          Case{"no unit: pixels", noUnit, "7 px"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lastMarksDistanceText(c.state, ','), c.want);
    }
}

TEST(Marks, AUnitCalibratedBetweenTwoMarksReadsItsLengthThere) {
    RulerState state = rulerIn(Unit::Inches, {0, 385});
    ASSERT_EQ(calibrateBetweenMarks(state, 10.0, " m "), std::nullopt);
    EXPECT_EQ(state.scale.units, UnitChecks::only(Unit::Calibrated));
    EXPECT_EQ(state.scale.calibratedUnitName, "m");
    // The readout at the second mark, the ruler's left edge at the strip's start.
    ReadoutInput in = readoutInputOf(state, {0, 0, 477, 51}, {385, 10});
    const auto along = readoutValues(in).along;
    ASSERT_TRUE(along);
    EXPECT_NEAR(*along, 10.0, 10.0 * 0.001);
    EXPECT_EQ(readoutTextWithUnit(in, ','), "10,00 m : 1,32 m");
    EXPECT_EQ(lastMarksDistanceText(state, ','), "10,00 m");
    // At another zoom the unit keeps its size on the drawing's scale: twice the zoom, twice the pixels.
    state.scale.FZoom = 2.0f;
    EXPECT_NEAR(*readoutValues(readoutInputOf(state, {0, 0, 477, 51}, {770, 10})).along, 10.0, 0.01);
}

TEST(Marks, ACalibrationNeedsTwoMarksALengthAndAName) {
    struct Case { const char* name; std::vector<int32_t> marks; double length; const char* unit;
                  MarksCalibrationProblem want; };
    for (const Case& c : {Case{"one mark", {40}, 1, "m", MarksCalibrationProblem::FewerThanTwoMarks},
                          Case{"marks at one place", {40, 40}, 1, "m", MarksCalibrationProblem::MarksAtOnePlace},
                          Case{"no length", {0, 40}, 0, "m", MarksCalibrationProblem::NoLength},
                          Case{"a length that is not a number", {0, 40}, std::nan(""), "m", MarksCalibrationProblem::NoLength},
                          Case{"no name", {0, 40}, 1, "  ", MarksCalibrationProblem::NoUnitName},
                          Case{"a line break in the name", {0, 40}, 1, "m\nx=1", MarksCalibrationProblem::NoUnitName},
                          Case{"a name too long", {0, 40}, 1, "abcdefghijklmnopqrstuvwxyz", MarksCalibrationProblem::NoUnitName}}) {
        SCOPED_TRACE(c.name);
        RulerState state = rulerIn(Unit::Inches, c.marks);
        const RulerScale before = state.scale;
        EXPECT_EQ(calibrateBetweenMarks(state, c.length, c.unit), c.want);
        EXPECT_EQ(state.scale, before);  // nothing changed
    }
}

// A calibrated unit is graduated at 1, 2 or 5 × 10^n units, numbered at whole tenths of powers of ten.
TEST(Marks, ACalibratedUnitIsGraduatedAtASensibleStep) {
    struct Case { const char* name; long double unitPx; int firstTicks; std::vector<std::string> numbers; };
    for (const Case& c : {Case{"38.5 px a metre: 0.2 m ticks, a number every metre", 38.5L, 5, {"0", "1", "2", "3"}},
                          Case{"4 px a unit: a tick a unit, a number every 10", 4.0L, 10, {"0", "10", "20"}},
                          Case{"400 px a unit: 0.01 ticks, numbers every 0.1", 400.0L, 10, {"0", "0,1", "0,2"}},
                          Case{"0.05 px a unit: 100 a tick, numbers every 1000", 0.05L, 10, {"0", "1000", "2000"}}}) {
        SCOPED_TRACE(c.name);
        const auto scale = TickScale::calibrated(600, c.unitPx, 1.0f, 4);
        ASSERT_TRUE(scale);
        EXPECT_GE(scale->stepPx(), 4.0f);
        EXPECT_LT(scale->stepPx(), 10.5f);
        EXPECT_EQ(scale->labelEvery(), c.firstTicks);
        TickStrip strip;
        strip.width = 600;
        strip.height = 27;
        strip.scale.units = UnitChecks::only(Unit::Calibrated);
        strip.scale.calibratedUnitPixels = static_cast<double>(c.unitPx);
        strip.decimalSeparator = ',';
        test::RecordingCanvas canvas;
        (void)paintTickStripEveryOperation(canvas, strip, Crowding::Keep);
        std::vector<std::string> numbers;
        for (const test::Text& t : canvas.texts()) {
            if (numbers.size() < c.numbers.size()) numbers.push_back(t.text);
        }
        EXPECT_EQ(numbers, c.numbers);
    }
}

}  // namespace
}  // namespace zentrel
