#include "core/app/scale_factors.h"

#include <charconv>
#include <cmath>

namespace zentrel {
namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A positive finite number, the whole text; 1 otherwise.
double factorOf(std::string_view text) {
    text = trimmed(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0) return 1.0;
    return value;
}

}  // namespace

ScaleFactors ScaleFactors::parse(std::string_view scaleFactor, std::string_view screenScaleFactors) {
    ScaleFactors f;
    if (!trimmed(scaleFactor).empty()) f.m_all = factorOf(scaleFactor);
    std::string_view rest = screenScaleFactors;
    while (!rest.empty()) {
        const std::size_t end = rest.find(';');
        const std::string_view item = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (trimmed(item).empty()) continue;
        if (const std::size_t equals = item.find('='); equals != std::string_view::npos) {
            f.m_byName.emplace_back(std::string(trimmed(item.substr(0, equals))), factorOf(item.substr(equals + 1)));
        } else {
            f.m_byIndex.push_back(factorOf(item));
        }
    }
    return f;
}

double ScaleFactors::of(std::size_t index, std::string_view name) const {
    double screen = 1.0;
    if (!m_byName.empty()) {
        for (const auto& [n, factor] : m_byName) {
            if (n == name) screen = factor;
        }
    } else if (index < m_byIndex.size()) {
        screen = m_byIndex[index];
    }
    return m_all * screen;
}

}  // namespace zentrel
