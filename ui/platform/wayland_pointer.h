#pragma once
// The pointer in a Wayland session, where the ruler runs through XWayland.
// XWayland knows the pointer only over X11 windows, and gives no sign when it
// leaves them: its last place simply stays. So the desktop is asked (a KWin
// script, the screen-cast portal, Mutter's own screen cast, with the cursor as
// metadata), one interface after the other until one answers; and without an
// answer the X server's place counts only while it is seen to move.

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>

#include "ui/platform/desktop_pointer.h"

namespace zentrel {

class WaylandPointer : public QObject {
    Q_OBJECT
public:
    // Starts asking the desktop at once; the answers come in later, on the event loop.
    // settingsFolder: where a portal's consent is remembered.
    explicit WaylandPointer(std::filesystem::path settingsFolder, QObject* parent = nullptr);
    ~WaylandPointer() override;

    // What the readout shows now: nullopt when nobody knows.
    [[nodiscard]] std::optional<QPoint> read();
    // The screen's row (or, `vertical`, column) through `point`, where the interface
    // that tells the pointer also sees the screen; nullopt elsewhere.
    [[nodiscard]] std::optional<ScreenLine> screenLine(QPoint point, bool vertical) const;

    // How long the X server's place counts after it last moved: one readout period, and a little.
    static constexpr int kXServerFreshMs = 600;

private:
    void tryNext();

    std::filesystem::path m_settingsFolder;
    int m_next = 0;  // the next interface to try
    std::unique_ptr<DesktopPointer> m_desktop;
    QString m_desktopName;
    std::optional<QPoint> m_xLast;
    QElapsedTimer m_sinceXMoved;
};

}  // namespace zentrel
