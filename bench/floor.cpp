// The floor as a program of its own: zentrel_floor [width height].

#include <QApplication>

#include "bench/floor_window.h"

int main(int argc, char* argv[]) {
    // The same screen set-up as the ruler's.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    const int width = argc > 2 ? QString(argv[1]).toInt() : 477;
    const int height = argc > 2 ? QString(argv[2]).toInt() : 51;
    zentrel::bench::FloorWindow window(width, height);
    window.show();
    return app.exec();
}
