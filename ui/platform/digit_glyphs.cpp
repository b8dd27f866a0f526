#include "ui/platform/digit_glyphs.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <bit>
#include <cmath>

namespace zentrel {
namespace {

constexpr int kDigits = 10;

QImage blankImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void beginText(QPainter& painter, const QFont& font) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::black);
}

}  // namespace

// ---- DigitGlyphs ------------------------------------------------------------

bool DigitGlyphs::use(const QFont& font) {
    if (!(font == m_lineFont)) {
        m_lineFont = font;
        m_linesUsable.reset();
        m_lines = {};
    }
    QFont digitsAlone = font;
    digitsAlone.setUnderline(false);
    digitsAlone.setStrikeOut(false);
    digitsAlone.setOverline(false);
    if (m_usable && digitsAlone == m_font) return *m_usable;

    m_font = digitsAlone;
    m_phases = {};
    const QFontMetricsF metrics(m_font);
    const qreal advance = metrics.horizontalAdvance(QLatin1Char('0'));
    m_advance64 = static_cast<int>(std::lround(advance * 64));
    m_ascent = QFontMetrics(m_font).ascent();
    m_padPx = QFontMetrics(m_font).height() + m_advance64 / 64 + 2;
    bool oneAdvance = m_advance64 > 0 && m_advance64 / 64.0 == advance;
    for (char d = '1'; oneAdvance && d <= '9'; ++d) oneAdvance = metrics.horizontalAdvance(QLatin1Char(d)) == advance;
    m_usable = oneAdvance && !m_font.kerning() && selfCheck();
    return *m_usable;
}

void DigitGlyphs::render(int phase) {
    // The ten digits side by side, far enough apart that none reaches another.
    const int cell = 2 * m_padPx + m_advance64 / 64 + 1;
    QImage image = blankImage(cell * kDigits, 2 * m_padPx + QFontMetrics(m_font).height());
    {
        QPainter painter(&image);
        beginText(painter, m_font);
        for (int d = 0; d < kDigits; ++d) {
            painter.drawText(QPointF(d * cell + m_padPx + phase / 64.0, m_padPx + m_ascent), QString(QChar('0' + d)));
        }
    }
    auto& table = m_phases[static_cast<std::size_t>(phase)];
    if (!table) table = std::make_unique<Phase>();
    for (int d = 0; d < kDigits; ++d) {
        (*table)[std::size_t{1} << d] = std::make_unique<Glyph>(pictureOf(image, QRect(d * cell, 0, cell, image.height())));
    }
}

DigitGlyphs::Glyph DigitGlyphs::pictureOf(const QImage& image, QRect cell) const {
    Glyph g;
    int left = cell.width(), right = -1, top = cell.height(), bottom = -1;
    const auto pixel = [&](int x, int y) {
        return qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(cell.y() + y))[cell.x() + x]) != 0;
    };
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            if (!pixel(x, y)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left) return g;
    g.left = left - m_padPx;
    g.top = top - m_padPx;
    g.width = right - left + 1;
    g.height = bottom - top + 1;
    g.words = (g.width + 63) / 64;
    g.bits.assign(static_cast<std::size_t>(g.words) * static_cast<std::size_t>(g.height), 0);
    for (int y = top; y <= bottom; ++y) {
        uint64_t* bits = g.bits.data() + static_cast<std::size_t>(y - top) * static_cast<std::size_t>(g.words);
        for (int x = left; x <= right; ++x) {
            if (pixel(x, y)) bits[(x - left) / 64] |= uint64_t{1} << ((x - left) % 64);
        }
    }
    return g;
}

const DigitGlyphs::Glyph& DigitGlyphs::glyph(uint32_t digits, int phase) {
    auto& table = m_phases[static_cast<std::size_t>(phase)];
    if (table && (*table)[digits]) return *(*table)[digits];
    if (!table || !(*table)[1]) render(phase);
    std::unique_ptr<Glyph>& slot = (*table)[digits];
    if (slot) return *slot;  // a single digit, just rendered
    // The union of single digits, on one picture.
    int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (uint32_t d = digits; d != 0; d &= d - 1) {
        const Glyph& g = glyph(d & -d, phase);
        if (g.height == 0) continue;
        left = std::min(left, g.left);
        top = std::min(top, g.top);
        right = std::max(right, g.left + g.width);
        bottom = std::max(bottom, g.top + g.height);
    }
    auto u = std::make_unique<Glyph>();
    if (right > left) {
        BitMask picture;
        picture.reset(right - left, bottom - top);
        for (uint32_t d = digits; d != 0; d &= d - 1) {
            const Glyph& g = glyph(d & -d, phase);
            picture.orPicture(g.left - left, g.top - top, g.bits.data(), g.words, g.height);
        }
        u->left = left;
        u->top = top;
        u->width = right - left;
        u->height = bottom - top;
        u->words = (u->width + 63) / 64;
        u->bits.assign(picture.row(0), picture.row(0) + static_cast<std::size_t>(u->words) * static_cast<std::size_t>(u->height));
    }
    slot = std::move(u);
    return *slot;
}

void DigitGlyphs::stamp(BitMask& mask, int x, int y, int across, int down, int place, uint32_t digits) {
    if (digits == 0 || digits >= 1024) return;
    const int64_t offset64 = static_cast<int64_t>(place) * m_advance64;
    const Glyph& g = glyph(digits, static_cast<int>(offset64 % 64));
    const int left = x + static_cast<int>(offset64 / 64) + g.left;
    const int top = y + g.top;
    const auto row = [&](int r) { return g.bits.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(g.words); };
    if (across > 0 && g.words == 1 && g.width + across <= 64) {
        // A short run: each row ORed with itself shifted 1 ... across, by doubling.
        m_column.assign(g.bits.begin(), g.bits.end());
        for (uint64_t& bits : m_column) {
            for (int covered = 1; covered <= across;) {
                const int shift = std::min(covered, across + 1 - covered);
                bits |= bits << shift;
                covered += shift;
            }
        }
        mask.orPicture(left, top, m_column.data(), 1, g.height);
        return;
    }
    if (across > 0) {
        // Each stretch of set bits in a row grows by the run's length.
        for (int r = 0; r < g.height; ++r) {
            int from = -1;
            for (int c = 0; c <= g.width; ++c) {
                const bool set = c < g.width && (row(r)[c / 64] >> (c % 64) & 1u) != 0;
                if (set && from < 0) from = c;
                if (!set && from >= 0) {
                    mask.orRectangle(left + from, top + r, left + c + across, top + r + 1);
                    from = -1;
                }
            }
        }
        return;
    }
    if (down == 0 || g.height == 0) {
        mask.orPicture(left, top, g.bits.data(), g.words, g.height);
        return;
    }
    // Down a column: row i of the run's picture is the union of the glyph's rows
    // i - down to i; once the run is as long as the glyph, that is a union of
    // its first rows (a prefix) or of its last rows (a suffix).
    const int height = g.height + down;
    const std::size_t words = static_cast<std::size_t>(g.words);
    m_column.assign(static_cast<std::size_t>(height) * words, 0);
    const auto out = [&](int i) { return m_column.data() + static_cast<std::size_t>(i) * words; };
    const auto orRows = [&](int i, int from, int to) {
        for (int r = from; r <= to; ++r) {
            for (std::size_t w = 0; w < words; ++w) out(i)[w] |= row(r)[w];
        }
    };
    if (down + 1 < g.height) {
        for (int i = 0; i < height; ++i) orRows(i, std::max(0, i - down), std::min(g.height - 1, i));
    } else {
        for (int i = 0; i <= down; ++i) {  // prefixes, then the whole glyph
            if (i > 0) std::copy(out(i - 1), out(i - 1) + words, out(i));
            if (i < g.height) orRows(i, i, i);
        }
        for (int i = height - 1; i > down; --i) {  // suffixes, from the bottom up
            if (i < height - 1) std::copy(out(i + 1), out(i + 1) + words, out(i));
            orRows(i, i - down, i - down);
        }
    }
    mask.orPicture(left, top, m_column.data(), g.words, height);
}

bool DigitGlyphs::selfCheck() {
    // Qt's own drawing of two texts against the same texts drawn by bits; a font
    // that shapes digits by their neighbours, or draws them in shades, fails.
    return drawnAsStamped(m_font, {QStringLiteral("0123456789"), QStringLiteral("9876543210")}, false);
}

bool DigitGlyphs::drawnAsStamped(const QFont& font, std::initializer_list<QString> texts, bool withLines) {
    const int width = 2 * m_padPx + 10 * (m_advance64 / 64 + 1);
    const int height = 2 * m_padPx + QFontMetrics(font).height();
    for (const QString& text : texts) {
        const QImage drawn = drawnText(font, text, width, height);
        BitMask bits;
        bits.reset(width, height);
        for (int j = 0; j < text.size(); ++j) stamp(bits, m_padPx, m_padPx, 0, 0, j, 1u << (text[j].unicode() - '0'));
        if (withLines) stampLines(bits, m_padPx, m_padPx, static_cast<int>(text.size()));
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                const int alpha = qAlpha(line[x]);
                // The digits alone must come unblended; with lines, any drawn pixel counts as set.
                if (!withLines && alpha != 0 && alpha != 255) return false;
                if ((alpha != 0) != bits.at(x, y)) return false;
            }
        }
    }
    return true;
}

bool DigitGlyphs::drawsLines() {
    if (!m_linesUsable) m_linesUsable = *m_usable && linesCheck();
    return *m_linesUsable;
}

// The lines alone: what the font with lines draws beyond what it draws without
// them, over the ten texts of one digit repeated. A pixel of a line that all ten
// digits cover at a place is covered by whichever digit stands there.
const DigitGlyphs::Glyph& DigitGlyphs::lines(int length) {
    std::optional<Glyph>& slot = m_lines[static_cast<std::size_t>(length)];
    if (slot) return *slot;
    const int width = 2 * m_padPx + length * (m_advance64 / 64 + 1);
    const int height = 2 * m_padPx + QFontMetrics(m_lineFont).height();
    QImage only = blankImage(width, height);
    for (int d = 0; d < kDigits; ++d) {
        const QString text(length, QChar('0' + d));
        const QImage with = drawnText(m_lineFont, text, width, height);
        const QImage without = drawnText(m_font, text, width, height);
        for (int y = 0; y < height; ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(with.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(without.constScanLine(y));
            auto* out = reinterpret_cast<QRgb*>(only.scanLine(y));
            for (int x = 0; x < width; ++x) {
                if (qAlpha(a[x]) != 0 && qAlpha(b[x]) == 0) out[x] = a[x];
            }
        }
    }
    slot = pictureOf(only, only.rect());
    return *slot;
}

QImage DigitGlyphs::drawnText(const QFont& font, const QString& text, int width, int height) const {
    QImage image = blankImage(width, height);
    QPainter painter(&image);
    beginText(painter, font);
    painter.drawText(m_padPx, m_padPx + m_ascent, text);
    return image;
}

void DigitGlyphs::stampLines(BitMask& mask, int x, int y, int length) {
    if (length <= 0 || length >= static_cast<int>(m_lines.size())) return;
    const Glyph& g = lines(length);
    mask.orPicture(x + g.left, y + g.top, g.bits.data(), g.words, g.height);
}

bool DigitGlyphs::linesCheck() {
    // Lines that differ from one text of digits to another fail: drawn text by text.
    return drawnAsStamped(m_lineFont,
                          {QStringLiteral("0123456789"), QStringLiteral("9876543210"), QStringLiteral("1111188888")}, true);
}

}  // namespace zentrel
