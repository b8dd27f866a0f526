#pragma once
// The program's pictures, compiled into it.

#include <QPixmap>

namespace zentrel {

// A picture by its file name in resources/, e.g. "head.png"; a null pixmap for an unknown name.
[[nodiscard]] QPixmap picture(const char* name);

}  // namespace zentrel
