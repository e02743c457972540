/*
 * Forks a child that caps its own address space at what it already uses plus the room asked for,
 * runs the body there, and turns the way the child ended into a code for the parent. The cap is
 * relative to the current VmSize, so the large reservations a sanitizer makes count as already in
 * use.
 */
#include "tests/support/address_limit.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace testing_support {
namespace {

// The address space in use now, from /proc; the sanitizers reserve a great deal of it.
size_t AddressSpaceInUse() {
    // VmSize is given in kB, hence the times 1024; when the line is absent the result is 0 and the
    // cap becomes roomBytes alone.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
    return 0;
}

}  // namespace

int RunWithAddressRoom(size_t roomBytes, const std::function<int()>& body) {
    // Pending stdio output is flushed before the fork so that it is not written twice, once by
    // each process.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        const size_t limit = AddressSpaceInUse() + roomBytes;
        rlimit r{limit, limit};
        // Exit code 125 tells the parent the limit could not be set, as opposed to the body
        // failing.
        if (::setrlimit(RLIMIT_AS, &r) != 0) ::_exit(125);
        const int code = body();
        std::fflush(nullptr);
        ::_exit(code);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

}  // namespace testing_support
