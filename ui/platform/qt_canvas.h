#pragma once
// The canvas over a QPainter: aliased 1-pixel lines and unantialiased text, so
// that painting the same thing twice changes no pixel.

#include <QPainter>

#include "core/canvas.h"
#include "ui/platform/bit_mask.h"
#include "ui/platform/text_pictures.h"

namespace zentrel {

class QtCanvas : public Canvas {
public:
    // `texts` keeps the texts measured and drawn from one paint to the next; without
    // it each text is measured and drawn anew. It must outlive the canvas.
    QtCanvas(QPainter& painter, int32_t screenPpi, TextPictures* texts = nullptr);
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

private:
    // Pixels of level lines, all in the pen colour, gathered in a one-bit mask and
    // drawn at once before the pen or the font changes or a text is drawn: what is
    // drawn in one colour unblended shows as the union of its pixels, in any order.
    BitMask& pending();
    void drawPending();
    void drawLines();
    TextPictures* texts();  // bound to the font and pen in force; null without a store

    QPainter& m_painter;
    int32_t m_screenPpi;
    TextPictures* m_texts;
    bool m_textsBound = false;
    Color m_pen = 0;
    int m_x = 0;
    int m_y = 0;
    // Level lines side by side, all as long, as one rectangle (QRect: right and bottom inclusive).
    QRect m_lines;
    BitMask m_pending;  // the size of the painter's device, once something waits
    bool m_pendingSized = false;
};

}  // namespace zentrel
