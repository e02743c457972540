// Things a player may leave where a data file should be, made in a test: a FIFO no one writes
// to, and a large file that takes no disk. A reader that waits on one is freed after a limit,
// so that the test fails instead of hanging.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// A FIFO at path; false when it cannot be made.
bool MakeFifo(const std::string& path);
// A file of size bytes with nothing written in it (sparse); false when it cannot be made.
bool MakeSparseFile(const std::string& path, uint64_t size);
// Runs work on a thread of its own and waits up to limit for it. When it has not finished by
// then, every FIFO of fifos is opened for writing and closed again (a reader waiting on one
// then sees its end), until the work ends; returns false in that case.
bool FinishesWithin(std::chrono::milliseconds limit, const std::function<void()>& work,
                    const std::vector<std::string>& fifos);

}  // namespace testing_support
