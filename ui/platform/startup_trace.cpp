#include "ui/platform/startup_trace.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace zentrel {
namespace {

// The start's time in nanoseconds, or a negative value when no trace is asked for.
long long startNs() {
    static const long long start = [] {
        const char* given = std::getenv("ZENTREL_STARTUP_TRACE");
        if (!given || !*given) return -1LL;
        char* end = nullptr;
        const long long ns = std::strtoll(given, &end, 10);
        return *end == '\0' && ns > 0 ? ns : -1LL;
    }();
    return start;
}

}  // namespace

void traceStartup(const char* stage) {
    const long long start = startNs();
    if (start < 0) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    std::fprintf(stderr, "zentrel-startup %s %.2f\n", stage, static_cast<double>(ns - start) / 1e6);
}

}  // namespace zentrel
