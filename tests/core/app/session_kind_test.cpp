#include "core/app/session_kind.h"

#include <gtest/gtest.h>

namespace zentrel {
namespace {

TEST(SessionKind, TheSessionsOwnWordDecidesThenAWaylandDisplay) {
    struct Case {
        const char* type;
        const char* display;
        SessionKind want;
    };
    for (const Case& c : {Case{"wayland", "wayland-0", SessionKind::Wayland},
                          Case{"wayland", "", SessionKind::Wayland},     // a session that names no display yet
                          Case{"x11", "", SessionKind::X11},
                          Case{"x11", "wayland-1", SessionKind::X11},    // an X session that left a nested display about
                          Case{"", "", SessionKind::X11},                // nothing said: the X server's answers stand
                          Case{"tty", "", SessionKind::X11},
                          Case{"tty", "wayland-0", SessionKind::Wayland},  // started from a terminal in a compositor
                          Case{"", "/run/user/1000/wayland-0", SessionKind::Wayland},
                          Case{"Wayland", "", SessionKind::X11}}) {      // the value is lower case; any other is no word
        SCOPED_TRACE(std::string(c.type) + " / " + c.display);
        EXPECT_EQ(sessionKindOf(c.type, c.display), c.want);
    }
}

}  // namespace
}  // namespace zentrel
