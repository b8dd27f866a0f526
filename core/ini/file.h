#pragma once
// INI files on disk: read whole, never created or changed by reading; written
// by replacing the file atomically, and only when its text changed.

#include <filesystem>
#include <optional>
#include <string>

#include "core/ini/document.h"

namespace zentrel {

struct IniWriteError {
    std::string path;    // the full path of the file that could not be written
    std::string detail;  // what the system said, for logs
};

// A missing, unreadable or non-regular file reads as an empty document.
[[nodiscard]] IniDocument loadIniFile(const std::filesystem::path& path);

// Writes the document's text unless the file already holds exactly it.
// On failure the file is left as it was.
[[nodiscard]] std::optional<IniWriteError> saveIniFile(const std::filesystem::path& path, const IniDocument& doc);

}  // namespace zentrel
