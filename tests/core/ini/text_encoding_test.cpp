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

TEST(TextEncoding, IllFormedUtf8BecomesReplacementCharacters) {
    const std::string r = "\xEF\xBF\xBD";
    struct Case { const char* name; std::string in; std::string want; };
    for (const Case& c : {Case{"valid text kept", "a\xC3\xA8\xE6\x96\x87\xF0\x9F\x98\x80", "a\xC3\xA8\xE6\x96\x87\xF0\x9F\x98\x80"},
                          Case{"a lone lead", "a\xE9" "b", "a" + r + "b"},
                          Case{"cut short: one for the whole part", "\xE2\x82", r},
                          Case{"cut short before ASCII", "\xF0\x9F\x98" "a", r + "a"},
                          Case{"overlong", "\xC0\xAF", r + r},
                          Case{"lone continuation", "\x80", r},
                          Case{"an encoded surrogate counts once", "\xED\xA0\x80" "a", r + "a"},
                          Case{"beyond U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
                          Case{"NUL kept", std::string("a\0b", 3), std::string("a\0b", 3)}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(replaceInvalidUtf8(c.in), c.want);
        EXPECT_TRUE(isValidUtf8(replaceInvalidUtf8(c.in)));
    }
}

TEST(TextEncoding, Utf16UnitsComeBackExactly) {
    // Every pair of these units, lone and paired surrogates among them.
    const char16_t units[] = {0x0041, 0x0000, 0x00E8, 0x6587, 0xD83D, 0xDE00, 0xDBFF, 0xDC00, 0xFFFD, 0xFFFF};
    for (const bool bigEndian : {false, true}) {
        for (const char16_t a : units) {
            for (const char16_t b : units) {
                std::string bytes;
                for (const char16_t u : {a, b}) {
                    const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
                    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
                }
                SCOPED_TRACE(testing::Message() << std::hex << int(a) << ' ' << int(b) << (bigEndian ? " BE" : " LE"));
                EXPECT_EQ(utf16FromText(utf16ToText(bytes, bigEndian), bigEndian), bytes);
            }
        }
    }
    EXPECT_EQ(utf16ToText(std::string("\x3D\xD8\x00\xDE", 4), false), "\xF0\x9F\x98\x80");
    EXPECT_EQ(utf16ToText(std::string("A\0B", 3), false), "A");  // an odd last byte is no unit
    EXPECT_EQ(utf16FromText("\xFF", false), "\xFD\xFF");            // no UTF-8: U+FFFD
}

}  // namespace
}  // namespace zentrel
