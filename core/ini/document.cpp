#include "core/ini/document.h"

#include <vector>

#include "core/ini/integer.h"
#include "core/ini/text_encoding.h"

namespace zentrel {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::size_t kMaxValueChars = 2047;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    }
    return true;
}

struct Range {
    std::size_t begin = 0;
    std::size_t end = 0;
};

Range trimmed(std::string_view text, Range r) {
    while (r.begin < r.end && isBlank(text[r.begin])) ++r.begin;
    while (r.end > r.begin && isBlank(text[r.end - 1])) --r.end;
    return r;
}

enum class LineKind { Other, Header, Key };

struct Line {
    Range whole;    // the line with its line end
    Range content;  // without the line end
    LineKind kind = LineKind::Other;
    Range name;     // section or key name, trimmed
    Range value;    // key value, trimmed, line bytes up to a NUL not counted
    Range rawValue; // key value, trimmed, NUL bytes included: what a write replaces
};

Line scanLine(std::string_view text, Range whole, Range content) {
    Line line{whole, content, LineKind::Other, {}, {}, {}};
    const Range body = trimmed(text, content);
    if (body.begin == body.end || text[body.begin] == ';') return line;

    if (text[body.begin] == '[') {
        const std::size_t close = text.substr(0, content.end).rfind(']');
        if (close != std::string_view::npos && close > body.begin) {
            line.kind = LineKind::Header;
            line.name = trimmed(text, {body.begin + 1, close});
            return line;
        }
    }

    const std::size_t eq = text.substr(0, content.end).find('=', body.begin);
    if (eq == std::string_view::npos) return line;
    line.kind = LineKind::Key;
    line.name = trimmed(text, {body.begin, eq});
    line.rawValue = trimmed(text, {eq + 1, content.end});
    std::size_t valueEnd = line.rawValue.end;
    const std::size_t nul = text.substr(0, valueEnd).find('\0', line.rawValue.begin);
    if (nul != std::string_view::npos) valueEnd = nul;
    line.value = trimmed(text, {line.rawValue.begin, valueEnd});
    return line;
}

std::vector<Line> scanLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t pos = text.substr(0, kUtf8Bom.size()) == kUtf8Bom ? kUtf8Bom.size() : 0;
    while (pos < text.size()) {
        std::size_t stop = text.find_first_of("\r\n", pos);
        std::size_t next = stop;
        if (stop == std::string_view::npos) {
            stop = next = text.size();
        } else if (text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n') {
            next = stop + 2;
        } else {
            next = stop + 1;
        }
        lines.push_back(scanLine(text, {pos, next}, {pos, stop}));
        pos = next;
    }
    return lines;
}

std::string_view lineEndOf(std::string_view text) {
    const std::size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos) return "\n";
    if (text[at] == '\r') return at + 1 < text.size() && text[at + 1] == '\n' ? "\r\n" : "\r";
    return "\n";
}

bool hasLineBreakOrNul(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != s.npos; }

// Where a section's lines lie: its header, and its key lines in order.
struct SectionLines {
    std::size_t header = 0;
    std::vector<std::size_t> keys;
};

}  // namespace

IniDocument::IniDocument(std::string bytes) : m_bytes(std::move(bytes)) {
    const std::string_view text = m_bytes;
    m_ansi = text.substr(0, kUtf8Bom.size()) != kUtf8Bom && !isValidUtf8(text);
}

namespace {

std::string decodeRange(std::string_view text, Range r, bool ansi) {
    const std::string_view raw = text.substr(r.begin, r.end - r.begin);
    return ansi ? cp1252ToUtf8(raw) : std::string(raw);
}

bool nameMatches(std::string_view text, Range r, std::string_view wanted, bool ansi) {
    return equalNoCase(decodeRange(text, r, ansi), wanted);
}

std::optional<SectionLines> findSection(const std::vector<Line>& lines, std::string_view text,
                                        std::string_view section, bool ansi) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != LineKind::Header || !nameMatches(text, lines[i].name, section, ansi)) continue;
        SectionLines found{i, {}};
        for (std::size_t k = i + 1; k < lines.size() && lines[k].kind != LineKind::Header; ++k) {
            if (lines[k].kind == LineKind::Key) found.keys.push_back(k);
        }
        return found;
    }
    return std::nullopt;
}

std::optional<std::size_t> findKey(const std::vector<Line>& lines, const SectionLines& section,
                                   std::string_view text, std::string_view key, bool ansi) {
    for (const std::size_t k : section.keys) {
        if (nameMatches(text, lines[k].name, key, ansi)) return k;
    }
    return std::nullopt;
}

std::string unquoted(std::string value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

}  // namespace

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const {
    const std::string_view text = m_bytes;
    const std::vector<Line> lines = scanLines(text);
    const auto found = findSection(lines, text, section, m_ansi);
    if (!found) return std::nullopt;
    const auto k = findKey(lines, *found, text, key, m_ansi);
    if (!k) return std::nullopt;
    const std::string full = unquoted(decodeRange(text, lines[*k].value, m_ansi));
    return std::string(utf8Prefix(full, kMaxValueChars));
}

std::string IniDocument::readString(std::string_view section, std::string_view key,
                                    std::string_view fallback) const {
    auto v = value(section, key);
    return v ? std::move(*v) : std::string(fallback);
}

int32_t IniDocument::readInteger(std::string_view section, std::string_view key, int32_t fallback) const {
    const auto v = value(section, key);
    if (!v) return fallback;
    return parseIniInteger(*v).value_or(fallback);
}

bool IniDocument::readBool(std::string_view section, std::string_view key, bool fallback) const {
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

bool IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
    if (hasLineBreakOrNul(section) || hasLineBreakOrNul(key) || hasLineBreakOrNul(value)) return false;
    if (section.find(']') != section.npos || key.find('=') != key.npos) return false;
    if (key.empty() || isBlank(key.front()) || isBlank(key.back()) || key.front() == ';' || key.front() == '[') {
        return false;
    }

    // An ANSI file stays ANSI where the value allows it.
    std::string stored(value);
    if (m_ansi) {
        if (auto ansi = utf8ToCp1252(value)) stored = std::move(*ansi);
    }

    const std::string_view text = m_bytes;
    const std::string eol(lineEndOf(text));
    const std::vector<Line> lines = scanLines(text);
    const auto found = findSection(lines, text, section, m_ansi);

    if (!found) {
        std::string tail;
        if (!m_bytes.empty() && m_bytes.back() != '\n' && m_bytes.back() != '\r') tail += eol;
        tail += "[" + std::string(section) + "]" + eol + std::string(key) + "=" + stored + eol;
        m_bytes += tail;
        return true;
    }

    if (const auto k = findKey(lines, *found, text, key, m_ansi)) {
        const Line& line = lines[*k];
        const std::string current = unquoted(decodeRange(text, line.value, m_ansi));
        const bool sameValue = current == value && line.value.end == line.rawValue.end;
        if (sameValue) return true;
        m_bytes.replace(line.rawValue.begin, line.rawValue.end - line.rawValue.begin, stored);
        return true;
    }

    // After the section's last key, or right after its header.
    const Line& after = lines[found->keys.empty() ? found->header : found->keys.back()];
    std::string insert = std::string(key) + "=" + stored + eol;
    if (after.content.end == after.whole.end) insert = eol + insert;  // the file's last line had no line end
    m_bytes.insert(after.whole.end, insert);
    return true;
}

void IniDocument::setInteger(std::string_view section, std::string_view key, int32_t value) {
    (void)setValue(section, key, std::to_string(value));
}

void IniDocument::setBool(std::string_view section, std::string_view key, bool value) {
    (void)setValue(section, key, value ? "1" : "0");
}

}  // namespace zentrel
