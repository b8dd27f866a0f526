#include "core/web/desktop_entry.h"

#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "core/web/key_file.h"

namespace zentrel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDesktopEntryGroup = "Desktop Entry";

bool isFile(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

// The desktop id of a file under an "applications" folder.
std::string desktopIdOf(const fs::path& file, const fs::path& applications) {
    std::string id = file.lexically_relative(applications).generic_string();
    std::replace(id.begin(), id.end(), '/', '-');
    return id;
}

std::optional<fs::path> findIn(const fs::path& applications, std::string_view desktopId) {
    // An id never names a folder or leaves its own: a "/" in it is not ours to follow.
    if (desktopId.empty() || desktopId.find('/') != std::string_view::npos) return std::nullopt;
    if (const fs::path direct = applications / desktopId; isFile(direct)) return direct;
    if (desktopId.find('-') == std::string_view::npos) return std::nullopt;
    std::error_code error;
    fs::recursive_directory_iterator it(applications, fs::directory_options::skip_permission_denied, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it.depth() > 0 && it->path().extension() == ".desktop" && isFile(it->path()) &&
            desktopIdOf(it->path(), applications) == desktopId) {
            return it->path();
        }
    }
    return std::nullopt;
}

bool isExecutableFile(const fs::path& file) {
    return isFile(file) && ::access(file.c_str(), X_OK) == 0;
}

std::optional<KeyFile> installedEntry(const XdgBaseDirs& dirs, std::string_view desktopId) {
    const auto file = findDesktopEntry(dirs, desktopId);
    if (!file) return std::nullopt;
    std::optional<KeyFile> entry = KeyFile::load(*file);
    if (!entry || entry->firstGroup() != kDesktopEntryGroup) return std::nullopt;
    if (entry->value(kDesktopEntryGroup, "Hidden") == "true") return std::nullopt;
    // The entry's own test of whether its program is there: an entry left behind by
    // an uninstalled application is not one.
    if (const auto tryExec = entry->value(kDesktopEntryGroup, "TryExec")) {
        const std::string program = unescapeValue(*tryExec);
        if (!program.empty() && !findProgram(dirs, program)) return std::nullopt;
    }
    return entry;
}

}  // namespace

std::optional<fs::path> findDesktopEntry(const XdgBaseDirs& dirs, std::string_view desktopId) {
    for (const fs::path& data : dirs.dataSearchPath()) {
        if (auto file = findIn(data / "applications", desktopId)) return file;
    }
    return std::nullopt;
}

std::optional<fs::path> findProgram(const XdgBaseDirs& dirs, std::string_view program) {
    if (program.empty()) return std::nullopt;
    if (program.find('/') != std::string_view::npos) {
        if (isExecutableFile(program)) return fs::path(program);
        return std::nullopt;
    }
    for (const fs::path& folder : dirs.programDirs) {
        if (fs::path file = folder / program; isExecutableFile(file)) return file;
    }
    return std::nullopt;
}

bool isInstalled(const XdgBaseDirs& dirs, std::string_view desktopId) {
    return installedEntry(dirs, desktopId).has_value();
}

std::optional<std::string> execLineOf(const XdgBaseDirs& dirs, std::string_view desktopId) {
    const auto entry = installedEntry(dirs, desktopId);
    if (!entry) return std::nullopt;
    const auto exec = entry->value(kDesktopEntryGroup, "Exec");
    if (!exec) return std::nullopt;
    return unescapeValue(*exec);
}

}  // namespace zentrel
