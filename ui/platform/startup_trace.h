#pragma once
// Where the time of a start goes, for the benchmark: with ZENTREL_STARTUP_TRACE
// set to the CLOCK_MONOTONIC nanoseconds at which the program was started, each
// stage prints "zentrel-startup <stage> <milliseconds since then>" on stderr.
// Without it, nothing is printed and a stage costs one test of a flag.

namespace zentrel {

void traceStartup(const char* stage);

}  // namespace zentrel
