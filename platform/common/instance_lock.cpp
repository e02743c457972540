// The lock folder may sit in the shared temporary folder, where another user can plant a
// folder or a symlink under the name we use: everything is checked before the lock file is
// opened, and the file is never reached through a link.
#include "platform/common/instance_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace plat::instance {
namespace {

bool Private(const struct stat& st) {
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

std::string Why(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

}  // namespace

std::string LockFolder(const std::string& base) {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        struct stat st {};
        if (::lstat(runtime, &st) == 0 && Private(st)) return runtime;
    }
    return base + "/tolvane-" + std::to_string(::geteuid());
}

bool OwnFolder(const std::string& folder, std::string& problem) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        problem = Why("cannot make", folder);
        return false;
    }
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) {
        problem = Why("cannot look at", folder);
        return false;
    }
    if (!Private(st)) {
        problem = folder + " is not a private folder of ours";
        return false;
    }
    return true;
}

std::string LockFileName(const char* name) {
    std::string file;
    for (const char* p = name; p && *p; ++p) {
        const char c = *p;
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        file += plain ? c : '-';
    }
    return file + ".lock";
}

Result Take(const std::string& folder, const char* name) {
    Result r;
    if (!OwnFolder(folder, r.problem)) return r;
    const std::string path = folder + "/" + LockFileName(name);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        r.problem = Why("cannot open", path);
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        r.problem = path + " is not a lock file of ours";
        ::close(fd);
        return r;
    }
    // A record lock, because the system tells a second start which process holds it.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (::fcntl(fd, F_SETLK, &lock) == 0) {
            const std::string pid = std::to_string(::getpid()) + "\n";
            if (::ftruncate(fd, 0) == 0) {
                const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
                (void)written;
            }
            r.outcome = Outcome::Held;
            r.fd = fd;
            return r;
        }
        if (errno != EACCES && errno != EAGAIN) break;
        struct flock asked = lock;
        if (::fcntl(fd, F_GETLK, &asked) != 0) break;
        // Released between the two calls: try once more.
        if (asked.l_type == F_UNLCK) continue;
        r.outcome = Outcome::HeldByOther;
        r.holder = asked.l_pid;
        ::close(fd);
        return r;
    }
    r.problem = Why("cannot lock", path);
    ::close(fd);
    return r;
}

void Release(int fd) {
    if (fd >= 0) ::close(fd);  // closing drops the record lock
}

}  // namespace plat::instance
