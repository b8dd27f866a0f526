#include "ui/platform/qt_canvas.h"

#include "ui/platform/qt_font.h"

#include <QFontMetrics>
#include <QPen>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zentrel {

namespace {
QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

QtCanvas::QtCanvas(QPainter& painter, int32_t screenPpi) : m_painter(painter), m_screenPpi(screenPpi) {
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, false);
}

void QtCanvas::setBrushClear() {
    m_painter.setBackgroundMode(Qt::TransparentMode);
    m_painter.setBrush(Qt::NoBrush);
}

void QtCanvas::setFont(const FontSpec& font) {
    QFont q = toQFont(font);
    q.setPixelSize(fontPixelHeight(font.sizePt, m_screenPpi));
    q.setStyleStrategy(QFont::NoAntialias);  // repainting the same text changes no pixel
    m_painter.setFont(q);
}

void QtCanvas::setPenColor(Color color) {
    m_pen = color;
    QPen pen(toQColor(color));
    pen.setWidth(1);
    pen.setCapStyle(Qt::SquareCap);  // aliased: both ends of a drawn line are painted
    m_painter.setPen(pen);
}

int QtCanvas::textHeight(std::string_view) { return m_painter.fontMetrics().height(); }

int QtCanvas::textWidth(std::string_view text) { return m_painter.fontMetrics().horizontalAdvance(toQString(text)); }

void QtCanvas::textOut(int x, int y, std::string_view text) {
    m_painter.drawText(x, y + m_painter.fontMetrics().ascent(), toQString(text));
}

void QtCanvas::moveTo(int x, int y) {
    m_x = x;
    m_y = y;
}

void QtCanvas::lineTo(int x, int y) {
    const int x0 = std::exchange(m_x, x);
    const int y0 = std::exchange(m_y, y);
    if (x0 == x && y0 == y) return;
    // The end point itself stays unpainted: stop one pixel short along the longer axis.
    const int dx = x - x0;
    const int dy = y - y0;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const auto at = [&](int i) {
        return QPoint(x0 + static_cast<int>(std::lround(static_cast<double>(dx) * i / steps)),
                      y0 + static_cast<int>(std::lround(static_cast<double>(dy) * i / steps)));
    };
    if (dx == 0 || dy == 0) {
        m_painter.drawLine(at(0), at(steps - 1));
    } else {
        for (int i = 0; i < steps; ++i) m_painter.drawPoint(at(i));
    }
}

}  // namespace zentrel
