#pragma once
// The text of an INI file, read as the Windows profile functions read it, and
// changed one line at a time so that every other byte of the file stays as it was.
// The text is parsed once into an index of its sections and keys: a read is a
// lookup, and a batch of writes is one pass over the text.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zentrel {

// How the file's bytes hold its text; a file keeps its encoding when written,
// except as setValues says.
enum class IniEncoding {
    Utf8,          // no byte-order mark, valid UTF-8 (an empty file too)
    Utf8WithMark,  // after a UTF-8 byte-order mark; ill-formed bytes read as U+FFFD
    Windows1252,   // no mark and not UTF-8: a Windows program's ANSI text
    Utf16LE,       // after the mark FF FE
    Utf16BE,       // after the mark FE FF
};

// One key of a batch: names and value in UTF-8.
struct IniAssignment {
    std::string key;
    std::string value;
};

class IniDocument {
public:
    IniDocument();
    explicit IniDocument(std::string bytes);

    // The value of a key, UTF-8, trimmed, one pair of enclosing quotes removed,
    // at most 2047 characters. nullopt when the section or key is missing.
    [[nodiscard]] std::optional<std::string> value(std::string_view section, std::string_view key) const;

    [[nodiscard]] std::string readString(std::string_view section, std::string_view key,
                                         std::string_view fallback) const;
    // Junk, empty text and out-of-range decimals give the fallback.
    [[nodiscard]] int32_t readInteger(std::string_view section, std::string_view key, int32_t fallback) const;
    [[nodiscard]] bool readBool(std::string_view section, std::string_view key, bool fallback) const;

    // Replaces the key's value where it stands (on a line naming the key without
    // "=", when the section has no line with one, the value is filled in there),
    // or adds the key at the end of its section, or the section at the end of the text. False, and nothing
    // changed, when a name or the value could break the line structure or could
    // not be found again by a read (a line break or NUL anywhere, "=" in a key,
    // "]" in a section name, blanks around a name, a key beginning with ";" or
    // "[", an empty key) or is not valid UTF-8.
    [[nodiscard]] bool setValue(std::string_view section, std::string_view key, std::string_view value);
    void setInteger(std::string_view section, std::string_view key, int32_t value);
    void setBool(std::string_view section, std::string_view key, bool value);

    // Sets the keys of one section as setValue would one after the other, with
    // one pass over the text. An assignment that setValue would refuse is
    // skipped, and the result is then false. A file of plain ASCII without a mark
    // that takes text beyond ASCII becomes Windows-1252, as the profile functions
    // write it. A Windows-1252 file that must take a character it has no byte for,
    // or whose bytes would then read as UTF-8, becomes UTF-8 with a byte-order
    // mark, its text otherwise unchanged, so that every value reads back as written.
    [[nodiscard]] bool setValues(std::string_view section, std::span<const IniAssignment> assignments);

    // The file's bytes, in its encoding.
    [[nodiscard]] std::string bytes() const;
    [[nodiscard]] IniEncoding encoding() const { return m_encoding; }

    // Bytes of text parsed since the document was made: the text once when it is
    // made, and once more after each batch of writes that changed it.
    [[nodiscard]] std::size_t parsedBytes() const { return m_parsedBytes; }

    struct Index;  // where the sections and keys lie in the text

private:
    void reindex();
    void becomeUtf8WithMark();

    // 8-bit encodings: the file's bytes. UTF-16: the text as UTF-8 behind a
    // UTF-8 mark, so that one reader serves every encoding.
    std::string m_text;
    IniEncoding m_encoding = IniEncoding::Utf8;
    std::string m_oddByte;  // a UTF-16 file's last byte when their count is odd, kept as it was
    std::shared_ptr<const Index> m_index;  // never null; shared by copies, replaced on change
    std::size_t m_parsedBytes = 0;
};

}  // namespace zentrel
