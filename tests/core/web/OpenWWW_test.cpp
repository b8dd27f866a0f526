#include "core/web/OpenWWW.h"

#include <gtest/gtest.h>

#include "tests/support/fake_web_desktop.h"

namespace zentrel {
namespace {

using test::FakeRegistry;
using test::FakeShell;

constexpr std::string_view kAddress = "https://zentrel.org/";

TEST(ReadRegDefault, ReadsTheValueAndClosesTheKey) {
    FakeRegistry registry;
    registry.keys["htmlfile\\shell\\open\\command"] = "/usr/bin/browser %u";
    std::string value = "old";
    EXPECT_EQ(ReadRegDefault(registry, RegistryRoot::ClassesRoot, "htmlfile\\shell\\open\\command", value),
              kErrorSuccess);
    EXPECT_EQ(value, "/usr/bin/browser %u");
    EXPECT_TRUE(registry.openKeys.empty());
}

TEST(ReadRegDefault, OneStringServesAsNameAndValue) {
    FakeRegistry registry;
    registry.keys["a much longer key name than its value"] = "short";
    std::string text = "a much longer key name than its value";
    EXPECT_EQ(ReadRegDefault(registry, RegistryRoot::ClassesRoot, text, text), kErrorSuccess);
    EXPECT_EQ(text, "short");
}

TEST(ReadRegDefault, FailuresLeaveTheValueAloneAndNoKeyOpen) {
    FakeRegistry registry;
    registry.keys["no value"] = std::nullopt;
    registry.keys["259 bytes"] = std::string(259, 'x');
    registry.keys["260 bytes"] = std::string(260, 'x');
    struct Case {
        const char* key;
        RegistryError want;
    };
    for (const Case& c : {Case{"missing", kErrorFileNotFound}, Case{"no value", kErrorFileNotFound},
                          Case{"260 bytes", kErrorMoreData}}) {
        SCOPED_TRACE(c.key);
        std::string value = "old";
        EXPECT_EQ(ReadRegDefault(registry, RegistryRoot::ClassesRoot, c.key, value), c.want);
        EXPECT_EQ(value, "old");
        EXPECT_TRUE(registry.openKeys.empty());
    }
    std::string value;
    EXPECT_EQ(ReadRegDefault(registry, RegistryRoot::ClassesRoot, "259 bytes", value), kErrorSuccess);
    EXPECT_EQ(value, std::string(259, 'x'));
}

TEST(ReadRegDefault, ValueEndsAtItsFirstNul) {
    FakeRegistry registry;
    registry.keys["key"] = std::string("/usr/bin/browser\0junk", 21);
    std::string value;
    EXPECT_EQ(ReadRegDefault(registry, RegistryRoot::ClassesRoot, "key", value), kErrorSuccess);
    EXPECT_EQ(value, "/usr/bin/browser");
}

// What is started for each registered command line: a desktop entry's Exec line,
// run as the desktop runs it, never cut at its first blank.
TEST(OpenInBrowser, RunsTheRegisteredCommandAsAnExecLine) {
    const std::string a(kAddress);
    struct Case {
        const char* commandLine;
        test::FakeShell::Call want;
    };
    for (const Case& c : {
             Case{"/usr/bin/browser", {"/usr/bin/browser", {a}}},
             Case{"/usr/bin/browser %u --new-window", {"/usr/bin/browser", {a, "--new-window"}}},
             Case{"\"/opt/My Browser/run\" %u", {"/opt/My Browser/run", {a}}},
             Case{"env MOZ_X=1 /usr/bin/firefox-esr %u", {"env", {"MOZ_X=1", "/usr/bin/firefox-esr", a}}},
             Case{"flatpak run --branch=stable org.mozilla.firefox @@u %u @@",
                  {"flatpak", {"run", "--branch=stable", "org.mozilla.firefox", "@@u", a, "@@"}}},
         }) {
        SCOPED_TRACE(c.commandLine);
        FakeRegistry registry = FakeRegistry::withBrowser("browser.desktop", c.commandLine);
        FakeShell shell;
        EXPECT_EQ(OpenInBrowser(registry, shell, kAddress), std::nullopt);
        EXPECT_EQ(shell.calls, std::vector<FakeShell::Call>{c.want});
        EXPECT_EQ(registry.asked, (std::vector<std::string>{".htm", "browser.desktop\\shell\\open\\command"}));
        EXPECT_TRUE(registry.openKeys.empty());
    }
}

// The registry names a browser, but its command cannot be run: the user is told.
TEST(OpenInBrowser, ACommandLineThatCannotBeRunIsAFailureToLaunch) {
    for (const char* commandLine : {"", " ", "\"/opt/My Browser/run %u", "/usr/bin/browser %x"}) {
        SCOPED_TRACE(commandLine);
        FakeRegistry registry = FakeRegistry::withBrowser("browser.desktop", commandLine);
        FakeShell shell;
        EXPECT_EQ(OpenInBrowser(registry, shell, kAddress), BrowserLaunchError{"Couldn't launch default browser"});
        EXPECT_TRUE(shell.calls.empty());
        EXPECT_TRUE(registry.openKeys.empty());
    }
}

TEST(OpenInBrowser, HandsTheAddressOverUnchangedAsOneArgument) {
    const std::string address = "https://zentrel.org/a b?q=\"x y\";rm -rf ~ 'z' $HOME";
    FakeRegistry registry = FakeRegistry::withBrowser("htmlfile", "/usr/bin/browser %u");
    FakeShell shell;
    EXPECT_EQ(OpenInBrowser(registry, shell, address), std::nullopt);
    EXPECT_EQ(shell.calls, (std::vector<FakeShell::Call>{{"/usr/bin/browser", address}}));
}

TEST(OpenInBrowser, ResultsBelow32AreAFailureToLaunch) {
    const std::optional<BrowserLaunchError> failed = BrowserLaunchError{"Couldn't launch default browser"};
    struct Case {
        ShellExecuteResult result;
        std::optional<BrowserLaunchError> want;
    };
    for (const Case& c : {Case{0, failed}, Case{2, failed}, Case{31, failed}, Case{32, std::nullopt},
                          Case{33, std::nullopt}, Case{~ShellExecuteResult{0}, std::nullopt}}) {
        SCOPED_TRACE(c.result);
        FakeRegistry registry = FakeRegistry::withBrowser("htmlfile", "/usr/bin/browser");
        FakeShell shell;
        shell.result = c.result;
        EXPECT_EQ(OpenInBrowser(registry, shell, kAddress), c.want);
    }
}

TEST(OpenInBrowser, EndsSilentlyWhenTheRegistryNamesNoBrowser) {
    FakeRegistry noType;
    FakeRegistry typeWithoutValue;
    typeWithoutValue.keys[".htm"] = std::nullopt;
    FakeRegistry noCommand;
    noCommand.keys[".htm"] = "htmlfile";
    FakeRegistry commandWithoutValue = FakeRegistry::withBrowser("htmlfile", "");
    commandWithoutValue.keys["htmlfile\\shell\\open\\command"] = std::nullopt;
    FakeRegistry commandTooLong = FakeRegistry::withBrowser("htmlfile", "/usr/bin/" + std::string(251, 'b'));

    for (FakeRegistry* registry : {&noType, &typeWithoutValue, &noCommand, &commandWithoutValue, &commandTooLong}) {
        SCOPED_TRACE(registry->asked.size());
        FakeShell shell;
        EXPECT_EQ(OpenInBrowser(*registry, shell, kAddress), std::nullopt);
        EXPECT_TRUE(shell.calls.empty());
        EXPECT_TRUE(registry->openKeys.empty());
    }
    EXPECT_EQ(noType.asked, std::vector<std::string>{".htm"});
    EXPECT_EQ(noCommand.asked, (std::vector<std::string>{".htm", "htmlfile\\shell\\open\\command"}));
}

TEST(OpenInBrowser, EmptyFileTypeNameIsNotSpecial) {
    FakeRegistry registry;
    registry.keys[".htm"] = "";
    registry.keys["\\shell\\open\\command"] = "/usr/bin/browser %u";
    FakeShell shell;
    EXPECT_EQ(OpenInBrowser(registry, shell, kAddress), std::nullopt);
    EXPECT_EQ(registry.asked, (std::vector<std::string>{".htm", "\\shell\\open\\command"}));
    EXPECT_EQ(shell.calls, (std::vector<FakeShell::Call>{{"/usr/bin/browser", std::string(kAddress)}}));
}

TEST(OpenInBrowser, EveryCallReadsTheRegistryAfresh) {
    FakeRegistry registry = FakeRegistry::withBrowser("htmlfile", "/usr/bin/first %u");
    FakeShell shell;
    EXPECT_EQ(OpenInBrowser(registry, shell, kAddress), std::nullopt);
    registry.keys["htmlfile\\shell\\open\\command"] = "/usr/bin/second %u";
    EXPECT_EQ(OpenInBrowser(registry, shell, kAddress), std::nullopt);
    ASSERT_EQ(shell.calls.size(), 2u);
    EXPECT_EQ(shell.calls[1].program, "/usr/bin/second");
}

}  // namespace
}  // namespace zentrel
