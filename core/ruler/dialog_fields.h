#pragma once
// The fields of the custom zoom and custom unit dialogs: their ranges, what they
// show of the ruler's state and what they put back into it. A value read from a
// dialog is always brought within its field's range, so a zero zoom or a zero
// custom unit never reaches the ruler from a dialog.

#include <algorithm>
#include <cstdint>

#include "core/ruler/ruler_state.h"

namespace zentrel {

// A spin field's range and the step of its arrows and of the Up and Down keys.
struct SpinRange {
    int32_t min = 0;
    int32_t max = 0;
    int32_t increment = 1;
};

inline constexpr SpinRange kZoomPercentRange{1, 1000, 5};   // SpinScale, percent
inline constexpr SpinRange kUnitPixelsRange{1, 250, 1};     // SpinPixels, pixels per custom unit at 100 %
inline constexpr SpinRange kDivisionsRange{1, 20, 1};       // SpinDivisions, ticks per custom unit
inline constexpr SpinRange kLabelEveryRange{1, 100, 1};     // SpinTickEvery, custom units between numbers

[[nodiscard]] constexpr int32_t clampToRange(int32_t value, SpinRange range) {
    return std::clamp(value, range.min, range.max);
}

// The custom unit as its dialog shows it: the label step in whole units, not in ticks.
struct CustomUnitFields {
    int32_t unitPixels = 1;       // SpinPixels
    int32_t divisions = 1;        // SpinDivisions
    int32_t labelEveryUnits = 1;  // SpinTickEvery
    bool operator==(const CustomUnitFields&) const = default;
};

// What the dialog shows for the state's FUnitPixels, FDivisions and FLabelStep,
// each brought within its field's range. The label step is shown as
// FLabelStep div FDivisions, truncated; a count of ticks that is not positive
// (only a settings file holds one) is taken as 1, as the strip draws it.
//   96, 16, 1 -> 96, 16, 1     96, 16, 40 -> 96, 16, 2     300, 16, 16 -> 250, 16, 1
[[nodiscard]] CustomUnitFields customUnitFieldsOf(const RulerState& state);

// Preview and OK: FUnitPixels and FDivisions as shown, FLabelStep the shown
// units times the divisions just set (a whole number of units). Fields outside
// their ranges are brought within them first.
void applyCustomUnitFields(RulerState& state, const CustomUnitFields& fields);

// OK in the custom zoom dialog: the percentage, brought within 1..1000, becomes
// the custom zoom item's, which is checked and put into force as the fixed ones are.
void applyCustomZoom(RulerState& state, int32_t percent);

}  // namespace zentrel
