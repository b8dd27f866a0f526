#pragma once
// Instance numbers: every running ruler holds one, claimed at start from a
// counter file shared by all rulers, and it selects the ruler's settings file.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/ini/file.h"

namespace zentrel {

// The counter file in `folder` (see settingsPlace): the executable's file name
// with its extension replaced by ".ini" (appended when the name has none).
[[nodiscard]] std::filesystem::path counterFilePath(const std::filesystem::path& folder,
                                                    const std::filesystem::path& executable);

// "Ruler<n>.ini" in `folder`.
[[nodiscard]] std::filesystem::path settingsFilePath(const std::filesystem::path& folder, int32_t instance);

struct InstanceClaim {
    int32_t instance = 0;                // the counter plus one
    std::optional<IniWriteError> error;  // the counter could not be raised
};

// Raises the counter by one and takes its new value.
[[nodiscard]] InstanceClaim claimInstance(const std::filesystem::path& counterFile);

// Lowers the counter by one, whatever it holds.
[[nodiscard]] std::optional<IniWriteError> releaseInstance(const std::filesystem::path& counterFile);

}  // namespace zentrel
