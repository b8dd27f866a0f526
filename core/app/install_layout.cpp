#include "core/app/install_layout.h"

#include <system_error>

#ifndef ZENTREL_DATA_FROM_BIN
#define ZENTREL_DATA_FROM_BIN "../share/zentrel"
#endif

namespace zentrel {

std::filesystem::path installedDataFolder(const std::filesystem::path& executable) {
    return (executable.parent_path() / ZENTREL_DATA_FROM_BIN).lexically_normal();
}

bool runsFromInstalledLayout(const std::filesystem::path& executable) {
    std::error_code error;
    return std::filesystem::is_directory(installedDataFolder(executable), error);
}

}  // namespace zentrel
