// Runs a piece of a test in a child process whose address space may grow only a little: an
// allocation the code should never attempt then fails there instead of succeeding here.
#pragma once

#include <cstddef>
#include <functional>

namespace testing_support {

// body's result is the child's exit code. Returns that code, or 128 + the signal that ended
// the child (a sanitizer's out-of-memory report ends it with a non-zero code of its own).
int RunWithAddressRoom(size_t roomBytes, const std::function<int()>& body);

}  // namespace testing_support
