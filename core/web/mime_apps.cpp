#include "core/web/mime_apps.h"

#include <algorithm>

#include "core/web/desktop_entry.h"
#include "core/web/key_file.h"

namespace zentrel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDefaults = "Default Applications";
constexpr std::string_view kAdded = "Added Associations";
constexpr std::string_view kRemoved = "Removed Associations";
constexpr std::string_view kMimeCache = "MIME Cache";

std::vector<std::string> itemsOf(const KeyFile& file, std::string_view group, std::string_view mimeType) {
    const auto value = file.value(group, mimeType);
    return value ? listItems(*value) : std::vector<std::string>{};
}

// The first of `ids` that is installed.
std::optional<std::string> firstInstalled(const XdgBaseDirs& dirs, const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (isInstalled(dirs, id)) return id;
    }
    return std::nullopt;
}

void addListsIn(std::vector<MimeAppsList>& lists, const fs::path& folder, const std::vector<std::string>& desktops) {
    for (const std::string& desktop : desktops) lists.push_back({folder / (desktop + "-mimeapps.list"), true});
    lists.push_back({folder / "mimeapps.list", false});
}

std::vector<fs::path> applicationFolders(const XdgBaseDirs& dirs) {
    std::vector<fs::path> folders;
    for (const fs::path& data : dirs.dataSearchPath()) folders.push_back(data / "applications");
    return folders;
}

}  // namespace

std::vector<MimeAppsList> mimeAppsLists(const XdgBaseDirs& dirs) {
    std::vector<MimeAppsList> lists;
    for (const fs::path& config : dirs.configSearchPath()) addListsIn(lists, config, dirs.desktops);
    for (const fs::path& applications : applicationFolders(dirs)) addListsIn(lists, applications, dirs.desktops);
    return lists;
}

std::optional<std::string> defaultApplication(const XdgBaseDirs& dirs, std::string_view mimeType) {
    std::vector<std::pair<MimeAppsList, KeyFile>> lists;
    for (const MimeAppsList& list : mimeAppsLists(dirs)) {
        if (auto file = KeyFile::load(list.file)) lists.emplace_back(list, std::move(*file));
    }

    for (const auto& [list, file] : lists) {
        if (auto id = firstInstalled(dirs, itemsOf(file, kDefaults, mimeType))) return id;
    }
    for (const fs::path& applications : applicationFolders(dirs)) {
        if (const auto file = KeyFile::load(applications / "defaults.list")) {
            if (auto id = firstInstalled(dirs, itemsOf(*file, kDefaults, mimeType))) return id;
        }
    }

    // No default: the most preferred association. A removal in one file takes an
    // association away from the files after it, not from its own or earlier ones.
    std::vector<std::string> removed;
    const auto allowed = [&removed](const std::string& id) {
        return std::find(removed.begin(), removed.end(), id) == removed.end();
    };
    std::vector<std::string> associated;
    for (const auto& [list, file] : lists) {
        if (list.desktopSpecific) continue;
        for (std::string& id : itemsOf(file, kAdded, mimeType)) {
            if (allowed(id)) associated.push_back(std::move(id));
        }
        for (std::string& id : itemsOf(file, kRemoved, mimeType)) removed.push_back(std::move(id));
    }
    for (const fs::path& applications : applicationFolders(dirs)) {
        if (const auto cache = KeyFile::load(applications / "mimeinfo.cache")) {
            for (std::string& id : itemsOf(*cache, kMimeCache, mimeType)) {
                if (allowed(id)) associated.push_back(std::move(id));
            }
        }
    }
    return firstInstalled(dirs, associated);
}

}  // namespace zentrel
