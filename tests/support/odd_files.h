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

// What may stand where a data file should be: a FIFO, a folder, or a 2 GB file with nothing
// written in it (sparse).
enum class OddFile { Fifo, Folder, Huge };
// Makes one at path; false when it cannot be made.
bool MakeOddFile(OddFile kind, const std::string& path);
// Runs work on a thread of its own and waits up to limit for it. When it has not finished by
// then, every FIFO of fifos is opened for writing and closed again (a reader waiting on one
// then sees its end), and opened for reading and drained (a writer waiting on one then goes
// on), until the work ends; returns false in that case.
bool FinishesWithin(std::chrono::milliseconds limit, const std::function<void()>& work,
                    const std::vector<std::string>& fifos);

}  // namespace testing_support
