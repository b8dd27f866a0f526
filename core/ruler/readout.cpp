#include "core/ruler/readout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/numeric.h"

namespace zentrel {
namespace {

constexpr char kNoValue[] = "-";

// formatReadoutNumber relies on value * 100 being exact in Extended: a double's
// 53-bit significand times 25 (times 4, a mere exponent step) needs 58 bits, and
// the exponent must reach a hundred times the largest and the smallest doubles.
static_assert(std::numeric_limits<Extended>::digits >= std::numeric_limits<double>::digits + 5);
static_assert(std::numeric_limits<Extended>::max_exponent >= std::numeric_limits<double>::max_exponent + 7);
static_assert(std::numeric_limits<Extended>::min_exponent <=
              std::numeric_limits<double>::min_exponent - std::numeric_limits<double>::digits);

// Converting an Extended beyond the double range would be undefined; say "no value".
std::optional<double> toDouble(Extended x) {
    if (!std::isfinite(x) || std::fabs(x) > std::numeric_limits<double>::max()) return std::nullopt;
    return static_cast<double>(x);
}

std::optional<double> quotient(Extended numerator, Extended divisor) {
    if (divisor == 0) return std::nullopt;
    return toDouble(numerator / divisor);
}

std::string formatOrDash(std::optional<double> value, char decimalSeparator) {
    return value ? formatReadoutNumber(*value, decimalSeparator) : std::string(kNoValue);
}

std::string joinReadout(const std::string& along, const std::string& edge, bool vertical) {
    return along + (vertical ? "\n\r" : " : ") + edge;
}

ReadoutValues valuesFor(const ReadoutInput& in) {
    // 64 bits: a pointer at one end of the int32 range and the window at the other.
    const int64_t along = in.vertical ? int64_t{in.pointerY} - in.top : int64_t{in.pointerX} - in.left;
    const int64_t edge = in.vertical ? int64_t{in.left} + in.width : int64_t{in.top} + in.height;
    const Extended a = static_cast<Extended>(along);
    const Extended e = static_cast<Extended>(edge);

    if (in.scale.units.inches) {
        const Extended inch = zoomedInch(inchPixels(in.scale), in.scale.FZoom);
        return {quotient(a, inch), quotient(e, inch)};
    }
    if (in.scale.units.pixels) {
        // The edge is a screen position, which zoom does not change.
        return {quotient(a, in.scale.FZoom), toDouble(e)};
    }
    if (in.scale.units.centimetres) {
        const Extended cm = static_cast<Extended>(zoomedInch(inchPixels(in.scale), in.scale.FZoom)) / kCmPerInch;
        return {quotient(a, cm), quotient(e, cm)};
    }
    if (in.scale.units.custom) {
        const Extended unit = zoomedUnit(in.scale.FUnitPixels, in.scale.FZoom);
        return {quotient(a, unit), quotient(e, unit)};
    }
    if (in.scale.units.calibrated) {
        const Extended unit = static_cast<Extended>(in.scale.calibratedUnitPixels) * in.scale.FZoom;
        if (!(unit > 0)) return {};
        return {quotient(a, unit), quotient(e, unit)};
    }
    return {toDouble(a), toDouble(e)};
}

}  // namespace

ReadoutValues readoutValues(const ReadoutInput& in) {
    ReadoutValues values = valuesFor(in);
    if (!in.pointerKnown) values.along.reset();
    return values;
}

std::string formatReadoutNumber(double value, char decimalSeparator) {
    if (!std::isfinite(value)) return kNoValue;
    // Exact (see the static_asserts), so roundl sees the true half and sends it away
    // from zero; printf's own rounding would send 0.125 to 0.12.
    const Extended hundredths = std::roundl(static_cast<Extended>(value) * 100);
    // An integer of at most 311 digits, which glibc prints exactly.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0Lf", std::fabs(hundredths));
    std::string digits = buffer;
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');

    std::string text;
    if (hundredths < 0) text += '-';  // -0 and anything that rounded to it stay unsigned
    text.append(digits, 0, digits.size() - 2);
    text += decimalSeparator;
    text.append(digits, digits.size() - 2, 2);
    return text;
}

std::string readoutText(const ReadoutValues& values, bool vertical, char decimalSeparator) {
    return joinReadout(formatOrDash(values.along, decimalSeparator), formatOrDash(values.edge, decimalSeparator),
                       vertical);
}

namespace {

// The second part of the reading in edge mode: the gap, or why there is none; each
// number through `format`.
template <typename Format>
std::string edgesText(const ReadoutInput& input, Format format) {
    const EdgesReading& edges = *input.edges;
    std::string text = std::string(kGapSign) + " ";
    switch (edges.kind) {
    case EdgesReading::Kind::Gap: return text + format(distanceInUnit(edges.gapPx, input.scale));
    case EdgesReading::Kind::Ruler: return text + kEdgesAtRulerText;
    case EdgesReading::Kind::Unavailable: break;
    }
    return text + kEdgesUnavailableText;
}

}  // namespace

std::string readoutText(const ReadoutInput& input, char decimalSeparator) {
    const ReadoutValues values = readoutValues(input);
    if (input.edges) {
        const std::string along =
            input.pointerKnown ? formatOrDash(values.along, decimalSeparator) : std::string(kUnknownPointerText);
        const auto plain = [&](std::optional<double> v) { return formatOrDash(v, decimalSeparator); };
        return along + (input.vertical ? "\n\r" : " ") + edgesText(input, plain);
    }
    if (input.pointerKnown) return readoutText(values, input.vertical, decimalSeparator);
    return joinReadout(kUnknownPointerText, formatOrDash(values.edge, decimalSeparator), input.vertical);
}

std::string unitSymbol(const RulerScale& scale) {
    const UnitChecks& units = scale.units;
    if (units.inches) return "po";
    if (units.pixels) return "px";
    if (units.centimetres) return "cm";
    if (units.custom) return "u";
    if (units.calibrated) return scale.calibratedUnitName.empty() ? "u" : scale.calibratedUnitName;
    return "px";
}

std::string valueWithUnit(std::optional<double> value, const RulerScale& scale, char decimalSeparator) {
    std::string text = formatOrDash(value, decimalSeparator);
    if (!value) return text;
    const std::string unit = unitSymbol(scale);
    const std::string zeros = std::string(1, decimalSeparator) + "00";
    if (unit == "px" && text.size() > zeros.size() && text.compare(text.size() - zeros.size(), zeros.size(), zeros) == 0) {
        text.resize(text.size() - zeros.size());
    }
    return text + " " + unit;
}

std::optional<double> distanceInUnit(int64_t pixels, const RulerScale& scale) {
    ReadoutInput in;
    in.scale = scale;
    in.pointerX = static_cast<int32_t>(std::clamp<int64_t>(pixels, INT32_MIN, INT32_MAX));
    return readoutValues(in).along;
}

std::string readoutTextWithUnit(const ReadoutInput& input, char decimalSeparator) {
    const ReadoutValues values = readoutValues(input);
    const std::string along =
        input.pointerKnown ? valueWithUnit(values.along, input.scale, decimalSeparator) : std::string(kUnknownPointerText);
    if (input.edges) {
        const auto withUnit = [&](std::optional<double> v) { return valueWithUnit(v, input.scale, decimalSeparator); };
        return along + (input.vertical ? "\n" : " ") + edgesText(input, withUnit);
    }
    return along + (input.vertical ? "\n" : " : ") + valueWithUnit(values.edge, input.scale, decimalSeparator);
}

BannerTick nextBannerTick(int32_t ticks) {
    // ticks + 1 > 20, written so INT32_MAX cannot overflow.
    if (ticks >= 20) return {1, true};
    return {ticks + 1, false};
}

}  // namespace zentrel
