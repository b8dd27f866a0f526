#include "tests/support/random_strips.h"

#include <optional>
#include <sstream>

#include "core/ruler/tick_scale.h"

namespace zentrel::test {

TickStrip randomStrip(std::mt19937& random, int64_t maxTicks, int64_t maxLabels) {
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (;;) {
        TickStrip s;
        s.units = UnitChecks::only(static_cast<Unit>(pick(0, 3)));
        s.zoom = zoomFactor(pick(0, 3) == 0 ? pick(1, 1000) : pick(1, 30));
        s.vertical = pick(0, 1) == 1;
        const int length = pick(1, 600);
        const int thickness = pick(0, 2) == 0 ? pick(1, 40) : 27;
        s.width = s.vertical ? thickness : length;
        s.height = s.vertical ? length : thickness;
        s.screenPpi = pick(0, 1) ? 96 : pick(20, 200);
        s.unitPixels = pick(1, 250);
        s.divisions = pick(1, 40);
        s.labelStep = pick(0, 2) == 0 ? pick(-50, 50) : s.divisions * pick(1, 3);
        s.marks = {pick(-5, length), pick(0, length)};
        const int extent = length + 100;
        const std::optional<TickScale> scale =
            s.units.custom   ? TickScale::custom(extent, s.unitPixels, s.zoom, s.divisions, s.labelStep ? s.labelStep : 1)
            : s.units.pixels ? TickScale::pixels(extent, s.zoom)
            : s.units.inches ? TickScale::inches(extent, s.screenPpi, s.zoom)
                             : TickScale::centimetres(extent, s.screenPpi, s.zoom);
        if (scale && (scale->lastIndex() >= maxTicks || scale->lastIndex() / scale->labelEvery() >= maxLabels)) continue;
        return s;
    }
}

std::string describe(const TickStrip& s) {
    std::ostringstream out;
    out << (s.units.inches ? "inches" : s.units.pixels ? "pixels" : s.units.centimetres ? "centimetres" : "custom")
        << " zoom " << s.zoom << ' ' << s.width << 'x' << s.height << (s.vertical ? " standing" : " lying") << " ppi "
        << s.screenPpi << " unit " << s.unitPixels << '/' << s.divisions << '/' << s.labelStep << " font "
        << s.font.name << ' ' << s.font.sizePt;
    return out.str();
}

}  // namespace zentrel::test
