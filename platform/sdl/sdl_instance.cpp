// Single-instance lock: a record lock on a file under $XDG_RUNTIME_DIR (or a private folder in
// the temporary folder). A second start signals the holder to raise its window.
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/common/instance_lock.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_internal.h"

namespace plat {
namespace {

std::atomic<bool> raiseRequested{false};
int lockFd = -1;

void OnRaiseSignal(int) {
    raiseRequested.store(true);
}

}  // namespace

namespace sdl {
bool TakeRaiseRequest() {
    return raiseRequested.exchange(false);
}
}  // namespace sdl

InstanceResult AcquireInstance(const char* name, long* holderPid) {
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = instance::LockFolder(tmp && *tmp == '/' ? tmp : "/tmp");
    // The handler is in place before the lock is ours: a second start may signal at once.
    struct sigaction action {};
    action.sa_handler = OnRaiseSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGUSR1, &action, nullptr);
    const instance::Result lock = instance::Take(folder, name);
    if (lock.outcome == instance::Outcome::HeldByOther) {
        // Only the process the system names as the holder is asked; a pid written in the file
        // proves nothing.
        if (lock.holder > 0) ::kill(static_cast<pid_t>(lock.holder), SIGUSR1);
        if (holderPid) *holderPid = lock.holder;
        return InstanceResult::AlreadyRunning;
    }
    if (lock.outcome == instance::Outcome::Failed) {
        // No lock to be had: say why and run unguarded.
        std::fprintf(stderr, "tolvane: single-instance lock not taken: %s\n", lock.problem.c_str());
        return InstanceResult::Acquired;
    }
    lockFd = lock.fd;
    return InstanceResult::Acquired;
}

void ReleaseInstance() {
    instance::Release(lockFd);
    lockFd = -1;
}

}  // namespace plat
