#pragma once
// The ruler's state as one value: the fields of the ruler window and what its
// components hold (orientation, unit and zoom checks, custom zoom, scale font),
// with what each part of the program derives from it. The window's bounds are
// the window's own and come in as arguments.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/canvas.h"
#include "core/geometry.h"
#include "core/ruler/graduation.h"
#include "core/ruler/readout.h"
#include "core/ruler/scale.h"
#include "core/ruler/window_scale.h"
#include "core/ruler/settings.h"

namespace zentrel {

// The window is created zero-filled with its design checks (100 % zoom, no unit);
// the settings file fills the rest before it is first shown.
// The scale as the window has it when it is created: no unit checked, the 100 %
// item checked, the numbers zero.
[[nodiscard]] inline RulerScale createdScale() {
    RulerScale s;
    s.zooms = ZoomChecks::only(ZoomItem::N100);
    s.FScreenPPI = 0;
    s.FUnitPixels = 0;
    s.FDivisions = 0;
    s.FLabelStep = 0;
    return s;
}

struct RulerState {
    bool FMoving = false;           // a drag of the window by its own mouse handlers is on
    int32_t FDragX = 0;             // the press point of that drag, in the control that took it
    int32_t FDragY = 0;
    std::vector<int32_t> FMarks;    // pixels along the strip, in the order they were made
    int32_t FBannerTicks = 0;       // readout firings since the banner last ran
    int32_t FInstance = 0;          // selects the settings file
    Color FMarkColor = 0;
    int32_t orientationFlag = 0;    // SpBnHorzVert.Tag: 0 horizontal, anything else vertical
    // The unit, zoom, pixels per inch, custom unit and font, as the window has them
    // when it is created: no unit checked, the 100 % item checked, the rest zero.
    RulerScale scale = createdScale();

    WindowScale look;  // the window's design drawn at the scale of the screen it lies on
    bool realSize = false;  // "Taille réelle": inches and centimetres follow the monitor's own size
    bool measureEdges = false;  // "Mesurer entre les bords": the readout reads the gap around the pointer
    // A colour differing by more than this (on its most different channel) is an edge.
    int32_t edgeTolerance = kDefaultEdgeTolerance;
    std::optional<LineSpan> edgeGap;  // the gap the last firing found, pixels along the strip

    bool operator==(const RulerState&) const = default;
};

[[nodiscard]] constexpr bool isVertical(const RulerState& state) { return state.orientationFlag != 0; }

// Puts what a settings file holds into the state, bounds aside. The checks go in
// one key at a time in read order, so in each group the last key that is true wins.
// The look becomes the one the file's bounds were saved at (the design's when the
// file names none the window is drawn at): the window then takes the look of its screen.
void applySettings(RulerState& state, const RulerSettings& settings);

// What SaveSettings writes: the state and the window's bounds on the screen.
[[nodiscard]] RulerSettings settingsOf(const RulerState& state, const Rect& window);

// A calibrated unit's pixels as a settings file holds them: a decimal with "." (any
// other text, or a value not above 0 or past 10^9, reads as 0: none); and back.
[[nodiscard]] double calibratedPixelsOf(std::string_view text);
[[nodiscard]] std::string calibratedPixelsText(double pixels);

// Checks a zoom item and puts its zoom into force (the zoom items' click, N1001Click).
void putZoomInForce(RulerState& state, ZoomItem item);

// What the strip's paint draws, for a strip of the given size.
// The decimal separator is the user's, for a calibrated unit's numbers with decimals.
[[nodiscard]] TickStrip tickStripOf(const RulerState& state, Size strip, char decimalSeparator = '.');

// What the readout shows for the window's bounds and the pointer, both on the screen.
[[nodiscard]] ReadoutInput readoutInputOf(const RulerState& state, const Rect& window, Point pointer);

}  // namespace zentrel
