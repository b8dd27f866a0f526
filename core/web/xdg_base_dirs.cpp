#include "core/web/xdg_base_dirs.h"

#include <algorithm>
#include <cstdlib>

namespace zentrel {
namespace {

using std::filesystem::path;

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::optional<std::string> nonEmpty(const XdgBaseDirs::Environment& variable, const char* name) {
    std::optional<std::string> value = variable(name);
    if (value && value->empty()) return std::nullopt;
    return value;
}

path homeBased(const XdgBaseDirs::Environment& variable, const char* name, const char* underHome) {
    if (const auto value = nonEmpty(variable, name); value && path(*value).is_absolute()) return *value;
    if (const auto home = nonEmpty(variable, "HOME"); home && path(*home).is_absolute()) {
        return path(*home) / underHome;
    }
    return {};
}

std::vector<path> pathList(const XdgBaseDirs::Environment& variable, const char* name,
                           std::initializer_list<const char*> defaults) {
    std::vector<path> dirs;
    if (const auto value = nonEmpty(variable, name)) {
        for (const std::string& dir : split(*value, ':')) {
            if (path(dir).is_absolute()) dirs.emplace_back(dir);
        }
    } else {
        dirs.assign(defaults.begin(), defaults.end());
    }
    return dirs;
}

}  // namespace

std::vector<path> XdgBaseDirs::configSearchPath() const {
    std::vector<path> dirs;
    if (!configHome.empty()) dirs.push_back(configHome);
    dirs.insert(dirs.end(), configDirs.begin(), configDirs.end());
    return dirs;
}

std::vector<path> XdgBaseDirs::dataSearchPath() const {
    std::vector<path> dirs;
    if (!dataHome.empty()) dirs.push_back(dataHome);
    dirs.insert(dirs.end(), dataDirs.begin(), dataDirs.end());
    return dirs;
}

XdgBaseDirs XdgBaseDirs::fromEnvironment(const Environment& variable) {
    XdgBaseDirs dirs;
    dirs.configHome = homeBased(variable, "XDG_CONFIG_HOME", ".config");
    dirs.configDirs = pathList(variable, "XDG_CONFIG_DIRS", {"/etc/xdg"});
    dirs.dataHome = homeBased(variable, "XDG_DATA_HOME", ".local/share");
    dirs.dataDirs = pathList(variable, "XDG_DATA_DIRS", {"/usr/local/share", "/usr/share"});
    dirs.programDirs = pathList(variable, "PATH", {"/bin", "/usr/bin"});
    if (const auto desktop = nonEmpty(variable, "XDG_CURRENT_DESKTOP")) {
        for (std::string name : split(*desktop, ':')) {
            std::transform(name.begin(), name.end(), name.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
            dirs.desktops.push_back(std::move(name));
        }
    }
    return dirs;
}

XdgBaseDirs XdgBaseDirs::current() {
    return fromEnvironment([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    });
}

}  // namespace zentrel
