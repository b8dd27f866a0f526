#include "core/ini/text_encoding.h"

#include <gtest/gtest.h>

namespace zentrel {
namespace {

TEST(TextEncoding, TellsUtf8FromAnsiText) {
    EXPECT_TRUE(isValidUtf8("Centim\xC3\xA8tres"));
    EXPECT_FALSE(isValidUtf8("Centim\xE8tres"));      // Windows-1252 è
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));            // overlong
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));        // surrogate
    EXPECT_FALSE(isValidUtf8("\xE2\x82"));            // cut short
}

TEST(TextEncoding, Cp1252RoundTrip) {
    EXPECT_EQ(cp1252ToUtf8("R\xE8gle \x80 \x9F"), "R\xC3\xA8gle \xE2\x82\xAC \xC5\xB8");
    EXPECT_EQ(utf8ToCp1252("R\xC3\xA8gle \xE2\x82\xAC"), std::optional<std::string>("R\xE8gle \x80"));
    EXPECT_EQ(utf8ToCp1252("\xE2\x86\x92"), std::nullopt);  // an arrow has no ANSI byte
}

TEST(TextEncoding, PrefixCountsCharactersNotBytes) {
    EXPECT_EQ(utf8Prefix("\xC3\xA8\xC3\xA8x", 2), "\xC3\xA8\xC3\xA8");
    EXPECT_EQ(utf8Prefix("ab", 5), "ab");
}

}  // namespace
}  // namespace zentrel
