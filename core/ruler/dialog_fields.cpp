#include "core/ruler/dialog_fields.h"

namespace zentrel {

CustomUnitFields customUnitFieldsOf(const RulerState& state) {
    // Also keeps INT32_MIN div -1, which does not fit, out of the division.
    const int32_t divisions = state.scale.FDivisions > 0 ? state.scale.FDivisions : 1;
    return {clampToRange(state.scale.FUnitPixels, kUnitPixelsRange), clampToRange(state.scale.FDivisions, kDivisionsRange),
            clampToRange(state.scale.FLabelStep / divisions, kLabelEveryRange)};
}

void applyCustomUnitFields(RulerState& state, const CustomUnitFields& fields) {
    state.scale.FUnitPixels = clampToRange(fields.unitPixels, kUnitPixelsRange);
    state.scale.FDivisions = clampToRange(fields.divisions, kDivisionsRange);
    // At most 100 * 20: the product always fits.
    state.scale.FLabelStep = clampToRange(fields.labelEveryUnits, kLabelEveryRange) * state.scale.FDivisions;
}

void applyCustomZoom(RulerState& state, int32_t percent) {
    state.scale.customZoomPercent = clampToRange(percent, kZoomPercentRange);
    putZoomInForce(state, ZoomItem::Custom);
}

}  // namespace zentrel
