#pragma once
// The pointer as Mutter tells it: a screen cast of the primary monitor through
// Mutter's own interface (org.gnome.Mutter.ScreenCast), with the cursor sent as
// metadata, read from the cast's PipeWire stream (on other monitors the cast
// says nothing, and the readout shows the pointer only over X11 windows). Mutter asks no consent for it;
// GNOME Shell shows its screen-sharing indicator while the ruler runs.

#include <QString>
#include <memory>
#include <optional>

#include "ui/platform/desktop_pointer.h"
#include "ui/platform/pipewire_cursor.h"

namespace zentrel {

class MutterScreenCastPointer final : public DesktopPointer {
    Q_OBJECT
public:
    explicit MutterScreenCastPointer(QObject* parent = nullptr);
    ~MutterScreenCastPointer() override;

    [[nodiscard]] std::optional<QPoint> position() const override;
    [[nodiscard]] std::optional<ScreenLine> screenLine(QPoint point, bool vertical) const override;

private slots:
    void streamAdded(uint nodeId);
    void sessionClosed();

private:
    void fail(const QString& why);

    QString m_session;  // the cast session's object, empty until Mutter made it
    QPoint m_origin;    // the monitor's top-left corner on the screen, where the cast begins
    std::unique_ptr<PipeWireCursor> m_cursor;
};

}  // namespace zentrel
