#pragma once
// The application object: its title and help file, the running program's path,
// and the desktop's services as the ruler window uses them.

#include <QString>
#include <filesystem>
#include <memory>

#include "ui/platform/ruler_services.h"

namespace zentrel {

class HelpEngine;
class XdgRegistry;
class DetachedShell;
class WaylandPointer;

class Application final : public RulerServices {
public:
    // `title` heads every error box; `helpFile` is the help file's name, found beside the program.
    Application(QString title, QString helpFile);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    [[nodiscard]] const QString& title() const { return m_title; }

    // In a Wayland session, starts asking the desktop where the pointer is (see
    // WaylandPointer), remembering a consent in `settingsFolder`; on X11, nothing.
    void followDesktopPointer(const std::filesystem::path& settingsFolder);

    // The full path of the running program file.
    [[nodiscard]] static std::filesystem::path exeName();

    std::optional<QPoint> cursorPos() override;
    void followRealPlace(QWidget& window) override;
    void startProgram(const std::filesystem::path& program, const QStringList& arguments) override;
    void helpCommand(HelpCommand command, int data) override;
    void runCalculator(QWidget* owner) override;
    bool chooseFont(FontSpec& font, QWidget* owner) override;
    void showError(const QString& message) override;
    Registry& fileTypeRegistry() override;
    ShellExecute& shellExecute() override;
    std::optional<ScreenLine> screenLine(QPoint point, bool vertical) override;
    void copyText(const QString& text) override;

    // From now on errors go to the standard error stream instead of a box: the
    // ruler is ending from outside, and no one may be there to close a box.
    void reportErrorsUnattended() { m_unattended = true; }

private:
    QString m_title;
    bool m_unattended = false;
    bool m_waylandSession = false;  // where the X server sees only XWayland's own windows
    std::unique_ptr<HelpEngine> m_help;
    std::unique_ptr<XdgRegistry> m_fileTypes;
    std::unique_ptr<DetachedShell> m_shell;
    // A Wayland session's pointer; none on X11, where the X server always knows it.
    std::unique_ptr<WaylandPointer> m_wayland;
};

}  // namespace zentrel
