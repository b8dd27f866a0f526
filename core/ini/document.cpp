#include "core/ini/document.h"

#include <algorithm>
#include <cstdint>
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

// A bare line holds a name and no "=": no key for a read, but the line a write of
// that key fills in when the section has no key line of that name.
enum class LineKind { Other, Header, Key, Bare };

// One line's parts, as offsets into the text.
struct Line {
    LineKind kind = LineKind::Other;
    Range name;         // section or key name, trimmed, cut at a NUL
    Range value;        // what a read returns before quotes are removed: trimmed, cut at a NUL
    std::size_t rawEnd = 0;  // the trimmed end of the value (of a bare line: of the line), NUL and what follows included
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
    if (eq == std::string_view::npos) {
        line.kind = LineKind::Bare;
        line.name = cutAtNul(text, body);
        line.rawEnd = body.end;
        return line;
    }
    line.kind = LineKind::Key;
    line.name = cutAtNul(text, trimmed(text, {body.begin, body.begin + eq}));
    const Range raw = trimmed(text, {body.begin + eq + 1, body.end});
    line.value = cutAtNul(text, raw);
    line.rawEnd = raw.end;
    return line;
}

bool isAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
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

// Names are compared in a folded form: UTF-8, ASCII letters in lower case.
// Folded into a buffer that the caller reuses, so that parsing allocates
// nothing per line.
void fold(std::string& out, std::string_view raw, IniEncoding encoding) {
    out.clear();
    if (isAscii(raw)) out.append(raw);
    else out = decode(raw, encoding);
    for (char& c : out) c = lowerAscii(c);
}

// A name asked for by the program ends at a NUL, as a C string does.
std::string wantedName(std::string_view name) {
    std::string out;
    fold(out, name.substr(0, name.find('\0')), IniEncoding::Utf8WithMark);
    return out;
}

uint32_t hashOf(std::string_view folded, uint64_t seed) {
    uint64_t h = 0xcbf29ce484222325ull ^ seed;  // FNV-1a, then mixed so that every bit counts
    for (const char c : folded) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return static_cast<uint32_t>(h);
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

// The line that begins at `begin`, scanned again.
Line lineAt(std::string_view text, std::size_t begin) {
    const std::size_t stop = std::min(text.find_first_of("\r\n", begin), text.size());
    return scanLine(text, {begin, stop});
}

std::string_view nameOf(std::string_view text, const Line& line) {
    return text.substr(line.name.begin, line.name.end - line.name.begin);
}

// Indices into a table of entries by a hash of their names: open addressing,
// at most half full. An entry is looked up by its hash, then by its name.
class HashSlots {
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    // The first entry i of the hash for which same(i) holds, or kNone.
    template <class HashAt, class Same>
    [[nodiscard]] uint32_t find(uint32_t hash, const HashAt& hashAt, const Same& same) const {
        if (m_slots.empty()) return kNone;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const uint32_t entry = m_slots[at];
            if (entry == kNone) return kNone;
            if (hashAt(entry) == hash && same(entry)) return entry;
        }
    }

    // Entry `entry`, the last of `count` entries, takes a slot.
    template <class HashAt>
    void add(uint32_t entry, std::size_t count, const HashAt& hashAt) {
        if (count * 2 > m_slots.size()) {
            m_slots.assign(std::max<std::size_t>(16, m_slots.size() * 2), kNone);
            for (uint32_t i = 0; i < entry; ++i) place(hashAt(i), i);
        }
        place(hashAt(entry), entry);
    }

private:
    void place(uint32_t hash, uint32_t entry) {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t at = hash & mask;
        while (m_slots[at] != kNone) at = (at + 1) & mask;
        m_slots[at] = entry;
    }

    std::vector<uint32_t> m_slots;
};

}  // namespace

// The first section of each name and the first key of each name in it, by the
// offset of their line: a lookup scans that one line again. Some 30 bytes per
// distinct name, whatever the names' length.
struct IniDocument::Index {
    struct Section {
        std::size_t line = 0;
        std::size_t insertAt = 0;          // the end of its last key or bare line, or of its header: where a new key goes
        uint32_t hash = 0;
        bool insertAfterOpenLine = false;  // that line is the file's last and has no line end
    };
    struct Key {
        std::size_t line = 0;  // its first key line; failing one, its first bare line
        uint32_t hash = 0;     // of the name and the section
        uint32_t section = 0;
        bool bare = false;     // `line` is a bare line: a read finds no key
    };
    std::vector<Section> sections;
    std::vector<Key> keys;
    HashSlots sectionSlots;
    HashSlots keySlots;
    std::string lineEnd = "\n";  // the file's first line end, used for new lines
    bool endsOpen = false;       // the text's last line has no line end

    [[nodiscard]] static uint32_t keyHash(std::string_view folded, uint32_t section) { return hashOf(folded, section + 1ull); }

    [[nodiscard]] uint32_t findSection(std::string_view text, IniEncoding encoding, std::string_view folded,
                                       std::string& scratch) const {
        return sectionSlots.find(
            hashOf(folded, 0), [&](uint32_t i) { return sections[i].hash; },
            [&](uint32_t i) {
                fold(scratch, nameOf(text, lineAt(text, sections[i].line)), encoding);
                return scratch == folded;
            });
    }

    [[nodiscard]] uint32_t findKey(std::string_view text, IniEncoding encoding, uint32_t section,
                                   std::string_view folded, std::string& scratch) const {
        return keySlots.find(
            keyHash(folded, section), [&](uint32_t i) { return keys[i].hash; },
            [&](uint32_t i) {
                if (keys[i].section != section) return false;
                fold(scratch, nameOf(text, lineAt(text, keys[i].line)), encoding);
                return scratch == folded;
            });
    }
};

namespace {

std::shared_ptr<const IniDocument::Index> parse(std::string_view text, IniEncoding encoding) {
    using Index = IniDocument::Index;
    auto index = std::make_shared<Index>();
    // Past this many names the rest are not indexed (and read as missing): a file
    // of billions of lines.
    constexpr std::size_t kMaxEntries = HashSlots::kNone - 1;
    uint32_t current = HashSlots::kNone;  // none before any header and in a repeated section
    std::string name;
    std::string scratch;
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
            fold(name, nameOf(text, line), encoding);
            current = index->findSection(text, encoding, name, scratch) == HashSlots::kNone &&
                              index->sections.size() < kMaxEntries
                          ? static_cast<uint32_t>(index->sections.size())
                          : HashSlots::kNone;
            if (current != HashSlots::kNone) {
                index->sections.push_back({pos, next, hashOf(name, 0), open});
                index->sectionSlots.add(current, index->sections.size(),
                                        [&](uint32_t i) { return index->sections[i].hash; });
            }
        } else if ((line.kind == LineKind::Key || line.kind == LineKind::Bare) && current != HashSlots::kNone) {
            // A bare line counts as a key line here too: once a write fills it in it is one,
            // and keys added after it then go after it in a batch as in turn.
            const bool bare = line.kind == LineKind::Bare;
            index->sections[current].insertAt = next;
            index->sections[current].insertAfterOpenLine = open;
            fold(name, nameOf(text, line), encoding);
            const uint32_t found = index->findKey(text, encoding, current, name, scratch);
            if (found == HashSlots::kNone && index->keys.size() < kMaxEntries) {
                index->keys.push_back({pos, Index::keyHash(name, current), current, bare});
                index->keySlots.add(static_cast<uint32_t>(index->keys.size() - 1), index->keys.size(),
                                    [&](uint32_t i) { return index->keys[i].hash; });
            } else if (found != HashSlots::kNone && !bare && index->keys[found].bare) {
                index->keys[found].line = pos;  // a key line after a bare one: the line a read finds
                index->keys[found].bare = false;
            }
        }
        pos = next;
    }
    index->endsOpen = !text.empty() && !isLineBreak(text.back()) && text != kUtf8Bom;
    return index;
}

// The line of a key, when the section and the key are there.
std::optional<Line> findKeyLine(const IniDocument::Index& index, std::string_view text, IniEncoding encoding,
                                std::string_view section, std::string_view key) {
    std::string scratch;
    const uint32_t s = index.findSection(text, encoding, wantedName(section), scratch);
    if (s == HashSlots::kNone) return std::nullopt;
    const uint32_t k = index.findKey(text, encoding, s, wantedName(key), scratch);
    if (k == HashSlots::kNone || index.keys[k].bare) return std::nullopt;
    return lineAt(text, index.keys[k].line);
}

std::string readValue(std::string_view text, const Line& line, IniEncoding encoding) {
    const std::string full = unquoted(decode(text.substr(line.value.begin, line.value.end - line.value.begin), encoding));
    return std::string(utf8Prefix(full, kMaxValueChars));
}

// A value as a read finds it again once written: without the blanks around it
// and a pair of quotes. Its blanks at the ends join the line's own spacing.
std::string readBack(std::string_view value) {
    const Range r = trimmed(value, {0, value.size()});
    return unquoted(std::string(value.substr(r.begin, r.end - r.begin)));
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
    const auto line = findKeyLine(*m_index, m_text, m_encoding, section, key);
    if (!line) return std::nullopt;
    return readValue(m_text, *line, m_encoding);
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
    bool asciiBatch = isAscii(section);
    for (const IniAssignment& a : assignments) {
        if (!keyWritable(a.key) || !valueWritable(a.value)) {
            allTaken = false;
            continue;
        }
        const auto [it, first] = seen.try_emplace(wantedName(a.key), pending.size());
        if (first) pending.push_back({a.key, a.value});
        else pending[it->second].value = a.value;
        fitsAnsi = fitsAnsi && utf8ToCp1252(a.key) && utf8ToCp1252(a.value);
        asciiBatch = asciiBatch && isAscii(a.key) && isAscii(a.value);
    }
    if (pending.empty()) return allTaken;
    // A file of plain ASCII is as much Windows-1252 as UTF-8: it takes its first
    // accented text as the profile functions write it, in the ANSI code page.
    if (m_encoding == IniEncoding::Utf8 && !asciiBatch && isAscii(m_text)) m_encoding = IniEncoding::Windows1252;
    if (m_encoding == IniEncoding::Windows1252 && !fitsAnsi) becomeUtf8WithMark();

    const auto stored = [&](std::string_view text) {
        return m_encoding == IniEncoding::Windows1252 ? *utf8ToCp1252(text) : std::string(text);
    };
    const Index& index = *m_index;
    const std::string_view text = m_text;
    std::string scratch;
    const uint32_t sectionAt = index.findSection(text, m_encoding, wantedName(section), scratch);
    const Index::Section* found = sectionAt == HashSlots::kNone ? nullptr : &index.sections[sectionAt];

    struct Edit {
        std::size_t at;
        std::size_t length;  // bytes replaced
        std::string text;
    };
    std::vector<Edit> edits;
    std::string added;  // new key lines
    for (const Pending& p : pending) {
        const uint32_t k =
            found ? index.findKey(text, m_encoding, sectionAt, wantedName(p.key), scratch) : HashSlots::kNone;
        const std::string value = stored(p.value);
        if (k == HashSlots::kNone) {
            added += stored(p.key) + "=" + value + index.lineEnd;
            continue;
        }
        const Line key = lineAt(text, index.keys[k].line);
        if (key.kind == LineKind::Bare) {
            // The profile functions fill the value in on the line that names the key.
            edits.push_back({key.rawEnd, 0, "=" + value});
            continue;
        }
        const std::size_t length = key.rawEnd - key.value.begin;
        const bool sameText = text.substr(key.value.begin, length) == value;
        // What would read the same once written is not written again: a value
        // with blanks at its ends would otherwise add them at every save.
        const bool readsSame = key.value.end == key.rawEnd && readValue(text, key, m_encoding) == readBack(p.value);
        if (!sameText && !readsSame) edits.push_back({key.value.begin, length, value});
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
    // Taking out the last bytes that were not UTF-8 would make every other accented
    // byte read differently: such a file keeps its text as UTF-8 with a mark.
    const bool accented = std::any_of(m_text.begin(), m_text.end(), [](char c) { return (c & 0x80) != 0; });
    if (m_encoding == IniEncoding::Windows1252 && accented && isValidUtf8(m_text)) {
        becomeUtf8WithMark();
        return allTaken;
    }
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
