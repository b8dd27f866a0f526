#pragma once
// The canvas over a QPainter: aliased 1-pixel lines and unantialiased text, so
// that painting the same thing twice changes no pixel.

#include <QFont>
#include <QPainter>

#include "core/canvas.h"

namespace zentrel {

// A font's character height in pixels for its size in points, as the ruler's
// screen resolution gives it (half a pixel rounds up), kept within what a
// window can show.
[[nodiscard]] int fontPixelHeight(int32_t sizePt, int32_t screenPpi);

[[nodiscard]] QFont toQFont(const FontSpec& font, int32_t screenPpi);
[[nodiscard]] QColor toQColor(Color color);
[[nodiscard]] Color fromQColor(const QColor& color);

class QtCanvas : public Canvas {
public:
    QtCanvas(QPainter& painter, int32_t screenPpi);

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
    QPainter& m_painter;
    int32_t m_screenPpi;
    Color m_pen = 0;
    int m_x = 0;
    int m_y = 0;
};

}  // namespace zentrel
