#pragma once
// The canvas over a QPainter: aliased 1-pixel lines and unantialiased text, so
// that painting the same thing twice changes no pixel.

#include <QPainter>
#include <array>
#include <memory>
#include <optional>

#include "core/canvas.h"
#include "ui/platform/digit_glyphs.h"

namespace zentrel {

class QtCanvas : public Canvas {
public:
    // `glyphs` keeps the scale font's digits from one paint to the next; without
    // it the canvas prepares them for this paint alone. It must outlive the canvas.
    QtCanvas(QPainter& painter, int32_t screenPpi, DigitGlyphs* glyphs = nullptr);
    ~QtCanvas() override;  // draws what is still pending
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    void setBrushClear() override;
    void setFont(const FontSpec& font) override;
    void setPenColor(Color color) override;
    Color penColor() const override { return m_pen; }
    int textHeight(std::string_view text) override;
    int textWidth(std::string_view text) override;
    void textOut(int x, int y, std::string_view text) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    bool drawsDigitPiles() override;
    void digitPileOut(int x, int y, std::span<const uint16_t> places) override;

private:
    // Pixels of level lines and of piles, all in the pen colour, gathered in a
    // one-bit mask and drawn at once before the pen or the font changes: what is
    // drawn in one colour unblended shows as the union of its pixels, in any order.
    BitMask& pending();
    void drawPending();
    void drawRun(int place);
    void drawLines();

    QPainter& m_painter;
    int32_t m_screenPpi;
    Color m_pen = 0;
    int m_x = 0;
    int m_y = 0;
    std::unique_ptr<DigitGlyphs> m_ownGlyphs;
    DigitGlyphs& m_glyphs;
    std::optional<bool> m_drawsPiles;  // for the font in force
    bool m_decorated = false;          // the font draws lines across its texts
    // The same digits at one place of piles side by side, from x, y on: along a
    // row (across) or down a column.
    struct DigitRun {
        int x = 0;
        int y = 0;
        int across = 0;  // piles after the first, to the right
        int down = 0;    // piles after the first, below
        uint16_t digits = 0;  // none: no run
    };
    std::array<DigitRun, 20> m_runs{};  // by place
    // Level lines side by side, all as long, as one rectangle (QRect: right and bottom inclusive).
    QRect m_lines;
    BitMask m_pending;  // the size of the painter's device, once something waits
    bool m_pendingSized = false;
};

}  // namespace zentrel
