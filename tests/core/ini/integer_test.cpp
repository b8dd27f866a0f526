#include "core/ini/integer.h"

#include <gtest/gtest.h>

namespace zentrel {
namespace {

TEST(IniInteger, ReadsDecimalAndHexadecimalForms) {
    struct Case { const char* text; int32_t want; };
    for (const Case& c : {Case{"16", 16}, Case{"-5", -5}, Case{"+7", 7}, Case{"0", 0}, Case{"007", 7},
                          Case{"2147483647", 2147483647}, Case{"-2147483648", INT32_MIN},
                          Case{"$10", 16}, Case{"0x10", 16}, Case{"0X1f", 31}, Case{"$FFFFFFFF", -1},
                          Case{"0x80000000", INT32_MIN}, Case{"-0x10", -16}, Case{"-$10", -16},
                          Case{"$0000000010", 16}}) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(parseIniInteger(c.text).has_value());
        EXPECT_EQ(*parseIniInteger(c.text), c.want);
    }
}

TEST(IniInteger, RejectsJunkAndValuesBeyond32Bits) {
    for (const char* text : {"", "16abc", "16 ; sixteen", "1e3", "- 5", "$", "0x", "-", " 5", "5 ",
                             "2147483648", "-2147483649", "99999999999", "$100000000", "0x", "0xg", "abc",
                             "1.5", "--5"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseIniInteger(text).has_value());
    }
}

}  // namespace
}  // namespace zentrel
