#pragma once
// Room for the readout when its reading is wider than the label as designed:
// lying, the label grows to its right, the head's well with it, and the banner
// moves along (or out of sight while there is no room for it); standing, it
// grows across the strip's numbers, never over the ticks. Where even that is too
// narrow, the label's font must be smaller.

#include <optional>

#include "core/geometry.h"
#include "core/ruler/window_scale.h"

namespace zentrel {

struct ReadoutRoom {
    int32_t orientationFlag = 0;  // 0 lying, anything else standing
    Rect label;                   // as the buttons' arrangement placed it
    Rect banner;                  // the shown banner as designed
    Rect grip;                    // the size grip
    Rect strip;                   // the tick strip
    WindowScale look;
};

struct ReadoutPlace {
    Rect label;
    std::optional<Rect> banner;  // where the banner shows; none while the reading needs its place
    bool overStrip = false;      // the label reaches over the strip and must be drawn above it
    bool fits = true;            // the text fits at the label's font
    bool operator==(const ReadoutPlace&) const = default;
};

// `text`: the size of the reading's widest line and of all its lines, in the label's font.
[[nodiscard]] ReadoutPlace placeReadout(const ReadoutRoom& room, Size text);

}  // namespace zentrel
