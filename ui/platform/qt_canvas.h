#pragma once
// The canvas over a QPainter: aliased 1-pixel lines and unantialiased text, so
// that painting the same thing twice changes no pixel.

#include <QPainter>

#include "core/canvas.h"

namespace zentrel {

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
