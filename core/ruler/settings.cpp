#include "core/ruler/settings.h"

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace zentrel {
namespace {
constexpr const char* kSection = "Settings";
}

namespace {

// Every key of the file, in the order SaveSettings writes them, with the field it
// holds. Reading goes through the same table: reads have no effect on one
// another, so their order is free.
struct SettingsKey {
    const char* name;
    std::variant<int32_t Rect::*, int32_t RulerSettings::*, Color RulerSettings::*, bool RulerSettings::*,
                 std::string RulerSettings::*>
        field;
    bool ours = false;  // not one of the 22: written only when not at its default or already in the file
};

constexpr SettingsKey kKeys[] = {
    {"MarkColor", &RulerSettings::markColor},
    {"Left", &Rect::left},
    {"Top", &Rect::top},
    {"Width", &Rect::width},
    {"Height", &Rect::height},
    {"PPI", &RulerSettings::unitPixels},
    {"Division", &RulerSettings::divisions},
    {"Tick", &RulerSettings::labelStep},
    {"HorzVert", &RulerSettings::horzVert},
    {"FontName", &RulerSettings::fontName},
    {"FontSize", &RulerSettings::fontSize},
    {"FontColor", &RulerSettings::fontColor},
    {"Inch", &RulerSettings::inch},
    {"CM", &RulerSettings::cm},
    {"Pixels", &RulerSettings::pixels},
    {"Custom", &RulerSettings::custom},
    {"Scale100", &RulerSettings::scale100},
    {"Scale75", &RulerSettings::scale75},
    {"Scale50", &RulerSettings::scale50},
    {"Scale25", &RulerSettings::scale25},
    {"ScaleCustom", &RulerSettings::scaleCustom},
    {"Scale", &RulerSettings::customZoomPercent},
    {"WindowScale", &RulerSettings::windowScalePercent, true},
    {"RealSize", &RulerSettings::realSize, true},
    {"Calibrated", &RulerSettings::calibrated, true},
    {"CalibratedUnit", &RulerSettings::calibratedUnit, true},
    {"CalibratedPixels", &RulerSettings::calibratedPixels, true},
    {"MeasureEdges", &RulerSettings::measureEdges, true},
    {"EdgeTolerance", &RulerSettings::edgeTolerance, true},
};

// The field a key holds in a settings value.
template <typename Settings>
auto& fieldOf(Settings& s, int32_t Rect::*field) { return s.bounds.*field; }
template <typename Settings, typename T>
auto& fieldOf(Settings& s, T RulerSettings::*field) { return s.*field; }

}  // namespace

RulerSettings readSettings(const IniDocument& doc, const Rect& current) {
    // Width, Left and Top default to the window's bounds as they are; the rest to the key's own default.
    RulerSettings d;
    d.bounds = {current.left, current.top, current.width, d.bounds.height};
    RulerSettings s = d;
    for (const SettingsKey& key : kKeys) {
        std::visit(
            [&](auto field) {
                auto& value = fieldOf(s, field);
                const auto& fallback = fieldOf(d, field);
                using T = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<T, bool>) {
                    value = doc.readBool(kSection, key.name, fallback);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    value = doc.readString(kSection, key.name, fallback);
                } else {
                    value = static_cast<T>(doc.readInteger(kSection, key.name, static_cast<int32_t>(fallback)));
                }
            },
            key.field);
    }
    return s;
}

namespace {

// The smallest rectangle around every screen that has pixels.
std::optional<Rect> extentOf(const std::vector<Rect>& screens) {
    std::optional<Rect> all;
    for (const Rect& s : screens) {
        if (s.width <= 0 || s.height <= 0) continue;
        if (!all) {
            all = s;
            continue;
        }
        const int64_t left = std::min<int64_t>(all->left, s.left);
        const int64_t top = std::min<int64_t>(all->top, s.top);
        const int64_t right = std::max(all->right(), s.right());
        const int64_t bottom = std::max(all->bottom(), s.bottom());
        all = Rect{static_cast<int32_t>(left), static_cast<int32_t>(top),
                   static_cast<int32_t>(std::min<int64_t>(right - left, INT32_MAX)),
                   static_cast<int32_t>(std::min<int64_t>(bottom - top, INT32_MAX))};
    }
    return all;
}

bool contains(const Rect& outer, const Rect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

// The gap between two rectangles along one axis; 0 where they overlap on it.
int64_t gap(int64_t aStart, int64_t aEnd, int64_t bStart, int64_t bEnd) {
    if (aEnd <= bStart) return bStart - aEnd;
    if (bEnd <= aStart) return aStart - bEnd;
    return 0;
}

// Where a span of `length` starting at `start` goes to lie within [lo, lo + room).
int32_t within(int32_t start, int32_t length, int32_t lo, int32_t room) {
    if (length >= room) return lo;
    const int64_t placed = std::clamp<int64_t>(start, lo, int64_t{lo} + room - length);
    return static_cast<int32_t>(std::min<int64_t>(placed, INT32_MAX));
}

// The screen with pixels nearest to `r`; null when none has pixels.
const Rect* nearestScreen(const Rect& r, const std::vector<Rect>& screens) {
    const Rect* nearest = nullptr;
    long double nearestGap = 0;  // squared; a gap may take 32 bits, its square 64
    for (const Rect& s : screens) {
        if (s.width <= 0 || s.height <= 0) continue;
        const auto dx = static_cast<long double>(gap(r.left, r.right(), s.left, s.right()));
        const auto dy = static_cast<long double>(gap(r.top, r.bottom(), s.top, s.bottom()));
        const long double squared = dx * dx + dy * dy;
        if (!nearest || squared < nearestGap) {
            nearest = &s;
            nearestGap = squared;
        }
    }
    return nearest;
}

int32_t shifted(int32_t value, int64_t by) {
    return static_cast<int32_t>(std::clamp<int64_t>(value + by, kMinWindowCoord, kMaxWindowCoord));
}

}  // namespace

Rect withHandlesOnScreen(const Rect& window, const Rect& handles, const std::vector<Rect>& screens) {
    if (handles.width <= 0 || handles.height <= 0) return window;
    const Rect at{shifted(window.left, handles.left), shifted(window.top, handles.top), handles.width, handles.height};
    for (const Rect& s : screens) {
        if (s.width > 0 && s.height > 0 && contains(s, at)) return window;
    }
    const Rect* nearest = nearestScreen(at, screens);
    if (!nearest) return window;
    Rect r = window;
    r.left = shifted(window.left, int64_t{within(at.left, at.width, nearest->left, nearest->width)} - at.left);
    r.top = shifted(window.top, int64_t{within(at.top, at.height, nearest->top, nearest->height)} - at.top);
    return r;
}

Rect showableBounds(const Rect& read, const Rect& current, const std::vector<Rect>& screens, const Rect& handles,
                    WindowScale look) {
    const RulerSettings d;
    const std::optional<Rect> extent = extentOf(screens);
    const int32_t maxWidth = extent ? std::min(extent->width, kMaxWindowCoord) : kMaxWindowCoord;
    const int32_t maxHeight = extent ? std::min(extent->height, kMaxWindowCoord) : kMaxWindowCoord;
    const auto size = [](int32_t value, int32_t fallback, int32_t max) {
        return value >= 1 ? std::min(value, max) : std::min(fallback, max);
    };
    const int32_t fallbackWidth = current.width >= 1 ? current.width : look.px(d.bounds.width);
    Rect r{std::clamp(read.left, kMinWindowCoord, kMaxWindowCoord), std::clamp(read.top, kMinWindowCoord, kMaxWindowCoord),
           size(read.width, fallbackWidth, maxWidth), size(read.height, look.px(d.bounds.height), maxHeight)};
    if (!extent) return r;

    const bool seen = std::any_of(screens.begin(), screens.end(), [&](const Rect& s) { return overlaps(r, s); });
    if (!seen) {
        const Rect* nearest = nearestScreen(r, screens);
        r.left = within(r.left, r.width, nearest->left, nearest->width);
        r.top = within(r.top, r.height, nearest->top, nearest->height);
    }
    return withHandlesOnScreen(r, handles, screens);
}

void writeSettings(IniDocument& doc, const RulerSettings& s) {
    const RulerSettings defaults;
    std::vector<IniAssignment> keys;
    for (const SettingsKey& key : kKeys) {
        std::visit(
            [&](auto field) {
                const auto& value = fieldOf(s, field);
                if (key.ours && value == fieldOf(defaults, field) && !doc.value(kSection, key.name)) return;
                using T = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<T, bool>) {
                    keys.push_back({key.name, value ? "1" : "0"});
                } else if constexpr (std::is_same_v<T, std::string>) {
                    keys.push_back({key.name, value});
                } else {
                    keys.push_back({key.name, std::to_string(static_cast<int32_t>(value))});
                }
            },
            key.field);
    }
    // A font name that could break the file's lines is left as it was.
    (void)doc.setValues(kSection, keys);
}

std::optional<IniWriteError> saveSettingsFile(const std::filesystem::path& file, const RulerSettings& settings) {
    return updateIniFile(file, [&](IniDocument& doc) { writeSettings(doc, settings); });
}

}  // namespace zentrel
