#include "core/ruler/calibration.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/ini/text_encoding.h"
#include "core/ruler/instances.h"

namespace zentrel {

namespace {

constexpr double kNarrowestMonitorMm = 50;
constexpr double kWidestMonitorMm = 3000;

// The blanks the INI reader trims around a key.
bool isIniBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A'; }

double hundredths(double value) { return std::round(value * 100) / 100; }

}  // namespace

std::string calibrationKey(std::string_view monitor) {
    while (!monitor.empty() && isIniBlank(monitor.front())) monitor.remove_prefix(1);
    while (!monitor.empty() && isIniBlank(monitor.back())) monitor.remove_suffix(1);
    // Bytes that are no UTF-8 would make the key unwritable.
    std::string key = replaceInvalidUtf8(monitor);
    for (char& c : key) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '=' || c == ';' || c == '[' || c == ']' || byte < 0x20 || byte == 0x7f) c = '_';
    }
    return key.empty() ? "_" : key;
}

std::string pixelsPerInchText(double pixelsPerInch) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, pixelsPerInch, std::chars_format::fixed, 2);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

bool plausiblePixelsPerInch(double pixelsPerInch, int32_t monitorWidthPx) {
    if (!std::isfinite(pixelsPerInch) || pixelsPerInch <= 0 || monitorWidthPx <= 0) return false;
    const double widthMm = monitorWidthPx / pixelsPerInch * kMmPerInch;
    return widthMm >= kNarrowestMonitorMm && widthMm <= kWidestMonitorMm;
}

std::optional<double> readCalibration(const IniDocument& counterFile, std::string_view monitor, int32_t monitorWidthPx) {
    const std::optional<std::string> text = counterFile.value(kCalibrationSection, calibrationKey(monitor));
    if (!text) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    if (!plausiblePixelsPerInch(value, monitorWidthPx)) return std::nullopt;
    return value;
}

std::optional<double> readCalibration(const std::filesystem::path& counterFile, std::string_view monitor,
                                      int32_t monitorWidthPx) {
    return readCalibration(loadIniFile(counterFile), monitor, monitorWidthPx);
}

std::optional<IniWriteError> saveCalibration(const std::filesystem::path& counterFile, std::string_view monitor,
                                             double pixelsPerInch) {
    const std::string key = calibrationKey(monitor);
    const std::string value = pixelsPerInchText(pixelsPerInch);
    // The key is made safe and the value is digits: the document takes both.
    return updateCounterFile(counterFile, [&](IniDocument& doc) { (void)doc.setValue(kCalibrationSection, key, value); });
}

int32_t millimetresPx(double mm, double pixelsPerInch) {
    const double px = mm / kMmPerInch * pixelsPerInch;
    if (!std::isfinite(px) || px <= 0) return 0;
    return static_cast<int32_t>(std::lround(std::min(px, 1e9)));
}

double pixelsPerInchOf(CalibrationTarget target, int32_t lengthPx) {
    return hundredths(lengthPx * kMmPerInch / matchedLengthMm(target));
}

LengthRange lengthRange(CalibrationTarget target, int32_t monitorWidthPx) {
    const int32_t width = std::max(monitorWidthPx, 1);
    const double mm = matchedLengthMm(target);
    // From the bounds of a plausible inch, then a pixel at a time where the
    // rounding of the inch to 0.01 would step outside them. The narrowest
    // monitor's bound lies past the monitor's own width, which then decides.
    LengthRange r;
    r.minPx = std::max<int32_t>(1, static_cast<int32_t>(std::ceil(mm / kWidestMonitorMm * width)) - 1);
    while (r.minPx < width && !plausiblePixelsPerInch(pixelsPerInchOf(target, r.minPx), width)) ++r.minPx;
    r.maxPx = width;
    while (r.maxPx > r.minPx && !plausiblePixelsPerInch(pixelsPerInchOf(target, r.maxPx), width)) --r.maxPx;
    r.maxPx = std::max(r.maxPx, r.minPx);
    return r;
}

CalibrationGauge::CalibrationGauge(CalibrationTarget target, double estimatePixelsPerInch, int32_t monitorWidthPx)
    : m_target(target), m_pixelsPerInch(hundredths(estimatePixelsPerInch)), m_monitorWidthPx(monitorWidthPx) {
    if (!plausiblePixelsPerInch(m_pixelsPerInch, monitorWidthPx)) {
        const bool usable = std::isfinite(m_pixelsPerInch) && m_pixelsPerInch > 0;
        setLengthPx(millimetresPx(matchedLengthMm(target), usable ? m_pixelsPerInch : 96));
    } else {
        keepInRange();
    }
}

void CalibrationGauge::setTarget(CalibrationTarget target) {
    m_target = target;
    keepInRange();
}

void CalibrationGauge::keepInRange() {
    const LengthRange r = range();
    if (lengthPx() < r.minPx || lengthPx() > r.maxPx) setLengthPx(lengthPx());
}

int32_t CalibrationGauge::lengthPx() const { return millimetresPx(matchedLengthMm(m_target), m_pixelsPerInch); }

void CalibrationGauge::setLengthPx(int32_t lengthPx) {
    const LengthRange r = range();
    m_pixelsPerInch = pixelsPerInchOf(m_target, std::clamp(lengthPx, r.minPx, r.maxPx));
}

}  // namespace zentrel
