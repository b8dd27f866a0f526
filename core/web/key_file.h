#pragma once
// The text format of the desktop's XDG files (desktop entries, mimeapps.list,
// defaults.list, mimeinfo.cache): "[Group]" headers, "Key=Value" lines, "#" comments.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel {

class KeyFile {
public:
    [[nodiscard]] static KeyFile parse(std::string_view text);
    // nullopt when the file does not exist or cannot be read.
    [[nodiscard]] static std::optional<KeyFile> load(const std::filesystem::path& file);

    [[nodiscard]] bool hasGroup(std::string_view group) const;
    // The first group of the file, which a desktop entry must begin with; empty when none.
    [[nodiscard]] const std::string& firstGroup() const;
    // A key's value as written, blanks around the "=" left out; nullopt when the group
    // or the key is missing. Of a key written twice in a group, the first counts.
    [[nodiscard]] std::optional<std::string> value(std::string_view group, std::string_view key) const;

private:
    struct Entry {
        std::string group;
        std::string key;
        std::string value;
    };
    std::vector<std::string> m_groups;
    std::vector<Entry> m_entries;
};

// A string value with its escapes \s \n \t \r \\ turned into the characters they stand for.
[[nodiscard]] std::string unescapeValue(std::string_view raw);

// The items of a list value such as "a.desktop;b.desktop;": split at each ";" that no
// backslash escapes, each item unescaped, empty items dropped.
[[nodiscard]] std::vector<std::string> listItems(std::string_view raw);

}  // namespace zentrel
