#include "core/ruler/settings.h"

#include <algorithm>

#include "core/ruler/main_menu.h"

namespace zentrel {
namespace {
constexpr const char* kSection = "Settings";
}

RulerSettings readSettings(const IniDocument& doc, const Bounds& current) {
    const auto integer = [&](const char* key, int32_t fallback) { return doc.readInteger(kSection, key, fallback); };
    const auto boolean = [&](const char* key, bool fallback) { return doc.readBool(kSection, key, fallback); };
    RulerSettings s;
    s.bounds.width = integer("Width", current.width);
    s.bounds.height = integer("Height", kDefaultHeightPx);
    s.bounds.left = integer("Left", current.left);
    s.bounds.top = integer("Top", current.top);
    s.unitPixels = integer("PPI", 96);
    s.divisions = integer("Division", 16);
    s.labelStep = integer("Tick", 1);
    s.markColor = static_cast<Color>(integer("MarkColor", 255));
    s.horzVert = integer("HorzVert", 0);
    s.fontName = doc.readString(kSection, "FontName", "Arial");
    s.fontSize = integer("FontSize", 7);
    s.fontColor = static_cast<Color>(integer("FontColor", 8421504));
    s.inch = boolean("Inch", true);
    s.cm = boolean("CM", false);
    s.pixels = boolean("Pixels", false);
    s.custom = boolean("Custom", false);
    s.scale100 = boolean("Scale100", true);
    s.scale75 = boolean("Scale75", false);
    s.scale50 = boolean("Scale50", false);
    s.scale25 = boolean("Scale25", false);
    s.scaleCustom = boolean("ScaleCustom", false);
    s.scale = integer("Scale", 100);
    return s;
}

Bounds showableBounds(const Bounds& read, const Bounds& current) {
    constexpr int32_t kMinCoord = -32768;
    constexpr int32_t kMaxCoord = 32767;
    const auto size = [](int32_t value, int32_t fallback) { return value >= 1 && value <= kMaxCoord ? value : fallback; };
    return Bounds{std::clamp(read.left, kMinCoord, kMaxCoord), std::clamp(read.top, kMinCoord, kMaxCoord),
                  size(read.width, size(current.width, 477)), size(read.height, kDefaultHeightPx)};
}

void writeSettings(IniDocument& doc, const RulerSettings& s) {
    const auto integer = [&](const char* key, int32_t value) { doc.setInteger(kSection, key, value); };
    const auto boolean = [&](const char* key, bool value) { doc.setBool(kSection, key, value); };
    integer("MarkColor", static_cast<int32_t>(s.markColor));
    integer("Left", s.bounds.left);
    integer("Top", s.bounds.top);
    integer("Width", s.bounds.width);
    integer("Height", s.bounds.height);
    integer("PPI", s.unitPixels);
    integer("Division", s.divisions);
    integer("Tick", s.labelStep);
    integer("HorzVert", s.horzVert);
    // A font name that could break the file's lines is left as it was.
    (void)doc.setValue(kSection, "FontName", s.fontName);
    integer("FontSize", s.fontSize);
    integer("FontColor", static_cast<int32_t>(s.fontColor));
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
}

void applyMenuSettings(const RulerSettings& s, MainMenu& m) {
    m.Inches1->setChecked(s.inch);
    m.CM1->setChecked(s.cm);
    m.Pixels1->setChecked(s.pixels);
    m.Custom1->setChecked(s.custom);
    m.N1001->setChecked(s.scale100);
    m.N751->setChecked(s.scale75);
    m.N501->setChecked(s.scale50);
    m.N251->setChecked(s.scale25);
    m.CustomScale1->setChecked(s.scaleCustom);
    m.CustomScale1->setTag(s.scale);
}

void takeMenuSettings(const MainMenu& m, RulerSettings& s) {
    s.inch = m.Inches1->checked();
    s.cm = m.CM1->checked();
    s.pixels = m.Pixels1->checked();
    s.custom = m.Custom1->checked();
    s.scale100 = m.N1001->checked();
    s.scale75 = m.N751->checked();
    s.scale50 = m.N501->checked();
    s.scale25 = m.N251->checked();
    s.scaleCustom = m.CustomScale1->checked();
    s.scale = m.CustomScale1->tag();
}

std::optional<IniWriteError> saveSettingsFile(const std::filesystem::path& file, const RulerSettings& settings) {
    IniDocument doc = loadIniFile(file);
    writeSettings(doc, settings);
    return saveIniFile(file, doc);
}

}  // namespace zentrel
