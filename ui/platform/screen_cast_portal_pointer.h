#pragma once
// The pointer as the desktop's screen-cast portal (org.freedesktop.portal.ScreenCast)
// gives it: a cast of a monitor with the cursor sent as metadata, read from the
// PipeWire connection the portal hands over. The desktop asks the user's consent
// the first time; the portal's restore token, kept in a file beside the settings,
// lets later starts go through without asking again. A refusal is final for
// this run: the readout then shows the pointer only over X11 windows.

#include <QString>
#include <filesystem>
#include <memory>
#include <optional>

#include "ui/platform/desktop_pointer.h"
#include "ui/platform/pipewire_cursor.h"

namespace zentrel {

class ScreenCastPortalPointer final : public DesktopPointer {
    Q_OBJECT
public:
    // tokenFile: where the restore token is read from and written to.
    explicit ScreenCastPortalPointer(std::filesystem::path tokenFile, QObject* parent = nullptr);
    ~ScreenCastPortalPointer() override;

    [[nodiscard]] std::optional<QPoint> position() const override;
    [[nodiscard]] std::optional<ScreenLine> screenLine(QPoint point, bool vertical) const override;

    // The file beside the settings that keeps the token.
    static constexpr const char* kTokenFileName = "zentrel-screencast.token";

private slots:
    void requestAnswered(uint response, const QVariantMap& results);

private:
    enum class Step { CreateSession, SelectSources, Start };
    void ask(Step step);
    void openRemote(uint32_t nodeId, QPoint origin);
    void fail(const QString& why, bool refused = false);

    std::filesystem::path m_tokenFile;
    Step m_step = Step::CreateSession;
    QString m_requestPath;  // the request whose answer is awaited
    QString m_session;
    int m_serial = 0;  // makes each request's token new
    std::unique_ptr<PipeWireCursor> m_cursor;
};

}  // namespace zentrel
