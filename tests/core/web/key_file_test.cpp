#include "core/web/key_file.h"

#include <gtest/gtest.h>

namespace zentrel {
namespace {

TEST(KeyFile, GroupsKeysAndComments) {
    const KeyFile file = KeyFile::parse(
        "# a comment\n"
        "Before=any group\n"
        "[Desktop Entry]\r\n"
        "Name = Navigateur  \r\n"
        "Exec=\"/opt/b\" %u\n"
        "Exec=/second/one\n"
        "  # indented comment\n"
        "junk line without equals\n"
        "Name[fr]=Navigateur web\n"
        "\n"
        "[Desktop Action New]\n"
        "Exec=/opt/b --new\n");
    EXPECT_EQ(file.firstGroup(), "Desktop Entry");
    EXPECT_TRUE(file.hasGroup("Desktop Action New"));
    EXPECT_FALSE(file.hasGroup("Desktop"));
    EXPECT_EQ(file.value("Desktop Entry", "Name"), "Navigateur");
    EXPECT_EQ(file.value("Desktop Entry", "Exec"), "\"/opt/b\" %u");
    EXPECT_EQ(file.value("Desktop Entry", "Name[fr]"), "Navigateur web");
    EXPECT_EQ(file.value("Desktop Action New", "Exec"), "/opt/b --new");
    EXPECT_EQ(file.value("Desktop Entry", "Before"), std::nullopt);
    EXPECT_EQ(file.value("Desktop Entry", "junk line without equals"), std::nullopt);
    EXPECT_EQ(KeyFile::parse("").firstGroup(), "");
}

TEST(KeyFile, MissingFileIsNotAnEmptyOne) {
    EXPECT_FALSE(KeyFile::load("/nonexistent/zentrel/mimeapps.list").has_value());
}

TEST(KeyFile, StringEscapes) {
    struct Case {
        const char* raw;
        const char* want;
    };
    for (const Case& c : {Case{"a\\sb", "a b"}, Case{"a\\\\sb", "a\\sb"}, Case{"\\n\\t\\r", "\n\t\r"},
                          Case{"%u \\\"q\\\"", "%u \\\"q\\\""}, Case{"end\\", "end\\"}}) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(unescapeValue(c.raw), c.want);
    }
}

TEST(KeyFile, ListItems) {
    using Strings = std::vector<std::string>;
    EXPECT_EQ(listItems("a.desktop;b.desktop;"), (Strings{"a.desktop", "b.desktop"}));
    EXPECT_EQ(listItems("a.desktop"), Strings{"a.desktop"});
    EXPECT_EQ(listItems(";;a;;"), Strings{"a"});
    EXPECT_EQ(listItems("x\\;y;z"), (Strings{"x;y", "z"}));
    EXPECT_EQ(listItems("x\\\\;y"), (Strings{"x\\", "y"}));
    EXPECT_EQ(listItems(""), Strings{});
}

}  // namespace
}  // namespace zentrel
