#include "ui/web/detached_shell.h"

#include <QElapsedTimer>
#include <QThread>
#include <filesystem>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace zentrel {
namespace {

// Waits for a file that a started program writes; empty after a few seconds.
std::string waitForFile(const test::TempDir& dir, const std::string& name) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        if (std::filesystem::exists(dir / name)) return dir.read(name);
        QThread::msleep(20);
    }
    return {};
}

TEST(DetachedShell, StartsTheProgramWithEachArgumentAsGiven) {
    test::TempDir dir;
    // Writes its arguments, each ended by a NUL, to args.txt once the whole list is written.
    dir.write("record",
              "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$(dirname \"$0\")/args.txt\"\n");
    std::filesystem::permissions(dir / "record", std::filesystem::perms::owner_all);

    const std::string address = "https://zentrel.org/a b?x=\"1\";touch " + (dir / "pwned").string() +
                                " $(id) `id` 'q' > " + (dir / "out").string();
    const std::vector<std::string> arguments{"MOZ_X=1", "", "two words", address};
    DetachedShell shell;
    EXPECT_GE(shell.open((dir / "record").string(), arguments), kShellExecuteStarted);
    EXPECT_EQ(waitForFile(dir, "args.txt"), std::string("MOZ_X=1\0\0two words\0", 19) + address + '\0');
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
    EXPECT_FALSE(std::filesystem::exists(dir / "out"));
}

TEST(DetachedShell, AProgramThatCannotBeStartedIsAResultBelow32) {
    test::TempDir dir;
    dir.write("not-executable", "#!/bin/sh\n");
    DetachedShell shell;
    for (const std::string& program : {std::string("/nonexistent/zentrel-browser"), (dir / "not-executable").string(),
                                       dir.path().string(), std::string(), std::string("zentrel-no-such-program")}) {
        SCOPED_TRACE(program);
        const std::vector<std::string> arguments{"https://zentrel.org/"};
        EXPECT_LT(shell.open(program, arguments), kShellExecuteStarted);
    }
}

}  // namespace
}  // namespace zentrel
