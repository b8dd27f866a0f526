#include "core/web/OpenWWW.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/web/exec_line.h"

namespace zentrel {

RegistryError ReadRegDefault(Registry& registry, RegistryRoot root, const std::string& subKey, std::string& value) {
    RegistryKey key = 0;
    // The name is used up here, before `value` (maybe the same string) is written.
    if (const RegistryError error = registry.openKey(root, subKey, key); error != kErrorSuccess) return error;
    std::array<char, kRegistryValueBytes> buffer{};
    const RegistryError error = registry.queryDefaultValue(key, buffer);
    if (error == kErrorSuccess) {
        const auto end = std::find(buffer.begin(), buffer.end(), '\0');
        value.assign(buffer.begin(), end);
    }
    registry.closeKey(key);
    return error;
}

std::optional<BrowserLaunchError> OpenInBrowser(Registry& registry, ShellExecute& shell, std::string_view address) {
    std::string text;
    if (ReadRegDefault(registry, RegistryRoot::ClassesRoot, std::string(kHtmlFileType), text) != kErrorSuccess) {
        return std::nullopt;
    }
    text += kOpenCommandKeySuffix;
    if (ReadRegDefault(registry, RegistryRoot::ClassesRoot, text, text) != kErrorSuccess) return std::nullopt;
    // The registered command is a desktop entry's Exec line: its own quoting and field
    // codes say where the address goes, and a line that cannot be run starts nothing.
    const auto command = execArguments(text, address);
    if (!command || shell.open(command->front(), std::span(*command).subspan(1)) < kShellExecuteStarted) {
        return BrowserLaunchError{std::string(kBrowserLaunchFailed)};
    }
    return std::nullopt;
}

}  // namespace zentrel
