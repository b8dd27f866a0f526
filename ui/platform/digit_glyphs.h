#pragma once
// The ten digits of the scale's font as bitmaps, kept between paints, so that a
// pile of numbers is drawn by OR-ing bits into a mask instead of text by text.
// Texts are drawn unantialiased in one colour, so a text's pixels are a set; a
// text of digits set in one advance paints the union of its digits' sets, each
// at its place, and a digit's set depends only on the fraction of a pixel where
// that place begins.

#include <QFont>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "ui/platform/bit_mask.h"

namespace zentrel {

class DigitGlyphs {
public:
    // Prepares the digits of `font` (the canvas's font: unantialiased, no kerning).
    // True when piles of its digits paint exactly what its texts paint: every
    // digit in one advance, and a text of digits drawn by bits matching the text
    // drawn by Qt. Costs a few text drawings the first time a font comes.
    bool use(const QFont& font);

    // ORs into `mask` the digits of `digits` (bit d for the digit d) standing at
    // place j of texts whose boxes' top-left corners are at x + 0 ... across,
    // y + 0 ... down (one of the two 0). Only after use() said true.
    void stamp(BitMask& mask, int x, int y, int across, int down, int place, uint32_t digits);

    // The lines an underlined, struck-out or overlined font draws across a text of
    // digits: the same for every text of one length. True when they can be drawn
    // by bits, then stampLines() ORs those of a text of `length` digits at x, y.
    bool drawsLines();
    void stampLines(BitMask& mask, int x, int y, int length);

private:
    // Some digits at one place, as one picture.
    struct Glyph {
        int left = 0;  // of its bits, from where its place begins in the box
        int top = 0;
        int width = 0;
        int height = 0;
        int words = 0;  // per row
        std::vector<uint64_t> bits;
    };
    using Phase = std::array<std::unique_ptr<Glyph>, 1024>;  // by the set of digits

    const Glyph& glyph(uint32_t digits, int phase);
    void render(int phase);  // the ten digits alone at one fraction of a pixel, in 64ths
    bool selfCheck();
    bool linesCheck();
    // Whether Qt draws each of `texts` in `font` exactly as its digits stamped by
    // bits (and the lines, withLines) at the pad.
    bool drawnAsStamped(const QFont& font, std::initializer_list<QString> texts, bool withLines);
    const Glyph& lines(int length);
    Glyph pictureOf(const QImage& image, QRect cell) const;  // the set pixels of a cell, from the pad on
    QImage drawnText(const QFont& font, const QString& text, int width, int height) const;  // its box at the pad

    QFont m_font;                  // without underline, strike-out or overline: the digits alone
    std::optional<bool> m_usable;  // for m_font
    QFont m_lineFont;              // the font as it is, lines included
    std::optional<bool> m_linesUsable;  // for m_lineFont
    std::array<std::optional<Glyph>, 20> m_lines;  // by length
    int m_advance64 = 0;           // one digit's advance, 64ths of a pixel
    int m_ascent = 0;
    int m_padPx = 0;  // room around a digit for what strays outside its box
    std::array<std::unique_ptr<Phase>, 64> m_phases;
    std::vector<uint64_t> m_column;  // a glyph repeated along a run
};

}  // namespace zentrel
