#include "core/web/xdg_registry.h"

#include <algorithm>

#include "core/web/OpenWWW.h"
#include "core/web/desktop_entry.h"
#include "core/web/mime_apps.h"

namespace zentrel {

namespace {
// Desktops record the chosen browser as the handler of web addresses; text/html is
// what older set-ups and some desktops set alone.
constexpr std::string_view kBrowserMimeTypes[] = {"x-scheme-handler/https", "x-scheme-handler/http", "text/html"};
constexpr RegistryError kErrorInvalidHandle = 6;
}  // namespace

std::optional<std::string> XdgRegistry::answer(std::string_view subKey) const {
    if (subKey == kHtmlFileType) {
        for (const std::string_view mimeType : kBrowserMimeTypes) {
            if (auto id = defaultApplication(m_dirs, mimeType)) return id;
        }
        return std::nullopt;
    }
    if (subKey.ends_with(kOpenCommandKeySuffix)) {
        return execLineOf(m_dirs, subKey.substr(0, subKey.size() - kOpenCommandKeySuffix.size()));
    }
    return std::nullopt;
}

RegistryError XdgRegistry::openKey(RegistryRoot, std::string_view subKey, RegistryKey& key) {
    std::optional<std::string> value = answer(subKey);
    if (!value) return kErrorFileNotFound;
    key = ++m_lastKey;
    m_open.emplace(key, std::move(*value));
    return kErrorSuccess;
}

RegistryError XdgRegistry::queryDefaultValue(RegistryKey key, std::span<char> buffer) {
    const auto open = m_open.find(key);
    if (open == m_open.end()) return kErrorInvalidHandle;
    const std::string& value = open->second;
    if (value.size() + 1 > buffer.size()) return kErrorMoreData;
    std::copy(value.begin(), value.end(), buffer.begin());
    buffer[value.size()] = '\0';
    return kErrorSuccess;
}

void XdgRegistry::closeKey(RegistryKey key) { m_open.erase(key); }

}  // namespace zentrel
