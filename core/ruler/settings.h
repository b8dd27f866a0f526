#pragma once
// A ruler's settings file: the 22 keys of section "Settings" and the ruler's own
// later ones, their defaults and the order in which they are written.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/canvas.h"
#include "core/geometry.h"
#include "core/ini/document.h"
#include "core/ini/file.h"
#include "core/ruler/edges.h"
#include "core/ruler/window_scale.h"

namespace zentrel {

// Everything a ruler keeps between runs, as read: values are not checked or clamped.
struct RulerSettings {
    Rect bounds{0, 0, 477, 51};
    int32_t unitPixels = 96;
    int32_t divisions = 16;
    int32_t labelStep = 1;
    Color markColor = 255;
    int32_t horzVert = 0;  // 0 horizontal, anything else vertical
    std::string fontName = FontSpec{}.name;  // the scale font's defaults
    int32_t fontSize = FontSpec{}.sizePt;    // points
    Color fontColor = FontSpec{}.color;
    bool inch = true, cm = false, pixels = false, custom = false;
    bool scale100 = true, scale75 = false, scale50 = false, scale25 = false, scaleCustom = false;
    int32_t customZoomPercent = 100;  // key Scale
    // Keys of our own, beyond the 22: written only once they differ from their
    // default or the file has them, so a file of the 22 keys stays as it was.
    int32_t windowScalePercent = 100;  // key WindowScale: the window's scale when Width and Height were saved
    bool realSize = false;             // key RealSize: "Taille réelle"
    bool calibrated = false;           // key Calibrated: the unit calibrated between two marks is in force
    std::string calibratedUnit;        // key CalibratedUnit: its name
    std::string calibratedPixels;      // key CalibratedPixels: its pixels at 100 %, a decimal with "."
    bool measureEdges = false;         // key MeasureEdges: "Mesurer entre les bords"
    int32_t edgeTolerance = kDefaultEdgeTolerance;  // key EdgeTolerance
    bool operator==(const RulerSettings&) const = default;
};

// Missing or unreadable keys take their defaults; Width, Left and Top default
// to the window's bounds at the time of reading.
[[nodiscard]] RulerSettings readSettings(const IniDocument& doc, const Rect& current);

// The bounds a window can take, from the bounds read and the screens' rectangles
// (none known: only the window system's 16-bit coordinates hold it):
// - a width or height below 1 takes its key's default (the window's width, 51);
// - a larger one is held to the extent of all the screens together, so that a
//   ruler may still span several screens but never asks for more pixels than they have;
// - a window that shares no pixel with any screen is moved onto the nearest one,
//   whole where it fits, else at that screen's left or top edge;
// - a window whose `handles` (a rectangle in the window: the buttons a user needs
//   to reach, menu and exit) do not lie wholly on one screen is moved, as little
//   as it takes, to bring them onto the nearest screen.
// A missing height takes the design's 51 at `look`.
[[nodiscard]] Rect showableBounds(const Rect& read, const Rect& current, const std::vector<Rect>& screens = {},
                                  const Rect& handles = {}, WindowScale look = {});

// The window moved as little as it takes for its handles (a rectangle in the
// window) to lie wholly on one of the screens; as it is when they do, or when no
// screen has pixels.
[[nodiscard]] Rect withHandlesOnScreen(const Rect& window, const Rect& handles, const std::vector<Rect>& screens);

// Sets the keys in their write order.
void writeSettings(IniDocument& doc, const RulerSettings& settings);

// Loads the document at `file` and writes the settings into it.
[[nodiscard]] std::optional<IniWriteError> saveSettingsFile(const std::filesystem::path& file,
                                                            const RulerSettings& settings);

}  // namespace zentrel
