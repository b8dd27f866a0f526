#pragma once
// A read-only registry of file types: the default (unnamed) value of a key under the
// classes root, reached with the three calls the browser launcher makes: open a key,
// read its default value into a buffer, close it.

#include <cstdint>
#include <span>
#include <string_view>

namespace zentrel {

enum class RegistryRoot { ClassesRoot };

using RegistryError = std::int32_t;
inline constexpr RegistryError kErrorSuccess = 0;
inline constexpr RegistryError kErrorFileNotFound = 2;  // no such key, or no default value
inline constexpr RegistryError kErrorMoreData = 234;    // the value does not fit the buffer

// An open key; valid from a successful openKey to its closeKey.
using RegistryKey = std::uint32_t;

class Registry {
public:
    virtual ~Registry() = default;

    // Opens `subKey` under `root` for reading its values only. On success `key` is an
    // open key that the caller closes; otherwise `key` is untouched and nothing is left open.
    [[nodiscard]] virtual RegistryError openKey(RegistryRoot root, std::string_view subKey, RegistryKey& key) = 0;

    // Copies the key's default value and a terminating NUL byte into `buffer`. A value
    // that does not fit (its bytes plus the NUL more than buffer.size()) gives
    // kErrorMoreData; the buffer's content is then unspecified.
    [[nodiscard]] virtual RegistryError queryDefaultValue(RegistryKey key, std::span<char> buffer) = 0;

    virtual void closeKey(RegistryKey key) = 0;
};

}  // namespace zentrel
