#include "core/ruler/graduation.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "core/numeric.h"

namespace zentrel {
namespace {

constexpr int kExtraLengthPx = 100;  // the graduation runs past the strip's end
constexpr int kNumberedTickPx = 10;
constexpr int kTextGapPx = 2;

// One unit's graduation: the tick step and how many ticks there are.
struct Block {
    float stepPx = 0;
    int32_t lastIndex = -1;  // negative: nothing to draw
};

// What one tick looks like.
struct Tick {
    int lengthPx = 4;
    bool numbered = false;
    int64_t number = 0;
};

// L = groups * perGroup + 1 in 32 bits; nullopt when it does not fit or a
// division by zero stood on the way.
std::optional<int32_t> lastIndex(std::optional<int32_t> groups, int32_t perGroup) {
    if (!groups) return std::nullopt;
    const int64_t last = static_cast<int64_t>(*groups) * perGroup + 1;
    if (last < INT32_MIN || last > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(last);
}

std::optional<int32_t> groupCount(int extentPx, Extended groupPx) {
    if (groupPx == 0) return std::nullopt;
    return nearest<int32_t>(static_cast<Extended>(extentPx) / groupPx);
}

Block makeBlock(float stepPx, std::optional<int32_t> last) {
    if (!last || !std::isfinite(stepPx)) return {};
    return Block{stepPx, *last};
}

class StripPainter {
public:
    StripPainter(Canvas& canvas, const TickStrip& strip) : m_canvas(canvas), m_strip(strip) {
        if (strip.skipOutside) m_longestAt.assign(static_cast<std::size_t>(std::max(0, stripLengthPx())), 0);
    }

    template <typename TickOf>
    void drawBlock(const Block& block, TickOf tickOf) {
        for (int32_t i = 0; i >= 0 && i <= block.lastIndex; ++i) {
            const Extended along = static_cast<Extended>(i) * block.stepPx;
            const Tick tick = tickOf(i);
            if (tick.numbered) drawNumber(along, tick.number);
            drawLine(along, tick.lengthPx);
            if (i == INT32_MAX) break;
        }
    }

private:
    void drawNumber(Extended along, int64_t number) {
        char text[24];
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(number));
        const int th = m_canvas.textHeight(text);
        const int tw = m_canvas.textWidth(text);
        int left = 0;
        int top = 0;
        if (m_strip.vertical) {
            const auto centred = nearest<int32_t>(along - static_cast<Extended>(th) / 2);
            if (!centred) return;
            left = (m_strip.width - kNumberedTickPx) - tw - kTextGapPx;
            top = *centred;
        } else {
            const auto centred = nearest<int32_t>(along - static_cast<Extended>(tw) / 2);
            if (!centred) return;
            left = *centred;
            top = (m_strip.height - kNumberedTickPx) - th - kTextGapPx;
        }
        if (m_strip.skipOutside && !overlapsStrip(left, top, int64_t{left} + tw, int64_t{top} + th)) return;
        m_canvas.textOut(left, top, text);
    }

    void drawLine(Extended along, int lengthPx) {
        const auto p = nearest<int32_t>(along);
        if (!p) return;
        if (m_strip.skipOutside) {
            // Ticks and numbers share one colour, so a tick no longer than one
            // already drawn on its pixel adds nothing; dense scales pile thousands there.
            if (*p < 0 || *p >= stripLengthPx() || m_longestAt[static_cast<std::size_t>(*p)] >= lengthPx) return;
            m_longestAt[static_cast<std::size_t>(*p)] = static_cast<uint8_t>(lengthPx);
        }
        const int w = m_strip.width;
        const int h = m_strip.height;
        if (m_strip.vertical) {
            if (m_strip.skipOutside && !overlapsStrip(w - lengthPx, *p, w, int64_t{*p} + 1)) return;
            m_canvas.moveTo(w - lengthPx, *p);
            m_canvas.lineTo(w, *p);
        } else {
            if (m_strip.skipOutside && !overlapsStrip(*p, h - lengthPx, int64_t{*p} + 1, h)) return;
            m_canvas.moveTo(*p, h - lengthPx);
            m_canvas.lineTo(*p, h);
        }
    }

    int stripLengthPx() const { return m_strip.vertical ? m_strip.height : m_strip.width; }

    bool overlapsStrip(int64_t left, int64_t top, int64_t right, int64_t bottom) const {
        return left < m_strip.width && right > 0 && top < m_strip.height && bottom > 0;
    }

    Canvas& m_canvas;
    const TickStrip& m_strip;
    std::vector<uint8_t> m_longestAt;  // per pixel along the strip: the longest tick drawn there
};

}  // namespace

StripWriteBack paintTickStrip(Canvas& canvas, const TickStrip& strip) {
    canvas.setBrushClear();
    canvas.setFont(strip.font);
    canvas.setPenColor(strip.font.color);

    const int extent = (strip.vertical ? strip.height : strip.width) + kExtraLengthPx;
    const Extended inch = zoomedInch(strip.screenPpi, strip.zoom);
    const Extended unit = zoomedUnit(strip.unitPixels, strip.zoom);
    StripPainter painter(canvas, strip);
    StripWriteBack written{strip.divisions};

    if (strip.units.inches) {
        const Block block = makeBlock(single(inch / 16), lastIndex(groupCount(extent, inch), 16));
        painter.drawBlock(block, [](int32_t i) {
            if (i % 16 == 0) return Tick{kNumberedTickPx, true, i / 16};
            return Tick{i % 8 == 0 ? 8 : i % 4 == 0 ? 6 : 4, false, 0};
        });
    }

    if (strip.units.pixels) {
        const Extended zoom = strip.zoom;
        const std::optional<int32_t> groups =
            zoom == 0 ? std::nullopt : nearest<int32_t>((static_cast<Extended>(extent) / zoom) / 10);
        const float step = single(2 * zoom);
        painter.drawBlock(makeBlock(step, lastIndex(groups, 5)), [&](int32_t i) {
            if (i % 10 == 0) {
                // The unzoomed distance from the strip's start: 0, 20, 40 ...
                const auto number = nearest<int64_t>(static_cast<Extended>(i) * step / zoom);
                return Tick{kNumberedTickPx, number.has_value(), number.value_or(0)};
            }
            return Tick{i % 5 == 0 ? 8 : 4, false, 0};
        });
    }

    if (strip.units.centimetres) {
        const Extended cm = inch / kCmPerInch;
        const Block block = makeBlock(single(cm / 10), lastIndex(groupCount(extent, cm), 10));
        painter.drawBlock(block, [](int32_t i) {
            if (i % 10 == 0) return Tick{kNumberedTickPx, true, i / 10};
            return Tick{4, false, 0};
        });
    }

    if (strip.units.custom) {
        if (strip.divisions <= 0) written.divisions = 1;
        const int32_t divisions = written.divisions;
        const int32_t labelStep = strip.labelStep;
        // A label step of 0 from a hand-edited file has no tick to number: draw nothing.
        if (labelStep != 0) {
            const Block block =
                makeBlock(single(unit / divisions), lastIndex(groupCount(extent, unit), divisions));
            painter.drawBlock(block, [&](int32_t i) {
                if (i % labelStep == 0) return Tick{kNumberedTickPx, true, i / divisions};
                return Tick{4, false, 0};
            });
        }
    }

    drawMarks(canvas, strip);
    return written;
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
