#include "core/ruler/graduation.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/numeric.h"
#include "core/ruler/tick_scale.h"

namespace zentrel {
namespace {

constexpr int kExtraLengthPx = 100;  // the graduation runs past the strip's end
constexpr int kTextGapPx = 2;
constexpr int kMaxDigits = 19;  // of a non-negative 64-bit number
constexpr int64_t kMostNumbersPerPixel = 16;  // drawn one by one, for a font without piles
constexpr int64_t kMostLabelsReadInPile = 512;  // at each end of a pile of unevenly numbered labels

constexpr std::array<int64_t, kMaxDigits + 1> kPowersOfTen = [] {
    std::array<int64_t, kMaxDigits + 1> p{};
    p[0] = 1;
    for (std::size_t k = 1; k < p.size() - 1; ++k) p[k] = p[k - 1] * 10;
    p[kMaxDigits] = INT64_MAX;  // past every number
    return p;
}();

// A number's text, "%d": an optional minus sign and the digits.
class Decimal {
public:
    explicit Decimal(int64_t n) {
        uint64_t u = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
        do {
            m_chars[--m_first] = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u != 0);
        if (n < 0) m_chars[--m_first] = '-';
    }
    [[nodiscard]] std::string_view view() const {
        return {m_chars.data() + m_first, m_chars.size() - m_first};
    }

private:
    std::array<char, 24> m_chars{};
    std::size_t m_first = 24;
};

int digitCount(int64_t n) {  // n >= 0
    int k = 1;
    while (k < kMaxDigits && n >= kPowersOfTen[static_cast<std::size_t>(k)]) ++k;
    return k;
}

void drawTick(Canvas& canvas, const TickStrip& strip, int p, int lengthPx) {
    if (strip.vertical) {
        canvas.moveTo(strip.width - lengthPx, p);
        canvas.lineTo(strip.width, p);
    } else {
        canvas.moveTo(p, strip.height - lengthPx);
        canvas.lineTo(p, strip.height);
    }
}

// A text's box: centred on its tick along the strip, beside the numbered ticks across it.
struct Box {
    int64_t left = 0;
    int64_t top = 0;
    int64_t width = 0;
    int64_t height = 0;
};

// Half the text's size along the strip: the text starts that far before its tick.
Extended halfAlong(const TickStrip& strip, int64_t tw, int64_t th) {
    return static_cast<Extended>(strip.vertical ? th : tw) / 2;
}

Box boxAt(const TickStrip& strip, int64_t place, int64_t tw, int64_t th) {
    if (strip.vertical) return {(strip.width - kNumberedTickPx) - tw - kTextGapPx, place, tw, th};
    return {place, (strip.height - kNumberedTickPx) - th - kTextGapPx, tw, th};
}

// Whether a text in this box may paint a pixel of the strip: its glyphs may
// stray a little outside their box, never as far as the margin.
bool near(const TickStrip& strip, const Box& b, int64_t marginPx) {
    return b.left - marginPx < strip.width && b.left + b.width + marginPx > 0 && b.top - marginPx < strip.height &&
           b.top + b.height + marginPx > 0;
}

// ---- Every operation in order ---------------------------------------------

// Only what may show, or every operation as it comes (the reference the bounded drawing is held to).
enum class Reach { Strip, Everywhere };

void drawNumber(Canvas& canvas, const TickStrip& strip, Extended along, int64_t number, Reach reach) {
    const Decimal text(number);
    const int th = canvas.textHeight(text.view());
    const int tw = canvas.textWidth(text.view());
    const auto start = nearest<int32_t>(along - halfAlong(strip, tw, th));
    if (!start) return;
    const Box box = boxAt(strip, *start, tw, th);
    // Glyphs stray a little outside their box, never by twice its height.
    if (reach == Reach::Strip && !near(strip, box, 2 * int64_t{th} + 2)) return;
    canvas.textOut(static_cast<int>(box.left), static_cast<int>(box.top), text.view());
}

void drawEveryOperation(Canvas& canvas, const TickStrip& strip, const TickScale& scale, Reach reach) {
    const int length = strip.vertical ? strip.height : strip.width;
    for (int64_t i = 0; i <= scale.lastIndex(); ++i) {
        const Extended along = scale.along(i);
        if (scale.numbered(i)) {
            if (const auto number = scale.numberAt(i)) drawNumber(canvas, strip, along, *number, reach);
        }
        const auto p = nearest<int32_t>(along);
        if (p && (reach == Reach::Everywhere || (*p >= 0 && *p < length))) drawTick(canvas, strip, *p, scale.lengthOf(i));
    }
}

// ---- Bounded by the strip's pixels ------------------------------------------

// Every pixel of ticks and numbers is painted in the one pen colour with nothing
// blended, so the strip shows the union of what is drawn, in whatever order:
// - ticks that share a column hang from the same edge, and the longest covers the rest;
// - a text drawn twice at one place paints nothing new;
// - numbers of one length piled at one place are drawn as one pile of digits.
// Only the ticks and labels that can reach the strip are visited, found by search
// in their index, so the cost follows the strip's length and not the tick count.
class BoundedGraduation {
public:
    BoundedGraduation(Canvas& canvas, const TickStrip& strip, const TickScale& scale)
        : m_canvas(canvas),
          m_strip(strip),
          m_scale(scale),
          m_lengthPx(strip.vertical ? strip.height : strip.width),
          m_labelStepPx(static_cast<Extended>(scale.stepPx()) * scale.labelEvery()),
          m_lastLabel(scale.lastIndex() / scale.labelEvery()) {}

    void draw() {
        drawTicks();
        drawNumbers();
    }

private:
    int64_t columnOf(int64_t i) const { return nearest<int64_t>(m_scale.along(i)).value_or(INT64_MAX); }
    // The first tick in that column or a later one.
    int64_t firstColumnIndex(int64_t column) const {
        return firstReached(0, m_scale.lastIndex(), indexNear(column - 0.5L, m_scale.stepPx()),
                            [&](int64_t j) { return columnOf(j) >= column; });
    }
    Extended labelAlong(int64_t m) const { return m_scale.along(m * m_scale.labelEvery()); }
    std::optional<int64_t> labelNumber(int64_t m) const { return m_scale.numberAt(m * m_scale.labelEvery()); }

    void drawTicks() {
        const int64_t last = m_scale.lastIndex();
        // Ticks so close that a column holds more than labelEvery() of them: every
        // column before the last tick's holds a numbered tick, the longest.
        const int64_t lastColumn = columnOf(last);
        const bool crowded = static_cast<Extended>(m_scale.stepPx()) * (m_scale.labelEvery() + 2) <= 1;
        if (crowded) {
            const int64_t through = std::min(lastColumn, m_lengthPx);
            for (int64_t column = 0; column < through; ++column) {
                drawTick(m_canvas, m_strip, static_cast<int>(column), kNumberedTickPx);
            }
        }
        for (int64_t i = crowded ? firstColumnIndex(lastColumn) : 0; i <= last;) {
            const int64_t column = columnOf(i);
            if (column >= m_lengthPx) break;
            const int64_t next = firstReached(i + 1, last, indexNear(column + 0.5L, m_scale.stepPx()),
                                              [&](int64_t j) { return columnOf(j) > column; });
            if (column >= 0) drawTick(m_canvas, m_strip, static_cast<int>(column), m_scale.longestIn(i, next - 1));
            i = next;
        }
    }

    bool near(const Box& b) const { return zentrel::near(m_strip, b, m_marginPx); }
    Box boxAt(int64_t place, int64_t tw, int64_t th) const { return zentrel::boxAt(m_strip, place, tw, th); }
    Extended halfAlong(int64_t tw, int64_t th) const { return zentrel::halfAlong(m_strip, tw, th); }

    // Where label m's text begins along the strip, for a text of that width and height.
    int64_t placeOf(int64_t m, Extended half) const {
        return nearest<int64_t>(labelAlong(m) - half).value_or(INT64_MAX);
    }

    // The labels [first, last] whose text, of at most that width and height, may reach the strip.
    std::pair<int64_t, int64_t> labelsNear(int64_t tw, int64_t th) const {
        const Extended half = halfAlong(tw, th);
        const Extended low = -half - static_cast<Extended>(m_marginPx) - 1;
        const Extended high = static_cast<Extended>(m_lengthPx) + half + static_cast<Extended>(m_marginPx) + 1;
        const int64_t first = firstReached(0, m_lastLabel, indexNear(low, m_labelStepPx),
                                           [&](int64_t m) { return labelAlong(m) >= low; });
        const int64_t past = firstReached(first, m_lastLabel, indexNear(high, m_labelStepPx),
                                          [&](int64_t m) { return labelAlong(m) > high; });
        return {first, past - 1};
    }

    void drawNumbers() {
        m_piles = m_canvas.drawsDigitPiles();
        // Bounds on where a number's pixels can lie, from single digits: a number
        // is measured only once it is known it may be seen.
        m_heightPx = m_canvas.textHeight("0");
        m_widestDigitPx = m_canvas.textWidth("0");
        for (char d = '1'; !m_piles && d <= '9'; ++d) {
            m_widestDigitPx = std::max(m_widestDigitPx, m_canvas.textWidth(std::string_view(&d, 1)));
        }
        m_marginPx = 2 * (static_cast<int64_t>(std::max(m_heightPx, 0)) + std::max(m_widestDigitPx, 0)) + 2;

        const auto [first, last] = labelsNear(kMaxDigits * widthBound(1), m_heightPx);
        if (first > last) return;
        const auto lowest = labelNumber(first);
        if (!lowest) return;  // numbers past what a text can hold come last
        const auto highest = labelNumber(last);
        const int fewest = digitCount(*lowest);
        const int most = highest ? digitCount(*highest) : kMaxDigits;
        for (int k = fewest; k <= most; ++k) drawNumbersOfLength(k);
    }

    int64_t widthBound(int digits) const { return static_cast<int64_t>(digits) * (std::max(m_widestDigitPx, 0) + 1); }

    void drawNumbersOfLength(int k) {
        const int64_t classFirst = m_scale.firstLabelNumberedFrom(k == 1 ? 0 : kPowersOfTen[static_cast<std::size_t>(k - 1)]);
        const int64_t classLast = m_scale.firstLabelNumberedFrom(kPowersOfTen[static_cast<std::size_t>(k)]) - 1;
        if (classFirst > classLast) return;
        if (!m_piles) {
            const auto [first, last] = labelsNear(widthBound(k), m_heightPx);
            const int64_t from = std::max(first, classFirst);
            const int64_t to = std::min(last, classLast);
            // Numbers so crowded that each pixel would take dozens of texts overlap
            // into a blob whatever the font: drawn as piles, a few texts at each place.
            if (from > to || *labelNumber(to) - *labelNumber(from) < kMostNumbersPerPixel * (m_lengthPx + 1)) {
                drawTexts(from, to);
                return;
            }
        }
        const std::string zeros(static_cast<std::size_t>(k), '0');
        const int tw = m_canvas.textWidth(zeros);
        const int th = m_canvas.textHeight(zeros);
        if (!near(boxAt(0, tw, th)) && !near(boxAt(m_lengthPx - 1, tw, th))) return;
        const auto [first, last] = labelsNear(tw, th);
        drawPiles(k, std::max(first, classFirst), std::min(last, classLast), tw, th);
    }

    // Labels [first, last] hold numbers of k digits, every one as wide as tw.
    void drawPiles(int k, int64_t first, int64_t last, int tw, int th) {
        const Extended half = halfAlong(tw, th);
        for (int64_t m = first; m <= last;) {
            const int64_t place = placeOf(m, half);
            if (place == INT64_MAX) return;
            const int64_t end = firstReached(m + 1, last, indexNear(place + 0.5L + half, m_labelStepPx),
                                             [&](int64_t t) { return placeOf(t, half) > place; });
            const Box box = boxAt(place, tw, th);
            if (near(box)) drawPile(k, box, m, end - 1);
            m = end;
        }
    }

    void drawPile(int k, const Box& box, int64_t first, int64_t last) {
        const int64_t low = *labelNumber(first);
        const int64_t high = *labelNumber(last);
        std::array<uint16_t, kMaxDigits> places{};
        const auto place = [&](int j) -> uint16_t& { return places[static_cast<std::size_t>(j)]; };
        // Where every number from low to high stands, the digit at a place runs
        // through a span of values, all ten of them once the span is ten long;
        // here at the places worth at least `unit`.
        const auto addSpans = [&](int64_t unit) {
            int64_t from = low;
            int64_t to = high;
            for (int j = k - 1, p = 0; j >= 0; --j, ++p, from /= 10, to /= 10) {
                if (kPowersOfTen[static_cast<std::size_t>(p)] < unit) continue;
                if (to - from >= 9) {
                    place(j) = 0x3FF;
                } else {
                    for (int64_t q = from; q <= to; ++q) place(j) |= static_cast<uint16_t>(1u << (q % 10));
                }
            }
        };
        const auto addDigits = [&](int64_t m) {
            int64_t n = *labelNumber(m);
            for (int j = k - 1; j >= 0; --j, n /= 10) place(j) |= static_cast<uint16_t>(1u << (n % 10));
        };
        const int64_t count = last - first + 1;
        if (m_scale.labelNumbersAreConsecutive()) {
            addSpans(1);
        } else if (count <= 2 * kMostLabelsReadInPile) {
            // Each label its own number; a pile holds few of them at any zoom the ruler offers.
            for (int64_t m = first; m <= last; ++m) addDigits(m);
        } else {
            // A crowded pile, a blob of digits, of numbers ascending by nearly equal
            // gaps: read at its first labels and its last, and spans at the places
            // that no gap can jump over.
            for (int64_t m = 0; m < kMostLabelsReadInPile; ++m) {
                addDigits(first + m);
                addDigits(last - m);
            }
            addSpans(2 * ((high - low) / (count - 1)) + 2);
        }
        // A pile of one number is that number's text.
        m_canvas.digitPileOut(static_cast<int>(box.left), static_cast<int>(box.top),
                              std::span<const uint16_t>(places.data(), static_cast<std::size_t>(k)));
    }

    // Without piles: each number measured once it may be seen, then drawn once at each of its places.
    void drawTexts(int64_t first, int64_t last) {
        for (int64_t m = first; m <= last;) {
            const int64_t number = *labelNumber(m);
            const int64_t end = std::min(last + 1, m_scale.firstLabelNumberedFrom(number + 1));
            const Decimal text(number);
            const int th = m_canvas.textHeight(text.view());
            const int tw = m_canvas.textWidth(text.view());
            const Extended half = halfAlong(tw, th);
            for (int64_t t = m; t < end;) {
                const int64_t place = placeOf(t, half);
                if (place == INT64_MAX) return;
                const int64_t next = firstReached(t + 1, end - 1, indexNear(place + 0.5L + half, m_labelStepPx),
                                                  [&](int64_t u) { return placeOf(u, half) > place; });
                const Box box = boxAt(place, tw, th);
                if (near(box)) m_canvas.textOut(static_cast<int>(box.left), static_cast<int>(box.top), text.view());
                t = next;
            }
            m = end;
        }
    }

    Canvas& m_canvas;
    const TickStrip& m_strip;
    const TickScale& m_scale;
    const int64_t m_lengthPx;
    const Extended m_labelStepPx;
    const int64_t m_lastLabel;
    bool m_piles = false;
    int m_heightPx = 0;
    int m_widestDigitPx = 0;
    int64_t m_marginPx = 0;
};

enum class Drawing { Bounded, EveryOperation };

StripWriteBack paint(Canvas& canvas, const TickStrip& strip, Drawing drawing) {
    canvas.setBrushClear();
    canvas.setFont(strip.font);
    canvas.setPenColor(strip.font.color);

    const int extent = (strip.vertical ? strip.height : strip.width) + kExtraLengthPx;
    StripWriteBack written{strip.divisions};
    const auto draw = [&](const std::optional<TickScale>& scale) {
        if (!scale) return;
        if (drawing == Drawing::EveryOperation) {
            drawEveryOperation(canvas, strip, *scale, Reach::Everywhere);
        } else if (scale->stepPx() > 0) {
            BoundedGraduation(canvas, strip, *scale).draw();
        } else {
            // A step that is not positive lays at most two ticks, the second not after the first.
            drawEveryOperation(canvas, strip, *scale, Reach::Strip);
        }
    };

    // Four independent blocks, in this order; the menu checks at most one unit.
    if (strip.units.inches) draw(TickScale::inches(extent, strip.screenPpi, strip.zoom));
    if (strip.units.pixels) draw(TickScale::pixels(extent, strip.zoom));
    if (strip.units.centimetres) draw(TickScale::centimetres(extent, strip.screenPpi, strip.zoom));
    if (strip.units.custom) {
        if (strip.divisions <= 0) written.divisions = 1;
        draw(TickScale::custom(extent, strip.unitPixels, strip.zoom, written.divisions, strip.labelStep));
    }

    drawMarks(canvas, strip);
    return written;
}

}  // namespace

StripWriteBack paintTickStrip(Canvas& canvas, const TickStrip& strip) {
    return paint(canvas, strip, Drawing::Bounded);
}

StripWriteBack paintTickStripEveryOperation(Canvas& canvas, const TickStrip& strip) {
    return paint(canvas, strip, Drawing::EveryOperation);
}

void drawMarks(Canvas& canvas, const TickStrip& strip) {
    const Color remembered = canvas.penColor();
    canvas.setPenColor(strip.markColor);
    for (const int32_t m : strip.marks) {
        if (strip.vertical) {
            canvas.moveTo(strip.width / 2, m);
            canvas.lineTo(strip.width, m);
        } else {
            canvas.moveTo(m, strip.height / 2);
            canvas.lineTo(m, strip.height);
        }
    }
    canvas.setPenColor(remembered);
}

}  // namespace zentrel
