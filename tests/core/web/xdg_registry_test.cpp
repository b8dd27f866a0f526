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
    EXPECT_EQ(shell.calls, (std::vector<test::FakeShell::Call>{{"/opt/test/record-args", "https://zentrel.org/"}}));
    EXPECT_EQ(registry.openKeyCount(), 0u);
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
