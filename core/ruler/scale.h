#pragma once
// The scale in force, as one value: the unit and the zoom checked in the menu,
// the zoom factor put into force, the screen's pixels per inch, the custom unit
// and the numbers' font. The ruler's state holds it; the strip's paint and the
// readout take it whole.

#include <cstdint>
#include <string>

#include "core/canvas.h"
#include "core/ruler/units.h"

namespace zentrel {

struct RulerScale {
    UnitChecks units;                  // Inches1, Pixels1, CM1, Custom1: the first checked is in force
    ZoomChecks zooms;                  // N1001, N751, N501, N251, CustomScale1
    int32_t customZoomPercent = 100;   // CustomScale1.Tag
    float FZoom = 1.0f;                // the zoom in force, 1.0 is 100 %: Tag / 100 of the zoom item last applied
    int32_t FScreenPPI = 96;           // pixels of one inch at 100 %
    int32_t FUnitPixels = 96;          // pixels of one custom unit at 100 %
    int32_t FDivisions = 16;           // ticks per custom unit; drawn as 1 when not positive
    int32_t FLabelStep = 1;            // ticks from one numbered custom tick to the next
    FontSpec font;                     // FontDialog.Font: the numbers, and the ticks' colour
    // "Taille réelle": the inch of the monitor the ruler lies on, in screen pixels,
    // calibrated or as the display reports its size; 0 when off, FScreenPPI's then.
    double realPixelsPerInch = 0;
    // The unit calibrated between two marks: its name and its pixels at 100 %; 0 when none is.
    std::string calibratedUnitName;
    double calibratedUnitPixels = 0;

    bool operator==(const RulerScale&) const = default;
};

// The pixels of one inch at 100 % in force: the monitor's real inch where "Taille
// réelle" gives one, the desktop's FScreenPPI otherwise.
[[nodiscard]] constexpr long double inchPixels(const RulerScale& scale) {
    return scale.realPixelsPerInch > 0 ? static_cast<long double>(scale.realPixelsPerInch)
                                       : static_cast<long double>(scale.FScreenPPI);
}

}  // namespace zentrel
