#pragma once
// The window's hit test: whether a press lands on a control, on the size grip,
// or on bare background that drags the borderless window about.

#include <cstdint>
#include <span>

#include "core/ruler/layout.h"

namespace zentrel {

// What the pointer is over, in the window system's hit-test numbering.
enum class HitCode : int {
    Client = 1,   // a control takes the press
    Caption = 2,  // bare background: the press moves the window
    Right = 11,   // the grip resizes the right edge
    Bottom = 15,  // the grip resizes the bottom edge
};

// One child control as the hit test sees it.
struct ControlBounds {
    bool visible = false;
    Rect bounds;  // window coordinates
    bool operator==(const ControlBounds&) const = default;
};

// NonClientHitTest. Only a held left button can start a drag, so otherwise the
// answer is always Client. With it held, the first visible control (by stacking
// index, bottom first) under the pointer decides: the grip's bounds there mean a
// resize along the ruler, Bottom only for flag 1 and Right for any other flag;
// anywhere else on a control is Client. A point under no visible control is Caption.
// pointer is in screen coordinates, windowOrigin the window's top-left on screen.
[[nodiscard]] HitCode nonClientHitTest(Point pointer, Point windowOrigin, std::span<const ControlBounds> controls,
                                       const Rect& grip, int32_t orientationFlag, bool leftButtonHeld);

}  // namespace zentrel
