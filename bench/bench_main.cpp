// Figures for the paths that run often: one readout timer firing, one paint of
// the tick strip (ordinary and the densest graduation a settings file allows).

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <filesystem>

#include "ui/platform/application.h"
#include "ui/platform/qt_canvas.h"
#include "ui/ruler/MainFrm.h"
#include "core/ruler/graduation.h"
#include "core/ruler/readout.h"

namespace zentrel {
namespace {

void BM_ReadoutText(benchmark::State& state) {
    ReadoutInput in;
    in.units.inches = true;
    in.top = 500;
    in.width = 477;
    in.height = 51;
    for (auto _ : state) {
        in.pointerX = (in.pointerX + 7) % 1280;
        benchmark::DoNotOptimize(readoutText(in, '.'));
    }
}
BENCHMARK(BM_ReadoutText);

void BM_TimerFiring(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zentrel-bench";
    std::filesystem::create_directories(folder);
    Application app("Zentrel", "zentrel");
    RulerEnvironment env;
    env.exeName = folder / "zentrel";
    TFormRuler form(app, env);
    for (auto _ : state) form.TimrCoordsTimer();
    form.close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TimerFiring)->Unit(benchmark::kMicrosecond);

void paintStrip(benchmark::State& state, TickStrip strip) {
    QImage image(strip.width, strip.height, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        QtCanvas canvas(painter, 96);
        benchmark::DoNotOptimize(paintTickStrip(canvas, strip));
    }
}

void BM_PaintInches(benchmark::State& state) {
    TickStrip s;
    s.width = 477;
    s.height = 27;
    s.units.inches = true;
    s.marks = {40, 100, 200};
    paintStrip(state, s);
}
BENCHMARK(BM_PaintInches)->Unit(benchmark::kMicrosecond);

void BM_PaintDensestCustom(benchmark::State& state) {
    TickStrip s;  // 1 % zoom, a custom unit of 1 pixel in 20 divisions: 1,154,002 ticks
    s.width = 477;
    s.height = 27;
    s.units.custom = true;
    s.zoom = 0.01f;
    s.unitPixels = 1;
    s.divisions = 20;
    s.labelStep = 20;
    paintStrip(state, s);
}
BENCHMARK(BM_PaintDensestCustom)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zentrel

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
