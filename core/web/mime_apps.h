#pragma once
// The desktop's choice of application for a MIME type, by the freedesktop.org rules
// for associating applications with MIME types.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/web/xdg_base_dirs.h"

namespace zentrel {

struct MimeAppsList {
    std::filesystem::path file;
    bool desktopSpecific = false;  // "<desktop>-mimeapps.list": says only which application is the default
    bool operator==(const MimeAppsList&) const = default;
};

// The mimeapps.list files, most important first: the config folders, then the data
// folders' "applications" folders; in each, the current desktops' own files before
// the common one. Files that do not exist are listed too.
[[nodiscard]] std::vector<MimeAppsList> mimeAppsLists(const XdgBaseDirs& dirs);

// The desktop id of the default application for `mimeType`; nullopt when no
// installed application is chosen for it or associated with it. In order:
// the first installed one of the "Default Applications" of the mimeapps.list files,
// then of the data folders' older defaults.list files; failing those, the first
// installed application associated with the type, by the files' "Added
// Associations" and then by the data folders' mimeinfo.cache, leaving out those
// that a more important file's "Removed Associations" takes away.
[[nodiscard]] std::optional<std::string> defaultApplication(const XdgBaseDirs& dirs, std::string_view mimeType);

}  // namespace zentrel
