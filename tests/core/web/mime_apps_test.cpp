#include "core/web/mime_apps.h"

#include <gtest/gtest.h>

#include "tests/core/web/xdg_fixture.h"
#include "core/web/desktop_entry.h"

namespace zentrel {
namespace {

using MimeApps = test::XdgFixture;

TEST_F(MimeApps, ListsAreReadUserFirstThenSystemThenDataFolders) {
    XdgBaseDirs d = dirs();
    d.desktops = {"xfce", "gnome"};
    const auto root = dir.path();
    const std::vector<MimeAppsList> want = {
        {root / "config/xfce-mimeapps.list", true},
        {root / "config/gnome-mimeapps.list", true},
        {root / "config/mimeapps.list", false},
        {root / "etc/xfce-mimeapps.list", true},
        {root / "etc/gnome-mimeapps.list", true},
        {root / "etc/mimeapps.list", false},
        {root / "data/applications/xfce-mimeapps.list", true},
        {root / "data/applications/gnome-mimeapps.list", true},
        {root / "data/applications/mimeapps.list", false},
        {root / "share/applications/xfce-mimeapps.list", true},
        {root / "share/applications/gnome-mimeapps.list", true},
        {root / "share/applications/mimeapps.list", false},
    };
    EXPECT_EQ(mimeAppsLists(d), want);
}

// Which application a desktop picks for web pages, from the files of its folders.
TEST_F(MimeApps, DefaultApplicationByPrecedence) {
    struct File {
        const char* path;
        const char* group;
        const char* ids;
    };
    struct Case {
        const char* what;
        std::vector<File> files;
        std::vector<std::string> desktops;
        std::optional<std::string> want;
    };
    const char* defaults = "Default Applications";
    const std::vector<Case> cases = {
        {"the system's default", {{"etc/mimeapps.list", defaults, "system.desktop;"}}, {}, "system.desktop"},
        {"the user's default wins",
         {{"config/mimeapps.list", defaults, "user.desktop;"},
          {"etc/mimeapps.list", defaults, "system.desktop;"},
          {"share/applications/mimeapps.list", defaults, "current.desktop;"}},
         {},
         "user.desktop"},
        {"config folders before data folders",
         {{"share/applications/mimeapps.list", defaults, "current.desktop"},
          {"etc/mimeapps.list", defaults, "system.desktop"}},
         {},
         "system.desktop"},
        {"missing, hidden and broken entries are skipped",
         {{"config/mimeapps.list", defaults, "gone.desktop;hidden.desktop;not-an-entry.desktop;second.desktop;"},
          {"etc/mimeapps.list", defaults, "system.desktop"}},
         {},
         "second.desktop"},
        {"none installed: on to the next file",
         {{"config/mimeapps.list", defaults, "gone.desktop;"}, {"etc/mimeapps.list", defaults, "system.desktop"}},
         {},
         "system.desktop"},
        {"the current desktop's own file first",
         {{"config/mimeapps.list", defaults, "common.desktop"}, {"config/kde-mimeapps.list", defaults, "mine.desktop"}},
         {"kde"},
         "mine.desktop"},
        {"another desktop's file is not read",
         {{"config/mimeapps.list", defaults, "common.desktop"}, {"config/kde-mimeapps.list", defaults, "mine.desktop"}},
         {"gnome"},
         "common.desktop"},
        {"the older defaults.list", {{"share/applications/defaults.list", defaults, "legacy.desktop"}}, {},
         "legacy.desktop"},
        {"every mimeapps.list before defaults.list",
         {{"share/applications/defaults.list", defaults, "legacy.desktop"},
          {"share/applications/mimeapps.list", defaults, "current.desktop"}},
         {},
         "current.desktop"},
        {"no default: the cache's first association",
         {{"share/applications/mimeinfo.cache", "MIME Cache", "removed.desktop;cached.desktop;"}},
         {},
         "removed.desktop"},
        {"a removal takes a less important association away",
         {{"share/applications/mimeinfo.cache", "MIME Cache", "removed.desktop;cached.desktop;"},
          {"config/mimeapps.list", "Removed Associations", "removed.desktop;"}},
         {},
         "cached.desktop"},
        {"an added association before the cache's",
         {{"share/applications/mimeinfo.cache", "MIME Cache", "cached.desktop;"},
          {"etc/mimeapps.list", "Added Associations", "added.desktop;"}},
         {},
         "added.desktop"},
        {"a removal leaves a more important addition alone",
         {{"config/mimeapps.list", "Added Associations", "removed.desktop;"},
          {"etc/mimeapps.list", "Removed Associations", "removed.desktop;"},
          {"share/applications/mimeinfo.cache", "MIME Cache", "cached.desktop;"}},
         {},
         "removed.desktop"},
        {"a desktop's own file adds no association",
         {{"config/kde-mimeapps.list", "Added Associations", "added.desktop;"},
          {"share/applications/mimeinfo.cache", "MIME Cache", "cached.desktop;"}},
         {"kde"},
         "cached.desktop"},
        {"no association at all", {{"config/mimeapps.list", defaults, ""}}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* folder : {"config", "etc", "data", "share"}) std::filesystem::remove_all(dir / folder);
        for (const char* app : {"user", "system", "second", "common", "mine", "legacy", "current", "added", "cached",
                                "removed"}) {
            installApp("share", std::string(app) + ".desktop", std::string("/usr/bin/") + app + " %u");
        }
        installApp("share", "hidden.desktop", "/usr/bin/hidden", "Hidden=true\n");
        write("share/applications/not-an-entry.desktop", "[Something Else]\nExec=/usr/bin/other\n");
        for (const File& f : c.files) associate(f.path, f.group, f.ids);
        XdgBaseDirs d = dirs();
        d.desktops = c.desktops;
        EXPECT_EQ(defaultApplication(d, "text/html"), c.want);
        EXPECT_EQ(defaultApplication(d, "text/plain"), std::nullopt);
    }
}

TEST_F(MimeApps, DesktopIdsFollowTheFolders) {
    installApp("share", "vendor/browser.desktop", "/opt/vendor/browser %u");
    installApp("share", "plain.desktop", "/usr/bin/plain");
    EXPECT_EQ(findDesktopEntry(dirs(), "vendor-browser.desktop"), dir / "share/applications/vendor/browser.desktop");
    EXPECT_EQ(execLineOf(dirs(), "vendor-browser.desktop"), "/opt/vendor/browser %u");
    EXPECT_EQ(findDesktopEntry(dirs(), "vendor/browser.desktop"), std::nullopt);
    EXPECT_EQ(findDesktopEntry(dirs(), "browser.desktop"), std::nullopt);
    EXPECT_EQ(findDesktopEntry(dirs(), ""), std::nullopt);
    EXPECT_EQ(findDesktopEntry(dirs(), "../applications/plain.desktop"), std::nullopt);
}

TEST_F(MimeApps, TheUsersEntryMasksTheSystemsOfTheSameId) {
    installApp("share", "browser.desktop", "/usr/bin/system-browser %u");
    EXPECT_EQ(execLineOf(dirs(), "browser.desktop"), "/usr/bin/system-browser %u");
    installApp("data", "browser.desktop", "\"/home/me/bin/browser\" %u");
    EXPECT_EQ(execLineOf(dirs(), "browser.desktop"), "\"/home/me/bin/browser\" %u");
    installApp("data", "browser.desktop", "/home/me/bin/browser", "Hidden=true\n");
    EXPECT_FALSE(isInstalled(dirs(), "browser.desktop"));
    EXPECT_EQ(execLineOf(dirs(), "browser.desktop"), std::nullopt);
}

TEST_F(MimeApps, ExecLineHasItsStringEscapesResolved) {
    installApp("share", "a.desktop", "/usr/bin/a\\s--flag \"/opt/b\\\\c\" %u");
    EXPECT_EQ(execLineOf(dirs(), "a.desktop"), "/usr/bin/a --flag \"/opt/b\\c\" %u");
    write("share/applications/none.desktop", "[Desktop Entry]\nType=Application\nName=None\n");
    EXPECT_TRUE(isInstalled(dirs(), "none.desktop"));
    EXPECT_EQ(execLineOf(dirs(), "none.desktop"), std::nullopt);
}

}  // namespace
}  // namespace zentrel
