#pragma once
// What the program settles before it opens a window: its command line, the
// display it will open the window on, and where its settings live.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "core/app/command_line.h"
#include "core/app/settings_location.h"

namespace zentrel {

struct StartRequest {
    CommandLine line;
    std::optional<int> exitCode;  // set: the program ends here with this status
};

// Reads the arguments after the program's name. --help and --version print on
// `out` and end with 0; a line that cannot be read prints what was wrong and
// the usage on `err` and ends with 2.
[[nodiscard]] StartRequest readCommandLine(int argc, const char* const argv[], std::ostream& out, std::ostream& err);

// Why no window can be opened, as one line for the terminal; nullopt when the X
// display answers. The ruler needs an X server (XWayland on a Wayland desktop)
// to place its own window and read the pointer anywhere. Asks nothing when
// QT_QPA_PLATFORM names another platform than xcb.
[[nodiscard]] std::optional<std::string> displayProblem();

// Where this program keeps its counter and settings files; an installed one's
// folder is created when missing.
[[nodiscard]] SettingsPlace settingsPlaceOf(const std::filesystem::path& executable);

}  // namespace zentrel
