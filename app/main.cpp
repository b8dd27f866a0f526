// Zentrel: an on-screen ruler. One process, one ruler window.

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QScreen>
#include <cmath>
#include <iostream>

#include "app/startup.h"
#include "core/ruler/calibration.h"
#include "core/ruler/instances.h"
#include "ui/platform/application.h"
#include "ui/platform/desktop_scale.h"
#include "ui/platform/startup_trace.h"
#include "ui/platform/termination_signals.h"
#include "ui/widgets/pictures.h"
#include "ui/ruler/MainFrm.h"

namespace {

// One screen pixel is one pixel of the ruler: Qt scales nothing, whatever the
// desktop asks; the ruler draws its window at the desktop's scale itself (the
// factors asked are read first), and fonts and the inch follow the resolution.
void pinScreenPixels() {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
    // A Wayland client may neither place its window nor read the pointer outside it.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
}

char regionalDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point.size() == 1 && point.at(0).unicode() < 0x80 ? static_cast<char>(point.at(0).unicode()) : '.';
}

}  // namespace

int main(int argc, char* argv[]) {
    zentrel::traceStartup("main");
    const zentrel::StartRequest start = zentrel::readCommandLine(argc, argv, std::cout, std::cerr);
    if (start.exitCode) return *start.exitCode;
    const zentrel::DesktopScale desktopScale = zentrel::DesktopScale::fromEnvironment();
    pinScreenPixels();
    if (const auto problem = zentrel::displayProblem()) {
        std::cerr << *problem << '\n';
        return 1;
    }
    zentrel::traceStartup("display checked");
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("zentrel");
    zentrel::traceStartup("application object");
    // Qt scales nothing: the texts of menus and Qt's own dialogs take the factor the
    // desktop asked for beyond its dots per inch, as the ruler's own windows do.
    if (const double factor = desktopScale.factorOf(nullptr); factor != 1.0) {
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * factor);
        QApplication::setFont(font);
    }

    // The interface is French whatever the locale, Qt's own dialogs included.
    QTranslator qtFrench;
    if (qtFrench.load(QLocale(QLocale::French), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtFrench);
    }
    zentrel::traceStartup("translations");

    zentrel::Application app("Zentrel", "zentrel");
    // Caught before the window claims its number: a signal from then on waits for the loop.
    zentrel::TerminationSignals endings;

    zentrel::RulerEnvironment environment;
    environment.title = app.title();
    environment.exeName = zentrel::Application::exeName();
    environment.settingsFolder = zentrel::settingsPlaceOf(environment.exeName).folder;
    environment.screenScale = [desktopScale](const QScreen* screen) { return desktopScale.of(screen); };
    environment.decimalSeparator = regionalDecimalSeparator();
    environment.at = start.line.at;
    const std::filesystem::path settingsFolder =
        environment.settingsFolder.empty() ? environment.exeName.parent_path() : environment.settingsFolder;
    app.followDesktopPointer(settingsFolder);
    // Read afresh each time: another ruler may have calibrated the monitor since.
    environment.calibratedInch = [desktopScale, counter = zentrel::counterFilePath(settingsFolder, environment.exeName)](
                                     const std::string& monitor) -> std::optional<double> {
        for (const QScreen* screen : QGuiApplication::screens()) {
            if (desktopScale.of(screen).monitor == monitor) {
                return zentrel::readCalibration(counter, monitor, screen->geometry().width());
            }
        }
        return std::nullopt;
    };

    zentrel::traceStartup("environment");
    zentrel::TFormRuler ruler(app, std::move(environment));
    zentrel::traceStartup("window created");
    QObject::connect(&endings, &zentrel::TerminationSignals::received, &ruler, [&app, &ruler] {
        app.reportErrorsUnattended();
        zentrel::closeFromOutside(ruler);
    });
    ruler.show();
    zentrel::traceStartup("shown");
    // The taskbar's picture, once the ruler is up: a frameless ruler draws no icon
    // itself, so its first paint does not wait for five pictures to be decoded
    // (queued: the paint's frame reaches the screen first).
    QObject::connect(&ruler, &zentrel::TFormRuler::firstPainted, &ruler, [] {
        QIcon icon;
        for (const char* size : {"32", "48", "64", "128", "256"}) {
            icon.addPixmap(zentrel::picture(std::string("icon_") + size + ".png"));
        }
        QApplication::setWindowIcon(icon);
    }, Qt::QueuedConnection);
    return qapp.exec();
}
