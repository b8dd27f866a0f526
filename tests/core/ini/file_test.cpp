#include "core/ini/file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/temp_dir.h"

namespace zentrel {
namespace {
namespace fs = std::filesystem;

class IniFileTest : public testing::Test {
protected:
    test::TempDir dir;

    [[nodiscard]] std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir.path())) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(IniFileTest, MissingFolderOrUnreadablePathReadsEmpty) {
    EXPECT_EQ(loadIniFile(dir / "none.ini").bytes(), "");
    EXPECT_EQ(loadIniFile(dir.path()).bytes(), "");  // a folder
    EXPECT_TRUE(names().empty());                   // reading creates nothing
}

TEST_F(IniFileTest, WritesANewFileAndLeavesNoTemporaryBehind) {
    IniDocument doc;
    doc.setInteger("Instances", "NumInstance", 1);
    EXPECT_FALSE(saveIniFile(dir / "zentrel.ini", doc).has_value());
    EXPECT_EQ(dir.read("zentrel.ini"), "[Instances]\nNumInstance=1\n");
    EXPECT_EQ(names(), std::vector<std::string>{"zentrel.ini"});
}

TEST_F(IniFileTest, UnchangedTextIsNotRewritten) {
    dir.write("a.ini", "[S]\nk=1\n");
    struct stat before {};
    ASSERT_EQ(::stat((dir / "a.ini").c_str(), &before), 0);
    IniDocument doc = loadIniFile(dir / "a.ini");
    ASSERT_TRUE(doc.setValue("S", "k", "1"));
    EXPECT_FALSE(saveIniFile(dir / "a.ini", doc).has_value());
    struct stat after {};
    ASSERT_EQ(::stat((dir / "a.ini").c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);
}

TEST_F(IniFileTest, ReplacementKeepsTheFilesPermissions) {
    dir.write("a.ini", "[S]\nk=1\n");
    fs::permissions(dir / "a.ini", fs::perms(0640));
    IniDocument doc = loadIniFile(dir / "a.ini");
    ASSERT_TRUE(doc.setValue("S", "k", "2"));
    ASSERT_FALSE(saveIniFile(dir / "a.ini", doc).has_value());
    EXPECT_EQ(fs::status(dir / "a.ini").permissions() & fs::perms::all, fs::perms(0640));
}

TEST_F(IniFileTest, WritesThroughALinkToItsFile) {
    dir.write("real.ini", "[S]\nk=1\n");
    fs::create_symlink(dir / "real.ini", dir / "link.ini");
    IniDocument doc = loadIniFile(dir / "link.ini");
    ASSERT_TRUE(doc.setValue("S", "k", "2"));
    ASSERT_FALSE(saveIniFile(dir / "link.ini", doc).has_value());
    EXPECT_TRUE(fs::is_symlink(dir / "link.ini"));
    EXPECT_EQ(dir.read("real.ini"), "[S]\nk=2\n");
}

TEST_F(IniFileTest, RefusedWritesReportThePathAndChangeNothing) {
    dir.write("readonly.ini", "[S]\nk=1\n");
    fs::permissions(dir / "readonly.ini", fs::perms(0444));
    fs::create_directory(dir / "folder.ini");
    IniDocument doc;
    doc.setInteger("S", "k", 2);
    for (const fs::path& target : {dir / "readonly.ini", dir / "folder.ini", dir / "missing" / "a.ini"}) {
        SCOPED_TRACE(target.string());
        const auto error = saveIniFile(target, doc);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->path, target.string());
    }
    EXPECT_EQ(dir.read("readonly.ini"), "[S]\nk=1\n");
    EXPECT_TRUE(fs::is_directory(dir / "folder.ini"));
    EXPECT_EQ(names(), (std::vector<std::string>{"folder.ini", "readonly.ini"}));
}

}  // namespace
}  // namespace zentrel
