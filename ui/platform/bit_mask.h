#pragma once
// A one-bit picture the size of what a canvas paints on: pixels that wait to be
// drawn in one colour, gathered by OR-ing bits and drawn in one go.

#include <QImage>
#include <array>
#include <cstdint>
#include <vector>

namespace zentrel {

// Rows of 64-bit words, the leftmost pixel in the lowest bit.
class BitMask {
public:
    void reset(int width, int height);
    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] const uint64_t* row(int y) const { return m_words.data() + index(0, y); }
    [[nodiscard]] bool at(int x, int y) const { return (row(y)[x / 64] >> (x % 64) & 1u) != 0; }

    // Sets every pixel from left, top up to right, bottom (exclusive), clipped.
    void orRectangle(int left, int top, int right, int bottom);

    // Nothing set since the last clear().
    [[nodiscard]] bool empty() const { return m_right <= m_left; }
    // The rectangle that holds every pixel set.
    [[nodiscard]] QRect touched() const { return {m_left, m_top, m_right - m_left, m_bottom - m_top}; }
    // The pixels of touched() in `color`, the others transparent, in the top-left
    // corner of an image that may be larger.
    [[nodiscard]] const QImage& image(QRgb color);
    void clear();

private:
    void touch(int left, int top, int right, int bottom) {
        if (empty()) {
            m_left = left;
            m_top = top;
            m_right = right;
            m_bottom = bottom;
            return;
        }
        m_left = left < m_left ? left : m_left;
        m_top = top < m_top ? top : m_top;
        m_right = right > m_right ? right : m_right;
        m_bottom = bottom > m_bottom ? bottom : m_bottom;
    }
    [[nodiscard]] std::size_t index(int word, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_wordsPerRow) + static_cast<std::size_t>(word);
    }

    int m_width = 0;
    int m_height = 0;
    int m_wordsPerRow = 0;
    std::vector<uint64_t> m_words;
    int m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;  // what is set lies within
    QImage m_image;
};

}  // namespace zentrel
