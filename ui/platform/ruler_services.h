#pragma once
// What the ruler window needs from the desktop, as one interface, so that a test
// can stand in for every part of it; and the facts it starts from.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/canvas.h"
#include "core/geometry.h"
#include "core/help/help_topics.h"
#include "core/ruler/edges.h"
#include "core/web/registry.h"
#include "core/web/shell_execute.h"
#include "ui/platform/desktop_scale.h"

class QScreen;
class QWidget;

namespace zentrel {

class RulerServices {
public:
    virtual ~RulerServices() = default;

    // The pointer on the screen, wherever it is; nullopt when nobody can say where
    // (a Wayland session whose desktop does not tell, the pointer off X11 windows).
    [[nodiscard]] virtual std::optional<QPoint> cursorPos() = 0;
    // Tells the window where it really lies when the desktop placed it without
    // saying so (a Wayland compositor placing an XWayland window); nothing on X11.
    virtual void followRealPlace(QWidget& window) = 0;
    // Starts a program as a process of its own, with an argument vector and no shell.
    virtual void startProgram(const std::filesystem::path& program, const QStringList& arguments) = 0;
    virtual void helpCommand(HelpCommand command, int data) = 0;
    // The modal calculator; nothing comes back from it.
    virtual void runCalculator(QWidget* owner) = 0;
    // The modal font dialog. True, with `font` replaced by the choice, when the
    // user confirms; false, `font` untouched, when the user cancels.
    [[nodiscard]] virtual bool chooseFont(FontSpec& font, QWidget* owner) = 0;
    // An error box titled with the application's title; a final "." is added to the message.
    virtual void showError(const QString& message) = 0;
    // What the browser launcher reads and starts the default browser with: the
    // desktop's file-type registry, read only, and its program starter.
    [[nodiscard]] virtual Registry& fileTypeRegistry() = 0;
    [[nodiscard]] virtual ShellExecute& shellExecute() = 0;
    // The screen's pixels on the row (or, `vertical`, the column) through `point`,
    // across the screen that holds it; nullopt where the desktop gives none.
    [[nodiscard]] virtual std::optional<ScreenLine> screenLine(QPoint point, bool vertical) = 0;
    // Puts text on the clipboard and on the primary selection, where the desktop has one.
    virtual void copyText(const QString& text) = 0;
};

struct RulerEnvironment {
    QString title = "Zentrel";             // the application's title, and the window's
    std::filesystem::path exeName;          // the running program file
    // Where the counter and settings files live (settingsPlace); empty: beside exeName.
    std::filesystem::path settingsFolder;
    // The desktop's inch and the window's scale on a screen (null: the primary one).
    std::function<ScreenScale(const QScreen*)> screenScale = [](const QScreen*) { return ScreenScale{}; };
    // A monitor's inch as calibrated by the user, by what names the monitor; none when never calibrated.
    std::function<std::optional<double>(const std::string& monitor)> calibratedInch;
    char decimalSeparator = '.';            // the user's regional one
    // Where the window opens until its settings say otherwise (screen pixels): the
    // place a ruler started from another one is given; the screen's corner without it.
    std::optional<Point> at;
};

}  // namespace zentrel
