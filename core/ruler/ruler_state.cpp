#include "core/ruler/ruler_state.h"

namespace zentrel {
namespace {

// Checking an item unchecks the rest of its group; unchecking touches nothing else.
template <typename Checks, typename Item>
void setChecked(Checks& checks, Item item, bool checked) {
    if (checked) checks = Checks::only(item);
}

}  // namespace

void applySettings(RulerState& state, const RulerSettings& s) {
    state.FUnitPixels = s.unitPixels;
    state.FDivisions = s.divisions;
    state.FLabelStep = s.labelStep;
    state.FMarkColor = s.markColor;
    state.orientationFlag = s.horzVert;
    state.font.name = s.fontName;
    state.font.sizePt = s.fontSize;
    state.font.color = s.fontColor;

    state.units = {};
    setChecked(state.units, Unit::Inches, s.inch);
    setChecked(state.units, Unit::Centimetres, s.cm);
    setChecked(state.units, Unit::Pixels, s.pixels);
    setChecked(state.units, Unit::Custom, s.custom);

    state.zooms = {};
    setChecked(state.zooms, ZoomItem::N100, s.scale100);
    setChecked(state.zooms, ZoomItem::N75, s.scale75);
    setChecked(state.zooms, ZoomItem::N50, s.scale50);
    setChecked(state.zooms, ZoomItem::N25, s.scale25);
    setChecked(state.zooms, ZoomItem::Custom, s.scaleCustom);
    state.customZoomPercent = s.scale;
}

RulerSettings settingsOf(const RulerState& state, const Rect& window) {
    RulerSettings s;
    s.bounds = window;
    s.unitPixels = state.FUnitPixels;
    s.divisions = state.FDivisions;
    s.labelStep = state.FLabelStep;
    s.markColor = state.FMarkColor;
    s.horzVert = state.orientationFlag;
    s.fontName = state.font.name;
    s.fontSize = state.font.sizePt;
    s.fontColor = state.font.color;
    s.inch = state.units.inches;
    s.cm = state.units.centimetres;
    s.pixels = state.units.pixels;
    s.custom = state.units.custom;
    s.scale100 = state.zooms.n100;
    s.scale75 = state.zooms.n75;
    s.scale50 = state.zooms.n50;
    s.scale25 = state.zooms.n25;
    s.scaleCustom = state.zooms.custom;
    s.scale = state.customZoomPercent;
    return s;
}

void putZoomInForce(RulerState& state, ZoomItem item) {
    state.zooms = ZoomChecks::only(item);
    state.FZoom = zoomFactor(zoomPercent(item, state.customZoomPercent));
}

TickStrip tickStripOf(const RulerState& state, Size strip) {
    TickStrip t;
    t.width = strip.width;
    t.height = strip.height;
    t.vertical = isVertical(state);
    t.units = state.units;
    t.screenPpi = state.FScreenPPI;
    t.zoom = state.FZoom;
    t.unitPixels = state.FUnitPixels;
    t.divisions = state.FDivisions;
    t.labelStep = state.FLabelStep;
    t.font = state.font;
    t.marks = state.FMarks;
    t.markColor = state.FMarkColor;
    return t;
}

ReadoutInput readoutInputOf(const RulerState& state, const Rect& window, Point pointer) {
    ReadoutInput in;
    in.screenPpi = state.FScreenPPI;
    in.zoom = state.FZoom;
    in.unitPixels = state.FUnitPixels;
    in.units = state.units;
    in.vertical = isVertical(state);
    in.left = window.left;
    in.top = window.top;
    in.width = window.width;
    in.height = window.height;
    in.pointerX = pointer.x;
    in.pointerY = pointer.y;
    return in;
}

}  // namespace zentrel
