#include "core/web/xdg_base_dirs.h"

#include <gtest/gtest.h>
#include <map>

namespace zentrel {
namespace {

using Paths = std::vector<std::filesystem::path>;

XdgBaseDirs dirsOf(std::map<std::string, std::string> environment) {
    return XdgBaseDirs::fromEnvironment([&](const char* name) -> std::optional<std::string> {
        const auto found = environment.find(name);
        return found == environment.end() ? std::nullopt : std::optional<std::string>(found->second);
    });
}

TEST(XdgBaseDirs, DefaultsUnderTheHomeFolder) {
    const XdgBaseDirs d = dirsOf({{"HOME", "/home/me"}});
    EXPECT_EQ(d.configHome, "/home/me/.config");
    EXPECT_EQ(d.configDirs, Paths{"/etc/xdg"});
    EXPECT_EQ(d.dataHome, "/home/me/.local/share");
    EXPECT_EQ(d.dataDirs, (Paths{"/usr/local/share", "/usr/share"}));
    EXPECT_TRUE(d.desktops.empty());
    EXPECT_EQ(d.programDirs, (Paths{"/bin", "/usr/bin"}));
    EXPECT_EQ(d.dataSearchPath(), (Paths{"/home/me/.local/share", "/usr/local/share", "/usr/share"}));
    EXPECT_EQ(d.configSearchPath(), (Paths{"/home/me/.config", "/etc/xdg"}));
}

TEST(XdgBaseDirs, VariablesOverrideTheDefaults) {
    const XdgBaseDirs d = dirsOf({{"HOME", "/home/me"},
                                  {"XDG_CONFIG_HOME", "/cfg"},
                                  {"XDG_CONFIG_DIRS", "/etc/a:relative/b::/etc/c"},
                                  {"XDG_DATA_HOME", "relative"},
                                  {"XDG_DATA_DIRS", ""},
                                  {"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"},
                                  {"PATH", "/home/me/bin:bin::/usr/bin"}});
    EXPECT_EQ(d.configHome, "/cfg");
    EXPECT_EQ(d.configDirs, (Paths{"/etc/a", "/etc/c"}));  // relative entries are ignored
    EXPECT_EQ(d.dataHome, "/home/me/.local/share");        // a relative path is no path
    EXPECT_EQ(d.dataDirs, (Paths{"/usr/local/share", "/usr/share"}));  // empty is unset
    EXPECT_EQ(d.desktops, (std::vector<std::string>{"ubuntu", "gnome"}));
    EXPECT_EQ(d.programDirs, (Paths{"/home/me/bin", "/usr/bin"}));
}

TEST(XdgBaseDirs, NoHomeFolderMeansNoUserFolders) {
    const XdgBaseDirs d = dirsOf({});
    EXPECT_TRUE(d.configHome.empty());
    EXPECT_TRUE(d.dataHome.empty());
    EXPECT_EQ(d.configSearchPath(), Paths{"/etc/xdg"});
}

}  // namespace
}  // namespace zentrel
