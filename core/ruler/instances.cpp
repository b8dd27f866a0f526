#include "core/ruler/instances.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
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

// Asks without taking anything, so a ruler claiming meanwhile sees nothing change.
bool locksWork(int fd) {
    struct flock query {};
    query.l_type = F_WRLCK;
    query.l_whence = SEEK_SET;
    query.l_len = 1;
    return ::fcntl(fd, F_OFD_GETLK, &query) == 0;
}

// Waits up to `wait` for the claim byte; false when another ruler kept it that long.
bool lockClaimByte(int fd, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    long pauseNs = 1'000'000;
    for (int err = lockRange(fd, F_WRLCK, kClaimByte, 1); err != 0; err = lockRange(fd, F_WRLCK, kClaimByte, 1)) {
        if (err != EAGAIN && err != EACCES && err != EINTR) return false;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        const timespec pause{0, pauseNs};
        ::nanosleep(&pause, nullptr);
        pauseNs = std::min(pauseNs * 2, 20'000'000L);
    }
    return true;
}

// How many numbers other open files hold from `from` on. Each query reports one
// lock; the ranges on both sides of it are asked again.
int32_t countHeldByOthers(int fd, off_t from) {
    int32_t count = 0;
    std::vector<std::pair<off_t, off_t>> ranges{{from, 0}};
    while (!ranges.empty()) {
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

std::optional<IniWriteError> writeCounter(const fs::path& counterFile, int32_t value) {
    return updateIniFile(counterFile, [value](IniDocument& doc) { doc.setInteger(kSection, kKey, value); });
}

// A counter below zero counts as zero; one at the top of the range stays there.
int32_t counterValue(const fs::path& counterFile) {
    const int32_t value = loadIniFile(counterFile).readInteger(kSection, kKey, 0);
    return std::max(value, 0);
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
    : m_value(other.m_value), m_lockFd(std::exchange(other.m_lockFd, -1)) {}

InstanceNumber& InstanceNumber::operator=(InstanceNumber&& other) noexcept {
    if (this != &other) {
        drop();
        m_value = other.m_value;
        m_lockFd = std::exchange(other.m_lockFd, -1);
    }
    return *this;
}

void InstanceNumber::drop() {
    if (m_lockFd >= 0) ::close(m_lockFd);  // the locks go with the file
    m_lockFd = -1;
}

InstanceClaim claimInstance(const fs::path& counterFile, std::chrono::milliseconds wait) {
    // Never removed: a ruler that opened it just before would lock a file no one else sees.
    const int fd = ::open(instanceLockPath(counterFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd >= 0 && locksWork(fd)) {
        const bool serialised = lockClaimByte(fd, wait);
        // Taking the byte is the claim: of two rulers trying the same number, one gets it.
        for (int32_t n = 1; n > 0; ++n) {
            const int err = lockRange(fd, F_WRLCK, n, 1);
            if (err == 0) {
                InstanceClaim claim{InstanceNumber(n, fd), std::nullopt};
                const int32_t others = countHeldByOthers(fd, 1);
                claim.error = writeCounter(counterFile, others < kMaxInstance ? others + 1 : others);
                if (serialised) unlockByte(fd, kClaimByte);
                return claim;
            }
            if (err != EAGAIN && err != EACCES) break;
            if (n == kMaxInstance) break;
        }
    }
    if (fd >= 0) ::close(fd);
    // No lock file, or no locks on this file system: the counter alone decides.
    const int32_t n = std::min(counterValue(counterFile), kMaxInstance - 1) + 1;
    InstanceClaim claim{InstanceNumber(n, -1), std::nullopt};
    claim.error = writeCounter(counterFile, n);
    return claim;
}

std::optional<IniWriteError> releaseInstance(const fs::path& counterFile, InstanceNumber& number, bool write) {
    std::optional<IniWriteError> error;
    if (!number.locked()) {
        if (write) error = writeCounter(counterFile, std::max(counterValue(counterFile) - 1, 0));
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

}  // namespace zentrel
