#pragma once
// How large the desktop draws on each screen: its logical dots per inch and the
// scale factors asked of Qt programs, which the ruler applies itself since it
// keeps one screen pixel one pixel of its own.

#include "core/app/scale_factors.h"
#include "core/ruler/window_scale.h"

#include <cstdint>
#include <string>

class QScreen;

namespace zentrel {

struct ScreenScale {
    int32_t pixelsPerInch = 96;  // the desktop's inch on that screen, in screen pixels
    WindowScale look;            // the scale the ruler's window is drawn at there
    // The monitor's own inch as its display reports its size; 0 when the size it
    // reports is no plausible one (under 5 cm or over 3 m wide, or none).
    double physicalPixelsPerInch = 0;
    std::string monitor;  // what names the monitor: its make, model and serial, its resolution
    bool operator==(const ScreenScale&) const = default;
};

class DesktopScale {
public:
    explicit DesktopScale(ScaleFactors factors = {}) : m_factors(std::move(factors)) {}

    // The scale factors of the environment; call before the toolkit starts, then clear them.
    static DesktopScale fromEnvironment();

    // A null screen reads as the primary one.
    [[nodiscard]] ScreenScale of(const QScreen* screen) const;
    // The scale factor the desktop asks for on that screen, beyond its dots per inch.
    [[nodiscard]] double factorOf(const QScreen* screen) const;

private:
    ScaleFactors m_factors;
};

}  // namespace zentrel
