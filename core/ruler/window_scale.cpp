#include "core/ruler/window_scale.h"

#include <cmath>

namespace zentrel {

WindowScale windowScaleFor(double logicalDpi, double factor) {
    const double wanted = logicalDpi / 96.0 * factor * 100.0;
    if (!std::isfinite(wanted) || wanted <= 100.0) return {};
    int32_t best = kWindowScalePercents.front();
    for (const int32_t percent : kWindowScalePercents) {
        if (std::fabs(percent - wanted) < std::fabs(best - wanted)) best = percent;
    }
    return {best};
}

}  // namespace zentrel
