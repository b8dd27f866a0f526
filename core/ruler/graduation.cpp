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
constexpr int kCalibratedStepPx = 4;  // the closest ticks of a calibrated unit
constexpr int kClearancePx = 3;  // numbers closer than this run together (at the design scale)

// A number's text, "%d": an optional minus sign and the digits; with decimals, n
// counts tenths, hundredths ..., written with that many after the separator (0 alone as "0").
class Decimal {
public:
    explicit Decimal(int64_t n, int decimals = 0, char separator = '.') {
        uint64_t u = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
        if (n == 0) decimals = 0;
        for (int d = 0; d < decimals; ++d, u /= 10) m_chars[--m_first] = static_cast<char>('0' + u % 10);
        if (decimals > 0) m_chars[--m_first] = separator;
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
    std::array<char, 48> m_chars{};
    std::size_t m_first = 48;
};

// A tick of a design length, drawn at the window's scale.
void drawTick(Canvas& canvas, const TickStrip& strip, int p, int designLengthPx) {
    const int lengthPx = strip.look.px(designLengthPx);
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
    const int64_t tick = strip.look.px(kNumberedTickPx);
    const int64_t gap = strip.look.px(kTextGapPx);
    if (strip.vertical) return {(strip.width - tick) - tw - gap, place, tw, th};
    return {place, (strip.height - tick) - th - gap, tw, th};
}

// Whether a text in this box may paint a pixel of the strip: its glyphs may
// stray a little outside their box, never as far as the margin.
bool near(const TickStrip& strip, const Box& b, int64_t marginPx) {
    return b.left - marginPx < strip.width && b.left + b.width + marginPx > 0 && b.top - marginPx < strip.height &&
           b.top + b.height + marginPx > 0;
}

// A box's span along the strip: [first, past).
std::pair<int64_t, int64_t> spanAlong(const TickStrip& strip, const Box& b) {
    return strip.vertical ? std::pair{b.top, b.top + b.height} : std::pair{b.left, b.left + b.width};
}

// Whether a number in this box shows on the strip, for the crowding rule.
bool shows(const TickStrip& strip, const Box& b) {
    const auto [first, past] = spanAlong(strip, b);
    return first < (strip.vertical ? strip.height : strip.width) && std::max(past, first + 1) > 0;
}

// Two numbers read apart when their boxes leave the clearance between them.
bool apart(const TickStrip& strip, const Box& a, const Box& b) {
    const auto [aFirst, aPast] = spanAlong(strip, a);
    const auto [bFirst, bPast] = spanAlong(strip, b);
    return std::max(bFirst - aPast, aFirst - bPast) >= strip.look.px(kClearancePx);
}

// The label intervals tried, in order, until the numbers drawn read apart: 1 (every
// label), then 2, 5, 10, 20, 50, ...
int64_t nextEvery(int64_t every) {
    int64_t lead = every;
    while (lead >= 10) lead /= 10;
    return lead == 2 ? every / 2 * 5 : every * 2;
}

// Label m's text and its box, measured once for each number in a row of labels.
class LabelBoxes {
public:
    LabelBoxes(Canvas& canvas, const TickStrip& strip, const TickScale& scale)
        : m_canvas(canvas), m_strip(strip), m_scale(scale) {}

    struct Label {
        Decimal text;
        Box box;
    };
    // Nullopt where the label has no text: a number past what a text holds, or a
    // place beyond 32 bits.
    std::optional<Label> at(int64_t m) {
        const auto number = m_scale.numberAt(m * m_scale.labelEvery());
        if (!number) return std::nullopt;
        if (number != m_number) {
            const Decimal text(*number, m_scale.decimals(), m_strip.decimalSeparator);
            m_th = m_canvas.textHeight(text.view());
            m_tw = m_canvas.textWidth(text.view());
            m_number = number;
        }
        const auto start = nearest<int32_t>(m_scale.along(m * m_scale.labelEvery()) - halfAlong(m_strip, m_tw, m_th));
        if (!start) return std::nullopt;
        return Label{Decimal(*number, m_scale.decimals(), m_strip.decimalSeparator), boxAt(m_strip, *start, m_tw, m_th)};
    }

private:
    Canvas& m_canvas;
    const TickStrip& m_strip;
    const TickScale& m_scale;
    std::optional<int64_t> m_number;
    int m_tw = 0;
    int m_th = 0;
};

// Whether the numbers of labels first, first + every, ... up to last read apart
// where they show.
bool readApart(LabelBoxes& labels, const TickStrip& strip, int64_t first, int64_t last, int64_t every) {
    std::optional<Box> before;
    for (int64_t m = first; m <= last; m += every) {
        const auto label = labels.at(m);
        if (!label || !shows(strip, label->box)) continue;
        if (before && !apart(strip, *before, label->box)) return false;
        before = label->box;
    }
    return true;
}

// ---- Every operation in order ---------------------------------------------

// Only what may show, or every operation as it comes (the reference the bounded drawing is held to).
enum class Reach { Strip, Everywhere };

// Every label's number is drawn unless numbers would run together; then only every
// k-th label's, the smallest k of 2, 5, 10, 20, 50, ... that reads apart.
int64_t labelsDrawnEveryOperation(Canvas& canvas, const TickStrip& strip, const TickScale& scale) {
    const int64_t lastLabel = scale.lastIndex() / scale.labelEvery();
    LabelBoxes labels(canvas, strip, scale);
    int64_t every = 1;
    while (every <= lastLabel && !readApart(labels, strip, 0, lastLabel, every)) every = nextEvery(every);
    return every;
}

void drawEveryOperation(Canvas& canvas, const TickStrip& strip, const TickScale& scale, Reach reach,
                        Crowding crowding) {
    const int length = strip.vertical ? strip.height : strip.width;
    const int64_t every =
        (crowding == Crowding::Thin ? labelsDrawnEveryOperation(canvas, strip, scale) : 1) * scale.labelEvery();
    LabelBoxes labels(canvas, strip, scale);
    for (int64_t i = 0; i <= scale.lastIndex(); ++i) {
        if (i % every == 0) {
            const auto label = labels.at(i / scale.labelEvery());
            // Glyphs stray a little outside their box, never by twice its height.
            if (label && (reach == Reach::Everywhere || near(strip, label->box, 2 * label->box.height + 2))) {
                canvas.textOut(static_cast<int>(label->box.left), static_cast<int>(label->box.top), label->text.view());
            }
        }
        const auto p = nearest<int32_t>(scale.along(i));
        if (p && (reach == Reach::Everywhere || (*p >= 0 && *p < length))) drawTick(canvas, strip, *p, scale.lengthOf(i));
    }
}

// ---- Bounded by the strip's pixels ------------------------------------------

// Every pixel of ticks and numbers is painted in the one pen colour with nothing
// blended, so the strip shows the union of what is drawn, in whatever order, and
// ticks that share a column hang from the same edge: the longest covers the rest.
// Only the ticks and labels that can reach the strip are visited, found by search
// in their index, so the cost follows the strip's length and not the tick count.
// The numbers drawn read apart, so there are at most a few per pixel's width of text.
class BoundedGraduation {
public:
    BoundedGraduation(Canvas& canvas, const TickStrip& strip, const TickScale& scale)
        : m_canvas(canvas),
          m_strip(strip),
          m_scale(scale),
          m_lengthPx(strip.vertical ? strip.height : strip.width),
          m_labelStepPx(static_cast<Extended>(scale.stepPx()) * scale.labelEvery()),
          m_lastLabel(scale.lastIndex() / scale.labelEvery()),
          m_labels(canvas, strip, scale) {}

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

    // The labels [first, last] whose text, of at most that size along the strip, may reach it.
    std::pair<int64_t, int64_t> labelsNear(int64_t alongPx) const {
        const Extended half = static_cast<Extended>(alongPx) / 2;
        const Extended low = -half - static_cast<Extended>(m_marginPx) - 1;
        const Extended high = static_cast<Extended>(m_lengthPx) + half + static_cast<Extended>(m_marginPx) + 1;
        const int64_t first = firstReached(0, m_lastLabel, indexNear(low, m_labelStepPx),
                                           [&](int64_t m) { return labelAlong(m) >= low; });
        const int64_t past = firstReached(first, m_lastLabel, indexNear(high, m_labelStepPx),
                                          [&](int64_t m) { return labelAlong(m) > high; });
        return {first, past - 1};
    }

    void drawNumbers() {
        // Bounds on where a number's pixels can lie, from single digits: a number
        // is measured only once it is known it may be seen.
        const int heightPx = std::max(m_canvas.textHeight("0"), 0);
        int widestDigitPx = 0;
        int narrowestDigitPx = INT32_MAX;
        for (char d = '0'; d <= '9'; ++d) {
            const int w = m_canvas.textWidth(std::string_view(&d, 1));
            widestDigitPx = std::max(widestDigitPx, w);
            narrowestDigitPx = std::min(narrowestDigitPx, w);
        }
        m_marginPx = 2 * (int64_t{heightPx} + widestDigitPx) + 2;
        const int64_t widestPx = kMaxDigits * (int64_t{widestDigitPx} + 1);
        const auto [first, last] = labelsNear(m_strip.vertical ? heightPx : widestPx);
        if (first > last) return;

        // Two labels k apart start at most k label steps and a pixel apart, less half
        // the difference of their sizes: closer than the smallest number and the
        // clearance, they run together wherever they stand, once two of them stand
        // well inside the strip.
        const int64_t smallestPx = m_strip.vertical ? heightPx : std::max(narrowestDigitPx - 1, 0);
        const auto runTogether = [&](int64_t every) {
            const Extended apartPx = static_cast<Extended>(every) * m_labelStepPx;
            return apartPx < m_strip.look.px(kClearancePx) - 1 + smallestPx &&
                   2 * apartPx <= static_cast<Extended>(m_lengthPx - 3);
        };
        int64_t every = 1;
        while (every <= m_lastLabel &&
               (runTogether(every) || !readApart(m_labels, m_strip, firstMultiple(first, every), last, every))) {
            every = nextEvery(every);
        }
        for (int64_t m = firstMultiple(first, every); m <= last; m += every) {
            const auto label = m_labels.at(m);
            if (label && near(m_strip, label->box, m_marginPx)) {
                m_canvas.textOut(static_cast<int>(label->box.left), static_cast<int>(label->box.top),
                                 label->text.view());
            }
        }
    }

    static int64_t firstMultiple(int64_t from, int64_t every) { return (from + every - 1) / every * every; }

    Canvas& m_canvas;
    const TickStrip& m_strip;
    const TickScale& m_scale;
    const int64_t m_lengthPx;
    const Extended m_labelStepPx;
    const int64_t m_lastLabel;
    LabelBoxes m_labels;
    int64_t m_marginPx = 0;
};

enum class Drawing { Bounded, EveryOperation };

StripWriteBack paint(Canvas& canvas, const TickStrip& strip, Drawing drawing, Crowding crowding) {
    canvas.setBrushClear();
    const RulerScale& scale = strip.scale;
    canvas.setFont(scale.font);
    canvas.setPenColor(scale.font.color);

    const int extent = (strip.vertical ? strip.height : strip.width) + kExtraLengthPx;
    StripWriteBack written{scale.FDivisions};
    const auto draw = [&](const std::optional<TickScale>& ticks) {
        if (!ticks) return;
        if (drawing == Drawing::EveryOperation) {
            drawEveryOperation(canvas, strip, *ticks, Reach::Everywhere, crowding);
        } else if (ticks->stepPx() > 0) {
            BoundedGraduation(canvas, strip, *ticks).draw();
        } else {
            // A step that is not positive lays at most two ticks, the second not after the first.
            drawEveryOperation(canvas, strip, *ticks, Reach::Strip, Crowding::Thin);
        }
    };

    // Four independent blocks, in this order; the menu checks at most one unit.
    if (scale.units.inches) draw(TickScale::inches(extent, inchPixels(scale), scale.FZoom));
    if (scale.units.pixels) draw(TickScale::pixels(extent, scale.FZoom));
    if (scale.units.centimetres) draw(TickScale::centimetres(extent, inchPixels(scale), scale.FZoom));
    if (scale.units.custom) {
        if (scale.FDivisions <= 0) written.divisions = 1;
        draw(TickScale::custom(extent, scale.FUnitPixels, scale.FZoom, written.divisions, scale.FLabelStep));
    }
    if (scale.units.calibrated) {
        draw(TickScale::calibrated(extent, scale.calibratedUnitPixels, scale.FZoom, strip.look.px(kCalibratedStepPx)));
    }

    drawMarks(canvas, strip);
    drawEdgeBrackets(canvas, strip);
    return written;
}

}  // namespace

StripWriteBack paintTickStrip(Canvas& canvas, const TickStrip& strip) {
    return paint(canvas, strip, Drawing::Bounded, Crowding::Thin);
}

StripWriteBack paintTickStripEveryOperation(Canvas& canvas, const TickStrip& strip, Crowding crowding) {
    return paint(canvas, strip, Drawing::EveryOperation, crowding);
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

void drawEdgeBrackets(Canvas& canvas, const TickStrip& strip) {
    if (!strip.edgeGap) return;
    const int length = strip.vertical ? strip.height : strip.width;
    const int depth = strip.vertical ? strip.width : strip.height;
    const int reach = std::max(depth / 3, 2);           // how far into the strip a bracket goes
    const int serif = std::max(strip.look.px(3), 2);    // its arms, along the strip, into the gap
    // Points along the strip and across it from its inner side: the top of a lying
    // strip, whose ticks grow from the bottom, and the left of a standing one.
    const auto line = [&](int along0, int across0, int along1, int across1) {
        if (strip.vertical) {
            canvas.moveTo(across0, along0);
            canvas.lineTo(across1, along1);
        } else {
            canvas.moveTo(along0, across0);
            canvas.lineTo(along1, across1);
        }
    };
    const auto bracket = [&](int at, int inward) {
        if (at < 0 || at >= length) return;
        line(at, 0, at, reach);
        line(at, 0, at + inward * serif, 0);
        line(at, reach - 1, at + inward * serif, reach - 1);
    };
    const Color remembered = canvas.penColor();
    canvas.setPenColor(kEdgeBracketColor);
    bracket(strip.edgeGap->first, +1);
    bracket(strip.edgeGap->past - 1, -1);
    canvas.setPenColor(remembered);
}

}  // namespace zentrel
