// File-system services both backends share.
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace plat {
namespace {

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Finds one name in a folder regardless of letter case; "" when absent.
std::string MatchInFolder(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return {};
    std::string found;
    while (dirent* entry = ::readdir(dir)) {
        if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = entry->d_name;
            if (found == name) break;  // an exact match wins over a case-folded one
        }
    }
    ::closedir(dir);
    return found;
}

std::vector<std::string> syncedPaths;

bool Sync(int fd, const std::string& path) {
    if (::fsync(fd) != 0) return false;
    syncedPaths.push_back(path);
    return true;
}

bool WriteAll(int fd, const char* bytes, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;  // no progress and no reason given
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A new file of our own for the bytes, at tempPath or, where a folder that cannot be removed
// stands there, at the first free name "tempPath.N" beside it; used names it. Whatever an
// earlier run left at tempPath is cleared first: a file, a FIFO, a socket or a symbolic link
// is unlinked (a link's target is left as it is), an empty folder removed. The file is then
// made new (O_EXCL with O_NOFOLLOW): the open never follows a link, never opens a FIFO or a
// device that someone put there in between, so it never waits, and never writes into a file
// that was already there. -1 with errno set when no file could be made.
int CreateTemporary(const std::string& tempPath, std::string& used) {
    constexpr int kFlags =
        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    used = tempPath;
    struct stat st {};
    if (::lstat(tempPath.c_str(), &st) == 0) {
        const bool folder = S_ISDIR(st.st_mode);
        if ((folder ? ::rmdir(tempPath.c_str()) : ::unlink(tempPath.c_str())) != 0 &&
            !(folder && (errno == ENOTEMPTY || errno == EEXIST)))
            return -1;
    }
    int fd = ::open(tempPath.c_str(), kFlags, 0644);
    // Something still there: a folder with things in it (kept, as it may hold someone's
    // files), or a name taken since it was cleared.
    for (int n = 1; fd < 0 && errno == EEXIST && n <= 100; ++n) {
        used = tempPath + "." + std::to_string(n);
        fd = ::open(used.c_str(), kFlags, 0644);
    }
    return fd;
}

}  // namespace

bool ReplaceFile(const std::string& path, const std::string& tempPath, const char* bytes,
                 size_t size, std::string* failure) {
    // The first step that fails gives the file and the reason; the clean-up after it must not
    // replace them.
    int error = 0;
    std::string temp;
    const int fd = CreateTemporary(tempPath, temp);
    std::string failed = temp;
    if (fd < 0) {
        error = errno;
    } else {
        if (!WriteAll(fd, bytes, size) || !Sync(fd, temp)) error = errno;
        if (::close(fd) != 0 && error == 0) error = errno;
        if (error == 0 && std::rename(temp.c_str(), path.c_str()) != 0) {
            error = errno;
            failed = path;
        }
        if (error != 0) ::unlink(temp.c_str());
    }
    if (error != 0) {
        if (failure) *failure = failed + ": " + std::strerror(error);
        return false;
    }
    // The rename itself lasts only once the folder is on disk.
    const std::string folder = FolderOf(path);
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        Sync(dir, folder);
        ::close(dir);
    }
    return true;
}

namespace {

// The descriptor of a regular file of at most maxBytes, or -1. Opened without waiting, so that a
// FIFO without a writer (or a device) cannot hold the program; the check is made on what was
// opened, not on the name, which may change in between.
int OpenRegular(const char* path, uint64_t maxBytes, uint64_t& size, DataFileRefusal& why) {
    why = DataFileRefusal::CannotOpen;
    if (!path) return -1;
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return -1;
    }
    why = !S_ISREG(st.st_mode)                           ? DataFileRefusal::NotRegular
          : static_cast<uint64_t>(st.st_size) > maxBytes ? DataFileRefusal::TooLarge
                                                         : DataFileRefusal::None;
    if (why != DataFileRefusal::None) {
        ::close(fd);
        return -1;
    }
    // Reads of a regular file wait as they always do.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    size = static_cast<uint64_t>(st.st_size);
    return fd;
}

}  // namespace

std::FILE* OpenDataFile(const char* path, uint64_t maxBytes, DataFileRefusal* why) {
    DataFileRefusal refusal = DataFileRefusal::None;
    uint64_t size = 0;
    const int fd = OpenRegular(path, maxBytes, size, refusal);
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "rb") : nullptr;
    if (fd >= 0 && !file) {
        ::close(fd);
        refusal = DataFileRefusal::CannotOpen;
    }
    if (why) *why = refusal;
    return file;
}

bool ReadDataFile(const char* path, uint64_t maxBytes, std::vector<uint8_t>& bytes,
                  DataFileRefusal* why) {
    DataFileRefusal refusal = DataFileRefusal::None;
    uint64_t size = 0;
    const int fd = OpenRegular(path, maxBytes, size, refusal);
    if (why) *why = refusal;
    bytes.clear();
    if (fd < 0) return false;
    bool ok = true;
    try {
        bytes.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;  // cut short since its size was taken: what was read is all there is
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(ok ? done : 0);
    return ok;
}

std::vector<std::string> TakeSyncedPathsForTests() {
    std::vector<std::string> taken;
    taken.swap(syncedPaths);
    return taken;
}

std::string ResolvePath(const std::string& path) {
    if (path.empty() || Exists(path)) return path;
    // Walk the components, fixing the case of each one that does not exist as written.
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    std::string built = path[0] == '/' ? "/" : "";
    bool first = true;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part.empty()) continue;
        std::string candidate = built + (first || built == "/" ? "" : "/") + part;
        if (!Exists(candidate)) {
            std::string folder = built.empty() ? "." : built;
            std::string match = MatchInFolder(folder, part);
            if (match.empty()) return path;
            candidate = built + (first || built == "/" ? "" : "/") + match;
        }
        built = candidate;
        first = false;
    }
    if (!path.empty() && path.back() == '/') built += '/';
    return built;
}

uint64_t FreeDiskBytes(const char* path) {
    struct statvfs st {};
    if (!path || ::statvfs(path, &st) != 0) return 0;
    return static_cast<uint64_t>(st.f_bavail) * st.f_frsize;
}

}  // namespace plat

namespace plat {

std::string ExecutablePathFromProc() {
    char buffer[4096];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return {};
    return std::string(buffer, static_cast<size_t>(n));
}

}  // namespace plat
