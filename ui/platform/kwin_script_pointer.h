#pragma once
// The pointer as KWin tells it: a small script, loaded into KWin over its
// scripting interface, reports the cursor's place to this ruler over the session
// bus whenever it moves (at most once a readout period). Unloaded with the ruler.

#include <QDBusVirtualObject>
#include <QString>
#include <memory>
#include <optional>

#include "ui/platform/desktop_pointer.h"

class QTemporaryFile;

namespace zentrel {

class KWinScriptPointer final : public DesktopPointer {
    Q_OBJECT
public:
    explicit KWinScriptPointer(QObject* parent = nullptr);
    ~KWinScriptPointer() override;

    [[nodiscard]] std::optional<QPoint> position() const override { return m_position; }

    // The object the script calls, its interface and its one method (two decimal strings).
    static constexpr const char* kPath = "/org/zentrel/Pointer";
    static constexpr const char* kInterface = "org.zentrel.Pointer";

private:
    class Receiver;
    void fail(const QString& why);

    std::optional<QPoint> m_position;
    std::unique_ptr<Receiver> m_receiver;
    std::unique_ptr<QTemporaryFile> m_script;
    QString m_pluginName;  // the name KWin knows the script by
    bool m_loaded = false;
};

}  // namespace zentrel
