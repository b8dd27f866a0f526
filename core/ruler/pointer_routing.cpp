#include "core/ruler/pointer_routing.h"

namespace zentrel {
namespace {

bool ownsDrag(PointerTarget target) { return target == PointerTarget::Window || target == PointerTarget::Readout; }

PointerRoute press(const PointerEvent& e) {
    PointerRoute r;
    if (e.tracking) {
        r.consumed = true;
        return r;
    }
    if (e.button == PointerButton::Left && !e.ownDrag) {
        switch (e.hit) {
        case HitCode::Caption:
            if (e.kind == PointerEventKind::DoubleClick) {
                r.rotate = true;
            } else {
                r.track = TrackAction::BeginMove;
            }
            r.consumed = true;
            return r;
        case HitCode::Right:
        case HitCode::Bottom:
            r.track = e.hit == HitCode::Right ? TrackAction::BeginResizeRight : TrackAction::BeginResizeBottom;
            r.consumed = true;
            return r;
        case HitCode::Client:
            break;
        }
    }
    if (ownsDrag(e.target)) r.ownDrag = OwnDragAction::Down;
    return r;
}

}  // namespace

PointerRoute routePointer(const PointerEvent& e) {
    PointerRoute r;
    switch (e.kind) {
    case PointerEventKind::Press:
    case PointerEventKind::DoubleClick:
        return press(e);
    case PointerEventKind::Move:
        if (e.tracking) {
            r.track = TrackAction::Follow;
            r.consumed = true;
        } else if (ownsDrag(e.target)) {
            r.ownDrag = OwnDragAction::Move;
        }
        return r;
    case PointerEventKind::Release:
        if (e.tracking) {
            if (e.button == PointerButton::Left) r.track = TrackAction::End;
            r.consumed = true;
            return r;
        }
        r.openMenuAfter = e.button == PointerButton::Right;
        if (ownsDrag(e.target)) r.ownDrag = OwnDragAction::Up;
        return r;
    }
    return r;
}

}  // namespace zentrel
