#pragma once
// INI files on disk: read whole, never created or changed by reading; written
// only when their text changed, so that a crash at any moment leaves the old
// or the new complete file.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/ini/document.h"

namespace zentrel {

struct IniWriteError {
    std::string path;    // the full path of the file that could not be written
    std::string detail;  // what the system said, for logs
};

enum class IniFileState {
    Read,        // its bytes are in the document
    Missing,     // no file there: a write creates it
    Unreadable,  // something is there but could not be read (permissions, a folder...): never written over
};

// A missing, unreadable or non-regular file reads as an empty document;
// `state`, when given, tells which.
[[nodiscard]] IniDocument loadIniFile(const std::filesystem::path& path, IniFileState* state = nullptr);

// Writes the document's text unless the file already holds exactly it.
// The new text goes to a temporary file ".<name>.XXXXXX" beside the file,
// flushed to disk, then renamed over it; temporary files that interrupted
// saves left there are removed. Where the folder takes no new file but the
// file itself may be written, the file is written in place (see file.cpp).
// A file that exists but cannot be read is never written over. On failure
// the file is left as it was.
[[nodiscard]] std::optional<IniWriteError> saveIniFile(const std::filesystem::path& path, const IniDocument& doc);

// Loads the file, lets `change` edit the document and saves it. A file that
// exists but could not be read is changed as an empty document would be, then
// left as it is and reported as not written.
[[nodiscard]] std::optional<IniWriteError> updateIniFile(const std::filesystem::path& path,
                                                         const std::function<void(IniDocument&)>& change);

}  // namespace zentrel
