#pragma once
// A pocket calculator's logic: keys in, display text out. Operations chain from
// left to right as they are typed, without precedence (1 + 2 × 3 = gives 9).

#include <optional>
#include <string>
#include <string_view>

namespace zentrel {

enum class CalculatorKey {
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Point,
    Add, Subtract, Multiply, Divide,
    Equals,
    ChangeSign,  // ±
    Percent,
    SquareRoot,
    Clear,       // C: everything but the memory, and the error
    ClearEntry,  // CE: the number being typed; after an error, as C
    Backspace,   // the last typed character; nothing on a result
    MemoryClear, MemoryRecall, MemoryAdd, MemorySubtract, MemoryStore,
};

// The key of a digit 0–9 (other values are clamped to that range).
[[nodiscard]] CalculatorKey digitKey(int digit);

class CalculatorEngine {
public:
    // At most this many digits are typed into one number and shown of a result.
    static constexpr int kMaxDigits = 15;

    // Keys behave as on a pocket calculator:
    //  - an operation key computes the pending operation first; pressed again
    //    before a new number it only replaces the pending one;
    //  - "=" with no new number uses the shown one (2 + = gives 4); "=" again
    //    repeats the last operation and operand on the result (2 + 3 = = gives 8);
    //  - "%" turns the shown number b into a percentage as the operand: after
    //    a + or a −, a·b/100 (so a + b % = gives a + a·b/100); otherwise b/100
    //    (a × b % = gives a·b/100);
    //  - ±, √, % and memory recall give a number that the next digit replaces;
    //  - M+, M−, MS take the shown number, MR shows the memory, MC empties it.
    // Division by zero, the root of a negative number and results out of range
    // lead to the error state, in which only C and CE are heard.
    void press(CalculatorKey key);

    // The display, e.g. "-12,5" with decimalSeparator ",": the number being
    // typed as typed (trailing zeros kept), or the value in at most kMaxDigits
    // significant digits without trailing zeros; "Erreur" in the error state.
    [[nodiscard]] std::string displayText(std::string_view decimalSeparator) const;

    [[nodiscard]] bool hasError() const { return m_error; }
    [[nodiscard]] bool hasMemory() const { return m_memory != 0.0; }
    // The number shown; 0 in the error state.
    [[nodiscard]] double value() const;

private:
    enum class Operation { None, Add, Subtract, Multiply, Divide };

    void typeDigit(int digit);
    void typePoint();
    void operation(Operation op);
    void equals();
    void percent();
    void showResult(double value);
    void endEntry();
    // nullopt for a division by zero.
    [[nodiscard]] static std::optional<double> apply(Operation op, double left, double right);

    std::string m_entry = "0";  // the number being typed, with '.' as the point
    bool m_typing = false;      // m_entry is the shown number; else m_value is
    double m_value = 0.0;       // the shown result
    double m_accumulator = 0.0; // the left side of m_pending
    Operation m_pending = Operation::None;
    bool m_operandReady = false;  // a number was typed or computed since the last operation key
    Operation m_lastOperation = Operation::None;  // for repeated "="
    double m_lastOperand = 0.0;
    double m_memory = 0.0;
    bool m_error = false;
};

}  // namespace zentrel
