#include "core/ruler/pointer_routing.h"

#include <gtest/gtest.h>

namespace zentrel {
namespace {

using Kind = PointerEventKind;
using Button = PointerButton;
using Target = PointerTarget;

PointerRoute route(TrackAction track, OwnDragAction own, bool consumed, bool rotate = false, bool menu = false) {
    return PointerRoute{track, own, rotate, menu, consumed};
}

TEST(PointerRouting, EachEventGoesWhereTheRulerNeedsIt) {
    struct Case {
        const char* name;
        PointerEvent event;
        PointerRoute want;
    };
    const TrackAction none = TrackAction::None;
    const OwnDragAction noDrag = OwnDragAction::None;
    const Case cases[] = {
        {"left press on bare surface moves the window",
         {Kind::Press, Button::Left, Target::Window, HitCode::Caption}, route(TrackAction::BeginMove, noDrag, true)},
        {"double click on bare surface rotates",
         {Kind::DoubleClick, Button::Left, Target::Window, HitCode::Caption}, route(none, noDrag, true, true)},
        {"left press on the grip resizes the right edge",
         {Kind::Press, Button::Left, Target::Control, HitCode::Right}, route(TrackAction::BeginResizeRight, noDrag, true)},
        {"left press on the grip of a vertical ruler resizes the bottom edge",
         {Kind::Press, Button::Left, Target::Control, HitCode::Bottom},
         route(TrackAction::BeginResizeBottom, noDrag, true)},
        {"left press on a control reaches the control",
         {Kind::Press, Button::Left, Target::Control, HitCode::Client}, route(none, noDrag, false)},
        {"left press on the readout drags the window itself",
         {Kind::Press, Button::Left, Target::Readout, HitCode::Client}, route(none, OwnDragAction::Down, false)},
        {"right press on bare surface drags the window itself",
         {Kind::Press, Button::Right, Target::Window, HitCode::Caption}, route(none, OwnDragAction::Down, false)},
        {"middle press on the readout drags the window itself",
         {Kind::Press, Button::Middle, Target::Readout, HitCode::Client}, route(none, OwnDragAction::Down, false)},
        {"right press on the grip neither moves nor resizes",
         {Kind::Press, Button::Right, Target::Control, HitCode::Right}, route(none, noDrag, false)},
        {"a second press during the own drag changes nothing but reaching FormMouseDown",
         {Kind::Press, Button::Left, Target::Window, HitCode::Caption, false, true},
         route(none, OwnDragAction::Down, false)},
        {"a press while moving is swallowed",
         {Kind::Press, Button::Right, Target::Control, HitCode::Client, true}, route(none, noDrag, true)},
        {"moves follow a move or resize under way",
         {Kind::Move, Button::None, Target::Control, HitCode::Client, true}, route(TrackAction::Follow, noDrag, true)},
        {"moves over the surface feed the own drag",
         {Kind::Move, Button::None, Target::Window}, route(none, OwnDragAction::Move, false)},
        {"moves over a control stay with it",
         {Kind::Move, Button::None, Target::Control}, route(none, noDrag, false)},
        {"left release ends a move or resize",
         {Kind::Release, Button::Left, Target::Window, HitCode::Client, true}, route(TrackAction::End, noDrag, true)},
        {"right release during a move opens no menu",
         {Kind::Release, Button::Right, Target::Window, HitCode::Client, true}, route(none, noDrag, true)},
        {"right release on a control opens the menu after it",
         {Kind::Release, Button::Right, Target::Control}, route(none, noDrag, false, false, true)},
        {"right release on the surface ends the own drag and opens the menu",
         {Kind::Release, Button::Right, Target::Window, HitCode::Client, false, true},
         route(none, OwnDragAction::Up, false, false, true)},
        {"left release on the readout ends the own drag",
         {Kind::Release, Button::Left, Target::Readout}, route(none, OwnDragAction::Up, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PointerRoute got = routePointer(c.event);
        EXPECT_EQ(got.track, c.want.track);
        EXPECT_EQ(got.ownDrag, c.want.ownDrag);
        EXPECT_EQ(got.rotate, c.want.rotate);
        EXPECT_EQ(got.openMenuAfter, c.want.openMenuAfter);
        EXPECT_EQ(got.consumed, c.want.consumed);
    }
}

}  // namespace
}  // namespace zentrel
