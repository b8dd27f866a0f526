#pragma once
// The scale factors a desktop asks of Qt programs through the environment:
// QT_SCALE_FACTOR for every screen, QT_SCREEN_SCALE_FACTORS for each screen,
// either in screen order ("1;2") or by screen name ("DP-1=1;HDMI-1=2"). The
// ruler reads them itself, since it keeps one screen pixel one pixel of its own.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zentrel {

class ScaleFactors {
public:
    // Values that are not positive finite numbers count as 1.
    static ScaleFactors parse(std::string_view scaleFactor, std::string_view screenScaleFactors);

    // The factor for the screen at `index` in the desktop's order, named `name`.
    [[nodiscard]] double of(std::size_t index, std::string_view name) const;

private:
    double m_all = 1.0;
    std::vector<double> m_byIndex;
    std::vector<std::pair<std::string, double>> m_byName;
};

}  // namespace zentrel
