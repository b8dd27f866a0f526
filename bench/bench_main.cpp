// The in-process figures: the strip's paint (ordinary and the worst scales a
// settings file or the dialogs can ask for), one readout firing on a real X
// server with its repaint and flush, the floor's firing beside it, memory over
// many firings, and the bounded paint checked against every operation.
//
//   zentrel_bench [Google Benchmark flags]  the timings
//   zentrel_bench --equality                the worst scales, bounded against every operation
//   zentrel_bench --memory                  resident memory before and after 10,000 firings and 1,000 paints
//   zentrel_bench --font SIZE UNIT lying|standing
//                                           the first and later paints of a strip with the scale
//                                           font at SIZE points, in a fresh process
//   zentrel_bench --count NAME N            N runs of one case, counted by callgrind
//                                           (under valgrind --tool=callgrind --collect-atstart=no):
//                                           a paint's name, "readout", "floor", or either "…, pointer still"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/floor_window.h"
#include "core/ruler/graduation.h"
#include "core/ruler/tick_scale.h"
#include "tests/support/paint_counter.h"
#include "tests/ui/ruler/fake_services.h"
#include "ui/platform/qt_canvas.h"
#include "ui/platform/screen_line.h"
#include "ui/ruler/MainFrm.h"

namespace zentrel::bench {
namespace {

// ---- The strip ----------------------------------------------------------------

struct StripCase {
    std::string name;
    TickStrip strip;
};

TickStrip customStrip(int width, int height, float zoom, int32_t unitPixels, int32_t divisions, int32_t labelStep) {
    TickStrip s;
    s.width = width;
    s.height = height;
    s.vertical = height > width;
    s.scale.units.custom = true;
    s.scale.FZoom = zoom;
    s.scale.FUnitPixels = unitPixels;
    s.scale.FDivisions = divisions;
    s.scale.FLabelStep = labelStep;
    s.marks = {40, 100, 200};
    return s;
}

const StripCase& ordinaryCase() {
    static const StripCase c = [] {
        TickStrip s;
        s.width = 477;
        s.height = 27;
        s.scale.units.inches = true;
        s.marks = {40, 100, 200};
        return StripCase{"paint/inches 100% 477x27", s};
    }();
    return c;
}

// The densest scales: the dialogs reach 1 % and a custom unit of 1 pixel in 20
// divisions; a settings file reaches any division count and label step.
const std::vector<StripCase>& worstCases() {
    static const std::vector<StripCase> cases = [] {
        std::vector<StripCase> v;
        v.push_back({"paint/1px in 20 at 1%, every unit numbered 477x27", customStrip(477, 27, 0.01f, 1, 20, 20)});
        v.push_back({"paint/1px in 20 at 1%, every tick numbered 477x27", customStrip(477, 27, 0.01f, 1, 20, 1)});
        v.push_back({"paint/Division=1000000 477x27", customStrip(477, 27, 1.0f, 96, 1000000, 1)});
        v.push_back({"paint/Division=100000000 477x27", customStrip(477, 27, 1.0f, 96, 100000000, 1)});
        v.push_back({"paint/1px in 37000 at 1% (2^31 ticks) 477x27", customStrip(477, 27, 0.01f, 1, 37000, 1)});
        v.push_back({"paint/1px in 20 at 1%, every tick numbered 27x477", customStrip(27, 477, 0.01f, 1, 20, 1)});
        v.push_back({"paint/1px in 20 at 1%, every tick numbered 4000x27", customStrip(4000, 27, 0.01f, 1, 20, 1)});
        v.push_back({"paint/1px in 20 at 1%, every tick numbered 27x4000", customStrip(27, 4000, 0.01f, 1, 20, 1)});
        TickStrip underlined = customStrip(477, 27, 0.01f, 1, 20, 1);
        underlined.scale.font.underline = true;
        v.push_back({"paint/underlined font, 1px in 20 at 1%, every tick 477x27", underlined});
        return v;
    }();
    return cases;
}

// The strip painted as the window paints it.
class StripPainter {
public:
    explicit StripPainter(const TickStrip& strip)
        : m_strip(strip), m_image(std::max(strip.width, 1), std::max(strip.height, 1), QImage::Format_RGB32) {
        m_image.fill(Qt::white);
    }
    void paint() {
        QPainter painter(&m_image);
        QtCanvas canvas(painter, 96, &m_texts);
        benchmark::DoNotOptimize(paintTickStrip(canvas, m_strip));
    }

private:
    TickStrip m_strip;
    QImage m_image;
    TextPictures m_texts;
};

void paintBenchmark(benchmark::State& state, const TickStrip& strip) {
    StripPainter painter(strip);
    painter.paint();  // the font's glyphs cached, as in the window after its first paint
    for (auto _ : state) painter.paint();
}

// ---- The readout --------------------------------------------------------------

// The desktop, with the pointer as the X server gives it, moved a little at each
// read so that every firing has a new text to show, or left where it is.
class MovingPointer final : public test::FakeServices {
public:
    explicit MovingPointer(bool moving) : m_moving(moving) {}
    std::optional<QPoint> cursorPos() override {
        const int step = m_moving ? ++m_reads % 300 : 0;
        return QCursor::pos() + QPoint(step, step);  // a new reading whichever way the ruler lies
    }
    // The screen's pixels as the program reads them, from the X server.
    std::optional<ScreenLine> screenLine(QPoint point, bool vertical) override {
        return readScreenLine(point, vertical);
    }

private:
    bool m_moving;
    int m_reads = 0;
};

// One round trip to the X server: what was sent before has been handled.
void syncWithServer() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;
    xcb_connection_t* c = x11->connection();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

void waitUntilShown(QWidget& window) {
    window.show();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until &&
           !(window.windowHandle() && window.windowHandle()->isExposed())) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    syncWithServer();
}

using test::PaintCounter;

// A ruler window with its own settings folder, shown on the X server.
class ShownRuler {
public:
    explicit ShownRuler(bool pointerMoving = true, bool standing = false, bool edges = false)
        : m_folder(std::filesystem::temp_directory_path() / ("zentrel-bench-" + std::to_string(::getpid()))),
          m_services(pointerMoving) {
        std::filesystem::create_directories(m_folder);
        RulerEnvironment env;
        env.exeName = m_folder / "zentrel";
        m_form = std::make_unique<TFormRuler>(m_services, env);
        m_form->state().scale.units = UnitChecks::only(Unit::Inches);
        m_form->state().measureEdges = edges;
        m_form->TimrCoords->setInterval(3600 * 1000);  // the benchmark fires it
        waitUntilShown(*m_form);
        if (standing) {
            m_form->SpBnHorzVertClick();
            for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        }
    }
    ~ShownRuler() {
        m_form->close();
        m_form.reset();
        std::filesystem::remove_all(m_folder);
    }
    TFormRuler& form() { return *m_form; }

    // One firing as the event loop runs it: the handler, the repaint it asks
    // for, and the flush of the new pixels to the X server.
    void fire() {
        m_form->TimrCoordsTimer();
        QCoreApplication::processEvents();
        syncWithServer();
    }

private:
    std::filesystem::path m_folder;
    MovingPointer m_services;
    std::unique_ptr<TFormRuler> m_form;
};

void BM_ReadoutFiring(benchmark::State& state, bool standing, bool edges) {
    ShownRuler ruler(true, standing, edges);
    for (int i = 0; i < 50; ++i) ruler.fire();
    PaintCounter paints(ruler.form());
    for (auto _ : state) ruler.fire();
    const auto perFiring = [&](const char* name) {
        return benchmark::Counter(static_cast<double>(paints.counts[name]) / static_cast<double>(state.iterations()));
    };
    state.counters["strip_paints"] = perFiring("PnBxTicks");
    state.counters["window_paints"] = perFiring("FormRuler");
    state.counters["label_paints"] = perFiring("LablPos");
}

class ShownFloor {
public:
    explicit ShownFloor(bool pointerMoving = true) : m_window(477, 51), m_moving(pointerMoving) {
        m_window.timer().stop();
        waitUntilShown(m_window);
    }
    void fire() {
        m_window.tick(QCursor::pos() + QPoint(m_moving ? ++m_reads % 300 : 0, 0));
        QCoreApplication::processEvents();
        syncWithServer();
    }

private:
    FloorWindow m_window;
    bool m_moving;
    int m_reads = 0;
};

void BM_FloorFiring(benchmark::State& state) {
    ShownFloor floor;
    for (int i = 0; i < 50; ++i) floor.fire();
    for (auto _ : state) floor.fire();
}

// ---- Modes of the bench's script ----------------------------------------------

QImage paintOnce(const TickStrip& strip, bool everyOperation) {
    QImage image(std::max(strip.width, 1), std::max(strip.height, 1), QImage::Format_RGB32);
    image.fill(qRgb(0xE0, 0xD0, 0x90));
    QPainter painter(&image);
    QtCanvas canvas(painter, 96);
    if (everyOperation) {
        (void)paintTickStripEveryOperation(canvas, strip);
    } else {
        (void)paintTickStrip(canvas, strip);
    }
    return image;
}

// Prints, for each worst scale: "equality<TAB>name<TAB>same|differs|not drawn<TAB>detail".
int checkEquality() {
    constexpr int64_t kPlainBudget = 12'000'000;  // ticks the plain drawing may take, about a minute
    for (const StripCase& c : worstCases()) {
        const int extent = std::max(c.strip.width, c.strip.height) + 100;
        const auto scale = TickScale::custom(extent, c.strip.scale.FUnitPixels, c.strip.scale.FZoom, c.strip.scale.FDivisions, c.strip.scale.FLabelStep);
        const int64_t ticks = scale ? int64_t{scale->lastIndex()} + 1 : 0;
        if (ticks > kPlainBudget) {
            std::printf("equality\t%s\tnot drawn\t%lld ticks: hours for the plain drawing\n", c.name.c_str(),
                        static_cast<long long>(ticks));
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        const QImage plain = paintOnce(c.strip, true);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const bool same = plain == paintOnce(c.strip, false);
        std::printf("equality\t%s\t%s\t%lld ticks, plain drawing %.1f s\n", c.name.c_str(), same ? "same" : "differs",
                    static_cast<long long>(ticks), seconds);
        std::fflush(stdout);
    }
    return 0;
}

long statusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + std::strlen(key), nullptr, 10);
    }
    return -1;
}

// Prints "memory<TAB>rss_before<TAB>rss_after<TAB>anon_before<TAB>anon_after" in kB.
int checkMemory() {
    ShownRuler ruler;
    const auto round = [&](int firings, int paints) {
        for (int i = 0; i < firings; ++i) {
            ruler.fire();
            if (i % (firings / paints) == 0) {
                ruler.form().repaint();
                syncWithServer();
            }
        }
    };
    round(2000, 200);  // caches and pools reach their size
    const long rss = statusKb("VmRSS:");
    const long anon = statusKb("RssAnon:");
    round(10000, 1000);
    std::printf("memory\t%ld\t%ld\t%ld\t%ld\n", rss, statusKb("VmRSS:"), anon, statusKb("RssAnon:"));
    return 0;
}

// One strip of the ruler's size in a unit and orientation, with the scale font at
// `sizePt` points, painted in a fresh process: prints "font<TAB>first_us<TAB>
// later_median_us<TAB>rss_before_kB<TAB>rss_after_kB".
int fontPaint(int32_t sizePt, const std::string& unit, bool standing) {
    TickStrip s;
    s.width = standing ? 27 : 477;
    s.height = standing ? 477 : 27;
    s.vertical = standing;
    s.scale.units = unit == "inches" ? UnitChecks::only(Unit::Inches)
              : unit == "pixels" ? UnitChecks::only(Unit::Pixels)
              : unit == "centimetres" ? UnitChecks::only(Unit::Centimetres)
                                     : UnitChecks::only(Unit::Custom);
    s.scale.font.sizePt = sizePt;
    s.marks = {40, 100, 200};
    const long rss = statusKb("VmRSS:");
    StripPainter painter(s);
    const auto microseconds = [&] {
        const auto start = std::chrono::steady_clock::now();
        painter.paint();
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    };
    const double first = microseconds();
    std::vector<double> later;
    for (int i = 0; i < 21; ++i) later.push_back(microseconds());
    std::nth_element(later.begin(), later.begin() + 10, later.end());
    std::printf("font\t%.0f\t%.1f\t%ld\t%ld\n", first, later[10], rss, statusKb("VmRSS:"));
    return 0;
}

int count(const std::string& name, int runs) {
    std::function<void()> once;
    std::unique_ptr<StripPainter> strip;
    std::unique_ptr<ShownRuler> ruler;
    std::unique_ptr<ShownFloor> floor;
    if (name == "readout" || name == "readout, pointer still") {
        ruler = std::make_unique<ShownRuler>(name == "readout");
        once = [&] { ruler->fire(); };
    } else if (name == "floor" || name == "floor, pointer still") {
        floor = std::make_unique<ShownFloor>(name == "floor");
        once = [&] { floor->fire(); };
    } else {
        std::vector<StripCase> all = worstCases();
        all.push_back(ordinaryCase());
        for (const StripCase& c : all) {
            if (c.name == name) strip = std::make_unique<StripPainter>(c.strip);
        }
        if (!strip) return 2;
        once = [&] { strip->paint(); };
    }
    for (int i = 0; i < 10; ++i) once();
    for (int i = 0; i < runs; ++i) {
        CALLGRIND_TOGGLE_COLLECT;
        once();
        CALLGRIND_TOGGLE_COLLECT;
    }
    return 0;
}

// The least a firing can cost on this X server: reading the pointer, and one
// round trip to see the flush handled.
void BM_RoundTrips(benchmark::State& state) {
    ShownFloor floor;
    for (auto _ : state) {
        benchmark::DoNotOptimize(QCursor::pos());
        syncWithServer();
    }
}

void registerBenchmarks() {
    benchmark::RegisterBenchmark(ordinaryCase().name.c_str(), paintBenchmark, ordinaryCase().strip)
        ->Unit(benchmark::kMicrosecond);
    for (const StripCase& c : worstCases()) {
        benchmark::RegisterBenchmark(c.name.c_str(), paintBenchmark, c.strip)->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("readout/firing", BM_ReadoutFiring, false, false)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("readout/firing, standing", BM_ReadoutFiring, true, false)->Unit(benchmark::kMicrosecond);
    // "Mesurer entre les bords": one line of the screen read at each firing.
    benchmark::RegisterBenchmark("readout/firing, edges", BM_ReadoutFiring, false, true)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("readout/firing, edges, standing", BM_ReadoutFiring, true, true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("readout/floor firing", BM_FloorFiring)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("readout/pointer read and round trip", BM_RoundTrips)->Unit(benchmark::kMicrosecond);
}

}  // namespace
}  // namespace zentrel::bench

int main(int argc, char** argv) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    using namespace zentrel::bench;
    if (argc >= 2 && std::strcmp(argv[1], "--equality") == 0) return checkEquality();
    if (argc >= 2 && std::strcmp(argv[1], "--memory") == 0) return checkMemory();
    if (argc >= 4 && std::strcmp(argv[1], "--count") == 0) return count(argv[2], std::atoi(argv[3]));
    if (argc >= 5 && std::strcmp(argv[1], "--font") == 0) {
        return fontPaint(static_cast<int32_t>(std::strtol(argv[2], nullptr, 10)), argv[3], std::strcmp(argv[4], "standing") == 0);
    }
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
