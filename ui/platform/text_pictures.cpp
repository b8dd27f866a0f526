#include "ui/platform/text_pictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

namespace zentrel {
namespace {

constexpr std::size_t kMostTexts = 4096;   // a scale shows a few hundred; beyond, start afresh
constexpr int kMostPictureHeightPx = 96;  // larger fonts show few texts: drawn each time

QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

void TextPictures::use(const QFont& font, QRgb colour) {
    if (m_bound && font == m_font && colour == m_colour) return;
    m_font = font;
    m_colour = colour;
    m_bound = true;
    m_texts.clear();
    m_pictures = QFontMetrics(font).height() <= kMostPictureHeightPx;
}

TextPictures::Text& TextPictures::entry(std::string_view text) {
    if (const auto found = m_texts.find(text); found != m_texts.end()) return found->second;
    if (m_texts.size() >= kMostTexts) m_texts.clear();
    return m_texts.emplace(std::string(text), Text{}).first->second;
}

int TextPictures::width(std::string_view text) {
    Text& t = entry(text);
    if (t.width < 0) t.width = QFontMetrics(m_font).horizontalAdvance(toQString(text));
    return t.width;
}

void TextPictures::draw(QPainter& painter, int x, int y, std::string_view text) {
    if (!m_pictures) {
        painter.drawText(x, y + QFontMetrics(m_font).ascent(), toQString(text));
        return;
    }
    Text& t = entry(text);
    if (!t.drawn) takePicture(t, text);
    if (!t.picture.isNull()) painter.drawImage(QPoint(x, y) + t.offset, t.picture);
}

void TextPictures::takePicture(Text& t, std::string_view text) const {
    t.drawn = true;
    const QFontMetrics metrics(m_font);
    const QString s = toQString(text);
    // Room all round for what a glyph draws outside its box: overhangs, slants, lines.
    const int pad = metrics.height() + metrics.maxWidth() + 2;
    QImage canvas(metrics.horizontalAdvance(s) + 2 * pad, metrics.height() + 2 * pad,
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(m_font);
        p.setPen(QColor::fromRgb(m_colour));
        p.drawText(pad, pad + metrics.ascent(), s);
    }
    int left = canvas.width(), right = -1, top = canvas.height(), bottom = -1;
    for (int row = 0; row < canvas.height(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(row));
        for (int column = 0; column < canvas.width(); ++column) {
            if (qAlpha(line[column]) == 0) continue;
            left = std::min(left, column);
            right = std::max(right, column);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    if (right < 0) return;  // no pixel: a blank text
    t.picture = canvas.copy(left, top, right - left + 1, bottom - top + 1);
    t.offset = QPoint(left - pad, top - pad);
}

}  // namespace zentrel
