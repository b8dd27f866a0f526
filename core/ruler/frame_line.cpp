#include "core/ruler/frame_line.h"

namespace zentrel {

ScreenRgb framePixel(const uint8_t* bytes, FrameLayout layout) {
    const ScreenRgb r = layout == FrameLayout::Bgrx ? bytes[2] : bytes[0];
    const ScreenRgb b = layout == FrameLayout::Bgrx ? bytes[0] : bytes[2];
    return r << 16 | ScreenRgb{bytes[1]} << 8 | b;
}

std::optional<std::vector<ScreenRgb>> frameLine(std::span<const uint8_t> bytes, const FrameShape& shape, Point at,
                                                 bool vertical) {
    if (shape.width <= 0 || shape.height <= 0) return std::nullopt;
    const int64_t rowBytes = int64_t{shape.width} * 4;
    if (shape.strideBytes < rowBytes) return std::nullopt;
    // The last row need not run to a whole stride.
    const int64_t frameBytes = int64_t{shape.strideBytes} * (shape.height - 1) + rowBytes;
    if (static_cast<uint64_t>(frameBytes) > bytes.size()) return std::nullopt;
    if (at.x < 0 || at.x >= shape.width || at.y < 0 || at.y >= shape.height) return std::nullopt;

    std::vector<ScreenRgb> line;
    if (vertical) {
        line.reserve(static_cast<size_t>(shape.height));
        for (int64_t y = 0; y < shape.height; ++y) {
            line.push_back(framePixel(bytes.data() + y * shape.strideBytes + int64_t{at.x} * 4, shape.layout));
        }
    } else {
        line.reserve(static_cast<size_t>(shape.width));
        const uint8_t* row = bytes.data() + int64_t{at.y} * shape.strideBytes;
        for (int64_t x = 0; x < shape.width; ++x) line.push_back(framePixel(row + x * 4, shape.layout));
    }
    return line;
}

}  // namespace zentrel
