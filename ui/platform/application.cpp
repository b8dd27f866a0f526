#include "ui/platform/application.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <cstdio>

#include "ui/dialogs/calculator_dialog.h"
#include "ui/dialogs/font_dialog.h"
#include "core/app/session_kind.h"
#include "ui/platform/help_engine.h"
#include "ui/platform/real_place.h"
#include "ui/platform/screen_line.h"
#include "ui/platform/wayland_pointer.h"
#include "ui/web/detached_shell.h"
#include "core/web/xdg_registry.h"

namespace zentrel {

Application::Application(QString title, QString helpFile)
    : m_title(std::move(title)),
      m_waylandSession(sessionKindOf(qgetenv("XDG_SESSION_TYPE").toStdString(),
                                     qgetenv("WAYLAND_DISPLAY").toStdString()) == SessionKind::Wayland),
      m_help(std::make_unique<HelpEngine>(exeName(), helpFile.toStdString())),
      m_fileTypes(std::make_unique<XdgRegistry>(XdgBaseDirs::current())),
      m_shell(std::make_unique<DetachedShell>()) {}

void Application::followDesktopPointer(const std::filesystem::path& settingsFolder) {
    // On X11 nothing more: no bus, no PipeWire, the X server's pointer as ever.
    if (m_waylandSession && QGuiApplication::platformName() == QLatin1String("xcb")) {
        m_wayland = std::make_unique<WaylandPointer>(settingsFolder);
    }
}

Application::~Application() = default;

std::filesystem::path Application::exeName() {
    // The kernel's link keeps the path's bytes; Qt's answer is empty for a folder
    // whose name is not valid UTF-8, which would put the settings in the current folder.
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) exe = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    return exe;
}

std::optional<QPoint> Application::cursorPos() {
    if (m_wayland) return m_wayland->read();
    return QCursor::pos();
}

void Application::followRealPlace(QWidget& window) {
    if (m_wayland) zentrel::followRealPlace(window);
}

void Application::startProgram(const std::filesystem::path& program, const QStringList& arguments) {
    QProcess::startDetached(QFile::decodeName(program.c_str()), arguments);
}

void Application::helpCommand(HelpCommand command, int data) { m_help->command(command, data); }

void Application::runCalculator(QWidget* owner) { execCalculator(owner); }

bool Application::chooseFont(FontSpec& font, QWidget* owner) { return zentrel::chooseFont(font, owner); }

void Application::showError(const QString& message) {
    if (m_unattended) {
        std::fprintf(stderr, "%s: %s.\n", qPrintable(m_title), qPrintable(message));
        return;
    }
    QMessageBox box(QMessageBox::Critical, m_title, message + ".", QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);  // a path is shown as it is, never as markup
    box.setAccessibleName(m_title);
    box.exec();
}

Registry& Application::fileTypeRegistry() { return *m_fileTypes; }

ShellExecute& Application::shellExecute() { return *m_shell; }

std::optional<ScreenLine> Application::screenLine(QPoint point, bool vertical) {
    // In a Wayland session the X server sees only its own clients' windows: what
    // it would give for the rest is not the screen. Only a screen cast sees it.
    if (m_waylandSession) return m_wayland ? m_wayland->screenLine(point, vertical) : std::nullopt;
    return readScreenLine(point, vertical);
}

void Application::copyText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    // What a middle click pastes on X11.
    if (clipboard->supportsSelection()) clipboard->setText(text, QClipboard::Selection);
}

}  // namespace zentrel
