#include "core/ruler/tick_scale.h"

#include <cmath>

namespace zentrel {
namespace {

// L = groups × perGroup + 1 in 32 bits; nullopt when it does not fit or a
// division by zero stood on the way.
std::optional<int32_t> lastIndexOf(std::optional<int32_t> groups, int32_t perGroup) {
    if (!groups) return std::nullopt;
    const int64_t last = static_cast<int64_t>(*groups) * perGroup + 1;
    if (last < 0 || last > INT32_MAX) return std::nullopt;  // negative: nothing to draw
    return static_cast<int32_t>(last);
}

std::optional<int32_t> groupCount(int extentPx, Extended groupPx) {
    if (groupPx == 0) return std::nullopt;
    return nearest<int32_t>(static_cast<Extended>(extentPx) / groupPx);
}

bool hasMultipleIn(int64_t a, int64_t b, int64_t every) { return (b / every) * every >= a; }

}  // namespace

std::optional<TickScale> TickScale::made(float step, std::optional<int32_t> last, int64_t labelEvery,
                                         std::array<Longer, 3> longer, int64_t numberDivisor, Extended pixelZoom) {
    if (!last || !std::isfinite(step)) return std::nullopt;
    TickScale s;
    s.m_step = step;
    s.m_last = *last;
    s.m_labelEvery = labelEvery;
    s.m_longer = longer;
    s.m_numberDivisor = numberDivisor;
    s.m_pixelZoom = pixelZoom;
    return s;
}

std::optional<TickScale> TickScale::inches(int extentPx, long double inchPx, float zoom) {
    const Extended inch = zoomedInch(inchPx, zoom);
    return made(single(inch / 16), lastIndexOf(groupCount(extentPx, inch), 16), 16,
                {Longer{16, kNumberedTickPx}, Longer{8, 8}, Longer{4, 6}}, 16, 0);
}

std::optional<TickScale> TickScale::pixels(int extentPx, float zoom) {
    const Extended z = zoom;
    const std::optional<int32_t> groups =
        z == 0 ? std::nullopt : nearest<int32_t>((static_cast<Extended>(extentPx) / z) / 10);
    return made(single(2 * z), lastIndexOf(groups, 5), 10, {Longer{10, kNumberedTickPx}, Longer{5, 8}, Longer{}}, 0, z);
}

std::optional<TickScale> TickScale::centimetres(int extentPx, long double inchPx, float zoom) {
    const Extended cm = static_cast<Extended>(zoomedInch(inchPx, zoom)) / kCmPerInch;
    return made(single(cm / 10), lastIndexOf(groupCount(extentPx, cm), 10), 10,
                {Longer{10, kNumberedTickPx}, Longer{}, Longer{}}, 10, 0);
}

std::optional<TickScale> TickScale::custom(int extentPx, int32_t unitPixels, float zoom, int32_t divisions,
                                           int32_t labelStep) {
    // A label step of 0 from a hand-edited file has no tick to number: draw nothing.
    if (labelStep == 0 || divisions <= 0) return std::nullopt;
    const Extended unit = zoomedUnit(unitPixels, zoom);
    const int64_t every = labelStep < 0 ? -static_cast<int64_t>(labelStep) : labelStep;  // i mod -5 = 0 as i mod 5
    return made(single(unit / divisions), lastIndexOf(groupCount(extentPx, unit), divisions), every,
                {Longer{every, kNumberedTickPx}, Longer{}, Longer{}}, divisions, 0);
}

std::optional<TickScale> TickScale::calibrated(int extentPx, long double unitPx, float zoom, int minStepPx) {
    const Extended unit = static_cast<Extended>(unitPx) * zoom;
    if (!std::isfinite(unit) || unit <= 0 || minStepPx <= 0) return std::nullopt;
    // The step: lead × 10^power units, lead 1, 2 or 5, the first at least minStepPx.
    const Extended wanted = minStepPx / unit;
    if (!std::isfinite(wanted) || wanted < 1e-12L || wanted > 1e12L) return std::nullopt;  // no or endless pixels
    int power = static_cast<int>(std::floor(std::log10(static_cast<double>(wanted))));
    int lead = 1;
    while (lead * std::pow(10.0L, power) < wanted) {
        lead = lead == 1 ? 2 : lead == 2 ? 5 : 1;
        if (lead == 1) ++power;
    }
    const Extended stepUnits = lead * std::pow(10.0L, power);
    const int32_t labelEvery = lead == 1 ? 10 : lead == 2 ? 5 : 2;  // a number every 10^(power + 1) units
    const int decimals = std::max(0, -(power + 1));
    // The number at tick i in 10^-decimals units: i × lead × 10^(power + decimals), whole at the numbered ticks.
    int64_t multiplier = lead;
    int64_t divisor = 1;
    for (int k = 0; k < power + decimals; ++k) multiplier *= 10;
    for (int k = 0; k > power + decimals; --k) divisor *= 10;
    const std::optional<int32_t> last =
        lastIndexOf(groupCount(extentPx, stepUnits * unit * labelEvery), labelEvery);
    std::optional<TickScale> s = made(single(stepUnits * unit), last, labelEvery,
                                      {Longer{labelEvery, kNumberedTickPx}, Longer{lead == 1 ? 5 : 0, 7}, Longer{}},
                                      divisor, 0);
    if (s) {
        s->m_numberMultiplier = multiplier;
        s->m_decimals = decimals;
    }
    return s;
}

std::optional<int64_t> TickScale::numberAt(int64_t i) const {
    if (m_numberDivisor > 0) {
        if (m_numberMultiplier != 1 && i > INT64_MAX / m_numberMultiplier) return std::nullopt;
        return i * m_numberMultiplier / m_numberDivisor;
    }
    // The unzoomed distance from the strip's start: 0, 20, 40 ...
    return nearest<int64_t>(along(i) / m_pixelZoom);
}

int TickScale::longestIn(int64_t a, int64_t b) const {
    for (const Longer& l : m_longer) {
        if (l.every > 0 && hasMultipleIn(a, b, l.every)) return l.lengthPx;
    }
    return 4;
}

int64_t indexNear(Extended x, Extended step) {
    constexpr Extended kFar = 4611686018427387904.0L;  // 2^62
    const Extended q = x / step;
    if (!(q > 0)) return 0;
    if (!(q < kFar)) return static_cast<int64_t>(kFar);
    return static_cast<int64_t>(std::ceil(q));
}

}  // namespace zentrel
