#pragma once
// Integers in INI text, read the way the settings files have always been read:
// decimal with an optional sign, or a 32-bit hexadecimal pattern after "$" or "0x".

#include <cstdint>
#include <optional>
#include <string_view>

namespace zentrel {

// nullopt on anything else: empty text, trailing junk, blanks, or a decimal
// value outside the 32-bit range. "$FFFFFFFF" is -1, "-0x10" is -16.
[[nodiscard]] std::optional<int32_t> parseIniInteger(std::string_view text);

}  // namespace zentrel
