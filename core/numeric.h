#pragma once
// The ruler's arithmetic: extended precision, rounding to single precision, and
// round-to-nearest-even conversion to integers, with every hostile value caught.

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace zentrel {

using Extended = long double;  // 64-bit significand on x86-64

inline constexpr Extended kCmPerInch = 2.54L;

// The nearest IEEE single, ties to even; beyond the float range, an infinity.
[[nodiscard]] inline float single(Extended x) {
    constexpr Extended kMax = std::numeric_limits<float>::max();
    if (x > kMax) return std::numeric_limits<float>::infinity();
    if (x < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(x);
}

// The nearest integer, a tie going to the even one; nullopt when x is not
// finite or the result does not fit in T.
template <typename T = int64_t>
[[nodiscard]] std::optional<T> nearest(Extended x) {
    if (!std::isfinite(x)) return std::nullopt;
    const Extended r = std::nearbyintl(x);  // the default rounding mode: to nearest, ties to even
    if (r < static_cast<Extended>(std::numeric_limits<T>::min()) ||
        r > static_cast<Extended>(std::numeric_limits<T>::max())) {
        return std::nullopt;
    }
    return static_cast<T>(r);
}

}  // namespace zentrel
