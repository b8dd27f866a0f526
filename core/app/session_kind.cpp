#include "core/app/session_kind.h"

namespace zentrel {

SessionKind sessionKindOf(std::string_view xdgSessionType, std::string_view waylandDisplay) {
    if (xdgSessionType == "wayland") return SessionKind::Wayland;
    if (xdgSessionType == "x11") return SessionKind::X11;
    return waylandDisplay.empty() ? SessionKind::X11 : SessionKind::Wayland;
}

}  // namespace zentrel
