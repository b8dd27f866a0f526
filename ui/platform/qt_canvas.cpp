#include "ui/platform/qt_canvas.h"

#include "ui/platform/qt_font.h"

#include <QFontMetrics>
#include <QPen>
#include <QString>
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <utility>

namespace zentrel {

namespace {
QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

QtCanvas::QtCanvas(QPainter& painter, int32_t screenPpi, TextPictures* texts)
    : m_painter(painter), m_screenPpi(screenPpi), m_texts(texts) {
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, false);
}

QtCanvas::~QtCanvas() { drawPending(); }

void QtCanvas::setBrushClear() {
    m_painter.setBackgroundMode(Qt::TransparentMode);
    m_painter.setBrush(Qt::NoBrush);
}

void QtCanvas::setFont(const FontSpec& font) {
    drawPending();
    QFont q = toQFont(font);
    q.setPixelSize(fontPixelHeight(font.sizePt, m_screenPpi));
    q.setStyleStrategy(QFont::NoAntialias);  // repainting the same text changes no pixel
    // Characters side by side at their advances, as a plain text-out sets them:
    // a number is then as wide as any other of its length.
    q.setKerning(false);
    m_painter.setFont(q);
    m_textsBound = false;
}

void QtCanvas::setPenColor(Color color) {
    drawPending();
    m_pen = color;
    QPen pen(toQColor(color));
    pen.setWidth(1);
    pen.setCapStyle(Qt::SquareCap);  // aliased: both ends of a drawn line are painted
    m_painter.setPen(pen);
    m_textsBound = false;
}

TextPictures* QtCanvas::texts() {
    if (m_texts && !std::exchange(m_textsBound, true)) m_texts->use(m_painter.font(), m_painter.pen().color().rgb());
    return m_texts;
}

int QtCanvas::textHeight(std::string_view) { return m_painter.fontMetrics().height(); }

int QtCanvas::textWidth(std::string_view text) {
    if (TextPictures* store = texts()) return store->width(text);
    return m_painter.fontMetrics().horizontalAdvance(toQString(text));
}

void QtCanvas::textOut(int x, int y, std::string_view text) {
    if (TextPictures* store = texts()) {
        store->draw(m_painter, x, y, text);
        return;
    }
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
    if (dx == 0 || dy == 0) {
        // What QPainter::drawLine(start, end - one step) paints with this pen, without its cost per line.
        const int x1 = x - (dx > 0) + (dx < 0);
        const int y1 = y - (dy > 0) + (dy < 0);
        const QRect line(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1)));
        // A tick beside the last one and as long joins it; the scale's ticks come in such rows.
        const bool nextColumn = line.top() == m_lines.top() && line.bottom() == m_lines.bottom() &&
                                line.width() == 1 && m_lines.width() >= 1 && line.left() == m_lines.right() + 1;
        const bool nextRow = line.left() == m_lines.left() && line.right() == m_lines.right() &&
                             line.height() == 1 && m_lines.height() >= 1 && line.top() == m_lines.bottom() + 1;
        if (!m_lines.isEmpty() && (nextColumn || nextRow)) {
            m_lines = m_lines.united(line);
            return;
        }
        drawLines();
        m_lines = line;
        return;
    }
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (int i = 0; i < steps; ++i) {
        m_painter.drawPoint(x0 + static_cast<int>(std::lround(static_cast<double>(dx) * i / steps)),
                            y0 + static_cast<int>(std::lround(static_cast<double>(dy) * i / steps)));
    }
}

BitMask& QtCanvas::pending() {
    if (!m_pendingSized) {
        m_pending.reset(m_painter.device()->width(), m_painter.device()->height());
        m_pendingSized = true;
    }
    return m_pending;
}

void QtCanvas::drawLines() {
    if (m_lines.isEmpty()) return;
    pending().orRectangle(m_lines.left(), m_lines.top(), m_lines.right() + 1, m_lines.bottom() + 1);
    m_lines = QRect();
}

void QtCanvas::drawPending() {
    drawLines();
    if (m_pending.empty()) return;
    const QRect touched = m_pending.touched();
    m_painter.drawImage(touched.topLeft(), m_pending.image(toQColor(m_pen).rgb()), QRect(QPoint(0, 0), touched.size()));
    m_pending.clear();
}

}  // namespace zentrel
