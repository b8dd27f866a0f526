#pragma once
// The browser launcher: finds the default web browser through the open command
// registered for the ".htm" file type and starts it with an address.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/web/registry.h"
#include "core/web/shell_execute.h"

namespace zentrel {

inline constexpr std::size_t kRegistryValueBytes = 260;  // values of up to 259 bytes fit, with their NUL
inline constexpr std::string_view kHtmlFileType = ".htm";
inline constexpr std::string_view kOpenCommandKeySuffix = "\\shell\\open\\command";
inline constexpr std::string_view kBrowserLaunchFailed = "Couldn't launch default browser";

// Reads the default value of `subKey` under `root` into `value`, up to its first NUL.
// Returns kErrorSuccess, or the error of the open or of the read, `value` then
// untouched. `subKey` and `value` may be one and the same string.
[[nodiscard]] RegistryError ReadRegDefault(Registry& registry, RegistryRoot root, const std::string& subKey,
                                           std::string& value);

// The browser's program from its registered command line: the line cut before its
// first blank, then every double quote dropped. The cut comes first, so quotes
// never protect a blank; everything after it (the command's own arguments) is gone.
[[nodiscard]] std::string browserPathOf(std::string_view commandLine);

// The browser was named but could not be started.
struct BrowserLaunchError {
    std::string message;
    bool operator==(const BrowserLaunchError&) const = default;
};

// Opens `address` in the default browser, handing it over unchanged as the
// browser's only argument. nullopt when the browser was started, and also when the
// registry names none: nothing happens then, and nothing is said.
[[nodiscard]] std::optional<BrowserLaunchError> OpenInBrowser(Registry& registry, ShellExecute& shell,
                                                              std::string_view address);

}  // namespace zentrel
