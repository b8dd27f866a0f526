#include "core/ruler/instances.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <vector>

#include "tests/core/ini/unprivileged.h"
#include "tests/support/temp_dir.h"

namespace zentrel {
namespace {
namespace fs = std::filesystem;

TEST(InstancePaths, CounterTakesTheProgramsNameWithIniAndSettingsAreNumbered) {
    struct Case { const char* folder; const char* exe; const char* counter; };
    for (const Case& c : {Case{"/opt/z", "/opt/z/zentrel", "/opt/z/zentrel.ini"},
                          Case{"/opt/z", "/opt/z/zentrel.bin", "/opt/z/zentrel.ini"},
                          Case{"/opt/z.d", "/opt/z.d/zentrel", "/opt/z.d/zentrel.ini"},
                          Case{"/opt", "/opt/a.b.c", "/opt/a.b.ini"},
                          // Installed: the program's name, the user's folder.
                          Case{"/home/zoé/.config/zentrel", "/usr/bin/zentrel", "/home/zoé/.config/zentrel/zentrel.ini"}}) {
        SCOPED_TRACE(c.exe);
        EXPECT_EQ(counterFilePath(c.folder, c.exe), fs::path(c.counter));
    }
    EXPECT_EQ(settingsFilePath("/opt/z", 1), fs::path("/opt/z/Ruler1.ini"));
    EXPECT_EQ(settingsFilePath("/opt/z", -1), fs::path("/opt/z/Ruler-1.ini"));
    EXPECT_EQ(settingsFilePath("/opt/z", 0), fs::path("/opt/z/Ruler0.ini"));
    EXPECT_EQ(instanceLockPath("/opt/z/zentrel.ini"), fs::path("/opt/z/zentrel.lock"));
}

class CounterTest : public testing::Test {
protected:
    test::TempDir dir;
    fs::path counter = dir / "zentrel.ini";

    InstanceNumber claim() {
        InstanceClaim c = claimInstance(counter);
        EXPECT_FALSE(c.error.has_value());
        return std::move(c.number);
    }
    void release(InstanceNumber& n) { EXPECT_FALSE(releaseInstance(counter, n).has_value()); }
    std::string count() const { return dir.read("zentrel.ini"); }
    static std::string counted(int n) { return "[Instances]\nNumInstance=" + std::to_string(n) + "\n"; }
};

TEST_F(CounterTest, RulersClosedInReverseOrderCountClaimsMinusReleases) {
    InstanceNumber first = claim();
    EXPECT_EQ(first.value(), 1);
    EXPECT_TRUE(first.locked());
    EXPECT_EQ(count(), counted(1));
    release(first);
    EXPECT_FALSE(first.locked());
    EXPECT_EQ(count(), counted(0));

    std::vector<InstanceNumber> running;
    for (int i = 1; i <= 4; ++i) {
        running.push_back(claim());
        EXPECT_EQ(running.back().value(), i);
        EXPECT_EQ(count(), counted(i));
    }
    while (!running.empty()) {
        release(running.back());
        running.pop_back();
        EXPECT_EQ(count(), counted(static_cast<int>(running.size())));
    }
}

TEST_F(CounterTest, ClosingOutOfOrderNeverHandsOutARunningRulersNumber) {
    // Closed in the order 1, 3, 2, each close followed by a new start.
    std::vector<InstanceNumber> running;
    for (int i = 0; i < 3; ++i) running.push_back(claim());
    struct Step { int closes; int startGets; };
    for (const Step& s : {Step{1, 1}, Step{3, 3}, Step{2, 2}}) {
        SCOPED_TRACE(s.closes);
        const auto it = std::find_if(running.begin(), running.end(),
                                     [&](const InstanceNumber& n) { return n.value() == s.closes; });
        ASSERT_NE(it, running.end());
        release(*it);
        running.erase(it);
        EXPECT_EQ(count(), counted(2));
        running.push_back(claim());
        EXPECT_EQ(running.back().value(), s.startGets);
        EXPECT_EQ(count(), counted(3));
        std::set<int32_t> held;
        for (const InstanceNumber& n : running) held.insert(n.value());
        EXPECT_EQ(held.size(), running.size());
    }
}

TEST_F(CounterTest, TheNumberOfARulerThatDiedIsGivenAgain) {
    {
        InstanceNumber crashed = claim();  // dropped without a release, as a killed process drops it
        EXPECT_EQ(crashed.value(), 1);
    }
    EXPECT_EQ(count(), counted(1));
    InstanceNumber next = claim();
    EXPECT_EQ(next.value(), 1);
    EXPECT_EQ(count(), counted(1));  // the count mends itself
    release(next);

    // A counter left high, junk, or below zero, with no ruler running.
    for (const char* value : {"3", "2147483647", "-4", "many", "-2147483648"}) {
        SCOPED_TRACE(value);
        dir.write("zentrel.ini", std::string("[Instances]\nNumInstance=") + value + "\n");
        InstanceNumber n = claim();
        EXPECT_EQ(n.value(), 1);
        EXPECT_EQ(count(), counted(1));
        fs::remove(counter);  // deleted while the ruler runs
        release(n);
        EXPECT_EQ(count(), counted(0));
    }
}

TEST_F(CounterTest, KilledProcessesFreeTheirNumbers) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        InstanceClaim c = claimInstance(counter);
        ::raise(SIGSTOP);  // holds number 1 until killed
        ::_exit(c.number.value());
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status));
    InstanceNumber second = claim();
    EXPECT_EQ(second.value(), 2);  // 1 is held by a live process
    ::kill(child, SIGKILL);
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    InstanceNumber third = claim();
    EXPECT_EQ(third.value(), 1);
    EXPECT_EQ(count(), counted(2));
}

TEST_F(CounterTest, TenRulersStartedAtOnceGetTenNumbers) {
    constexpr int kRulers = 10;
    int go[2];
    int numbers[2];
    int done[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(numbers), 0);
    ASSERT_EQ(::pipe(done), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < kRulers; ++i) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(go[1]);
            ::close(done[1]);
            char byte = 0;
            (void)!::read(go[0], &byte, 1);  // all start when the parent closes the pipe
            InstanceClaim c = claimInstance(counter);
            const int32_t n = c.error ? -1 : c.number.value();
            (void)!::write(numbers[1], &n, sizeof n);
            (void)!::read(done[0], &byte, 1);  // run until the parent lets them close
            const bool released = !releaseInstance(counter, c.number).has_value();
            ::_exit(released ? 0 : 1);
        }
        children.push_back(child);
    }
    ::close(go[0]);
    ::close(numbers[1]);
    ::close(done[0]);
    ::close(go[1]);

    std::set<int32_t> got;
    for (int i = 0; i < kRulers; ++i) {
        int32_t n = 0;
        ASSERT_EQ(::read(numbers[0], &n, sizeof n), static_cast<ssize_t>(sizeof n));
        got.insert(n);
    }
    std::set<int32_t> want;
    for (int i = 1; i <= kRulers; ++i) want.insert(i);
    EXPECT_EQ(got, want);
    EXPECT_EQ(count(), counted(kRulers));

    ::close(done[1]);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    ::close(numbers[0]);
    EXPECT_EQ(count(), counted(0));
}

TEST_F(CounterTest, AClaimStuckElsewhereDelaysAStartOnlyForAWhile) {
    // Another ruler holds the claim lock and never lets it go.
    const int fd = ::open(instanceLockPath(counter).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(fd, 0);
    struct flock stuck {};
    stuck.l_type = F_WRLCK;
    stuck.l_whence = SEEK_SET;
    stuck.l_start = 0;
    stuck.l_len = 1;
    ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &stuck), 0);

    InstanceClaim a = claimInstance(counter, std::chrono::milliseconds(50));
    InstanceClaim b = claimInstance(counter, std::chrono::milliseconds(50));
    EXPECT_EQ(a.number.value(), 1);
    EXPECT_EQ(b.number.value(), 2);
    EXPECT_EQ(count(), counted(2));
    ::close(fd);
}

// Another program holding a lock of its own on the lock file, as a process of its
// own (a classic process lock, which the rulers' locks conflict with).
class ForeignLock {
public:
    ForeignLock(const fs::path& file, short type, off_t start, off_t length) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            const int fd = ::open(file.c_str(), O_RDWR | O_CREAT, 0666);
            struct flock lock {};
            lock.l_type = type;
            lock.l_whence = SEEK_SET;
            lock.l_start = start;
            lock.l_len = length;
            const char held = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0 ? 'y' : 'n';
            (void)!::write(ready[1], &held, 1);
            for (;;) ::pause();  // holds it until killed
        }
        ::close(ready[1]);
        char held = 'n';
        m_held = ::read(ready[0], &held, 1) == 1 && held == 'y';
        ::close(ready[0]);
    }
    ~ForeignLock() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        int status = 0;
        (void)::waitpid(m_pid, &status, 0);
    }
    ForeignLock(const ForeignLock&) = delete;
    ForeignLock& operator=(const ForeignLock&) = delete;
    [[nodiscard]] bool held() const { return m_held; }

private:
    pid_t m_pid = -1;
    bool m_held = false;
};

// A lock that no ruler takes neither holds a start up nor sends the search through
// every byte under it: what cannot be locked takes the counter's number.
TEST_F(CounterTest, ALockHeldElsewhereCostsNoWaitAndGivesTheCountersNumber) {
    constexpr off_t kToTheEnd = 0;
    struct Case {
        const char* what;
        short type;
        off_t start;
        off_t length;
        int32_t gets;
        bool fromCounter;
        bool locked;  // others see the number held
        int counted;  // the counter while it runs (the foreign lock counts as a ruler)
    };
    const Case cases[] = {
        {"read lock on the whole file", F_RDLCK, 0, kToTheEnd, 4, true, true, 4},
        {"read lock on every number", F_RDLCK, 1, kToTheEnd, 4, true, true, 4},
        {"write lock on the whole file", F_WRLCK, 0, kToTheEnd, 4, true, false, 4},
        {"write lock on every number", F_WRLCK, 1, kToTheEnd, 4, true, false, 4},
        {"read lock on the claim byte alone", F_RDLCK, 0, 1, 1, false, true, 1},
        {"write lock on a million numbers", F_WRLCK, 1, 1'000'000, 1'000'001, false, true, 2},
    };
    // As long as a start may ever wait, so that a wait shows.
    constexpr std::chrono::seconds kWait{60};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("zentrel.ini", counted(3));
        const ForeignLock foreign(instanceLockPath(counter), c.type, c.start, c.length);
        ASSERT_TRUE(foreign.held());
        const auto start = std::chrono::steady_clock::now();
        InstanceClaim claim = claimInstance(counter, kWait);
        EXPECT_LT(std::chrono::steady_clock::now() - start, kWait / 2);
        EXPECT_EQ(claim.number.value(), c.gets);
        EXPECT_EQ(claim.number.fromCounter(), c.fromCounter);
        EXPECT_EQ(claim.number.locked(), c.locked);
        EXPECT_FALSE(claim.error.has_value());
        EXPECT_EQ(count(), counted(c.counted));
        release(claim.number);
        EXPECT_EQ(count(), counted(c.counted - 1));
    }
}

TEST_F(CounterTest, ANumberFromTheCounterIsPassedOverOnceTheLockIsGone) {
    InstanceNumber fromCounter;
    {
        const ForeignLock foreign(instanceLockPath(counter), F_RDLCK, 0, 0);
        ASSERT_TRUE(foreign.held());
        fromCounter = claim();
        EXPECT_EQ(fromCounter.value(), 1);
        EXPECT_TRUE(fromCounter.fromCounter());
    }
    InstanceNumber next = claim();
    EXPECT_EQ(next.value(), 2);  // 1 is read-locked by the ruler that has it
    EXPECT_FALSE(next.fromCounter());
    EXPECT_EQ(count(), counted(2));
    release(next);
    EXPECT_EQ(count(), counted(1));
    release(fromCounter);
    EXPECT_EQ(count(), counted(0));
    EXPECT_EQ(claim().value(), 1);
}

// Two users sharing one folder: the second may not write the first one's lock file.
// Its number comes from the counter, but never one that a running ruler holds, and
// the first user's rulers then pass its number over.
TEST_F(CounterTest, AnotherUsersRulerNeverSharesANumber) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to run a ruler as another user";
    fs::permissions(dir.path(), fs::perms::all);  // a folder both may write
    for (const char* name : {"zentrel.lock", "zentrel.ini"}) {
        dir.write(name, "");
        fs::permissions(dir / name, fs::perms(0644));  // as the first user's umask makes them
    }
    std::vector<InstanceNumber> mine;
    for (int i = 0; i < 3; ++i) mine.push_back(claim());
    release(mine.front());  // 2 and 3 run; the counter says 2
    ASSERT_EQ(count(), counted(2));

    int numbers[2];
    int done[2];
    ASSERT_EQ(::pipe(numbers), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        ::close(done[1]);
        int32_t n = -1;
        if (test::dropPrivileges()) {
            InstanceClaim c = claimInstance(counter);
            // The counter file is the first user's too: that is said, and the number holds.
            n = !c.error ? -2 : !c.number.fromCounter() ? -3 : !c.number.locked() ? -4 : c.number.value();
            (void)!::write(numbers[1], &n, sizeof n);
            char byte = 0;
            (void)!::read(done[0], &byte, 1);  // runs until told
            ::_exit(releaseInstance(counter, c.number, false).has_value() ? 1 : 0);
        }
        (void)!::write(numbers[1], &n, sizeof n);
        ::_exit(1);
    }
    ::close(numbers[1]);
    ::close(done[0]);
    int32_t theirs = 0;
    ASSERT_EQ(::read(numbers[0], &theirs, sizeof theirs), static_cast<ssize_t>(sizeof theirs));
    EXPECT_EQ(theirs, 4);  // the counter's 3 is held
    mine.push_back(claim());
    EXPECT_EQ(mine.back().value(), 1);
    mine.push_back(claim());
    EXPECT_EQ(mine.back().value(), 5);  // 4 is theirs
    ::close(done[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::close(numbers[0]);
}

TEST_F(CounterTest, WithoutALockFileTheCounterAloneDecides) {
    fs::create_directory(instanceLockPath(counter));  // no file can be made there
    struct Case { const char* stored; int32_t gets; int afterClose; };
    for (const Case& c : {Case{nullptr, 1, 0}, Case{"3", 4, 3}, Case{"-4", 1, 0}, Case{"junk", 1, 0},
                          Case{"2147483647", 2147483647, 2147483646}}) {
        SCOPED_TRACE(c.stored ? c.stored : "no file");
        if (c.stored) dir.write("zentrel.ini", std::string("[Instances]\nNumInstance=") + c.stored + "\n");
        InstanceNumber n = claim();
        EXPECT_EQ(n.value(), c.gets);
        EXPECT_FALSE(n.locked());
        release(n);
        EXPECT_EQ(count(), counted(c.afterClose));
    }
    dir.write("zentrel.ini", counted(0));
    InstanceNumber n = claim();
    fs::remove(counter);
    release(n);  // below zero is zero
    EXPECT_EQ(count(), counted(0));
}

// A start may leave the count for later; written then, it counts every ruler running at that time.
TEST_F(CounterTest, ACountLeftForLaterCountsTheRulersRunningWhenWritten) {
    InstanceClaim late = claimInstance(counter, kInstanceLockWait, true);
    EXPECT_EQ(late.number.value(), 1);
    EXPECT_FALSE(late.counted);
    EXPECT_FALSE(late.error.has_value());
    EXPECT_EQ(count(), "");  // nothing written yet
    InstanceNumber second = claim();
    EXPECT_EQ(second.value(), 2);
    EXPECT_EQ(count(), counted(2));  // a claim counts every held number, the late one's too
    release(second);
    EXPECT_EQ(count(), counted(1));
    InstanceNumber third = claim();
    EXPECT_FALSE(writeRunningCount(counter, late.number).has_value());
    EXPECT_EQ(count(), counted(2));
    release(third);
    release(late.number);
    EXPECT_EQ(count(), counted(0));

    // Unwritable, the error comes when the count is written; the number holds all the same.
    fs::remove(counter);
    fs::create_directory(counter);
    InstanceClaim blocked = claimInstance(counter, kInstanceLockWait, true);
    EXPECT_FALSE(blocked.error.has_value());
    const auto error = writeRunningCount(counter, blocked.number);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->path, counter.string());
    EXPECT_TRUE(blocked.number.locked());
}

// Where no number can be locked, the counter is the claim: it is written at once, asked or not.
TEST_F(CounterTest, ANumberFromTheCounterIsCountedAtItsClaimEvenWhenAskedLater) {
    fs::create_directory(instanceLockPath(counter));
    dir.write("zentrel.ini", counted(3));
    InstanceClaim c = claimInstance(counter, kInstanceLockWait, true);
    EXPECT_EQ(c.number.value(), 4);
    EXPECT_TRUE(c.counted);
    EXPECT_EQ(count(), counted(4));
    EXPECT_FALSE(writeRunningCount(counter, c.number).has_value());
    EXPECT_EQ(count(), counted(4));  // nothing more to write
    release(c.number);
    EXPECT_EQ(count(), counted(3));
}

TEST_F(CounterTest, AnUnwritableCounterIsReportedWithItsPathAndTheNumberHolds) {
    fs::create_directory(counter);  // a folder where the file should be
    InstanceClaim c = claimInstance(counter);
    EXPECT_EQ(c.number.value(), 1);
    EXPECT_TRUE(c.number.locked());
    ASSERT_TRUE(c.error.has_value());
    EXPECT_EQ(c.error->path, counter.string());
    EXPECT_EQ(claimInstance(counter).number.value(), 2);
    EXPECT_FALSE(releaseInstance(counter, c.number, false).has_value());  // left alone: nothing to report
    EXPECT_EQ(claimInstance(counter).number.value(), 1);
}

}  // namespace
}  // namespace zentrel
