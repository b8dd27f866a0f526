#include "core/calculator/calculator_engine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace zentrel {

namespace {

// Not `entry = "0"`: at -O3 GCC 12 warns falsely of overlapping copies there.
void setZero(std::string& entry) { entry.assign(1, '0'); }

// The typed text as a number; a trailing point ("12.") is allowed while typing.
double parseEntry(std::string_view entry) {
    if (!entry.empty() && entry.back() == '.') entry.remove_suffix(1);
    double value = 0.0;
    // from_chars does not take a leading '+', and the entry never has one.
    std::from_chars(entry.data(), entry.data() + entry.size(), value);
    return value;
}

// A value in at most kMaxDigits significant digits, without trailing zeros,
// with '.' as the point; to_chars is locale-independent, unlike printf.
std::string formatValue(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                                      CalculatorEngine::kMaxDigits);
    if (result.ec != std::errc{}) return "0";
    return std::string(buffer, result.ptr);
}

}  // namespace

CalculatorKey digitKey(int digit) {
    return static_cast<CalculatorKey>(static_cast<int>(CalculatorKey::Digit0) + std::clamp(digit, 0, 9));
}

void CalculatorEngine::press(CalculatorKey key) {
    if (m_error && key != CalculatorKey::Clear && key != CalculatorKey::ClearEntry) return;
    switch (key) {
        case CalculatorKey::Digit0:
        case CalculatorKey::Digit1:
        case CalculatorKey::Digit2:
        case CalculatorKey::Digit3:
        case CalculatorKey::Digit4:
        case CalculatorKey::Digit5:
        case CalculatorKey::Digit6:
        case CalculatorKey::Digit7:
        case CalculatorKey::Digit8:
        case CalculatorKey::Digit9:
            typeDigit(static_cast<int>(key) - static_cast<int>(CalculatorKey::Digit0));
            break;
        case CalculatorKey::Point:
            typePoint();
            break;
        case CalculatorKey::Add:
            operation(Operation::Add);
            break;
        case CalculatorKey::Subtract:
            operation(Operation::Subtract);
            break;
        case CalculatorKey::Multiply:
            operation(Operation::Multiply);
            break;
        case CalculatorKey::Divide:
            operation(Operation::Divide);
            break;
        case CalculatorKey::Equals:
            equals();
            break;
        case CalculatorKey::ChangeSign:
            if (m_typing) {
                if (m_entry.front() == '-') {
                    m_entry.erase(0, 1);
                } else if (m_entry != "0") {
                    m_entry.insert(0, 1, '-');
                }
            } else {
                showResult(-m_value);
            }
            m_operandReady = true;
            break;
        case CalculatorKey::Percent:
            percent();
            break;
        case CalculatorKey::SquareRoot: {
            const double shown = value();
            if (shown < 0.0) {
                m_error = true;
            } else {
                showResult(std::sqrt(shown));
                m_operandReady = true;
            }
            break;
        }
        case CalculatorKey::Clear: {
            const double memory = m_memory;
            *this = CalculatorEngine{};
            m_memory = memory;
            break;
        }
        case CalculatorKey::ClearEntry:
            if (m_error) {
                press(CalculatorKey::Clear);
            } else {
                setZero(m_entry);
                m_typing = true;
                m_operandReady = true;
            }
            break;
        case CalculatorKey::Backspace:
            if (!m_typing) break;
            m_entry.pop_back();
            if (m_entry.empty() || m_entry == "-" || m_entry == "-0") setZero(m_entry);
            break;
        case CalculatorKey::MemoryClear:
            m_memory = 0.0;
            break;
        case CalculatorKey::MemoryRecall:
            showResult(m_memory);
            m_operandReady = true;
            break;
        case CalculatorKey::MemoryAdd:
        case CalculatorKey::MemorySubtract: {
            const double sum = key == CalculatorKey::MemoryAdd ? m_memory + value() : m_memory - value();
            if (!std::isfinite(sum)) {
                m_error = true;
                break;
            }
            m_memory = sum;
            endEntry();
            break;
        }
        case CalculatorKey::MemoryStore:
            m_memory = value();
            endEntry();
            break;
    }
}

std::string CalculatorEngine::displayText(std::string_view decimalSeparator) const {
    if (m_error) return "Erreur";
    std::string text = m_typing ? m_entry : formatValue(m_value);
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, decimalSeparator);
    }
    return text;
}

double CalculatorEngine::value() const {
    if (m_error) return 0.0;
    return m_typing ? parseEntry(m_entry) : m_value;
}

void CalculatorEngine::typeDigit(int digit) {
    if (!m_typing) {
        setZero(m_entry);
        m_typing = true;
    }
    m_operandReady = true;
    const auto digits = std::count_if(m_entry.begin(), m_entry.end(), [](char c) { return c >= '0' && c <= '9'; });
    const char character = static_cast<char>('0' + digit);
    if (m_entry == "0") {
        m_entry = character;
    } else if (m_entry == "-0") {
        m_entry = {'-', character};
    } else if (digits < kMaxDigits) {
        m_entry += character;
    }
}

void CalculatorEngine::typePoint() {
    if (!m_typing) {
        setZero(m_entry);
        m_typing = true;
    }
    m_operandReady = true;
    if (m_entry.find('.') == std::string::npos) m_entry += '.';
}

void CalculatorEngine::operation(Operation op) {
    if (m_pending != Operation::None && !m_operandReady) {
        m_pending = op;  // a change of mind: "2 + ×" multiplies
        return;
    }
    if (m_pending != Operation::None) {
        const std::optional<double> result = apply(m_pending, m_accumulator, value());
        if (!result) {
            m_error = true;
            return;
        }
        showResult(*result);
    } else {
        endEntry();
    }
    if (m_error) return;
    m_accumulator = m_value;
    m_pending = op;
    m_operandReady = false;
}

void CalculatorEngine::equals() {
    std::optional<double> result;
    if (m_pending != Operation::None) {
        const double operand = value();
        result = apply(m_pending, m_accumulator, operand);
        m_lastOperation = m_pending;
        m_lastOperand = operand;
        m_pending = Operation::None;
    } else if (m_lastOperation != Operation::None) {
        result = apply(m_lastOperation, value(), m_lastOperand);
    } else {
        endEntry();
        return;
    }
    if (!result) {
        m_error = true;
        return;
    }
    showResult(*result);
    m_operandReady = false;
}

void CalculatorEngine::percent() {
    const double shown = value();
    const bool ofAccumulator = m_pending == Operation::Add || m_pending == Operation::Subtract;
    showResult(ofAccumulator ? m_accumulator * shown / 100.0 : shown / 100.0);
    m_operandReady = true;
}

void CalculatorEngine::showResult(double value) {
    if (!std::isfinite(value)) {
        m_error = true;
        return;
    }
    m_value = value == 0.0 ? 0.0 : value;  // no "-0"
    m_typing = false;
}

void CalculatorEngine::endEntry() {
    showResult(value());
}

std::optional<double> CalculatorEngine::apply(Operation op, double left, double right) {
    switch (op) {
        case Operation::Add:
            return left + right;
        case Operation::Subtract:
            return left - right;
        case Operation::Multiply:
            return left * right;
        case Operation::Divide:
            if (right == 0.0) return std::nullopt;
            return left / right;
        case Operation::None:
            break;
    }
    return right;
}

}  // namespace zentrel
