#include "app/startup.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <ostream>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/app/install_layout.h"

namespace zentrel {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

StartRequest readCommandLine(int argc, const char* const argv[], std::ostream& out, std::ostream& err) {
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    const std::string_view program = argc > 0 ? std::string_view(argv[0]) : std::string_view("zentrel");

    StartRequest request;
    request.line = parseCommandLine(arguments);
    if (!request.line.error.empty()) {
        err << program << ": " << request.line.error << '\n' << usageText(program);
        request.exitCode = 2;
    } else if (request.line.help) {
        out << usageText(program);
        request.exitCode = 0;
    } else if (request.line.version) {
        out << versionText() << '\n';
        request.exitCode = 0;
    }
    return request;
}

std::optional<std::string> displayProblem() {
    const std::string platform = environment("QT_QPA_PLATFORM");
    if (!platform.empty() && platform != "xcb") return std::nullopt;
    const std::string display = environment("DISPLAY");
    if (display.empty()) {
        if (!environment("WAYLAND_DISPLAY").empty()) {
            return "zentrel: this Wayland session offers no X display (XWayland is off or missing); "
                   "the ruler needs one to place its window and follow the pointer.";
        }
        return "zentrel: no display to open the ruler on (DISPLAY is not set).";
    }
    // The toolkit would abort with advice to reinstall it; ask the server first.
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed) return "zentrel: cannot open the X display \"" + display + "\".";
    return std::nullopt;
}

SettingsPlace settingsPlaceOf(const std::filesystem::path& executable) {
    SettingsPlaceInput in;
    in.executable = executable;
    in.installed = runsFromInstalledLayout(executable);
    in.exeFolderWritable = isWritableFolder(executable.parent_path());
    in.xdgConfigHome = environment("XDG_CONFIG_HOME");
    in.home = environment("HOME");
    SettingsPlace place = settingsPlace(in);
    if (place.userConfig) {
        // Folders made here are the user's alone, as the base-directory rules ask.
        // A failure shows later, when the counter cannot be written there.
        std::filesystem::path folder;
        for (const std::filesystem::path& part : place.folder) {
            folder /= part;
            std::error_code error;
            if (std::filesystem::create_directory(folder, error)) {
                std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
            }
        }
    }
    return place;
}

}  // namespace zentrel
