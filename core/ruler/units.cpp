#include "core/ruler/units.h"

#include "core/numeric.h"

namespace zentrel {

std::optional<ZoomItem> ZoomChecks::first() const {
    if (n100) return ZoomItem::N100;
    if (n75) return ZoomItem::N75;
    if (n50) return ZoomItem::N50;
    if (n25) return ZoomItem::N25;
    if (custom) return ZoomItem::Custom;
    return std::nullopt;
}

int32_t zoomPercent(ZoomItem item, int32_t customPercent) {
    switch (item) {
    case ZoomItem::N100: return 100;
    case ZoomItem::N75: return 75;
    case ZoomItem::N50: return 50;
    case ZoomItem::N25: return 25;
    case ZoomItem::Custom: return customPercent;
    }
    return customPercent;
}

float zoomFactor(int32_t percent) { return single(static_cast<Extended>(percent) / 100); }

float zoomedInch(long double pixelsPerInch, float zoom) { return single(pixelsPerInch * zoom); }

float zoomedUnit(int32_t unitPixels, float zoom) { return single(static_cast<Extended>(unitPixels) * zoom); }

}  // namespace zentrel
