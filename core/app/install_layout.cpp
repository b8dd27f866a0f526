#include "core/app/install_layout.h"

#include <system_error>

#ifndef ZENTREL_DATA_FROM_BIN
#define ZENTREL_DATA_FROM_BIN "../share/zentrel"
#endif
#ifndef ZENTREL_BIN_NAME
#define ZENTREL_BIN_NAME "bin"
#endif

namespace zentrel {

std::filesystem::path installedDataFolder(const std::filesystem::path& executable) {
    return (executable.parent_path() / ZENTREL_DATA_FROM_BIN).lexically_normal();
}

bool runsFromInstalledLayout(const std::filesystem::path& executable) {
    // Both, so that a copy in /tmp/x/ is not taken for installed because of a /tmp/share/zentrel.
    std::error_code error;
    return executable.parent_path().filename() == ZENTREL_BIN_NAME &&
           std::filesystem::is_directory(installedDataFolder(executable), error);
}

}  // namespace zentrel
