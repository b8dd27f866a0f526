#include "core/ruler/instances.h"

#include <string>

namespace zentrel {
namespace fs = std::filesystem;

namespace {

constexpr const char* kSection = "Instances";
constexpr const char* kKey = "NumInstance";

// A hand-edited counter at the ends of the 32-bit range wraps instead of overflowing.
int32_t addWrapping(int32_t value, int32_t delta) {
    return static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(delta));
}

std::optional<IniWriteError> addToCounter(const fs::path& counterFile, int32_t delta, int32_t* newValue) {
    return updateIniFile(counterFile, [&](IniDocument& doc) {
        const int32_t value = addWrapping(doc.readInteger(kSection, kKey, 0), delta);
        if (newValue) *newValue = value;
        doc.setInteger(kSection, kKey, value);
    });
}

}  // namespace

fs::path counterFilePath(const fs::path& folder, const fs::path& executable) {
    const std::string name = executable.filename().string();
    const std::size_t dot = name.rfind('.');
    return folder / (dot == std::string::npos ? name + ".ini" : name.substr(0, dot) + ".ini");
}

fs::path settingsFilePath(const fs::path& folder, int32_t instance) {
    return folder / ("Ruler" + std::to_string(instance) + ".ini");
}

InstanceClaim claimInstance(const fs::path& counterFile) {
    InstanceClaim claim;
    claim.error = addToCounter(counterFile, +1, &claim.instance);
    return claim;
}

std::optional<IniWriteError> releaseInstance(const fs::path& counterFile) {
    return addToCounter(counterFile, -1, nullptr);
}

}  // namespace zentrel
