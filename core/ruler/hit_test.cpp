#include "core/ruler/hit_test.h"

namespace zentrel {

HitCode nonClientHitTest(Point pointer, Point windowOrigin, std::span<const ControlBounds> controls, const Rect& grip,
                         int32_t orientationFlag, bool leftButtonHeld) {
    if (!leftButtonHeld) return HitCode::Client;

    // 64-bit: a pointer and a window at opposite ends of the 32-bit range are still far apart.
    const int64_t x = int64_t{pointer.x} - windowOrigin.x;
    const int64_t y = int64_t{pointer.y} - windowOrigin.y;

    for (const ControlBounds& control : controls) {
        if (!control.visible || !control.bounds.contains(x, y)) continue;
        if (grip.contains(x, y)) return orientationFlag == 1 ? HitCode::Bottom : HitCode::Right;
        return HitCode::Client;
    }
    return HitCode::Caption;
}

}  // namespace zentrel
