#pragma once
// Tick strips of every kind for comparing two drawings of the same strip: any
// unit, zoom, orientation, size, resolution and custom unit (label steps
// beside the units and negative ones included), few enough ticks that drawing
// every operation stays quick.

#include <cstdint>
#include <random>
#include <string>

#include "core/ruler/graduation.h"

namespace zentrel::test {

// A strip of at most maxTicks ticks and maxLabels numbered ones; marks included.
[[nodiscard]] TickStrip randomStrip(std::mt19937& random, int64_t maxTicks, int64_t maxLabels);

// What a failure message needs to draw the strip again.
[[nodiscard]] std::string describe(const TickStrip& strip);

}  // namespace zentrel::test
