#include "core/ini/document.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/ini/integer.h"
#include "core/ini/text_encoding.h"

namespace zentrel {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::size_t kMaxValueChars = 2047;

// 0x1A is the old end-of-file mark, which the profile functions also skip.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A'; }

bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

struct Range {
    std::size_t begin = 0;
    std::size_t end = 0;
};

Range trimmed(std::string_view text, Range r) {
    while (r.begin < r.end && isBlank(text[r.begin])) ++r.begin;
    while (r.end > r.begin && isBlank(text[r.end - 1])) --r.end;
    return r;
}

// A NUL ends a name or a value where it stands; what was trimmed before stays trimmed,
// and nothing is trimmed again.
Range cutAtNul(std::string_view text, Range r) {
    const std::size_t nul = text.substr(0, r.end).find('\0', r.begin);
    if (nul != std::string_view::npos) r.end = nul;
    return r;
}

enum class LineKind { Other, Header, Key };

// One line's parts, as offsets into the text.
struct Line {
    LineKind kind = LineKind::Other;
    Range name;         // section or key name, trimmed, cut at a NUL
    Range value;        // what a read returns before quotes are removed: trimmed, cut at a NUL
    std::size_t rawEnd = 0;  // the trimmed end of the value, NUL and what follows it included
};

// `content` is the line without its line end.
Line scanLine(std::string_view text, Range content) {
    Line line;
    const Range body = trimmed(text, content);
    if (body.begin == body.end || text[body.begin] == ';') return line;
    const std::string_view bodyText = text.substr(body.begin, body.end - body.begin);

    if (bodyText.front() == '[') {
        const std::size_t close = bodyText.rfind(']');
        if (close != std::string_view::npos && close > 0) {
            line.kind = LineKind::Header;
            line.name = cutAtNul(text, trimmed(text, {body.begin + 1, body.begin + close}));
            return line;
        }
    }

    const std::size_t eq = bodyText.find('=');
    if (eq == std::string_view::npos) return line;
    line.kind = LineKind::Key;
    line.name = cutAtNul(text, trimmed(text, {body.begin, body.begin + eq}));
    const Range raw = trimmed(text, {body.begin + eq + 1, body.end});
    line.value = cutAtNul(text, raw);
    line.rawEnd = raw.end;
    return line;
}

// Text read from the file, as UTF-8 for the program.
std::string decode(std::string_view raw, IniEncoding encoding) {
    switch (encoding) {
    case IniEncoding::Utf8:
        return std::string(raw);  // the whole file is valid UTF-8
    case IniEncoding::Windows1252:
        return cp1252ToUtf8(raw);
    default:
        return replaceInvalidUtf8(raw);
    }
}

// The form in which names are compared: UTF-8, ASCII letters in lower case.
std::string foldCase(std::string text) {
    for (char& c : text) c = lowerAscii(c);
    return text;
}

std::string fileName(std::string_view raw, IniEncoding encoding) { return foldCase(decode(raw, encoding)); }

// A name asked for by the program ends at a NUL, as a C string does.
std::string wantedName(std::string_view name) {
    return foldCase(replaceInvalidUtf8(name.substr(0, name.find('\0'))));
}

std::string unquoted(std::string value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

bool hasLineBreakOrNul(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != s.npos; }

bool hasOuterBlank(std::string_view s) { return !s.empty() && (isBlank(s.front()) || isBlank(s.back())); }

bool sectionWritable(std::string_view section) {
    return !hasLineBreakOrNul(section) && section.find(']') == section.npos && !hasOuterBlank(section) &&
           isValidUtf8(section);
}

bool keyWritable(std::string_view key) {
    return !key.empty() && !hasLineBreakOrNul(key) && key.find('=') == key.npos && !hasOuterBlank(key) &&
           key.front() != ';' && key.front() != '[' && isValidUtf8(key);
}

bool valueWritable(std::string_view value) { return !hasLineBreakOrNul(value) && isValidUtf8(value); }

}  // namespace

struct IniDocument::Index {
    struct Key {
        Range value;
        std::size_t rawEnd = 0;
    };
    struct Section {
        std::size_t insertAt = 0;     // the end of its last key line, or of its header: where a new key goes
        bool insertAfterOpenLine = false;  // that line is the file's last and has no line end
        std::unordered_map<std::string, Key> keys;  // by folded name; the first of duplicates
    };
    std::unordered_map<std::string, Section> sections;  // by folded name; the first of duplicates
    std::string lineEnd = "\n";  // the file's first line end, used for new lines
    bool endsOpen = false;       // the text's last line has no line end
};

namespace {

std::shared_ptr<const IniDocument::Index> parse(std::string_view text, IniEncoding encoding) {
    auto index = std::make_shared<IniDocument::Index>();
    IniDocument::Index::Section* current = nullptr;  // null before any header and in a repeated section
    std::size_t pos = text.substr(0, kUtf8Bom.size()) == kUtf8Bom ? kUtf8Bom.size() : 0;
    bool lineEndSeen = false;
    while (pos < text.size()) {
        std::size_t stop = text.find_first_of("\r\n", pos);
        std::size_t next = stop;
        if (stop == std::string_view::npos) {
            stop = next = text.size();
        } else {
            next = text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n' ? stop + 2 : stop + 1;
            if (!lineEndSeen) index->lineEnd = std::string(text.substr(stop, next - stop));
            lineEndSeen = true;
        }
        const Line line = scanLine(text, {pos, stop});
        const bool open = next == stop;
        if (line.kind == LineKind::Header) {
            const auto [it, first] = index->sections.try_emplace(
                fileName(text.substr(line.name.begin, line.name.end - line.name.begin), encoding));
            current = first ? &it->second : nullptr;
            if (current) {
                current->insertAt = next;
                current->insertAfterOpenLine = open;
            }
        } else if (line.kind == LineKind::Key && current) {
            current->insertAt = next;
            current->insertAfterOpenLine = open;
            current->keys.try_emplace(fileName(text.substr(line.name.begin, line.name.end - line.name.begin), encoding),
                                      IniDocument::Index::Key{line.value, line.rawEnd});
        }
        pos = next;
    }
    index->endsOpen = !text.empty() && !isLineBreak(text.back()) && text != kUtf8Bom;
    return index;
}

const IniDocument::Index::Key* findKey(const IniDocument::Index& index, std::string_view section,
                                       std::string_view key) {
    const auto s = index.sections.find(wantedName(section));
    if (s == index.sections.end()) return nullptr;
    const auto k = s->second.keys.find(wantedName(key));
    return k == s->second.keys.end() ? nullptr : &k->second;
}

std::string readValue(std::string_view text, const IniDocument::Index::Key& key, IniEncoding encoding) {
    const std::string full = unquoted(decode(text.substr(key.value.begin, key.value.end - key.value.begin), encoding));
    return std::string(utf8Prefix(full, kMaxValueChars));
}

}  // namespace

IniDocument::IniDocument() : m_index(parse({}, m_encoding)) {}

IniDocument::IniDocument(std::string bytes) {
    const std::string_view view = bytes;
    const bool le = view.starts_with("\xFF\xFE");
    if (le || view.starts_with("\xFE\xFF")) {
        m_encoding = le ? IniEncoding::Utf16LE : IniEncoding::Utf16BE;
        const std::string_view units = view.substr(2);
        if (units.size() % 2 != 0) m_oddByte = std::string(units.substr(units.size() - 1));
        m_text = std::string(kUtf8Bom) + utf16ToText(units, !le);
    } else {
        if (view.starts_with(kUtf8Bom)) m_encoding = IniEncoding::Utf8WithMark;
        else m_encoding = isValidUtf8(view) ? IniEncoding::Utf8 : IniEncoding::Windows1252;
        m_text = std::move(bytes);
    }
    reindex();
}

void IniDocument::reindex() {
    m_index = parse(m_text, m_encoding);
    m_parsedBytes += m_text.size();
}

std::string IniDocument::bytes() const {
    if (m_encoding != IniEncoding::Utf16LE && m_encoding != IniEncoding::Utf16BE) return m_text;
    const bool be = m_encoding == IniEncoding::Utf16BE;
    return (be ? "\xFE\xFF" : "\xFF\xFE") + utf16FromText(std::string_view(m_text).substr(kUtf8Bom.size()), be) +
           m_oddByte;
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const {
    const Index::Key* found = findKey(*m_index, section, key);
    if (!found) return std::nullopt;
    return readValue(m_text, *found, m_encoding);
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

void IniDocument::becomeUtf8WithMark() {
    m_text = std::string(kUtf8Bom) + cp1252ToUtf8(m_text);
    m_encoding = IniEncoding::Utf8WithMark;
    reindex();
}

bool IniDocument::setValues(std::string_view section, std::span<const IniAssignment> assignments) {
    if (!sectionWritable(section)) return false;

    // Each key once, at its first place in the batch, with its last value.
    struct Pending {
        std::string_view key;
        std::string_view value;
    };
    std::vector<Pending> pending;
    std::unordered_map<std::string, std::size_t> seen;
    bool allTaken = true;
    bool fitsAnsi = static_cast<bool>(utf8ToCp1252(section));
    for (const IniAssignment& a : assignments) {
        if (!keyWritable(a.key) || !valueWritable(a.value)) {
            allTaken = false;
            continue;
        }
        const auto [it, first] = seen.try_emplace(wantedName(a.key), pending.size());
        if (first) pending.push_back({a.key, a.value});
        else pending[it->second].value = a.value;
        fitsAnsi = fitsAnsi && utf8ToCp1252(a.key) && utf8ToCp1252(a.value);
    }
    if (pending.empty()) return allTaken;
    if (m_encoding == IniEncoding::Windows1252 && !fitsAnsi) becomeUtf8WithMark();

    const auto stored = [&](std::string_view text) {
        return m_encoding == IniEncoding::Windows1252 ? *utf8ToCp1252(text) : std::string(text);
    };
    const Index& index = *m_index;
    const std::string_view text = m_text;
    const auto sectionIt = index.sections.find(wantedName(section));
    const Index::Section* found = sectionIt == index.sections.end() ? nullptr : &sectionIt->second;

    struct Edit {
        std::size_t at;
        std::size_t length;  // bytes replaced
        std::string text;
    };
    std::vector<Edit> edits;
    std::string added;  // new key lines
    for (const Pending& p : pending) {
        const Index::Key* key = nullptr;
        if (found) {
            const auto k = found->keys.find(wantedName(p.key));
            if (k != found->keys.end()) key = &k->second;
        }
        const std::string value = stored(p.value);
        if (!key) {
            added += stored(p.key) + "=" + value + index.lineEnd;
            continue;
        }
        const std::size_t length = key->rawEnd - key->value.begin;
        const bool sameText = text.substr(key->value.begin, length) == value;
        const bool readsSame = key->value.end == key->rawEnd && readValue(text, *key, m_encoding) == p.value;
        if (!sameText && !readsSame) edits.push_back({key->value.begin, length, value});
    }
    if (!added.empty()) {
        if (found) {
            if (found->insertAfterOpenLine) added.insert(0, index.lineEnd);
            edits.push_back({found->insertAt, 0, std::move(added)});
        } else {
            const std::string header = (index.endsOpen ? index.lineEnd : "") + "[" + stored(section) + "]" + index.lineEnd;
            edits.push_back({text.size(), 0, header + added});
        }
    }
    if (edits.empty()) return allTaken;

    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at < b.at; });
    std::size_t grown = 0;
    for (const Edit& e : edits) grown += e.text.size();
    std::string result;
    result.reserve(text.size() + grown);
    std::size_t copied = 0;
    for (const Edit& e : edits) {
        result.append(text.substr(copied, e.at - copied));
        result.append(e.text);
        copied = e.at + e.length;
    }
    result.append(text.substr(copied));
    m_text = std::move(result);
    reindex();
    return allTaken;
}

bool IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
    if (!keyWritable(key) || !valueWritable(value)) return false;
    const IniAssignment one{std::string(key), std::string(value)};
    return setValues(section, std::span(&one, 1));
}

void IniDocument::setInteger(std::string_view section, std::string_view key, int32_t value) {
    (void)setValue(section, key, std::to_string(value));
}

void IniDocument::setBool(std::string_view section, std::string_view key, bool value) {
    (void)setValue(section, key, value ? "1" : "0");
}

}  // namespace zentrel
