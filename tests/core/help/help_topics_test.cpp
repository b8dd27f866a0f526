#include "core/help/help_topics.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/temp_dir.h"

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

// Where a bare name is found, in a build folder, a portable copy and an install.
TEST(ResolveHelpFile, BesideTheProgramFirstThenInTheInstalledDataFolder) {
    namespace fs = std::filesystem;
    const test::TempDir dir;
    fs::create_directories(dir / "bin");
    fs::create_directories(dir / "share/zentrel");
    const fs::path exe = dir / "bin/zentrel";
    const fs::path beside = dir / "bin/zentrel.html";
    const fs::path installed = dir / "share/zentrel/zentrel.html";

    EXPECT_EQ(resolveHelpFile(exe, "zentrel"), beside) << "neither: the viewer names the place beside the program";
    dir.write("share/zentrel/zentrel.html", "installed");
    EXPECT_EQ(resolveHelpFile(exe, "zentrel"), installed);
    dir.write("bin/zentrel.html", "beside");
    EXPECT_EQ(resolveHelpFile(exe, "zentrel"), beside) << "a copy beside the program wins";
    EXPECT_EQ(resolveHelpFile(dir / "zentrel", "zentrel"), dir / "zentrel.html") << "no bin/: nothing above is taken";
}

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
