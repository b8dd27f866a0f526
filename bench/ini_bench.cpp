// Figures for settings files far beyond what the program writes: the time to
// parse, read the 22 keys and write them back grows with the file's size.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "core/ini/document.h"
#include "core/ruler/settings.h"

namespace zentrel {
namespace {

std::string fileOf(int kind, std::size_t totalBytes) {
    const std::string_view unit = kind == 0 ? std::string_view("\n") : "[Other]\nWidth=1\n; a comment\n\nkey=value\n";
    std::string out;
    out.reserve(totalBytes + 64);
    while (out.size() < totalBytes) out += unit;
    return out + "[Settings]\nLeft=-20\n";
}

std::string manySections(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "[Section" + std::to_string(i) + "]\nLeft=" + std::to_string(i) + "\n\n";
    return out + "[Settings]\nLeft=-20\n";
}

void loadReadWrite(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        IniDocument doc(text);
        RulerSettings s = readSettings(doc, Rect{0, 0, 477, 51});
        s.bounds.top = 7;
        writeSettings(doc, s);
        benchmark::DoNotOptimize(doc.bytes());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_IniBlankLines(benchmark::State& state) {
    loadReadWrite(state, fileOf(0, static_cast<std::size_t>(state.range(0)) << 20));
}
BENCHMARK(BM_IniBlankLines)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_IniMixedLines(benchmark::State& state) {
    loadReadWrite(state, fileOf(1, static_cast<std::size_t>(state.range(0)) << 20));
}
BENCHMARK(BM_IniMixedLines)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_IniSections(benchmark::State& state) { loadReadWrite(state, manySections(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_IniSections)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zentrel
