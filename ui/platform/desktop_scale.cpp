#include "ui/platform/desktop_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "core/ruler/calibration.h"

namespace zentrel {

DesktopScale DesktopScale::fromEnvironment() {
    return DesktopScale(ScaleFactors::parse(qgetenv("QT_SCALE_FACTOR").toStdString(),
                                            qgetenv("QT_SCREEN_SCALE_FACTORS").toStdString()));
}

double DesktopScale::factorOf(const QScreen* screen) const {
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return 1.0;
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto index = static_cast<std::size_t>(std::max<qsizetype>(screens.indexOf(const_cast<QScreen*>(screen)), 0));
    return m_factors.of(index, screen->name().toStdString());
}

ScreenScale DesktopScale::of(const QScreen* screen) const {
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const double factor = factorOf(screen);
    const double dpi = screen->logicalDotsPerInchY() * factor;
    const long ppi = std::isfinite(dpi) ? std::lround(dpi) : 96;
    ScreenScale s{static_cast<int32_t>(std::clamp<long>(ppi, 1, 100000)),
                  windowScaleFor(screen->logicalDotsPerInchY(), factor), 0, {}};
    // The same bounds as a calibration: a monitor 5 cm to 3 m wide.
    const int widthPx = screen->geometry().width();
    const double physical = widthPx / (screen->physicalSize().width() / kMmPerInch);
    if (plausiblePixelsPerInch(physical, widthPx)) s.physicalPixelsPerInch = physical;
    s.monitor = (screen->manufacturer() + ' ' + screen->model() + ' ' + screen->serialNumber() + ' ' + screen->name() +
                 QString(" %1x%2").arg(screen->geometry().width()).arg(screen->geometry().height()))
                    .simplified()
                    .toStdString();
    return s;
}

}  // namespace zentrel
