#pragma once
// Who acts on a mouse event of the ruler window: the move or resize that the hit
// test asks for, the window's own drag (FormMouseDown, FormMouseMove, FormMouseUp),
// the rotation by a double click on the bare surface, the popup menu on a right
// release, or the control under the pointer.

#include "core/ruler/hit_test.h"

namespace zentrel {

// Where the event was delivered first.
enum class PointerTarget {
    Window,   // the window's bare surface
    Readout,  // LablPos, whose presses drag the window with any button
    Control,  // any other control: the strip, the buttons, the grip, the banners, the head image
};

enum class PointerEventKind { Press, DoubleClick, Move, Release };
enum class PointerButton { None, Left, Right, Middle };

struct PointerEvent {
    PointerEventKind kind = PointerEventKind::Move;
    PointerButton button = PointerButton::None;  // pressed or released; None for a move
    PointerTarget target = PointerTarget::Window;
    HitCode hit = HitCode::Client;  // the hit test at the event's point with the left button held
    bool tracking = false;          // a move or resize that the hit test started is under way
    bool ownDrag = false;           // FMoving
};

enum class TrackAction { None, BeginMove, BeginResizeRight, BeginResizeBottom, Follow, End };
enum class OwnDragAction { None, Down, Move, Up };

struct PointerRoute {
    TrackAction track = TrackAction::None;
    OwnDragAction ownDrag = OwnDragAction::None;
    bool rotate = false;         // a double click on the bare surface turns the ruler
    bool openMenuAfter = false;  // a right release: the menu opens once the control has had the release
    bool consumed = false;       // the control under the pointer does not see the event
    bool operator==(const PointerRoute&) const = default;
};

// A left press on bare surface moves the window, on the grip resizes it; every
// other press reaches its control, and those on the surface or the readout start
// the window's own drag. While a move or resize is under way it takes every event.
// A press during the own drag changes nothing: FormMouseDown ignores it.
[[nodiscard]] PointerRoute routePointer(const PointerEvent& event);

}  // namespace zentrel
