#pragma once
// Where the readout takes the pointer from. On X11 the X server always knows
// it. In a Wayland session the X server is XWayland, which knows the pointer
// only while it lies over an X11 window, and the desktop itself may say where
// it is (a screen cast's cursor, a compositor script) or may not.

#include <optional>

#include "core/geometry.h"

namespace zentrel {

// Each source's word on the pointer now, in screen pixels; nullopt: it does not know.
struct PointerSightings {
    std::optional<Point> xServer;  // exact and current whenever it is known
    std::optional<Point> desktop;  // the compositor's last report, at most a readout period old
    bool operator==(const PointerSightings&) const = default;
};

// The X server's word while it has one (it is exact, and never late), the
// desktop's otherwise; nullopt when neither knows: the readout then shows no
// value rather than the last place seen.
[[nodiscard]] std::optional<Point> pointerToShow(const PointerSightings& sightings);

}  // namespace zentrel
