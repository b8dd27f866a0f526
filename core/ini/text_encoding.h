#pragma once
// Byte encodings of settings files: UTF-8 inside the program; Windows-1252 for
// files that a Windows program wrote in its ANSI code page; UTF-16 for files
// that a Windows editor saved as "Unicode".

#include <optional>
#include <string>
#include <string_view>

namespace zentrel {

[[nodiscard]] bool isValidUtf8(std::string_view bytes);

// The text with every ill-formed UTF-8 sequence replaced by U+FFFD, one for
// each maximal ill-formed part (as web browsers decode); a lone UTF-16
// surrogate in its three-byte form counts as one part.
[[nodiscard]] std::string replaceInvalidUtf8(std::string_view bytes);

// Every byte has a meaning; the five bytes that Windows-1252 leaves undefined
// map to the C1 control of the same number, as Windows itself does.
[[nodiscard]] std::string cp1252ToUtf8(std::string_view bytes);

// nullopt when a character has no Windows-1252 byte or the text is no UTF-8.
[[nodiscard]] std::optional<std::string> utf8ToCp1252(std::string_view utf8);

// The first maxChars code points of valid UTF-8 text.
[[nodiscard]] std::string_view utf8Prefix(std::string_view utf8, std::size_t maxChars);

// UTF-16 code units (two bytes each; an odd last byte is ignored) as UTF-8,
// where a lone surrogate keeps a three-byte form of its own, so that
// utf16FromText gives back exactly the units it was made from.
[[nodiscard]] std::string utf16ToText(std::string_view units, bool bigEndian);

// The inverse of utf16ToText; a byte that begins no sequence becomes U+FFFD.
[[nodiscard]] std::string utf16FromText(std::string_view text, bool bigEndian);

}  // namespace zentrel
