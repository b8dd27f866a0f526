#pragma once
// The window's design drawn at the screen's scale. On a screen of more than 96
// logical dots per inch (or one a desktop scales), the ruler's window, its
// pictures, its readout, the tick lengths and the numbers' gaps grow by the same
// factor, taken in steps that the pictures are drawn at. The scale itself stays
// exact in device pixels: only how the ruler looks grows.

#include <array>
#include <cstdint>

#include "core/geometry.h"

namespace zentrel {

// The percentages the window is drawn at; 100 is the design itself.
inline constexpr std::array<int32_t, 8> kWindowScalePercents{100, 125, 150, 175, 200, 250, 300, 400};

struct WindowScale {
    int32_t percent = 100;

    // A design length at this scale, rounded half up: (length × percent + 50) div 100.
    [[nodiscard]] constexpr int32_t px(int32_t designPx) const {
        const int64_t scaled = int64_t{designPx} * percent;
        const int64_t rounded = scaled >= 0 ? (scaled + 50) / 100 : -((-scaled + 49) / 100);
        return static_cast<int32_t>(rounded < INT32_MIN ? INT32_MIN : rounded > INT32_MAX ? INT32_MAX : rounded);
    }
    [[nodiscard]] constexpr Size size(Size design) const { return {px(design.width), px(design.height)}; }
    [[nodiscard]] constexpr Rect rect(const Rect& design) const {
        return {px(design.left), px(design.top), px(design.width), px(design.height)};
    }
    // A length at this scale taken to `other`, keeping what it looks like: device
    // pixels × other ÷ this, rounded half up.
    [[nodiscard]] constexpr int32_t to(WindowScale other, int32_t lengthPx) const {
        if (other.percent == percent || percent <= 0) return lengthPx;
        const int64_t scaled = int64_t{lengthPx} * other.percent;
        const int64_t rounded = scaled >= 0 ? (scaled + percent / 2) / percent : -((-scaled + percent / 2) / percent);
        return static_cast<int32_t>(rounded < INT32_MIN ? INT32_MIN : rounded > INT32_MAX ? INT32_MAX : rounded);
    }
    bool operator==(const WindowScale&) const = default;
};

// The scale for a screen of `logicalDpi` dots per inch whose desktop also asks for
// `factor` (the toolkit's scale factors; 1 when none): the drawn percentage
// nearest to dpi ÷ 96 × factor, never below 100. What is not a number gives 100.
[[nodiscard]] WindowScale windowScaleFor(double logicalDpi, double factor);

}  // namespace zentrel
