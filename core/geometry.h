#pragma once
// Points, sizes and rectangles in pixels: window coordinates or screen coordinates,
// as each use says.

#include <cstdint>

namespace zentrel {

// The window system holds window coordinates and sizes in 16 bits.
inline constexpr int32_t kMinWindowCoord = -32768;
inline constexpr int32_t kMaxWindowCoord = 32767;

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;

    // The first column and row past the rectangle; 64-bit so they never overflow.
    [[nodiscard]] constexpr int64_t right() const { return int64_t{left} + width; }
    [[nodiscard]] constexpr int64_t bottom() const { return int64_t{top} + height; }
    [[nodiscard]] constexpr Point topLeft() const { return {left, top}; }
    [[nodiscard]] constexpr Size size() const { return {width, height}; }
    // The right column and bottom row lie outside; an empty or negative extent contains nothing.
    [[nodiscard]] constexpr bool contains(int64_t x, int64_t y) const {
        return left <= x && x < right() && top <= y && y < bottom();
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace zentrel
