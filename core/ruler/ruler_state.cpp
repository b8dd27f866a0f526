#include "core/ruler/ruler_state.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zentrel {
namespace {

// Checking an item unchecks the rest of its group; unchecking touches nothing else.
template <typename Checks, typename Item>
void setChecked(Checks& checks, Item item, bool checked) {
    if (checked) checks = Checks::only(item);
}

}  // namespace

double calibratedPixelsOf(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0 || value > 1e9) {
        return 0;
    }
    return value;
}

std::string calibratedPixelsText(double pixels) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, pixels, std::chars_format::fixed, 6);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

void applySettings(RulerState& state, const RulerSettings& s) {
    RulerScale& scale = state.scale;
    scale.FUnitPixels = s.unitPixels;
    scale.FDivisions = s.divisions;
    scale.FLabelStep = s.labelStep;
    state.FMarkColor = s.markColor;
    state.orientationFlag = s.horzVert;
    scale.font.name = s.fontName;
    scale.font.sizePt = s.fontSize;
    scale.font.color = s.fontColor;

    scale.units = {};
    setChecked(scale.units, Unit::Inches, s.inch);
    setChecked(scale.units, Unit::Centimetres, s.cm);
    setChecked(scale.units, Unit::Pixels, s.pixels);
    setChecked(scale.units, Unit::Custom, s.custom);
    state.realSize = s.realSize;
    state.measureEdges = s.measureEdges;
    state.edgeTolerance = std::clamp(s.edgeTolerance, 0, 255);
    scale.calibratedUnitName = s.calibratedUnit;
    scale.calibratedUnitPixels = calibratedPixelsOf(s.calibratedPixels);
    // A calibrated unit that is not there (no name, no pixels) cannot be in force.
    setChecked(scale.units, Unit::Calibrated, s.calibrated && scale.calibratedUnitPixels > 0);

    scale.zooms = {};
    setChecked(scale.zooms, ZoomItem::N100, s.scale100);
    setChecked(scale.zooms, ZoomItem::N75, s.scale75);
    setChecked(scale.zooms, ZoomItem::N50, s.scale50);
    setChecked(scale.zooms, ZoomItem::N25, s.scale25);
    setChecked(scale.zooms, ZoomItem::Custom, s.scaleCustom);
    scale.customZoomPercent = s.customZoomPercent;
    // The scale the file's Width and Height were drawn at; one no window is drawn at reads as the design's.
    state.look = {};
    for (const int32_t percent : kWindowScalePercents) {
        if (percent == s.windowScalePercent) state.look = {percent};
    }
}

RulerSettings settingsOf(const RulerState& state, const Rect& window) {
    const RulerScale& scale = state.scale;
    RulerSettings s;
    s.bounds = window;
    s.unitPixels = scale.FUnitPixels;
    s.divisions = scale.FDivisions;
    s.labelStep = scale.FLabelStep;
    s.markColor = state.FMarkColor;
    s.horzVert = state.orientationFlag;
    s.fontName = scale.font.name;
    s.fontSize = scale.font.sizePt;
    s.fontColor = scale.font.color;
    s.inch = scale.units.inches;
    s.cm = scale.units.centimetres;
    s.pixels = scale.units.pixels;
    s.custom = scale.units.custom;
    s.realSize = state.realSize;
    s.measureEdges = state.measureEdges;
    s.edgeTolerance = state.edgeTolerance;
    s.calibrated = scale.units.calibrated;
    s.calibratedUnit = scale.calibratedUnitName;
    s.calibratedPixels = scale.calibratedUnitPixels > 0 ? calibratedPixelsText(scale.calibratedUnitPixels) : "";
    s.scale100 = scale.zooms.n100;
    s.scale75 = scale.zooms.n75;
    s.scale50 = scale.zooms.n50;
    s.scale25 = scale.zooms.n25;
    s.scaleCustom = scale.zooms.custom;
    s.customZoomPercent = scale.customZoomPercent;
    s.windowScalePercent = state.look.percent;
    return s;
}

void putZoomInForce(RulerState& state, ZoomItem item) {
    state.scale.zooms = ZoomChecks::only(item);
    state.scale.FZoom = zoomFactor(zoomPercent(item, state.scale.customZoomPercent));
}

TickStrip tickStripOf(const RulerState& state, Size strip, char decimalSeparator) {
    return {strip.width,    strip.height,     isVertical(state), state.scale, state.look,
            decimalSeparator, state.FMarks, state.FMarkColor, state.edgeGap};
}

ReadoutInput readoutInputOf(const RulerState& state, const Rect& window, Point pointer) {
    return {state.scale, isVertical(state), window.left, window.top, window.width, window.height,
            pointer.x,   pointer.y,         true,        std::nullopt};
}

}  // namespace zentrel
