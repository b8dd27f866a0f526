#pragma once
// Where the desktop keeps its settings and its data: the XDG base directories, from
// the environment with their standard defaults; and where it finds programs ($PATH).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel {

struct XdgBaseDirs {
    std::filesystem::path configHome;               // empty: there is none (no home folder)
    std::vector<std::filesystem::path> configDirs;  // most important first
    std::filesystem::path dataHome;                 // empty: there is none
    std::vector<std::filesystem::path> dataDirs;    // most important first
    std::vector<std::string> desktops;              // the current desktop's names, lower case, in order
    std::vector<std::filesystem::path> programDirs; // $PATH, in order: where a program named alone is found

    // configHome, then configDirs.
    [[nodiscard]] std::vector<std::filesystem::path> configSearchPath() const;
    // dataHome, then dataDirs.
    [[nodiscard]] std::vector<std::filesystem::path> dataSearchPath() const;

    // `variable` answers an environment variable's value, nullopt when it is not set.
    // Unset or empty variables take their defaults (for PATH the C library's,
    // /bin:/usr/bin); relative paths are ignored.
    using Environment = std::function<std::optional<std::string>(const char* name)>;
    [[nodiscard]] static XdgBaseDirs fromEnvironment(const Environment& variable);
    // This process's own environment.
    [[nodiscard]] static XdgBaseDirs current();
};

}  // namespace zentrel
