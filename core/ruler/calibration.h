#pragma once
// A monitor's inch as the user measured it against a real object: where it is
// kept (zentrel.ini, beside the counter), and the geometry of "Étalonner l'écran",
// which draws a bank card or a 10 cm bar for the user to match with a real one.
//
// Stored as one key per monitor in the section [Calibration] of the counter file:
//   [Calibration]
//   Maker Model24 SN0001 DP-1 1920x1200=94.34
// the key is the monitor's identity made safe for a key (calibrationKey), the value
// its pixels per inch with two decimals and ".".

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/ini/document.h"
#include "core/ini/file.h"

namespace zentrel {

inline constexpr std::string_view kCalibrationSection = "Calibration";

// The monitor's identity as a key: '=', ';', '[', ']' and control characters
// (line breaks, tabs, NUL...) become '_', blanks at both ends are dropped; an
// identity with nothing left is "_". Any other text, inside blanks included, is kept.
[[nodiscard]] std::string calibrationKey(std::string_view monitor);

// Pixels per inch as stored: two decimals and "." whatever the locale ("96.37").
[[nodiscard]] std::string pixelsPerInchText(double pixelsPerInch);

// A monitor `monitorWidthPx` pixels wide at `pixelsPerInch` would be 5 cm to 3 m
// wide: the sizes a display may report, and the only inches the ruler takes.
[[nodiscard]] bool plausiblePixelsPerInch(double pixelsPerInch, int32_t monitorWidthPx);

// The calibrated inch of a monitor; nullopt when it has none, or when the text is
// no number or no plausible inch for its width.
[[nodiscard]] std::optional<double> readCalibration(const IniDocument& counterFile, std::string_view monitor,
                                                    int32_t monitorWidthPx);
[[nodiscard]] std::optional<double> readCalibration(const std::filesystem::path& counterFile,
                                                    std::string_view monitor, int32_t monitorWidthPx);

// Writes the monitor's key alone, every other line of the file kept, under the
// counter's lock (updateCounterFile).
[[nodiscard]] std::optional<IniWriteError> saveCalibration(const std::filesystem::path& counterFile,
                                                           std::string_view monitor, double pixelsPerInch);

// ---- What the dialog draws ----

enum class CalibrationTarget { Card, Bar };

inline constexpr double kCardWidthMm = 85.60;   // an ID-1 card: bank, identity, loyalty cards
inline constexpr double kCardHeightMm = 53.98;
inline constexpr double kBarLengthMm = 100.0;
inline constexpr double kMmPerInch = 25.4;

// The real length the user matches: the card's width, or the bar's length.
[[nodiscard]] constexpr double matchedLengthMm(CalibrationTarget target) {
    return target == CalibrationTarget::Card ? kCardWidthMm : kBarLengthMm;
}

// Millimetres in screen pixels at an inch, rounded; 0 for an inch that is no number above 0.
[[nodiscard]] int32_t millimetresPx(double mm, double pixelsPerInch);
// The inch, to 0.01, at which `lengthPx` pixels are the target's real length.
[[nodiscard]] double pixelsPerInchOf(CalibrationTarget target, int32_t lengthPx);

struct LengthRange {
    int32_t minPx = 1;
    int32_t maxPx = 1;
    bool operator==(const LengthRange&) const = default;
};

// The lengths the drawing may take on a monitor: each gives a plausible inch, and
// none is wider than the monitor, where no drawing could be matched.
[[nodiscard]] LengthRange lengthRange(CalibrationTarget target, int32_t monitorWidthPx);

// Left and Right move the drawing's right edge by 1 pixel, by 10 with Shift.
[[nodiscard]] constexpr int32_t arrowStepPx(bool shift) { return shift ? 10 : 1; }

// The drawing as the user adjusts it: the inch it stands for, and the length it
// is drawn at. Until the user changes the length, the inch is the estimate it
// opened with, so that OK straight away keeps it.
class CalibrationGauge {
public:
    // An estimate that is no plausible inch for the monitor is brought within range.
    CalibrationGauge(CalibrationTarget target, double estimatePixelsPerInch, int32_t monitorWidthPx);

    [[nodiscard]] CalibrationTarget target() const { return m_target; }
    [[nodiscard]] double pixelsPerInch() const { return m_pixelsPerInch; }  // to 0.01
    [[nodiscard]] int32_t lengthPx() const;                                   // the card's width or the bar's length
    [[nodiscard]] int32_t cardHeightPx() const { return millimetresPx(kCardHeightMm, m_pixelsPerInch); }
    [[nodiscard]] LengthRange range() const { return lengthRange(m_target, m_monitorWidthPx); }

    // The drawing at another length, within range; the inch follows it.
    void setLengthPx(int32_t lengthPx);
    void stretch(int32_t byPx) { setLengthPx(lengthPx() + byPx); }
    // The other object drawn at the same inch, or the nearest the monitor can show it at.
    void setTarget(CalibrationTarget target);

private:
    void keepInRange();  // a drawing no wider than the monitor, at a plausible inch

    CalibrationTarget m_target;
    double m_pixelsPerInch;
    int32_t m_monitorWidthPx;
};

}  // namespace zentrel
