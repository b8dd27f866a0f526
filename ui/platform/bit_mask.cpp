#include "ui/platform/bit_mask.h"

#include <algorithm>
#include <bit>

namespace zentrel {

void BitMask::reset(int width, int height) {
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_wordsPerRow = (m_width + 63) / 64;
    m_words.assign(index(0, m_height), 0);
    m_left = m_top = m_right = m_bottom = 0;
}

void BitMask::orRectangle(int left, int top, int right, int bottom) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, m_width);
    bottom = std::min(bottom, m_height);
    if (left >= right || top >= bottom) return;
    const int firstWord = left / 64;
    const int lastWord = (right - 1) / 64;
    for (int w = firstWord; w <= lastWord; ++w) {
        const int from = w == firstWord ? left % 64 : 0;
        const int to = w == lastWord ? (right - 1) % 64 + 1 : 64;  // exclusive
        const uint64_t bits = (to == 64 ? ~uint64_t{0} : (uint64_t{1} << to) - 1) & ~((uint64_t{1} << from) - 1);
        for (int y = top; y < bottom; ++y) m_words[index(w, y)] |= bits;
    }
    touch(left, top, right, bottom);
}

const QImage& BitMask::image(QRgb color) {
    const int width = m_right - m_left;
    const int height = m_bottom - m_top;
    if (m_image.width() < width || m_image.height() < height) {
        m_image = QImage(std::max(width, m_image.width()), std::max(height, m_image.height()),
                         QImage::Format_ARGB32_Premultiplied);
    }
    const QRgb opaque = color | 0xFF000000u;
    uchar* const first = m_image.bits();
    const auto stride = static_cast<std::size_t>(m_image.bytesPerLine());
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(first + static_cast<std::size_t>(y) * stride);
        std::fill(out, out + width, 0u);
        const uint64_t* in = row(m_top + y);
        for (int w = m_left / 64; w * 64 < m_right; ++w) {
            const int base = w * 64 - m_left;  // out's column of the word's bit 0
            if (in[w] == ~uint64_t{0} && base >= 0 && base + 64 <= width) {
                std::fill(out + base, out + base + 64, opaque);
                continue;
            }
            for (uint64_t bits = in[w]; bits != 0; bits &= bits - 1) {
                const int x = base + std::countr_zero(bits);
                if (x >= 0 && x < width) out[x] = opaque;
            }
        }
    }
    return m_image;
}

void BitMask::clear() {
    if (empty()) return;
    std::fill(m_words.begin() + static_cast<std::ptrdiff_t>(index(0, m_top)),
              m_words.begin() + static_cast<std::ptrdiff_t>(index(0, m_bottom)), 0u);
    m_left = m_top = m_right = m_bottom = 0;
}

}  // namespace zentrel
