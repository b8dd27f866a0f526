#pragma once
// The two registry keys the browser launcher reads, answered by the desktop's own
// choice of browser: ".htm" holds the desktop id of the default application for
// x-scheme-handler/https, or failing one for x-scheme-handler/http, or failing one
// for text/html; "<desktop id>\shell\open\command" that entry's Exec line. Every
// other key, and a key whose answer the desktop does not have, does not exist.

#include <map>
#include <string>

#include "core/web/registry.h"
#include "core/web/xdg_base_dirs.h"

namespace zentrel {

class XdgRegistry final : public Registry {
public:
    explicit XdgRegistry(XdgBaseDirs dirs) : m_dirs(std::move(dirs)) {}

    // Reads the desktop's files afresh on every open.
    RegistryError openKey(RegistryRoot root, std::string_view subKey, RegistryKey& key) override;
    RegistryError queryDefaultValue(RegistryKey key, std::span<char> buffer) override;
    void closeKey(RegistryKey key) override;

    [[nodiscard]] std::size_t openKeyCount() const { return m_open.size(); }

private:
    [[nodiscard]] std::optional<std::string> answer(std::string_view subKey) const;

    XdgBaseDirs m_dirs;
    std::map<RegistryKey, std::string> m_open;  // each open key's default value
    RegistryKey m_lastKey = 0;
};

}  // namespace zentrel
