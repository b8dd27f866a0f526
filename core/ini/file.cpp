#include "core/ini/file.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace zentrel {
namespace fs = std::filesystem;

namespace {

// Characters of the six that end a temporary file's name.
constexpr std::string_view kTempChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTempSuffixLength = 6;
// A temporary file that nobody holds locked is left over from an interrupted save,
// unless it is empty and this young: one that a save has just made and not yet locked.
constexpr std::time_t kFreshTemporarySeconds = 10;

class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    [[nodiscard]] int get() const { return m_fd; }

private:
    int m_fd;
};

struct FileBytes {
    IniFileState state = IniFileState::Missing;
    std::string bytes;
    int error = 0;  // why it could not be read
};

FileBytes readFile(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        const int err = errno;
        return {err == ENOENT || err == ENOTDIR ? IniFileState::Missing : IniFileState::Unreadable, {}, err};
    }
    if (!S_ISREG(st.st_mode)) return {IniFileState::Unreadable, {}, S_ISDIR(st.st_mode) ? EISDIR : EINVAL};
    // Not blocking: the name may have become a pipe since.
    const Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) return {IniFileState::Unreadable, {}, errno};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return {IniFileState::Unreadable, {}, EINVAL};
    FileBytes result{IniFileState::Read, {}, 0};
    result.bytes.reserve(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {IniFileState::Unreadable, {}, errno};
        if (n == 0) break;
        result.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return result;
}

IniWriteError errorFor(const fs::path& path, int err) {
    std::error_code ec;
    const fs::path full = fs::absolute(path, ec);
    return IniWriteError{(ec ? path : full).string(), std::strerror(err)};
}

bool writeAllAt(int fd, std::string_view data, off_t offset) {
    while (!data.empty()) {
        const ssize_t n = ::pwrite(fd, data.data(), data.size(), offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
        offset += n;
    }
    return true;
}

// Blank lines in the text's own encoding: appended to a file, they change no reading.
std::string blankLines(std::string_view text, std::size_t length) {
    std::string_view unit = "\n";
    if (text.starts_with("\xFF\xFE")) unit = std::string_view("\n\0", 2);
    else if (text.starts_with("\xFE\xFF")) unit = std::string_view("\0\n", 2);
    std::string out;
    out.reserve(length);
    while (out.size() + unit.size() <= length) out += unit;
    out.resize(length, '\n');
    return out;
}

// Runs `steps` in a child process, so that a kill of this process, or a signal
// sent to its whole group from a terminal or a logout, cannot stop them
// halfway: only a SIGKILL aimed at the child itself can. The child makes only
// system calls. Returns the steps' errno, 0 when they all succeeded.
int runToCompletion(const std::function<int()>& steps) {
    sigset_t all {};
    sigset_t previous {};
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous);
    int channel[2] = {-1, -1};
    const pid_t pid = ::pipe2(channel, O_CLOEXEC) == 0 ? ::fork() : -1;
    if (pid == 0) {
        // Every signal stays blocked here.
        const int err = steps();
        (void)!::write(channel[1], &err, sizeof err);
        ::_exit(0);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (channel[1] >= 0) ::close(channel[1]);
    if (pid < 0) {
        if (channel[0] >= 0) ::close(channel[0]);
        return steps();
    }
    int err = EIO;  // the child ended without a word
    ssize_t n = 0;
    do {
        n = ::read(channel[0], &err, sizeof err);
    } while (n < 0 && errno == EINTR);
    if (n != static_cast<ssize_t>(sizeof err)) err = EIO;
    ::close(channel[0]);
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    return err;
}

// The file written where it stands, for a folder that takes no new file. The
// old text is never truncated first: the file first grows, if it must, by blank
// lines (so a full disk fails before any old byte is overwritten), then takes
// the new text padded with blank lines to its length in one write, then is cut
// to the new text's length. At every moment it holds the old or the new text,
// at most followed by blank lines. A write of at most one page cannot be cut by
// any signal; a longer one could be cut only by a SIGKILL aimed at the child that
// makes it. A power cut during the write can tear it: only the atomic replace
// is safe from that.
std::optional<IniWriteError> writeInPlace(const fs::path& file, const fs::path& shown, const std::string& bytes) {
    const Fd fd(::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) return errorFor(shown, errno);
    const off_t oldSize = st.st_size;
    const std::size_t oldLength = static_cast<std::size_t>(std::max<off_t>(oldSize, 0));
    const std::size_t length = std::max(bytes.size(), oldLength);
    const std::string image = bytes + blankLines(bytes, length - bytes.size());
    const std::string growth = blankLines(bytes, length - oldLength);
    const int err = runToCompletion([&] {
        if (!growth.empty() && !writeAllAt(fd.get(), growth, oldSize)) {
            const int e = errno;
            (void)!::ftruncate(fd.get(), oldSize);
            return e;
        }
        if (!writeAllAt(fd.get(), image, 0)) return errno;
        if (bytes.size() < image.size() && ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0) return errno;
        return ::fsync(fd.get()) == 0 ? 0 : errno;
    });
    if (err != 0) return errorFor(shown, err);
    return std::nullopt;
}

bool isOurTemporary(std::string_view entry, std::string_view name) {
    if (entry.size() != name.size() + 2 + kTempSuffixLength || entry.front() != '.' ||
        entry.substr(1, name.size()) != name || entry[name.size() + 1] != '.') {
        return false;
    }
    return entry.substr(name.size() + 2).find_first_not_of(kTempChars) == std::string_view::npos;
}

void removeLeftoverTemporaries(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!isOurTemporary(it->path().filename().native(), name)) continue;
        const Fd fd(::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        struct stat st {};
        if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // A save in progress holds its temporary file locked.
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
        if (st.st_size > 0 || std::time(nullptr) - st.st_mtime > kFreshTemporarySeconds) ::unlink(it->path().c_str());
    }
}

struct Temporary {
    int fd = -1;
    std::string path;
    int error = 0;
};

// A new file ".<name>.XXXXXX" in the folder, locked. A new settings file gets
// the permissions that the user's umask (or the folder's default ACL) gives,
// without touching the process's umask; a replacement keeps the old file's.
Temporary createTemporary(const fs::path& folder, const std::string& name, const struct stat* replaced) {
    std::mt19937_64 random;
    uint64_t seed = 0;
    if (::getrandom(&seed, sizeof seed, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof seed)) {
        seed = static_cast<uint64_t>(std::time(nullptr)) ^ (static_cast<uint64_t>(::getpid()) << 32);
    }
    random.seed(seed);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix;
        for (std::size_t i = 0; i < kTempSuffixLength; ++i) suffix += kTempChars[random() % kTempChars.size()];
        Temporary t;
        t.path = (folder / ("." + name + "." + suffix)).string();
        t.fd = ::open(t.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, replaced ? 0600 : 0666);
        if (t.fd < 0 && errno == EEXIST) continue;
        if (t.fd < 0) return {-1, {}, errno};
        if (::flock(t.fd, LOCK_EX) != 0 || (replaced && ::fchmod(t.fd, replaced->st_mode & 07777) != 0)) {
            const int err = errno;
            ::unlink(t.path.c_str());
            ::close(t.fd);
            return {-1, {}, err};
        }
        return t;
    }
    return {-1, {}, EEXIST};
}

void syncFolder(const fs::path& folder) {
    const Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) (void)::fsync(fd.get());
}

}  // namespace

IniDocument loadIniFile(const fs::path& path, IniFileState* state) {
    FileBytes file = readFile(path);
    if (state) *state = file.state;
    return IniDocument(std::move(file.bytes));
}

std::optional<IniWriteError> saveIniFile(const fs::path& path, const IniDocument& doc) {
    std::error_code ec;
    // Write through a link to the file it names, not over the link itself.
    const fs::path target = fs::exists(fs::symlink_status(path, ec)) ? fs::weakly_canonical(path, ec) : path;
    const fs::path& file = ec ? path : target;
    const std::string bytes = doc.bytes();

    struct stat st {};
    const bool exists = ::lstat(file.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return errorFor(path, errno);
    if (exists) {
        if (!S_ISREG(st.st_mode)) return errorFor(path, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        // A file marked read-only stays unwritten, also for a superuser.
        if ((st.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0) return errorFor(path, EACCES);
        // What could not be read could not be kept: it is never written over.
        const FileBytes current = readFile(file);
        if (current.state != IniFileState::Read) return errorFor(path, current.error ? current.error : EACCES);
        if (current.bytes == bytes) return std::nullopt;
    }

    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string name = file.filename().string();
    removeLeftoverTemporaries(folder, name);
    const Temporary temp = createTemporary(folder, name, exists ? &st : nullptr);
    if (temp.fd < 0) {
        if (exists) return writeInPlace(file, path, bytes);
        return errorFor(path, temp.error);
    }
    const Fd fd(temp.fd);  // held, and so locked, until the rename is done
    if (!writeAllAt(fd.get(), bytes, 0) || ::fsync(fd.get()) != 0 || ::rename(temp.path.c_str(), file.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.path.c_str());
        return errorFor(path, err ? err : EIO);
    }
    syncFolder(folder);
    return std::nullopt;
}

std::optional<IniWriteError> updateIniFile(const fs::path& path, const std::function<void(IniDocument&)>& change) {
    IniFileState state = IniFileState::Missing;
    IniDocument doc = loadIniFile(path, &state);
    change(doc);  // also when unreadable: the caller may want what the change computed
    if (state == IniFileState::Unreadable) return errorFor(path, EACCES);
    return saveIniFile(path, doc);
}

}  // namespace zentrel
