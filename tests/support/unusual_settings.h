#pragma once
// Settings with every key away from its default, for round trips.

#include "core/ruler/settings.h"

namespace zentrel::test {

inline RulerSettings unusualSettings() {
    RulerSettings s;
    s.bounds = {-1280, -20, 640, 30};
    s.unitPixels = 250;
    s.divisions = 20;
    s.labelStep = 40;
    s.markColor = 0x00FF00;
    s.horzVert = 7;
    s.fontName = "Times New Roman";
    s.fontSize = 12;
    s.fontColor = 0;
    s.inch = false;
    s.pixels = true;
    s.scale100 = false;
    s.scaleCustom = true;
    s.customZoomPercent = 33;
    s.windowScalePercent = 150;
    s.realSize = true;
    s.calibrated = true;
    s.calibratedUnit = "m";
    s.calibratedPixels = "38.500000";
    s.inch = false;
    s.pixels = false;
    s.measureEdges = true;
    s.edgeTolerance = 12;
    return s;
}

}  // namespace zentrel::test
