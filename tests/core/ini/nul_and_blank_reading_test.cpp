// NUL bytes, control blanks and broken UTF-8 read as the profile functions read
// them, and a settings save rewrites the very line that the read found.

#include <gtest/gtest.h>

#include <vector>

#include "core/ini/document.h"
#include "core/ini/file.h"
#include "core/ruler/settings.h"
#include "tests/support/temp_dir.h"

namespace zentrel {
namespace {
using namespace std::string_literals;

constexpr Rect kWindow{0, 0, 477, 263};

struct Case {
    const char* name;
    std::string file;
    std::optional<std::string> left;  // what a read of Settings / Left gives; nullopt: the key is missing
    std::vector<std::string> saved;   // text found in the file after a save that sets Left to -20
};

const Case kCases[] = {
    {"NUL ends a key name", "[Settings]\nLeft\0=5\n"s, "5", {"[Settings]\nLeft\0=-20\n"s}},
    {"text after a NUL in a key name", "[Settings]\nLeft\0x=5\n"s, "5", {"[Settings]\nLeft\0x=-20\n"s}},
    {"a name cut short by a NUL is another key", "[Settings]\nLe\0ft=5\n"s, std::nullopt,
     {"[Settings]\nLe\0ft=5\nMarkColor="s, "\nLeft=-20\n"}},
    {"no blank is trimmed after a name's cut", "[Settings]\nLeft \0=5\n"s, std::nullopt, {"Left \0=5\n"s, "\nLeft=-20\n"}},
    {"NUL ends a section name", "[Settings\0]\nLeft=5\n"s, "5", {"[Settings\0]\nLeft=-20\n"s}},
    {"text after a NUL in a section name", "[Settings\0x]\nLeft=5\n"s, "5", {"[Settings\0x]\nLeft=-20\n"s}},
    {"the first section wins over a later one cut by a NUL", "[Settings]\nTop=1\n[Settings\0x]\nLeft=5\n"s,
     std::nullopt, {"[Settings]\nTop=1\nMarkColor=255\nLeft=-20\n", "Scale=100\n[Settings\0x]\nLeft=5\n"s}},
    {"vertical tab and form feed around a value", "[Settings]\nLeft=\v5\f\n", "5", {"\nLeft=\v-20\f\n"}},
    {"vertical tab and form feed around a key", "[Settings]\n\vLeft\f=5\n", "5", {"\n\vLeft\f=-20\n"}},
    {"vertical tab and form feed inside brackets", "[\vSettings\f]\nLeft=5\n", "5", {"[\vSettings\f]\nLeft=-20\n"}},
    {"0x1A is a blank", "[Settings]\nLeft=5\x1A\n", "5", {"\nLeft=-20\x1A\n"}},
    {"nothing is trimmed again after a value's cut", "[Settings]\nLeft=s \0x\n"s, "s ", {"\nLeft=-20\n"}},
    {"quotes no longer at both ends after the cut", "[Settings]\nLeft=\"a\" \0\n"s, "\"a\" ", {"\nLeft=-20\n"}},
    {"quotes still at both ends after the cut", "[Settings]\nLeft=\"a\"\0 b\n"s, "a", {"\nLeft=-20\n"}},
    {"a NUL after the blanks past = leaves an empty value", "[Settings]\nLeft= \0 5\n"s, "", {"\nLeft= -20\n"}},
    {"after a UTF-8 mark, bad bytes read as U+FFFD", "\xEF\xBB\xBF[Settings]\nLeft=a\xE9" "b\n",
     "a\xEF\xBF\xBD" "b", {"\xEF\xBB\xBF[Settings]\nLeft=-20\n"}},
    {"without a mark the same bytes are Windows-1252", "[Settings]\nLeft=a\xE9" "b\n", "a\xC3\xA9" "b",
     {"[Settings]\nLeft=-20\n"}},
    {"a line without = is no key, also before the key", "[Settings]\nLeft\nLeft=5\n", "5", {"\nLeft\nLeft=-20\n"}},
    {"a key alone on its line takes the value there", "[Settings]\nLeft\nTop=1\n", std::nullopt,
     {"[Settings]\nLeft=-20\nTop=1\n"}},
    {"a key alone, its name cut by a NUL", "[Settings]\nLeft\0 x\n"s, std::nullopt,
     {"[Settings]\nLeft\0 x=-20\n"s}},
};

TEST(NulAndBlankReading, ReadsAndSavesTheSameLine) {
    test::TempDir dir;
    const std::filesystem::path file = dir / "Ruler1.ini";
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        dir.write("Ruler1.ini", c.file);
        const IniDocument doc = loadIniFile(file);
        EXPECT_EQ(doc.value("Settings", "Left"), c.left);

        RulerSettings s = readSettings(doc, kWindow);
        s.bounds.left = -20;
        ASSERT_FALSE(saveSettingsFile(file, s).has_value());
        const std::string saved = dir.read("Ruler1.ini");
        for (const std::string& part : c.saved) {
            EXPECT_NE(saved.find(part), std::string::npos) << testing::PrintToString(part) << " not in "
                                                           << testing::PrintToString(saved);
        }
        EXPECT_EQ(readSettings(loadIniFile(file), kWindow), s);
        ASSERT_FALSE(saveSettingsFile(file, s).has_value());
        EXPECT_EQ(dir.read("Ruler1.ini"), saved);  // the same settings again change nothing
    }
}

}  // namespace
}  // namespace zentrel
