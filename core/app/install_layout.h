#pragma once
// Where an installed program finds its data: a folder beside its own, the
// distance between the two fixed when the program is built.

#include <filesystem>

namespace zentrel {

// The data folder of a program installed as `executable`: <prefix>/share/zentrel
// for <prefix>/bin/zentrel. Whether it exists is not checked.
[[nodiscard]] std::filesystem::path installedDataFolder(const std::filesystem::path& executable);

// True when `executable` lies where an install put it: in a folder named as the
// install's bin/ folder, with its data folder beside.
[[nodiscard]] bool runsFromInstalledLayout(const std::filesystem::path& executable);

}  // namespace zentrel
