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

// The browser was named but could not be started.
struct BrowserLaunchError {
    std::string message;
    bool operator==(const BrowserLaunchError&) const = default;
};

// Opens `address` in the default browser: the registered command line is run as a
// desktop entry's Exec line (execArguments), the address unchanged as one argument.
// nullopt when the browser was started, and also when the registry names none:
// nothing happens then, and nothing is said. A command line that cannot be run, or
// a program that cannot be started, is a BrowserLaunchError.
[[nodiscard]] std::optional<BrowserLaunchError> OpenInBrowser(Registry& registry, ShellExecute& shell,
                                                              std::string_view address);

}  // namespace zentrel
