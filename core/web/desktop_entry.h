#pragma once
// The desktop's installed applications: desktop entries found by their desktop id
// in the data folders, and the command each one runs.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/web/xdg_base_dirs.h"

namespace zentrel {

// The file of desktop id `desktopId`: the first "applications" folder of the data
// search path that holds it decides. An entry in a sub-folder has the sub-folder's
// name and a "-" before its own ("kde/okular.desktop" is "kde-okular.desktop").
[[nodiscard]] std::optional<std::filesystem::path> findDesktopEntry(const XdgBaseDirs& dirs,
                                                                    std::string_view desktopId);

// An application is installed when its entry is found, reads as a desktop entry, is
// not marked Hidden (a hidden entry also hides those of less important folders) and,
// when it has a TryExec key, that program is found (findProgram).
[[nodiscard]] bool isInstalled(const XdgBaseDirs& dirs, std::string_view desktopId);

// An executable file named `program`: a path when it holds a "/", otherwise the
// first one in dirs.programDirs; nullopt when there is none.
[[nodiscard]] std::optional<std::filesystem::path> findProgram(const XdgBaseDirs& dirs, std::string_view program);

// The command line an installed entry runs: its Exec value, string escapes resolved;
// nullopt when the application is not installed or names no command.
[[nodiscard]] std::optional<std::string> execLineOf(const XdgBaseDirs& dirs, std::string_view desktopId);

}  // namespace zentrel
