#include "core/ruler/settings.h"

#include <algorithm>
#include <optional>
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

Rect showableBounds(const Rect& read, const Rect& current, const std::vector<Rect>& screens, const Rect& handles) {
    const RulerSettings d;
    const std::optional<Rect> extent = extentOf(screens);
    const int32_t maxWidth = extent ? std::min(extent->width, kMaxWindowCoord) : kMaxWindowCoord;
    const int32_t maxHeight = extent ? std::min(extent->height, kMaxWindowCoord) : kMaxWindowCoord;
    const auto size = [](int32_t value, int32_t fallback, int32_t max) {
        return value >= 1 ? std::min(value, max) : std::min(fallback, max);
    };
    const int32_t fallbackWidth = current.width >= 1 ? current.width : d.bounds.width;
    Rect r{std::clamp(read.left, kMinWindowCoord, kMaxWindowCoord), std::clamp(read.top, kMinWindowCoord, kMaxWindowCoord),
           size(read.width, fallbackWidth, maxWidth), size(read.height, d.bounds.height, maxHeight)};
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
