#include "core/ini/file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <system_error>

namespace zentrel {
namespace fs = std::filesystem;

namespace {

std::optional<std::string> readBytes(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

IniWriteError errorFor(const fs::path& path, int err) {
    return IniWriteError{fs::absolute(path).string(), std::strerror(err)};
}

// Where the folder takes no new file but the file itself may be written.
std::optional<IniWriteError> writeInPlace(const fs::path& target, const std::string& bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return errorFor(target, errno);
    const bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int err = errno;
    ::close(fd);
    if (!ok) return errorFor(target, err);
    return std::nullopt;
}

}  // namespace

IniDocument loadIniFile(const fs::path& path) {
    return IniDocument(readBytes(path).value_or(std::string()));
}

std::optional<IniWriteError> saveIniFile(const fs::path& path, const IniDocument& doc) {
    std::error_code ec;
    // Write through a link to the file it names, not over the link itself.
    const fs::path target = fs::exists(fs::symlink_status(path, ec)) ? fs::weakly_canonical(path, ec) : path;
    const fs::path& file = ec ? path : target;

    struct stat st {};
    const bool exists = ::lstat(file.c_str(), &st) == 0;
    if (exists) {
        if (!S_ISREG(st.st_mode)) return errorFor(path, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        // A file marked read-only stays unwritten, also for a superuser.
        if ((st.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0) return errorFor(path, EACCES);
        if (readBytes(file) == doc.bytes()) return std::nullopt;
    }

    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::string temp = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        const int err = errno;
        if (exists) return writeInPlace(file, doc.bytes());
        return errorFor(path, err);
    }
    const mode_t mode = exists ? (st.st_mode & 07777) : [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, doc.bytes()) && ::fsync(fd) == 0;
    int err = errno;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return errorFor(path, err ? err : EIO);
    }
    return std::nullopt;
}

}  // namespace zentrel
