#include "tests/support/random_strips.h"

#include <optional>
#include <sstream>

#include "core/ruler/tick_scale.h"

namespace zentrel::test {

TickStrip randomStrip(std::mt19937& random, int64_t maxTicks, int64_t maxLabels) {
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (;;) {
        TickStrip s;
        s.scale.units = UnitChecks::only(static_cast<Unit>(pick(0, 3)));
        s.scale.FZoom = zoomFactor(pick(0, 3) == 0 ? pick(1, 1000) : pick(1, 30));
        s.vertical = pick(0, 1) == 1;
        const int length = pick(1, 600);
        const int thickness = pick(0, 2) == 0 ? pick(1, 40) : 27;
        s.width = s.vertical ? thickness : length;
        s.height = s.vertical ? length : thickness;
        s.scale.FScreenPPI = pick(0, 1) ? 96 : pick(20, 200);
        s.scale.FUnitPixels = pick(1, 250);
        s.scale.FDivisions = pick(1, 40);
        s.scale.FLabelStep = pick(0, 2) == 0 ? pick(-50, 50) : s.scale.FDivisions * pick(1, 3);
        s.marks = {pick(-5, length), pick(0, length)};
        const int extent = length + 100;
        const std::optional<TickScale> scale =
            s.scale.units.custom   ? TickScale::custom(extent, s.scale.FUnitPixels, s.scale.FZoom, s.scale.FDivisions, s.scale.FLabelStep ? s.scale.FLabelStep : 1)
            : s.scale.units.pixels ? TickScale::pixels(extent, s.scale.FZoom)
            : s.scale.units.inches ? TickScale::inches(extent, s.scale.FScreenPPI, s.scale.FZoom)
                             : TickScale::centimetres(extent, s.scale.FScreenPPI, s.scale.FZoom);
        if (scale && (scale->lastIndex() >= maxTicks || scale->lastIndex() / scale->labelEvery() >= maxLabels)) continue;
        return s;
    }
}

std::string describe(const TickStrip& s) {
    std::ostringstream out;
    out << (s.scale.units.inches ? "inches" : s.scale.units.pixels ? "pixels" : s.scale.units.centimetres ? "centimetres" : "custom")
        << " zoom " << s.scale.FZoom << ' ' << s.width << 'x' << s.height << (s.vertical ? " standing" : " lying") << " ppi "
        << s.scale.FScreenPPI << " unit " << s.scale.FUnitPixels << '/' << s.scale.FDivisions << '/' << s.scale.FLabelStep << " font "
        << s.scale.font.name << ' ' << s.scale.font.sizePt;
    return out.str();
}

}  // namespace zentrel::test
