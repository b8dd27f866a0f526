#pragma once
// The program's pictures, compiled into it.

#include <QPixmap>
#include <string_view>

namespace zentrel {

// A picture by its file name in resources/, e.g. "head.png", drawn for the window
// scale `scalePercent`: a design w × h is (w × p + 50) div 100 by (h × p + 50) div 100.
// A null pixmap for an unknown name.
[[nodiscard]] QPixmap picture(std::string_view name, int scalePercent = 100);

}  // namespace zentrel
