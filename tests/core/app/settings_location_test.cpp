#include "core/app/settings_location.h"

#include <gtest/gtest.h>

#include "core/app/install_layout.h"

#include "tests/support/temp_dir.h"

namespace zentrel {
namespace {
namespace fs = std::filesystem;

TEST(SettingsPlace, BesideAPortableProgramElseInTheUsersConfigFolder) {
    struct Case {
        const char* what;
        bool installed;
        bool writable;
        const char* xdgConfigHome;
        const char* home;
        SettingsPlace want;
    };
    const Case cases[] = {
        {"portable copy, writable folder", false, true, "/home/zoé/.cfg", "/home/zoé", {"/opt/z", false}},
        {"read-only folder", false, false, "", "/home/zoé", {"/home/zoé/.config/zentrel", true}},
        {"read-only folder, XDG_CONFIG_HOME set", false, false, "/home/zoé/.cfg", "/home/zoé", {"/home/zoé/.cfg/zentrel", true}},
        // The base-directory rules ignore a relative value.
        {"relative XDG_CONFIG_HOME", false, false, "cfg", "/home/zoé", {"/home/zoé/.config/zentrel", true}},
        // An installed program never writes beside itself, even where it could (root, ~/.local/bin).
        {"installed, writable folder", true, true, "", "/root", {"/root/.config/zentrel", true}},
        {"installed, read-only folder", true, false, "/home/zoé/.cfg", "/home/zoé", {"/home/zoé/.cfg/zentrel", true}},
        // Nowhere else to go: writing beside the program fails and is reported.
        {"no usable HOME", false, false, "", "", {"/opt/z", false}},
        {"relative HOME", true, false, "", "zoé", {"/opt/z", false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SettingsPlaceInput in{"/opt/z/zentrel", c.installed, c.writable, c.xdgConfigHome, c.home};
        EXPECT_EQ(settingsPlace(in), c.want);
    }
}

TEST(SettingsPlace, WritableFolderIsAskedOfTheSystem) {
    const test::TempDir dir;
    dir.write("file", "x");
    EXPECT_TRUE(isWritableFolder(dir.path()));
    EXPECT_FALSE(isWritableFolder(dir / "missing"));
    EXPECT_FALSE(isWritableFolder(dir / "file"));  // a file is no folder to create files in
}

TEST(InstallLayout, AProgramInBinWithItsDataBesideIsInstalled) {
    const test::TempDir dir;
    fs::create_directories(dir / "prefix/bin");
    fs::create_directories(dir / "copy");
    EXPECT_EQ(installedDataFolder(dir / "prefix/bin/zentrel"), dir / "prefix/share/zentrel");
    EXPECT_FALSE(runsFromInstalledLayout(dir / "prefix/bin/zentrel")) << "no data folder yet";
    fs::create_directories(dir / "prefix/share/zentrel");
    EXPECT_TRUE(runsFromInstalledLayout(dir / "prefix/bin/zentrel"));
    fs::create_directories(dir / "share/zentrel");
    EXPECT_FALSE(runsFromInstalledLayout(dir / "copy/zentrel")) << "a copy beside a share/ folder is no install";
}

}  // namespace
}  // namespace zentrel
