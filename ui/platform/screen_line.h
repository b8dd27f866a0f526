#pragma once
// One row or column of the screen's pixels, read from the X server.

#include <QPoint>
#include <optional>

#include "core/ruler/edges.h"

namespace zentrel {

// The pixels of the row (or, `vertical`, the column) through `point`, across the
// whole screen that holds it. Nullopt where the X server cannot give them: no X
// connection, no screen there, or pixels in a layout other than 32 bits a pixel.
[[nodiscard]] std::optional<ScreenLine> readScreenLine(QPoint point, bool vertical);

}  // namespace zentrel
