#include "core/help/help_topics.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zentrel {
namespace {

struct ResolveCase {
    const char* executable;
    const char* helpFile;
    const char* expected;
};

class ResolveHelpFileTest : public testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveHelpFileTest, FindsTheFile) {
    const ResolveCase& c = GetParam();
    EXPECT_EQ(resolveHelpFile(c.executable, c.helpFile), std::filesystem::path(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ResolveHelpFileTest,
    testing::Values(
        // A bare name lies beside the program and gets ".html".
        ResolveCase{"/opt/zentrel/zentrel", "zentrel", "/opt/zentrel/zentrel.html"},
        // A dot in the folder is no extension of the name.
        ResolveCase{"/opt/zentrel.d/zentrel", "zentrel", "/opt/zentrel.d/zentrel.html"},
        ResolveCase{"/home/zoé/règle/zentrel", "aide", "/home/zoé/règle/aide.html"},
        // An extension of its own is kept.
        ResolveCase{"/opt/zentrel/zentrel", "zentrel.htm", "/opt/zentrel/zentrel.htm"},
        // A name with a folder is taken as given.
        ResolveCase{"/opt/zentrel/zentrel", "/usr/share/doc/zentrel/aide", "/usr/share/doc/zentrel/aide.html"},
        ResolveCase{"/opt/zentrel/zentrel", "doc/aide.html", "doc/aide.html"},
        // A program started without a folder: the name stays relative.
        ResolveCase{"zentrel", "zentrel", "zentrel.html"},
        // No name, no file.
        ResolveCase{"/opt/zentrel/zentrel", "", ""}));

struct AnchorCase {
    int command;
    int data;
    std::optional<std::string> expected;
};

class TopicAnchorTest : public testing::TestWithParam<AnchorCase> {};

TEST_P(TopicAnchorTest, NamesTheTopic) {
    const AnchorCase& c = GetParam();
    EXPECT_EQ(topicAnchor(static_cast<HelpCommand>(c.command), c.data), c.expected);
}

// Raw command numbers on purpose: unknown numbers open nothing.
INSTANTIATE_TEST_SUITE_P(
    Commands, TopicAnchorTest,
    testing::Values(AnchorCase{3, 0, "contents"},
                    AnchorCase{3, 1000, "contents"},  // the contents take no topic
                    AnchorCase{1, 1000, "topic-1000"},
                    AnchorCase{1, 1001, "topic-1001"},
                    AnchorCase{1, 1004, "topic-1004"},
                    AnchorCase{1, 5000, "topic-5000"},
                    AnchorCase{1, 0, "contents"},
                    AnchorCase{1, -7, "contents"},
                    AnchorCase{0, 1000, std::nullopt},
                    AnchorCase{2, 1000, std::nullopt},
                    AnchorCase{4, 0, std::nullopt}));

}  // namespace
}  // namespace zentrel
