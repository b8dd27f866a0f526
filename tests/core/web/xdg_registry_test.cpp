#include "core/web/xdg_registry.h"

#include <gtest/gtest.h>

#include "core/web/OpenWWW.h"
#include "tests/support/fake_web_desktop.h"
#include "tests/core/web/xdg_fixture.h"

namespace zentrel {
namespace {

using XdgRegistryTest = test::XdgFixture;
constexpr auto kRoot = RegistryRoot::ClassesRoot;

TEST_F(XdgRegistryTest, HtmlFilesBelongToTheDefaultApplicationAndItsExecLineOpensThem) {
    installApp("data", "test-browser.desktop", "\"/opt/test/record-args\" --new-window %u");
    associate("config/mimeapps.list", "Default Applications", "test-browser.desktop;");
    XdgRegistry registry(dirs());

    std::string value;
    EXPECT_EQ(ReadRegDefault(registry, kRoot, ".htm", value), kErrorSuccess);
    EXPECT_EQ(value, "test-browser.desktop");
    EXPECT_EQ(ReadRegDefault(registry, kRoot, "test-browser.desktop\\shell\\open\\command", value), kErrorSuccess);
    EXPECT_EQ(value, "\"/opt/test/record-args\" --new-window %u");

    test::FakeShell shell;
    EXPECT_EQ(OpenInBrowser(registry, shell, "https://zentrel.org/"), std::nullopt);
    const std::vector<std::string> arguments{"--new-window", "https://zentrel.org/"};
    EXPECT_EQ(shell.calls, (std::vector<test::FakeShell::Call>{{"/opt/test/record-args", arguments}}));
    EXPECT_EQ(registry.openKeyCount(), 0u);
}

// Desktops record the browser chosen by the user as the handler of web addresses,
// often without touching text/html.
TEST_F(XdgRegistryTest, TheBrowserIsTheHandlerOfHttpsThenHttpThenHtml) {
    struct Case {
        const char* what;
        const char* mimeapps;  // the user's [Default Applications]
        const char* want;
    };
    const Case cases[] = {
        {"https chosen, html only in the cache", "x-scheme-handler/https=firefox-esr.desktop\n"
                                                 "x-scheme-handler/http=firefox-esr.desktop\n",
         "firefox-esr.desktop"},
        {"https before http before html", "text/html=viewer.desktop\nx-scheme-handler/http=http.desktop\n"
                                          "x-scheme-handler/https=firefox-esr.desktop\n",
         "firefox-esr.desktop"},
        {"http when https has none", "text/html=viewer.desktop\nx-scheme-handler/http=http.desktop\n",
         "http.desktop"},
        {"https's entry not installed: http's", "x-scheme-handler/https=gone.desktop\n"
                                                "x-scheme-handler/http=http.desktop\n",
         "http.desktop"},
        {"html alone", "text/html=viewer.desktop\n", "viewer.desktop"},
        {"nothing chosen: the cache's html entry", "", "chromium.desktop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* app : {"firefox-esr", "http", "viewer", "chromium"}) {
            installApp("share", std::string(app) + ".desktop", std::string("/usr/bin/") + app + " %u");
        }
        associate("share/applications/mimeinfo.cache", "MIME Cache", "chromium.desktop;");
        write("config/mimeapps.list", std::string("[Default Applications]\n") + c.mimeapps);
        XdgRegistry registry(dirs());
        std::string value;
        EXPECT_EQ(ReadRegDefault(registry, kRoot, ".htm", value), kErrorSuccess);
        EXPECT_EQ(value, c.want);
    }
}

// An entry whose TryExec program is not there is not installed: the next
// candidate is taken, as if the entry did not exist.
TEST_F(XdgRegistryTest, AnEntryWhoseTryExecIsMissingIsPassedOver) {
    write("bin/present", "#!/bin/sh\n");
    std::filesystem::permissions(dir / "bin/present", std::filesystem::perms::owner_all);
    write("bin/not-executable", "#!/bin/sh\n");
    XdgBaseDirs d = dirs();
    d.programDirs = {dir / "nowhere", dir / "bin"};
    struct Case {
        std::string tryExec;
        const char* want;
    };
    for (const Case& c : {Case{"present", "tried.desktop"}, Case{(dir / "bin/present").string(), "tried.desktop"},
                          Case{"", "tried.desktop"}, Case{"missing", "next.desktop"},
                          Case{(dir / "bin/missing").string(), "next.desktop"}, Case{"not-executable", "next.desktop"},
                          Case{"bin", "next.desktop"}, Case{(dir / "bin").string(), "next.desktop"}}) {
        SCOPED_TRACE(c.tryExec);
        installApp("share", "tried.desktop", "/usr/bin/tried %u", "TryExec=" + c.tryExec + "\n");
        installApp("share", "next.desktop", "/usr/bin/next %u");
        write("config/mimeapps.list", "[Default Applications]\nx-scheme-handler/https=tried.desktop;next.desktop;\n");
        XdgRegistry registry(d);
        std::string value;
        EXPECT_EQ(ReadRegDefault(registry, kRoot, ".htm", value), kErrorSuccess);
        EXPECT_EQ(value, c.want);
    }
}

TEST_F(XdgRegistryTest, MissingAssociationOrEntryIsAMissingKey) {
    installApp("share", "viewer.desktop", "/usr/bin/viewer %u");
    XdgRegistry registry(dirs());
    test::FakeShell shell;

    // No association at all.
    EXPECT_EQ(OpenInBrowser(registry, shell, "https://zentrel.org/"), std::nullopt);
    // An association to an application that is not installed.
    associate("config/mimeapps.list", "Default Applications", "uninstalled.desktop;");
    EXPECT_EQ(OpenInBrowser(registry, shell, "https://zentrel.org/"), std::nullopt);
    EXPECT_TRUE(shell.calls.empty());

    for (const char* key : {".htm", ".html", "viewer.desktop", "\\shell\\open\\command",
                            "uninstalled.desktop\\shell\\open\\command", "viewer.desktop\\shell\\edit\\command"}) {
        SCOPED_TRACE(key);
        RegistryKey handle = 0;
        EXPECT_EQ(registry.openKey(kRoot, key, handle), kErrorFileNotFound);
        EXPECT_EQ(handle, 0u);
    }
    RegistryKey handle = 0;
    EXPECT_EQ(registry.openKey(kRoot, "viewer.desktop\\shell\\open\\command", handle), kErrorSuccess);
    registry.closeKey(handle);
    EXPECT_EQ(registry.openKeyCount(), 0u);
}

TEST_F(XdgRegistryTest, ValuesOfMoreThan259BytesDoNotFit) {
    const std::string fits = "/usr/bin/" + std::string(250, 'b');  // 259 bytes
    installApp("share", "fits.desktop", fits);
    installApp("share", "long.desktop", fits + "x");
    XdgRegistry registry(dirs());
    std::string value = "old";
    EXPECT_EQ(ReadRegDefault(registry, kRoot, "long.desktop\\shell\\open\\command", value), kErrorMoreData);
    EXPECT_EQ(value, "old");
    EXPECT_EQ(ReadRegDefault(registry, kRoot, "fits.desktop\\shell\\open\\command", value), kErrorSuccess);
    EXPECT_EQ(value, fits);
    EXPECT_EQ(registry.openKeyCount(), 0u);
}

}  // namespace
}  // namespace zentrel
