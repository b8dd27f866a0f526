#pragma once
// One row or column of a screen cast's frame, taken out as the screen's pixels:
// the frame lies in memory a row after the other, `strideBytes` apart, four
// bytes a pixel in the order its format names.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/geometry.h"
#include "core/ruler/edges.h"

namespace zentrel {

// The order of a pixel's four bytes in memory; the fourth (padding or alpha) is not read.
enum class FrameLayout { Bgrx, Rgbx };

struct FrameShape {
    int32_t width = 0;  // pixels
    int32_t height = 0;
    int32_t strideBytes = 0;  // from one row's start to the next's
    FrameLayout layout = FrameLayout::Bgrx;
    bool operator==(const FrameShape&) const = default;
};

// A pixel's four bytes as 0x00RRGGBB.
[[nodiscard]] ScreenRgb framePixel(const uint8_t* bytes, FrameLayout layout);

// The row through `at` (or, `vertical`, its column), `at` in the frame's own
// pixels. Nullopt when `at` lies outside the frame, or the shape does not fit
// `bytes` (a stride shorter than a row, a frame longer than its memory).
[[nodiscard]] std::optional<std::vector<ScreenRgb>> frameLine(std::span<const uint8_t> bytes, const FrameShape& shape,
                                                              Point at, bool vertical);

}  // namespace zentrel
