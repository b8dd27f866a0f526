#include "core/app/settings_location.h"

#include <fcntl.h>
#include <unistd.h>

namespace zentrel {
namespace fs = std::filesystem;

namespace {

// Relative values are to be ignored, as the base-directory rules say.
fs::path absoluteOrEmpty(const std::string& value) {
    const fs::path path(value);
    return path.is_absolute() ? path : fs::path();
}

fs::path userConfigFolder(const SettingsPlaceInput& in) {
    if (const fs::path config = absoluteOrEmpty(in.xdgConfigHome); !config.empty()) return config / "zentrel";
    if (const fs::path home = absoluteOrEmpty(in.home); !home.empty()) return home / ".config" / "zentrel";
    return {};
}

}  // namespace

SettingsPlace settingsPlace(const SettingsPlaceInput& in) {
    const fs::path beside = in.executable.parent_path();
    if (!in.installed && in.exeFolderWritable) return {beside, false};
    const fs::path config = userConfigFolder(in);
    if (config.empty()) return {beside, false};
    return {config, true};
}

bool isWritableFolder(const fs::path& folder) {
    const fs::path probe = folder.empty() ? fs::path(".") : folder;
    return faccessat(AT_FDCWD, probe.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace zentrel
