#include "core/ruler/settings.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zentrel {
namespace {
constexpr const char* kSection = "Settings";
}

RulerSettings readSettings(const IniDocument& doc, const Rect& current) {
    const RulerSettings d;  // every key's default, written once
    const auto integer = [&](const char* key, int32_t fallback) { return doc.readInteger(kSection, key, fallback); };
    const auto colour = [&](const char* key, Color fallback) {
        return static_cast<Color>(integer(key, static_cast<int32_t>(fallback)));
    };
    const auto boolean = [&](const char* key, bool fallback) { return doc.readBool(kSection, key, fallback); };
    RulerSettings s;
    s.bounds.width = integer("Width", current.width);
    s.bounds.height = integer("Height", d.bounds.height);
    s.bounds.left = integer("Left", current.left);
    s.bounds.top = integer("Top", current.top);
    s.unitPixels = integer("PPI", d.unitPixels);
    s.divisions = integer("Division", d.divisions);
    s.labelStep = integer("Tick", d.labelStep);
    s.markColor = colour("MarkColor", d.markColor);
    s.horzVert = integer("HorzVert", d.horzVert);
    s.fontName = doc.readString(kSection, "FontName", d.fontName);
    s.fontSize = integer("FontSize", d.fontSize);
    s.fontColor = colour("FontColor", d.fontColor);
    s.inch = boolean("Inch", d.inch);
    s.cm = boolean("CM", d.cm);
    s.pixels = boolean("Pixels", d.pixels);
    s.custom = boolean("Custom", d.custom);
    s.scale100 = boolean("Scale100", d.scale100);
    s.scale75 = boolean("Scale75", d.scale75);
    s.scale50 = boolean("Scale50", d.scale50);
    s.scale25 = boolean("Scale25", d.scale25);
    s.scaleCustom = boolean("ScaleCustom", d.scaleCustom);
    s.scale = integer("Scale", d.scale);
    return s;
}

Rect showableBounds(const Rect& read, const Rect& current) {
    const RulerSettings d;
    const auto size = [](int32_t value, int32_t fallback) {
        return value >= 1 && value <= kMaxWindowCoord ? value : fallback;
    };
    return Rect{std::clamp(read.left, kMinWindowCoord, kMaxWindowCoord),
                std::clamp(read.top, kMinWindowCoord, kMaxWindowCoord),
                size(read.width, size(current.width, d.bounds.width)), size(read.height, d.bounds.height)};
}

void writeSettings(IniDocument& doc, const RulerSettings& s) {
    std::vector<IniAssignment> keys;
    const auto integer = [&](const char* key, int32_t value) { keys.push_back({key, std::to_string(value)}); };
    const auto colour = [&](const char* key, Color value) { integer(key, static_cast<int32_t>(value)); };
    const auto boolean = [&](const char* key, bool value) { keys.push_back({key, value ? "1" : "0"}); };
    colour("MarkColor", s.markColor);
    integer("Left", s.bounds.left);
    integer("Top", s.bounds.top);
    integer("Width", s.bounds.width);
    integer("Height", s.bounds.height);
    integer("PPI", s.unitPixels);
    integer("Division", s.divisions);
    integer("Tick", s.labelStep);
    integer("HorzVert", s.horzVert);
    keys.push_back({"FontName", s.fontName});
    integer("FontSize", s.fontSize);
    colour("FontColor", s.fontColor);
    boolean("Inch", s.inch);
    boolean("CM", s.cm);
    boolean("Pixels", s.pixels);
    boolean("Custom", s.custom);
    boolean("Scale100", s.scale100);
    boolean("Scale75", s.scale75);
    boolean("Scale50", s.scale50);
    boolean("Scale25", s.scale25);
    boolean("ScaleCustom", s.scaleCustom);
    integer("Scale", s.scale);
    // A font name that could break the file's lines is left as it was.
    (void)doc.setValues(kSection, keys);
}

std::optional<IniWriteError> saveSettingsFile(const std::filesystem::path& file, const RulerSettings& settings) {
    return updateIniFile(file, [&](IniDocument& doc) { writeSettings(doc, settings); });
}

}  // namespace zentrel
