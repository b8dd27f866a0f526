#pragma once
// Byte encodings of settings files: UTF-8 inside the program, Windows-1252 for
// files that a Windows program wrote in its ANSI code page.

#include <optional>
#include <string>
#include <string_view>

namespace zentrel {

[[nodiscard]] bool isValidUtf8(std::string_view bytes);

// Every byte has a meaning; the five bytes that Windows-1252 leaves undefined
// map to the C1 control of the same number, as Windows itself does.
[[nodiscard]] std::string cp1252ToUtf8(std::string_view bytes);

// nullopt when a character has no Windows-1252 byte or the text is no UTF-8.
[[nodiscard]] std::optional<std::string> utf8ToCp1252(std::string_view utf8);

// The first maxChars code points of valid UTF-8 text.
[[nodiscard]] std::string_view utf8Prefix(std::string_view utf8, std::size_t maxChars);

}  // namespace zentrel
