#include "core/calculator/calculator_engine.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

namespace zentrel {
namespace {

// Presses keys written as on the keypad, separated by blanks: numbers ("12.5"
// is five keys), + − × ÷ =, ±, %, √, C, CE, ←, MC, MR, M+, M−, MS.
void type(CalculatorEngine& engine, const std::string& keys) {
    static const std::map<std::string, CalculatorKey> kNamed = {
        {"+", CalculatorKey::Add},           {"−", CalculatorKey::Subtract},
        {"×", CalculatorKey::Multiply},      {"÷", CalculatorKey::Divide},
        {"=", CalculatorKey::Equals},        {"±", CalculatorKey::ChangeSign},
        {"%", CalculatorKey::Percent},       {"√", CalculatorKey::SquareRoot},
        {"C", CalculatorKey::Clear},         {"CE", CalculatorKey::ClearEntry},
        {"←", CalculatorKey::Backspace},     {"MC", CalculatorKey::MemoryClear},
        {"MR", CalculatorKey::MemoryRecall}, {"M+", CalculatorKey::MemoryAdd},
        {"M−", CalculatorKey::MemorySubtract}, {"MS", CalculatorKey::MemoryStore},
    };
    std::istringstream words(keys);
    for (std::string word; words >> word;) {
        if (const auto named = kNamed.find(word); named != kNamed.end()) {
            engine.press(named->second);
            continue;
        }
        for (const char c : word) {
            if (c == '.') {
                engine.press(CalculatorKey::Point);
            } else {
                ASSERT_TRUE(c >= '0' && c <= '9') << "unknown key in \"" << keys << "\"";
                engine.press(digitKey(c - '0'));
            }
        }
    }
}

struct Case {
    const char* keys;
    const char* display;
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << '"' << c.keys << '"'; }

class CalculatorEngineTest : public testing::TestWithParam<Case> {};

TEST_P(CalculatorEngineTest, Shows) {
    CalculatorEngine engine;
    type(engine, GetParam().keys);
    EXPECT_EQ(engine.displayText("."), GetParam().display);
}

INSTANTIATE_TEST_SUITE_P(Start, CalculatorEngineTest, testing::Values(Case{"", "0"}, Case{"0 0 0", "0"}));

INSTANTIATE_TEST_SUITE_P(
    Chains, CalculatorEngineTest,
    testing::Values(Case{"1 + 2 × 3 =", "9"},  // left to right, no precedence
                    Case{"10 − 4 − 3 =", "3"},
                    Case{"12 +", "12"},
                    Case{"12 + 3", "3"},
                    Case{"2 × 3 + 4 ×", "10"},  // each operation key shows the running result
                    Case{"7 ÷ 2 =", "3.5"},
                    Case{"2 + × 5 =", "10"},   // the last operation key pressed wins
                    Case{"2 + =", "4"},        // no second number: the shown one
                    Case{"5 × =", "25"},
                    Case{"2 + 3 = + 1 =", "6"},
                    Case{"2 + 3 = 7", "7"},    // a digit after "=" starts a new number
                    Case{"1 . 5 + 2 . 25 =", "3.75"}));

INSTANTIATE_TEST_SUITE_P(
    RepeatedEquals, CalculatorEngineTest,
    testing::Values(Case{"2 + 3 = =", "8"},
                    Case{"2 + 3 = = =", "11"},
                    Case{"10 − 3 = =", "4"},
                    Case{"2 × 3 = =", "18"},
                    Case{"100 ÷ 2 = =", "25"},
                    Case{"2 + 3 = 10 =", "13"},  // the last operation applies to a new number
                    Case{"5 =", "5"},
                    Case{"5 = =", "5"}));

INSTANTIATE_TEST_SUITE_P(
    Percent, CalculatorEngineTest,
    testing::Values(Case{"200 + 10 %", "20"},  // the percentage of the first number
                    Case{"200 + 10 % =", "220"},
                    Case{"200 − 10 % =", "180"},
                    Case{"200 × 10 % =", "20"},
                    Case{"200 ÷ 50 % =", "400"},
                    Case{"50 %", "0.5"},
                    Case{"200 + 10 % = =", "240"}));

INSTANTIATE_TEST_SUITE_P(
    SquareRoot, CalculatorEngineTest,
    testing::Values(Case{"9 √", "3"},
                    Case{"2 √", "1.4142135623731"},
                    Case{"16 + 9 √ =", "19"},
                    Case{"9 √ 4", "4"},  // a result is replaced by the next digit
                    Case{"0 √", "0"}));

INSTANTIATE_TEST_SUITE_P(
    Sign, CalculatorEngineTest,
    testing::Values(Case{"5 ±", "-5"},
                    Case{"5 ± ±", "5"},
                    Case{"0 ±", "0"},
                    Case{"0 . 5 ±", "-0.5"},
                    Case{"0 . ± 5", "-0.5"},
                    Case{"1 . 50 ±", "-1.50"},  // still typing: shown as typed
                    Case{"3 + 5 ± =", "-2"},
                    Case{"2 + 3 = ±", "-5"},
                    Case{"2 − 2 = ±", "0"}));   // never "-0"

INSTANTIATE_TEST_SUITE_P(
    Memory, CalculatorEngineTest,
    testing::Values(Case{"MR", "0"},
                    Case{"5 MS C MR", "5"},      // C keeps the memory
                    Case{"5 M+ 3 M+ MR", "8"},
                    Case{"5 M+ 3 M− MR", "2"},
                    Case{"5 MS MC MR", "0"},
                    Case{"5 MS 7", "7"},         // a digit after MS starts a new number
                    Case{"4 MS 2 + MR =", "6"},
                    Case{"2 + 3 = MS 1 + MR =", "6"},
                    Case{"1 . 5 MS 2 × MR =", "3"}));

INSTANTIATE_TEST_SUITE_P(
    Errors, CalculatorEngineTest,
    testing::Values(Case{"5 ÷ 0 =", "Erreur"},
                    Case{"0 ÷ 0 =", "Erreur"},
                    Case{"5 ÷ 0 +", "Erreur"},
                    Case{"5 ÷ MR =", "Erreur"},  // an empty memory is a zero
                    Case{"9 ± √", "Erreur"},
                    Case{"999999999999999 × = × = × = × = × =", "Erreur"},  // beyond the range of numbers
                    Case{"5 ÷ 0 = 3 + 4 = MS ± √ % ←", "Erreur"},  // only C and CE are heard
                    Case{"5 ÷ 0 = C", "0"},
                    Case{"5 ÷ 0 = C 2 + 2 =", "4"},
                    Case{"5 ÷ 0 = CE 3", "3"},
                    Case{"5 ÷ 0 = CE 3 =", "3"},  // CE after an error forgets the division too
                    Case{"7 MS 5 ÷ 0 = C MR", "7"}));

INSTANTIATE_TEST_SUITE_P(
    Editing, CalculatorEngineTest,
    testing::Values(Case{"123 ←", "12"},
                    Case{"1 ←", "0"},
                    Case{"1 . 5 ← ←", "1"},
                    Case{"5 ± ←", "0"},
                    Case{"12 ← 4", "14"},
                    Case{"2 + 3 = ←", "5"},  // a result is not typed text
                    Case{"2 + 3 CE 4 =", "6"},
                    Case{"5 CE", "0"},
                    Case{"2 + 3 = CE", "0"},
                    Case{"2 + 3 C 4 =", "4"},  // C forgets the pending operation
                    Case{"2 + 3 = C =", "0"}));  // and the one "=" repeats

INSTANTIATE_TEST_SUITE_P(
    Display, CalculatorEngineTest,
    testing::Values(Case{"007", "7"},
                    Case{"0 . 0", "0.0"},  // typing keeps what was typed
                    Case{"1 .", "1."},
                    Case{"1 . . 2", "1.2"},
                    Case{"1 . 50", "1.50"},
                    Case{"1 . 50 =", "1.5"},  // a value loses trailing zeros
                    Case{"1 . 50 +", "1.5"},
                    Case{"1 . 0 +", "1"},
                    Case{". 5", "0.5"},
                    Case{"1234567890123456789", "123456789012345"},  // 15 digits at most
                    Case{"0 . 12345678901234567", "0.12345678901234"},
                    Case{"0 . 1 + 0 . 2 =", "0.3"},
                    Case{"1 ÷ 3 =", "0.333333333333333"},
                    Case{"2 ÷ 3 =", "0.666666666666667"},
                    Case{"99999999 × 99999999 =", "9.9999998e+15"},
                    Case{"1 ÷ 100000 =", "1e-05"},
                    Case{"123456789012345 + 1 =", "123456789012346"}));

TEST(CalculatorEngineDisplay, UsesTheGivenDecimalSeparator) {
    struct SeparatorCase {
        const char* keys;
        const char* separator;
        const char* display;
    };
    for (const SeparatorCase& c : {SeparatorCase{"1 . 5", ",", "1,5"},
                                   SeparatorCase{"1 .", ",", "1,"},
                                   SeparatorCase{"2 ÷ 4 =", ",", "0,5"},
                                   SeparatorCase{"2 ÷ 4 =", "٫", "0٫5"},  // a separator of several bytes
                                   SeparatorCase{"12 ±", ",", "-12"},
                                   SeparatorCase{"1 ÷ 0 =", ",", "Erreur"}}) {
        CalculatorEngine engine;
        type(engine, c.keys);
        EXPECT_EQ(engine.displayText(c.separator), c.display) << c.keys;
    }
}

TEST(CalculatorEngineMemory, TellsWhetherANumberIsKept) {
    CalculatorEngine engine;
    EXPECT_FALSE(engine.hasMemory());
    type(engine, "5 MS");
    EXPECT_TRUE(engine.hasMemory());
    type(engine, "5 M−");
    EXPECT_FALSE(engine.hasMemory());
    type(engine, "3 M+ C");
    EXPECT_TRUE(engine.hasMemory());
    type(engine, "MC");
    EXPECT_FALSE(engine.hasMemory());
}

TEST(CalculatorEngineValue, IsTheShownNumberAtFullPrecision) {
    CalculatorEngine engine;
    type(engine, "1 ÷ 3 =");
    EXPECT_DOUBLE_EQ(engine.value(), 1.0 / 3.0);
    type(engine, "× 3 =");
    EXPECT_DOUBLE_EQ(engine.value(), 1.0);
    type(engine, "÷ 0 =");
    EXPECT_TRUE(engine.hasError());
    EXPECT_EQ(engine.value(), 0.0);
}

}  // namespace
}  // namespace zentrel
