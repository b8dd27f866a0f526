#include "core/ruler/pointer_sightings.h"

namespace zentrel {

std::optional<Point> pointerToShow(const PointerSightings& sightings) {
    return sightings.xServer ? sightings.xServer : sightings.desktop;
}

}  // namespace zentrel
