#pragma once
// The browser launcher as a command runs it: with the desktop's own registry and
// program starter, and a browser that cannot be started shown in the error box.

#include <string_view>

namespace zentrel {

class RulerServices;

// Nothing happens when the desktop names no browser; the command goes on either way.
void openInBrowser(RulerServices& services, std::string_view address);

}  // namespace zentrel
