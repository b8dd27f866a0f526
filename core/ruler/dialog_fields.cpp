#include "core/ruler/dialog_fields.h"

namespace zentrel {

CustomUnitFields customUnitFieldsOf(const RulerState& state) {
    // Also keeps INT32_MIN div -1, which does not fit, out of the division.
    const int32_t divisions = state.FDivisions > 0 ? state.FDivisions : 1;
    return {clampToRange(state.FUnitPixels, kUnitPixelsRange), clampToRange(state.FDivisions, kDivisionsRange),
            clampToRange(state.FLabelStep / divisions, kLabelEveryRange)};
}

void applyCustomUnitFields(RulerState& state, const CustomUnitFields& fields) {
    state.FUnitPixels = clampToRange(fields.unitPixels, kUnitPixelsRange);
    state.FDivisions = clampToRange(fields.divisions, kDivisionsRange);
    // At most 100 * 20: the product always fits.
    state.FLabelStep = clampToRange(fields.labelEveryUnits, kLabelEveryRange) * state.FDivisions;
}

void applyCustomZoom(RulerState& state, int32_t percent) {
    state.customZoomPercent = clampToRange(percent, kZoomPercentRange);
    putZoomInForce(state, ZoomItem::Custom);
}

}  // namespace zentrel
