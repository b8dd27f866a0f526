#pragma once
// A compositor's own word on where the pointer is, for a Wayland session, where
// XWayland knows the pointer only while it lies over an X11 window.

#include <QObject>
#include <QPoint>
#include <QString>
#include <optional>

#include "core/ruler/edges.h"

namespace zentrel {

class DesktopPointer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The place last reported, in screen pixels; nullopt before the first report,
    // while the compositor does not show the pointer, or once the source has failed.
    [[nodiscard]] virtual std::optional<QPoint> position() const = 0;
    // The screen's row (or, `vertical`, column) through `point`, where the interface
    // sees the screen's pixels; nullopt where it does not, or not at that line.
    [[nodiscard]] virtual std::optional<ScreenLine> screenLine(QPoint point, bool vertical) const {
        (void)point;
        (void)vertical;
        return std::nullopt;
    }

signals:
    // The interface did not answer, or went away; said once, with why. `refused`:
    // the user said no, and no other interface may be asked in their place.
    void failed(const QString& why, bool refused = false);
};

}  // namespace zentrel
