#pragma once
// The text of an INI file, read as the Windows profile functions read it, and
// changed one line at a time so that every other byte of the file stays as it was.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zentrel {

class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(std::string bytes);

    // The value of a key, UTF-8, trimmed, one pair of enclosing quotes removed,
    // at most 2047 characters. nullopt when the section or key is missing.
    [[nodiscard]] std::optional<std::string> value(std::string_view section, std::string_view key) const;

    [[nodiscard]] std::string readString(std::string_view section, std::string_view key,
                                         std::string_view fallback) const;
    // Junk, empty text and out-of-range decimals give the fallback.
    [[nodiscard]] int32_t readInteger(std::string_view section, std::string_view key, int32_t fallback) const;
    [[nodiscard]] bool readBool(std::string_view section, std::string_view key, bool fallback) const;

    // Replaces the key's value where it stands, or adds the key at the end of
    // its section, or the section at the end of the text. False, and nothing
    // changed, when a name or the value could break the line structure
    // (a line break or NUL anywhere, "=" in a key, "]" in a section name).
    [[nodiscard]] bool setValue(std::string_view section, std::string_view key, std::string_view value);
    void setInteger(std::string_view section, std::string_view key, int32_t value);
    void setBool(std::string_view section, std::string_view key, bool value);

    [[nodiscard]] const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
    bool m_ansi = false;  // no byte-order mark and not UTF-8: read as Windows-1252
};

}  // namespace zentrel
