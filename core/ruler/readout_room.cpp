#include "core/ruler/readout_room.h"

#include <algorithm>

#include "core/ruler/layout.h"
#include "core/ruler/tick_scale.h"

namespace zentrel {

ReadoutPlace placeReadout(const ReadoutRoom& room, Size text) {
    const WindowScale& look = room.look;
    ReadoutPlace place{room.label, room.banner, false, true};
    // Two pixels spare at the design scale: the label's text is not cut by a
    // glyph's overhang.
    const int64_t needed = int64_t{text.width} + look.px(2);
    const int64_t right = isHorizontal(room.orientationFlag)
                              ? room.grip.left - int64_t{look.px(2)}
                              : room.strip.right() - look.px(kNumberedTickPx) - look.px(1);
    const int64_t room64 = std::max<int64_t>(right - room.label.left, room.label.width);
    if (needed > room.label.width) {
        place.label.width = static_cast<int32_t>(std::min(needed, room64));
        place.fits = needed <= room64;
    }
    if (isHorizontal(room.orientationFlag)) {
        // The head's well grows with the label, and what follows it moves along.
        const int64_t grown = int64_t{place.label.width} - room.label.width;
        if (grown > 0) {
            Rect moved = room.banner;
            moved.left = static_cast<int32_t>(room.banner.left + grown);
            place.banner = moved.right() <= room.grip.left - int64_t{look.px(2)} ? std::optional(moved) : std::nullopt;
        }
    } else {
        place.overStrip = place.label.right() > room.strip.left && place.label.width > room.label.width;
    }
    return place;
}

}  // namespace zentrel
