#include "core/ruler/instances.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace zentrel {
namespace fs = std::filesystem;

namespace {

constexpr const char* kSection = "Instances";
constexpr const char* kKey = "NumInstance";
constexpr off_t kClaimByte = 0;
constexpr int32_t kMaxInstance = std::numeric_limits<int32_t>::max();
// Each query of the lock file answers for one lock that others hold, so a search
// costs one query per lock it meets; past this many it gives up.
constexpr int kMaxLockQueries = 4096;

// Open-file-description locks: they belong to the open file, not to the process,
// so two opens in one process exclude each other as two processes do, a stray
// close elsewhere drops nothing, and the system drops them when the process ends.
int lockRange(int fd, short type, off_t start, off_t length) {
    struct flock request {};
    request.l_type = type;
    request.l_whence = SEEK_SET;
    request.l_start = start;
    request.l_len = length;
    return ::fcntl(fd, F_OFD_SETLK, &request) == 0 ? 0 : errno;
}

void unlockByte(int fd, off_t at) { (void)lockRange(fd, F_UNLCK, at, 1); }

// What other open files hold over byte `at` (one of their locks, if several).
struct HeldByte {
    bool known = true;   // false: the system would not say
    bool held = false;
    short type = F_UNLCK;
    off_t start = 0;
    off_t end = 0;       // one past the lock's last byte; 0: the lock runs to the end of any file
};

HeldByte heldAt(int fd, off_t at) {
    struct flock query {};
    query.l_type = F_WRLCK;  // conflicts with every lock, so every lock is reported
    query.l_whence = SEEK_SET;
    query.l_start = at;
    query.l_len = 1;
    if (::fcntl(fd, F_OFD_GETLK, &query) != 0) return {.known = false};
    if (query.l_type == F_UNLCK) return {};
    return {.held = true, .type = query.l_type, .start = query.l_start,
            .end = query.l_len == 0 ? 0 : query.l_start + query.l_len};
}

// Asks without taking anything, so a ruler claiming meanwhile sees nothing change.
bool locksWork(int fd) { return heldAt(fd, kClaimByte).known; }

// A ruler claims with a write lock on byte 0, joined to byte 1 when it holds number 1.
// Anything else over byte 0 (a read lock, a longer range) is not a ruler's and not
// worth waiting for.
bool isRulersClaim(const HeldByte& lock) {
    return lock.type == F_WRLCK && lock.start == kClaimByte && (lock.end == 1 || lock.end == 2);
}

// Waits up to `wait` for the claim byte while a ruler's claim holds it; false when it
// could not be taken.
bool lockClaimByte(int fd, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    long pauseNs = 1'000'000;
    for (int err = lockRange(fd, F_WRLCK, kClaimByte, 1); err != 0; err = lockRange(fd, F_WRLCK, kClaimByte, 1)) {
        if (err != EAGAIN && err != EACCES && err != EINTR) return false;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        if (const HeldByte holder = heldAt(fd, kClaimByte); holder.held && !isRulersClaim(holder)) return false;
        const timespec pause{0, pauseNs};
        ::nanosleep(&pause, nullptr);
        pauseNs = std::min(pauseNs * 2, 20'000'000L);
    }
    return true;
}

// Locks the lowest number from 1 that no other open file holds, asking for the
// whole lock that holds a number rather than trying each byte under it. 0 when none
// is free (a lock runs to the end of the file, or past the last number) or when the
// search would take too many queries.
int32_t lockLowestFree(int fd) {
    off_t n = 1;
    for (int queries = 0; queries < kMaxLockQueries && n <= kMaxInstance; ++queries) {
        const HeldByte held = heldAt(fd, n);
        if (!held.known) return 0;
        if (held.held) {
            if (held.end == 0) return 0;
            n = held.end;
            continue;
        }
        const int err = lockRange(fd, F_WRLCK, n, 1);
        if (err == 0) return static_cast<int32_t>(n);
        if (err != EAGAIN && err != EACCES) return 0;
        // Taken meanwhile: asked again, and passed over.
    }
    return 0;
}

// How many numbers other open files hold from `from` on. Each query reports one
// lock; the ranges on both sides of it are asked again. Past kMaxLockQueries
// queries the count is what was found so far.
int32_t countHeldByOthers(int fd, off_t from) {
    int32_t count = 0;
    std::vector<std::pair<off_t, off_t>> ranges{{from, 0}};
    for (int queries = 0; !ranges.empty() && queries < kMaxLockQueries; ++queries) {
        const auto [start, end] = ranges.back();
        ranges.pop_back();
        struct flock query {};
        query.l_type = F_WRLCK;
        query.l_whence = SEEK_SET;
        query.l_start = start;
        query.l_len = end == 0 ? 0 : end - start;
        if (::fcntl(fd, F_OFD_GETLK, &query) != 0 || query.l_type == F_UNLCK) continue;
        if (count < kMaxInstance) ++count;
        if (query.l_start > start) ranges.emplace_back(start, query.l_start);
        if (query.l_len != 0) {
            const off_t after = query.l_start + query.l_len;
            if (end == 0 || after < end) ranges.emplace_back(after, end);
        }
    }
    return count;
}

// The counter rule: the counter plus one, moved past the numbers that rulers' locks
// show held, where the lock file can be read (`fd` >= 0). A lock that runs to the end
// of the file is no ruler's: the number under it is taken.
int32_t counterRuleNumber(int fd, int32_t counter) {
    off_t n = std::min(counter, kMaxInstance - 1) + 1;
    for (int queries = 0; fd >= 0 && queries < kMaxLockQueries; ++queries) {
        const HeldByte held = heldAt(fd, n);
        if (!held.known || !held.held || held.end == 0 || held.end > kMaxInstance) break;
        n = held.end;
    }
    return static_cast<int32_t>(n);
}

std::optional<IniWriteError> writeCounter(const fs::path& counterFile, int32_t value) {
    return updateIniFile(counterFile, [value](IniDocument& doc) { doc.setInteger(kSection, kKey, value); });
}

// A counter below zero counts as zero; one at the top of the range stays there.
int32_t counterValue(const fs::path& counterFile) {
    const int32_t value = loadIniFile(counterFile).readInteger(kSection, kKey, 0);
    return std::max(value, 0);
}

// The lock file, for locking when it can be written; another user's can still be
// read, and shows which numbers are held. -1 when there is none to use.
int openLockFile(const fs::path& path, bool& writable) {
    // Never removed: a ruler that opened it just before would lock a file no one else sees.
    // Not blocking: something other than a file in its place (a pipe) must not hold a start up.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    writable = fd >= 0;
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat status {};
    if (fd >= 0 && (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || !locksWork(fd))) {
        ::close(fd);
        fd = -1;
    }
    return fd;
}

}  // namespace

fs::path counterFilePath(const fs::path& folder, const fs::path& executable) {
    const std::string name = executable.filename().string();
    const std::size_t dot = name.rfind('.');
    return folder / (dot == std::string::npos ? name + ".ini" : name.substr(0, dot) + ".ini");
}

fs::path settingsFilePath(const fs::path& folder, int32_t instance) {
    return folder / ("Ruler" + std::to_string(instance) + ".ini");
}

fs::path instanceLockPath(const fs::path& counterFile) {
    fs::path result = counterFile;
    result.replace_extension(".lock");
    return result;
}

InstanceNumber::~InstanceNumber() { drop(); }

InstanceNumber::InstanceNumber(InstanceNumber&& other) noexcept
    : m_value(other.m_value), m_lockFd(std::exchange(other.m_lockFd, -1)), m_fromCounter(other.m_fromCounter) {}

InstanceNumber& InstanceNumber::operator=(InstanceNumber&& other) noexcept {
    if (this != &other) {
        drop();
        m_value = other.m_value;
        m_lockFd = std::exchange(other.m_lockFd, -1);
        m_fromCounter = other.m_fromCounter;
    }
    return *this;
}

void InstanceNumber::drop() {
    if (m_lockFd >= 0) ::close(m_lockFd);  // the locks go with the file
    m_lockFd = -1;
}

// The count of a ruler holding a locked number: the numbers other rulers hold, and its own.
std::optional<IniWriteError> writeLockedCount(const fs::path& counterFile, int fd) {
    const int32_t others = countHeldByOthers(fd, 1);
    return writeCounter(counterFile, others < kMaxInstance ? others + 1 : others);
}

InstanceClaim claimInstance(const fs::path& counterFile, std::chrono::milliseconds wait, bool countLater) {
    bool writable = false;
    const int fd = openLockFile(instanceLockPath(counterFile), writable);
    const bool serialised = fd >= 0 && writable && lockClaimByte(fd, wait);
    // Taking the byte is the claim: of two rulers trying the same number, one gets it.
    if (const int32_t n = fd >= 0 && writable ? lockLowestFree(fd) : 0; n > 0) {
        InstanceClaim claim{InstanceNumber(n, fd, false), std::nullopt, !countLater};
        if (!countLater) claim.error = writeLockedCount(counterFile, fd);
        if (serialised) unlockByte(fd, kClaimByte);
        return claim;
    }
    // No number could be locked: the counter decides, past the numbers held. A read
    // lock on ours, where the file takes one, keeps rulers that lock off it.
    const int32_t n = counterRuleNumber(fd, counterValue(counterFile));
    const bool seen = fd >= 0 && lockRange(fd, F_RDLCK, n, 1) == 0;
    InstanceClaim claim{InstanceNumber(n, seen ? fd : -1, true), std::nullopt};
    claim.error = writeCounter(counterFile, n);
    if (serialised) unlockByte(fd, kClaimByte);
    if (fd >= 0 && !seen) ::close(fd);
    return claim;
}

std::optional<IniWriteError> writeRunningCount(const fs::path& counterFile, const InstanceNumber& number,
                                               std::chrono::milliseconds wait) {
    if (number.m_fromCounter || number.m_lockFd < 0) return std::nullopt;
    const bool serialised = lockClaimByte(number.m_lockFd, wait);
    std::optional<IniWriteError> error = writeLockedCount(counterFile, number.m_lockFd);
    if (serialised) unlockByte(number.m_lockFd, kClaimByte);
    return error;
}

std::optional<IniWriteError> releaseInstance(const fs::path& counterFile, InstanceNumber& number, bool write) {
    std::optional<IniWriteError> error;
    if (number.m_fromCounter) {
        if (write) error = writeCounter(counterFile, std::max(counterValue(counterFile) - 1, 0));
        number.drop();
        return error;
    }
    const int fd = number.m_lockFd;
    const bool serialised = lockClaimByte(fd, kInstanceLockWait);
    unlockByte(fd, number.value());
    if (write) error = writeCounter(counterFile, countHeldByOthers(fd, 1));
    if (serialised) unlockByte(fd, kClaimByte);
    number.drop();
    return error;
}

std::optional<IniWriteError> updateCounterFile(const fs::path& counterFile,
                                               const std::function<void(IniDocument&)>& change,
                                               std::chrono::milliseconds wait) {
    bool writable = false;
    const int fd = openLockFile(instanceLockPath(counterFile), writable);
    const bool serialised = fd >= 0 && writable && lockClaimByte(fd, wait);
    std::optional<IniWriteError> error = updateIniFile(counterFile, change);
    if (serialised) unlockByte(fd, kClaimByte);
    if (fd >= 0) ::close(fd);
    return error;
}

}  // namespace zentrel
