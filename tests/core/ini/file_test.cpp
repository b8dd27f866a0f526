#include "core/ini/file.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include "core/ruler/instances.h"
#include "core/ruler/settings.h"
#include "tests/core/ini/unprivileged.h"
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
    dir.write("a.ini", "[S]\nk=1\n");
    struct Case { fs::path path; IniFileState state; std::string bytes; };
    for (const Case& c : {Case{dir / "none.ini", IniFileState::Missing, ""},
                          Case{dir / "none" / "a.ini", IniFileState::Missing, ""},
                          Case{dir / "a.ini" / "b.ini", IniFileState::Missing, ""},  // a file in the folder's place
                          Case{dir.path(), IniFileState::Unreadable, ""},           // a folder
                          Case{dir / "a.ini", IniFileState::Read, "[S]\nk=1\n"}}) {
        SCOPED_TRACE(c.path.string());
        IniFileState state = IniFileState::Read;
        EXPECT_EQ(loadIniFile(c.path, &state).bytes(), c.bytes);
        EXPECT_EQ(state, c.state);
    }
    EXPECT_EQ(names(), std::vector<std::string>{"a.ini"});  // reading creates nothing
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

TEST_F(IniFileTest, AUtf16FileIsWrittenBackInUtf16) {
    const std::string before("\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0" "1\0\r\0\n\0", 22);
    dir.write("a.ini", before);
    ASSERT_FALSE(updateIniFile(dir / "a.ini", [](IniDocument& doc) { ASSERT_TRUE(doc.setValue("S", "k", "2")); }));
    EXPECT_EQ(dir.read("a.ini"), std::string("\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0" "2\0\r\0\n\0", 22));
}

TEST_F(IniFileTest, NewFilesTakeTheUmaskWhichIsNeverCleared) {
    // Another thread watches the process's umask while files are saved.
    std::atomic<bool> saving = true;
    std::atomic<int> cleared = 0;
    std::thread watcher([&] {
        while (saving) {
            std::ifstream status("/proc/self/status");
            for (std::string line; std::getline(status, line);) {
                if (line == "Umask:\t0000") ++cleared;
            }
        }
    });
    const mode_t previous = ::umask(027);
    IniDocument doc;
    doc.setInteger("S", "k", 1);
    for (int i = 0; i < 300; ++i) {
        fs::remove(dir / "new.ini");
        ASSERT_FALSE(saveIniFile(dir / "new.ini", doc).has_value());
    }
    saving = false;
    watcher.join();
    EXPECT_EQ(::umask(previous), mode_t{027});
    EXPECT_EQ(cleared, 0);
    EXPECT_EQ(fs::status(dir / "new.ini").permissions() & fs::perms::all, fs::perms(0640));
}

TEST_F(IniFileTest, LeftoversOfInterruptedSavesAreRemoved) {
    const auto make = [&](const std::string& name, const std::string& bytes, int ageSeconds) {
        dir.write(name, bytes);
        const timespec when[2] = {{::time(nullptr) - ageSeconds, 0}, {::time(nullptr) - ageSeconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, (dir / name).c_str(), when, 0), 0);
    };
    make(".a.ini.Ab3xYz", "[S]\nk=", 0);          // cut short by a kill: removed
    make(".a.ini.000000", "", 3600);              // made, never written: removed once old
    make(".a.ini.q9Q9q9", "", 0);                 // just made by a save that has not locked it yet: kept
    make(".a.ini.LOCKED", "[S]\n", 3600);         // held by a save in progress: kept
    make(".b.ini.Ab3xYz", "x", 3600);             // another file's
    make(".a.ini.Ab3xY", "x", 3600);              // not a name of ours
    make("a.ini.Ab3xYz", "x", 3600);
    const int held = ::open((dir / ".a.ini.LOCKED").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    IniDocument doc;
    doc.setInteger("S", "k", 1);
    ASSERT_FALSE(saveIniFile(dir / "a.ini", doc).has_value());
    ::close(held);
    EXPECT_EQ(names(), (std::vector<std::string>{".a.ini.Ab3xY", ".a.ini.LOCKED", ".a.ini.q9Q9q9", ".b.ini.Ab3xYz",
                                                 "a.ini", "a.ini.Ab3xYz"}));
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    const std::string kept = "[Other]\nmine=1\n[Settings]\nLeft=5\n";
    for (const char* name : {"Ruler1.ini", "zentrel.ini"}) {
        dir.write(name, kept);
        fs::permissions(dir / name, fs::perms(0200));
        test::handToUnprivilegedUser(dir / name);
    }
    test::handToUnprivilegedUser(dir.path());
    const fs::path settings = dir / "Ruler1.ini";
    const fs::path counter = dir / "zentrel.ini";
    const auto outcome = test::runUnprivileged([&]() -> std::string {
        IniFileState state = IniFileState::Read;
        if (!loadIniFile(settings, &state).bytes().empty() || state != IniFileState::Unreadable) return "read it";
        const auto error = saveSettingsFile(settings, RulerSettings{});
        if (!error || error->path != settings.string()) return "settings written or error without the path";
        IniDocument doc;
        doc.setInteger("Settings", "Left", 1);
        if (!saveIniFile(settings, doc)) return "document written";
        const InstanceClaim claim = claimInstance(counter);
        if (!claim.error || claim.error->path != counter.string() || claim.number.value() != 1) return "counter written";
        return "";
    });
    if (!outcome) GTEST_SKIP() << "cannot run as an unprivileged user";
    EXPECT_EQ(*outcome, "");
    EXPECT_EQ(dir.read("Ruler1.ini"), kept);
    EXPECT_EQ(dir.read("zentrel.ini"), kept);
    // Nothing but the lock file that instance numbers are claimed under.
    EXPECT_EQ(names(), (std::vector<std::string>{"Ruler1.ini", "zentrel.ini", "zentrel.lock"}));
}

// A folder where the unprivileged user may write its files but make no new one.
class ReadOnlyFolderTest : public IniFileTest {
protected:
    fs::path folder = dir / "program";

    void SetUp() override {
        fs::create_directory(folder);
        fs::permissions(dir.path(), fs::perms(0755));
        test::handToUnprivilegedUser(folder);
    }
    void put(const std::string& name, const std::string& bytes) {
        fs::permissions(folder, fs::perms(0755));
        std::ofstream(folder / name, std::ios::binary) << bytes;
        test::handToUnprivilegedUser(folder / name);
        fs::permissions(folder, fs::perms(0555));
    }
    [[nodiscard]] std::string read(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(ReadOnlyFolderTest, TheFileIsWrittenInPlace) {
    struct Case { const char* name; std::string before; const char* value; std::string after; };
    const std::string tail(5000, ';');
    const Case cases[] = {
        {"longer", "[S]\r\nk=1\r\n", "12345", "[S]\r\nk=12345\r\n"},
        {"shorter", "[S]\nk=12345\n;" + tail + "\n", "1", "[S]\nk=1\n;" + tail + "\n"},
        {"same length", "[S]\nk=1", "2", "[S]\nk=2"},
        {"new key", "[S]\nk=1", "", "[S]\nk=1\nnew=\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put("a.ini", c.before);
        struct stat before {};
        ASSERT_EQ(::stat((folder / "a.ini").c_str(), &before), 0);
        const auto outcome = test::runUnprivileged([&]() -> std::string {
            const auto error = updateIniFile(folder / "a.ini", [&](IniDocument& doc) {
                (void)doc.setValue("S", *c.value ? "k" : "new", c.value);
            });
            return error ? error->path + ": " + error->detail : "";
        });
        if (!outcome) GTEST_SKIP() << "cannot run as an unprivileged user";
        EXPECT_EQ(*outcome, "");
        EXPECT_EQ(read("a.ini"), c.after);
        struct stat after {};
        ASSERT_EQ(::stat((folder / "a.ini").c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);  // the same file, not a replacement
    }
}

// Writes that hit the end of the space a file may take: a full disk, as a file
// size limit shows it to one process.
TEST_F(ReadOnlyFolderTest, AFullDiskLeavesTheFileAsItWas) {
    const fs::path open = dir / "open";  // a folder where a replacement can be made
    fs::create_directory(open);
    test::handToUnprivilegedUser(open);
    const std::string before = "[Other]\nmine=1\n[S]\nk=1\n";
    std::ofstream(open / "a.ini", std::ios::binary) << before;
    test::handToUnprivilegedUser(open / "a.ini");
    put("a.ini", before);
    IniDocument doc(before);
    ASSERT_TRUE(doc.setValue("S", "k", std::string(4000, 'x')));
    for (const fs::path& file : {open / "a.ini", folder / "a.ini"}) {
        SCOPED_TRACE(file.string());
        const auto outcome = test::runUnprivileged([&]() -> std::string {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{1000, 1000};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "no limit";
            const auto error = saveIniFile(file, doc);
            if (!error) return "written";
            return error->path == file.string() ? "" : "error without the path";
        });
        if (!outcome) GTEST_SKIP() << "cannot run as an unprivileged user";
        EXPECT_EQ(*outcome, "");
        std::ifstream in(file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), before);
        EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
    }
}

// Saving processes killed at many moments: the file always holds the old or
// the new text whole, at most followed by blank lines.
TEST_F(ReadOnlyFolderTest, KilledSavesLeaveTheOldOrTheNewText) {
    const auto settingsText = [](int32_t left, std::size_t otherLength) {
        IniDocument doc("[Other]\r\nmine=" + std::string(otherLength, 'o') + "\r\n");
        RulerSettings s;
        s.bounds.left = left;
        writeSettings(doc, s);
        return doc.bytes();
    };
    struct Pair { const char* name; std::string a, b; bool killTheWholeGroup; };
    const Pair pairs[] = {
        // Within one page a write is never cut, whoever is killed.
        {"a page at most", settingsText(1, 2500), settingsText(-22222, 100), true},
        // A longer write is made by a child process that a kill of the saving process does not stop.
        {"many pages", settingsText(1, 300000), settingsText(-22222, 20000), false},
    };
    if (!test::runUnprivileged([] { return std::string(); })) GTEST_SKIP() << "cannot run as an unprivileged user";
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);  // the orphaned writers come back to be waited for
    const auto wholeText = [](const std::string& got, const std::string& text) {
        return got.compare(0, text.size(), text) == 0 && got.find_first_not_of('\n', text.size()) == std::string::npos;
    };
    for (const Pair& pair : pairs) {
        for (const bool inPlace : {false, true}) {
            SCOPED_TRACE(testing::Message() << pair.name << (inPlace ? ", in place" : ", replaced"));
            const fs::path file = (inPlace ? folder : dir.path()) / "a.ini";
            if (inPlace) put("a.ini", pair.a);
            else dir.write("a.ini", pair.a);
            const IniDocument a(pair.a), b(pair.b);
            int seen[3] = {0, 0, 0};  // old or new text whole, the same with blank lines after it
            for (int round = 0; round < 60; ++round) {
                const pid_t pid = ::fork();
                ASSERT_GE(pid, 0);
                if (pid == 0) {
                    ::setpgid(0, 0);
                    if (inPlace && !test::dropPrivileges()) ::_exit(3);
                    for (int i = 0;; ++i) (void)saveIniFile(file, i % 2 ? a : b);
                }
                ::setpgid(pid, pid);  // whichever of the two runs first
                // From within the first save to well into the loop.
                ::usleep(static_cast<useconds_t>(100 + (round * 7919) % 60 * 333));
                ::kill(pair.killTheWholeGroup ? -pid : pid, SIGKILL);
                int status = 0;
                while (::waitpid(-1, &status, 0) > 0 || errno == EINTR) {
                }
                std::ifstream in(file, std::ios::binary);
                const std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                const bool exact = got == pair.a || got == pair.b;
                const bool whole = wholeText(got, pair.a) || wholeText(got, pair.b);
                ASSERT_TRUE(whole) << "round " << round << ": " << got.size() << " bytes";
                ++seen[exact ? (got == pair.a ? 0 : 1) : 2];
            }
            std::cout << "[          ] " << pair.name << (inPlace ? ", in place" : ", replaced") << ": old " << seen[0]
                      << ", new " << seen[1] << ", with blank lines " << seen[2] << "\n";
        }
    }
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 0), 0);

    // What the killed saves left behind goes at the next save, once it is surely nobody's.
    const auto leftovers = [&] {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(dir.path())) {
            if (e.path().filename().string().starts_with(".a.ini.")) found.push_back(e.path());
        }
        return found;
    };
    IniDocument doc;
    doc.setInteger("S", "k", 1);
    ASSERT_FALSE(saveIniFile(dir / "a.ini", doc).has_value());
    for (const fs::path& left : leftovers()) {
        EXPECT_EQ(fs::file_size(left), 0u);  // only those too new to tell from a save just begun
        const timespec old[2] = {{::time(nullptr) - 60, 0}, {::time(nullptr) - 60, 0}};
        ::utimensat(AT_FDCWD, left.c_str(), old, 0);
    }
    doc.setInteger("S", "k", 2);
    ASSERT_FALSE(saveIniFile(dir / "a.ini", doc).has_value());
    EXPECT_TRUE(leftovers().empty());
}

}  // namespace
}  // namespace zentrel
