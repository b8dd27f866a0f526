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
#include "ui/platform/application.h"
#include "ui/platform/termination_signals.h"
#include "ui/widgets/pictures.h"
#include "ui/ruler/MainFrm.h"

namespace {

// One screen pixel is one pixel of the ruler: no scaling of the window, whatever
// the desktop asks; fonts and the inch still follow the desktop's resolution.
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
    const zentrel::StartRequest start = zentrel::readCommandLine(argc, argv, std::cout, std::cerr);
    if (start.exitCode) return *start.exitCode;
    pinScreenPixels();
    if (const auto problem = zentrel::displayProblem()) {
        std::cerr << *problem << '\n';
        return 1;
    }
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("zentrel");
    QIcon icon;
    for (const char* size : {"32", "48", "64", "128", "256"}) {
        icon.addPixmap(zentrel::picture(std::string("icon_") + size + ".png"));
    }
    QApplication::setWindowIcon(icon);

    // The interface is French whatever the locale, Qt's own dialogs included.
    QTranslator qtFrench;
    if (qtFrench.load(QLocale(QLocale::French), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtFrench);
    }

    zentrel::Application app("Zentrel", "zentrel");
    // Caught before the window claims its number: a signal from then on waits for the loop.
    zentrel::TerminationSignals endings;

    zentrel::RulerEnvironment environment;
    environment.title = app.title();
    environment.exeName = zentrel::Application::exeName();
    environment.settingsFolder = zentrel::settingsPlaceOf(environment.exeName).folder;
    environment.screenPixelsPerInch =
        static_cast<int32_t>(std::lround(QGuiApplication::primaryScreen()->logicalDotsPerInchY()));
    environment.decimalSeparator = regionalDecimalSeparator();
    environment.at = start.line.at;
    app.followDesktopPointer(environment.settingsFolder.empty() ? environment.exeName.parent_path()
                                                                : environment.settingsFolder);

    zentrel::TFormRuler ruler(app, std::move(environment));
    QObject::connect(&endings, &zentrel::TerminationSignals::received, &ruler, [&app, &ruler] {
        app.reportErrorsUnattended();
        zentrel::closeFromOutside(ruler);
    });
    ruler.show();
    return qapp.exec();
}
