#include "core/web/key_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace zentrel {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && (isBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace

KeyFile KeyFile::parse(std::string_view text) {
    KeyFile file;
    std::string group;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            group = std::string(line.substr(1, line.size() - 2));
            file.m_groups.push_back(group);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || file.m_groups.empty()) continue;  // not a key, or before any group
        file.m_entries.push_back({group, std::string(trimmed(line.substr(0, equals))),
                                  std::string(trimmed(line.substr(equals + 1)))});
    }
    return file;
}

std::optional<KeyFile> KeyFile::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return parse(text.str());
}

bool KeyFile::hasGroup(std::string_view group) const {
    return std::find(m_groups.begin(), m_groups.end(), group) != m_groups.end();
}

const std::string& KeyFile::firstGroup() const {
    static const std::string kNone;
    return m_groups.empty() ? kNone : m_groups.front();
}

std::optional<std::string> KeyFile::value(std::string_view group, std::string_view key) const {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry& e) { return e.group == group && e.key == key; });
    if (found == m_entries.end()) return std::nullopt;
    return found->value;
}

std::string unescapeValue(std::string_view raw) {
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\' || i + 1 == raw.size()) {
            out += raw[i];
            continue;
        }
        switch (raw[++i]) {
        case 's': out += ' '; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '\\': out += '\\'; break;
        default:  // not an escape of strings: kept as written, for the value's own rules
            out += '\\';
            out += raw[i];
        }
    }
    return out;
}

std::vector<std::string> listItems(std::string_view raw) {
    std::vector<std::string> items;
    std::string current;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size()) {
            // An escaped ";" belongs to the item; other escapes wait for unescapeValue.
            if (raw[i + 1] != ';') current += '\\';
            current += raw[++i];
        } else if (raw[i] == ';') {
            if (!current.empty()) items.push_back(unescapeValue(current));
            current.clear();
        } else {
            current += raw[i];
        }
    }
    if (!current.empty()) items.push_back(unescapeValue(current));
    return items;
}

}  // namespace zentrel
