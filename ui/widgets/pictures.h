#pragma once
// The program's pictures, compiled into it.

#include <QPixmap>
#include <string_view>

namespace zentrel {

// A picture by its file name in resources/, e.g. "head.png"; a null pixmap for an unknown name.
[[nodiscard]] QPixmap picture(std::string_view name);

}  // namespace zentrel
