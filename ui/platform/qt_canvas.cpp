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

QtCanvas::QtCanvas(QPainter& painter, int32_t screenPpi, DigitGlyphs* glyphs)
    : m_painter(painter),
      m_screenPpi(screenPpi),
      m_ownGlyphs(glyphs ? nullptr : std::make_unique<DigitGlyphs>()),
      m_glyphs(glyphs ? *glyphs : *m_ownGlyphs) {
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
    m_drawsPiles.reset();
    m_decorated = font.underline || font.strikeOut;
}

void QtCanvas::setPenColor(Color color) {
    drawPending();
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

bool QtCanvas::drawsDigitPiles() {
    if (!m_drawsPiles) m_drawsPiles = m_glyphs.use(m_painter.font());
    return *m_drawsPiles;
}

void QtCanvas::digitPileOut(int x, int y, std::span<const uint16_t> places) {
    if (!drawsDigitPiles() || places.size() > m_runs.size()) {
        Canvas::digitPileOut(x, y, places);
        return;
    }
    if (m_decorated) {
        // Every text of the pile has the same lines across it: drawn once.
        const int length = static_cast<int>(places.size());
        if (m_glyphs.drawsLines()) {
            m_glyphs.stampLines(pending(), x, y, length);
        } else {
            std::string one(places.size(), '0');
            for (std::size_t j = 0; j < places.size(); ++j) one[j] = static_cast<char>('0' + std::countr_zero(places[j]));
            textOut(x, y, one);
        }
    }
    // Piles side by side often hold the same digits at a place: one run draws them all.
    for (std::size_t j = 0; j < places.size(); ++j) {
        DigitRun& run = m_runs[j];
        if (run.digits == places[j]) {
            if (run.down == 0 && y == run.y && x == run.x + run.across + 1) {
                ++run.across;
                continue;
            }
            if (run.across == 0 && x == run.x && y == run.y + run.down + 1) {
                ++run.down;
                continue;
            }
        }
        drawRun(static_cast<int>(j));
        run = DigitRun{x, y, 0, 0, places[j]};
    }
}

void QtCanvas::drawRun(int place) {
    DigitRun& run = m_runs[static_cast<std::size_t>(place)];
    if (run.digits == 0) return;
    m_glyphs.stamp(pending(), run.x, run.y, run.across, run.down, place, run.digits);
    run = DigitRun{};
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
    for (std::size_t j = 0; j < m_runs.size(); ++j) drawRun(static_cast<int>(j));
    if (m_pending.empty()) return;
    const QRect touched = m_pending.touched();
    m_painter.drawImage(touched.topLeft(), m_pending.image(toQColor(m_pen).rgb()), QRect(QPoint(0, 0), touched.size()));
    m_pending.clear();
}

}  // namespace zentrel
