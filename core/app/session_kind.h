#pragma once
// Which kind of desktop session the program runs in, from what the session
// tells every program it starts. The ruler always draws through X11; in a
// Wayland session that X server is XWayland, which knows the pointer only over
// X11 windows, so the desktop is asked for the rest.

#include <string_view>

namespace zentrel {

enum class SessionKind { X11, Wayland };

// xdgSessionType and waylandDisplay: the values of XDG_SESSION_TYPE and
// WAYLAND_DISPLAY, empty when unset. A session that says what it is decides;
// one that says nothing (a terminal, a display manager of its own) is Wayland
// when a Wayland display is named.
[[nodiscard]] SessionKind sessionKindOf(std::string_view xdgSessionType, std::string_view waylandDisplay);

}  // namespace zentrel
