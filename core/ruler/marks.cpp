#include "core/ruler/marks.h"

#include <cmath>

#include "core/ruler/readout.h"

namespace zentrel {
namespace {

constexpr std::size_t kMostUnitNameBytes = 24;

std::string trimmed(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::optional<std::string> lastMarksDistanceText(const RulerState& state, char decimalSeparator) {
    const std::vector<int32_t>& marks = state.FMarks;
    if (marks.size() < 2) return std::nullopt;
    const int64_t apart = std::llabs(int64_t{marks[marks.size() - 1]} - marks[marks.size() - 2]);
    return valueWithUnit(distanceInUnit(apart, state.scale), state.scale, decimalSeparator);
}

std::optional<MarksCalibrationProblem> calibrateBetweenMarks(RulerState& state, double length,
                                                             const std::string& unitName) {
    const std::vector<int32_t>& marks = state.FMarks;
    if (marks.size() < 2) return MarksCalibrationProblem::FewerThanTwoMarks;
    const int64_t apart = std::llabs(int64_t{marks[marks.size() - 1]} - marks[marks.size() - 2]);
    if (apart == 0) return MarksCalibrationProblem::MarksAtOnePlace;
    if (!std::isfinite(length) || length <= 0) return MarksCalibrationProblem::NoLength;
    std::string name = trimmed(unitName);
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return MarksCalibrationProblem::NoUnitName;
    }
    if (name.empty() || name.size() > kMostUnitNameBytes) return MarksCalibrationProblem::NoUnitName;
    const double zoom = state.scale.FZoom;
    const double pixels = static_cast<double>(apart) / length / (zoom > 0 && std::isfinite(zoom) ? zoom : 1.0);
    if (!std::isfinite(pixels) || pixels <= 0 || pixels > 1e9) return MarksCalibrationProblem::NoLength;
    state.scale.calibratedUnitName = std::move(name);
    state.scale.calibratedUnitPixels = pixels;
    state.scale.units = UnitChecks::only(Unit::Calibrated);
    return std::nullopt;
}

}  // namespace zentrel
