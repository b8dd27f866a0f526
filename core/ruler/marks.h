#pragma once
// Marks that measure: the distance between the last two marks in the unit in
// force, and a unit calibrated between them ("4,5 m here").

#include <optional>
#include <string>

#include "core/ruler/ruler_state.h"

namespace zentrel {

// The distance between the last two marks made, in the unit in force, with its
// unit ("2,54 cm"); nullopt with fewer than two marks.
[[nodiscard]] std::optional<std::string> lastMarksDistanceText(const RulerState& state, char decimalSeparator);

// Why a calibration between marks cannot be made; nullopt when it can.
enum class MarksCalibrationProblem { FewerThanTwoMarks, MarksAtOnePlace, NoLength, NoUnitName };

// Makes the last two marks `length` units named `unitName` apart and puts that
// unit into force: its pixels at 100 % are the marks' distance ÷ length ÷ the
// zoom in force, so the ruler reads exactly `length` between them at this zoom.
// The name is trimmed; at most 24 characters, no control characters.
[[nodiscard]] std::optional<MarksCalibrationProblem> calibrateBetweenMarks(RulerState& state, double length,
                                                                           const std::string& unitName);

}  // namespace zentrel
