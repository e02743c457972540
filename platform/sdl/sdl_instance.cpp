// Single-instance lock: an flock on a file under $XDG_RUNTIME_DIR (or a private folder in /tmp).
// The holder writes its process id there; a second start signals it to raise its window.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/sdl_internal.h"

namespace plat {
namespace {

std::atomic<bool> raiseRequested{false};
int lockFd = -1;

void OnRaiseSignal(int) {
    raiseRequested.store(true);
}

std::string LockFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) return runtime;
    std::string folder = "/tmp/tolvane-" + std::to_string(::getuid());
    ::mkdir(folder.c_str(), 0700);
    return folder;
}

std::string LockPath(const char* name) {
    std::string file;
    for (const char* p = name; p && *p; ++p) {
        char c = *p;
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        file += plain ? c : '-';
    }
    return LockFolder() + "/" + file + ".lock";
}

}  // namespace

namespace sdl {
bool TakeRaiseRequest() {
    return raiseRequested.exchange(false);
}
}  // namespace sdl

InstanceResult AcquireInstance(const char* name) {
    std::string path = LockPath(name);
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return InstanceResult::Acquired;  // no lock to be had: run unguarded
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        char buffer[32] = {};
        ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
        ::close(fd);
        long pid = n > 0 ? std::strtol(buffer, nullptr, 10) : 0;
        if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGUSR1);
        return InstanceResult::AlreadyRunning;
    }
    struct sigaction action {};
    action.sa_handler = OnRaiseSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGUSR1, &action, nullptr);
    std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
        (void)written;
    }
    lockFd = fd;
    return InstanceResult::Acquired;
}

void ReleaseInstance() {
    if (lockFd >= 0) {
        ::flock(lockFd, LOCK_UN);
        ::close(lockFd);
        lockFd = -1;
    }
}

}  // namespace plat
