#include "ui/web/mime_apps.h"

#include <gtest/gtest.h>

#include "tests/ui/web/xdg_fixture.h"
#include "ui/web/desktop_entry.h"

namespace zentrel {
namespace {

using MimeApps = test::XdgFixture;
using Strings = std::vector<std::string>;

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

TEST_F(MimeApps, UserDefaultWinsOverTheSystems) {
    installApp("share", "user.desktop", "/usr/bin/user %u");
    installApp("share", "system.desktop", "/usr/bin/system %u");
    associate("etc/mimeapps.list", "Default Applications", "system.desktop;");
    associate("share/applications/mimeapps.list", "Default Applications", "system.desktop;");
    EXPECT_EQ(defaultApplication(dirs(), "text/html"), "system.desktop");

    associate("config/mimeapps.list", "Default Applications", "user.desktop;");
    EXPECT_EQ(defaultApplication(dirs(), "text/html"), "user.desktop");
    EXPECT_EQ(defaultApplication(dirs(), "text/plain"), std::nullopt);
}

TEST_F(MimeApps, DefaultsThatAreNotInstalledAreSkipped) {
    installApp("share", "second.desktop", "/usr/bin/second");
    installApp("share", "system.desktop", "/usr/bin/system");
    installApp("share", "hidden.desktop", "/usr/bin/hidden", "Hidden=true\n");
    write("share/applications/not-an-entry.desktop", "[Something Else]\nExec=/usr/bin/other\n");
    associate("config/mimeapps.list", "Default Applications",
              "gone.desktop;hidden.desktop;not-an-entry.desktop;second.desktop;");
    associate("etc/mimeapps.list", "Default Applications", "system.desktop");
    EXPECT_EQ(defaultApplication(dirs(), "text/html"), "second.desktop");

    associate("config/mimeapps.list", "Default Applications", "gone.desktop;");
    EXPECT_EQ(defaultApplication(dirs(), "text/html"), "system.desktop");  // on to the next file
}

TEST_F(MimeApps, TheCurrentDesktopsOwnDefaultComesFirst) {
    installApp("share", "common.desktop", "/usr/bin/common");
    installApp("share", "mine.desktop", "/usr/bin/mine");
    associate("config/mimeapps.list", "Default Applications", "common.desktop");
    associate("config/kde-mimeapps.list", "Default Applications", "mine.desktop");
    EXPECT_EQ(defaultApplication(dirs(), "text/html"), "common.desktop");
    XdgBaseDirs d = dirs();
    d.desktops = {"kde"};
    EXPECT_EQ(defaultApplication(d, "text/html"), "mine.desktop");
}

TEST_F(MimeApps, OlderDefaultsListComesAfterEveryMimeappsList) {
    installApp("share", "legacy.desktop", "/usr/bin/legacy");
    installApp("share", "current.desktop", "/usr/bin/current");
    associate("share/applications/defaults.list", "Default Applications", "legacy.desktop");
    EXPECT_EQ(defaultApplication(dirs(), "text/html"), "legacy.desktop");
    associate("share/applications/mimeapps.list", "Default Applications", "current.desktop");
    EXPECT_EQ(defaultApplication(dirs(), "text/html"), "current.desktop");
}

TEST_F(MimeApps, WithoutDefaultTheMostPreferredAssociationIsChosen) {
    for (const char* app : {"added.desktop", "cached.desktop", "removed.desktop"}) {
        installApp("share", app, std::string("/usr/bin/") + app);
    }
    associate("share/applications/mimeinfo.cache", "MIME Cache", "removed.desktop;cached.desktop;");
    EXPECT_EQ(defaultApplication(dirs(), "text/html"), "removed.desktop");

    // A removal in the user's file takes the system's association away.
    associate("config/mimeapps.list", "Removed Associations", "removed.desktop;");
    EXPECT_EQ(defaultApplication(dirs(), "text/html"), "cached.desktop");

    // An added association comes before those of the cache.
    associate("etc/mimeapps.list", "Added Associations", "added.desktop;");
    EXPECT_EQ(defaultApplication(dirs(), "text/html"), "added.desktop");
}

TEST_F(MimeApps, NoAssociationAtAll) {
    installApp("share", "viewer.desktop", "/usr/bin/viewer");
    write("config/mimeapps.list", "[Default Applications]\nimage/png=viewer.desktop\n");
    EXPECT_EQ(defaultApplication(dirs(), "text/html"), std::nullopt);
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
