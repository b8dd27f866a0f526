#include "core/web/exec_line.h"

#include <gtest/gtest.h>

namespace zentrel {
namespace {

using Args = std::vector<std::string>;
constexpr const char* A = "https://zentrel.org/";

TEST(ExecArguments, ProgramArgumentsAndTheAddress) {
    struct Case {
        const char* line;
        Args want;
    };
    const Case cases[] = {
        {"/usr/bin/firefox-esr %u", {"/usr/bin/firefox-esr", A}},
        // A program started through another: every word is an argument of its own.
        {"env MOZ_X=1 /usr/bin/firefox-esr %u", {"env", "MOZ_X=1", "/usr/bin/firefox-esr", A}},
        {"/usr/bin/flatpak run --branch=stable --arch=x86_64 --command=firefox --file-forwarding "
         "org.mozilla.firefox @@u %u @@",
         {"/usr/bin/flatpak", "run", "--branch=stable", "--arch=x86_64", "--command=firefox", "--file-forwarding",
          "org.mozilla.firefox", "@@u", A, "@@"}},
        {"env BAMF_DESKTOP_FILE_HINT=/var/lib/snapd/desktop/applications/firefox_firefox.desktop /snap/bin/firefox %u",
         {"env", "BAMF_DESKTOP_FILE_HINT=/var/lib/snapd/desktop/applications/firefox_firefox.desktop",
          "/snap/bin/firefox", A}},
        // Each of the file codes takes the address; only the first does.
        {"browser %U", {"browser", A}},
        {"browser %f", {"browser", A}},
        {"browser %F --x", {"browser", A, "--x"}},
        {"browser %u %U", {"browser", A}},
        {"browser --url=%u", {"browser", "--url=" + std::string(A)}},
        // No file code: the address goes last.
        {"firefox", {"firefox", A}},
        {"firefox --new-window", {"firefox", "--new-window", A}},
        // Quoting: blanks and escapes inside double quotes, empty arguments, single quotes.
        {"\"/opt/My Browser/run\" %u", {"/opt/My Browser/run", A}},
        {"\"/opt/a\\\"b\\$c\\`d\\\\e\" %u", {"/opt/a\"b$c`d\\e", A}},
        {"\"a\\nb\" %u", {"a\\nb", A}},  // no escape of the quoting rules: the backslash stays
        {"browser \"\" %u", {"browser", "", A}},
        {"browser \"%u\"", {"browser", A}},  // quoting is undone before codes are expanded
        {"browser --title=\"x y\"z %u", {"browser", "--title=x yz", A}},
        {"browser 'a b' %u", {"browser", "a b", A}},
        {"browser a\\ b %u", {"browser", "a b", A}},
        {"  browser\t\t%u  ", {"browser", A}},
        // Percent signs.
        {"browser --zoom=100%% %u", {"browser", "--zoom=100%", A}},
        {"browser %%u", {"browser", "%u", A}},  // a literal, so the address is appended
        {"browser 50% %", {"browser", "50%", "%", A}},
        // What the entry says of itself, and the deprecated codes, are dropped.
        {"browser %i %c %k --x %u", {"browser", "--x", A}},
        {"browser --name=%c %u", {"browser", "--name=", A}},
        {"browser %d %D %n %N %v %m %u", {"browser", A}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(execArguments(c.line, A), std::optional<Args>(c.want));
    }
}

TEST(ExecArguments, TheAddressIsOneArgumentWhateverItHolds) {
    const std::string address = "https://zentrel.org/a b?q=\"x y\";rm -rf ~ 'z' $HOME %u %% \\ `id`";
    EXPECT_EQ(execArguments("browser %u", address), std::optional<Args>({"browser", address}));
    EXPECT_EQ(execArguments("browser --url=%u", address), std::optional<Args>({"browser", "--url=" + address}));
    EXPECT_EQ(execArguments("browser", address), std::optional<Args>({"browser", address}));
}

TEST(ExecArguments, LinesThatMustNotBeRun) {
    for (const char* line : {"", "   ", "\"/usr/bin/browser %u", "browser 'a %u", "browser %x", "browser --a=%Z %u",
                             "%i %k", "\"browser\\\""}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(execArguments(line, A), std::nullopt);
    }
}

}  // namespace
}  // namespace zentrel
