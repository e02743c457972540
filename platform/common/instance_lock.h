// The single-instance lock: a record lock on a file in a folder of our own. Kept apart from
// the SDL backend so that its refusals can be tried in the tests.
#pragma once

#include <string>

namespace plat::instance {

enum class Outcome { Held, HeldByOther, Failed };

struct Result {
    Outcome outcome = Outcome::Failed;
    int fd = -1;          // Held: the open lock file, kept open while the lock is ours
    long holder = 0;      // HeldByOther: the process holding the lock (0: not known)
    std::string problem;  // Failed: what went wrong, for standard error
};

// The folder the lock lives in: $XDG_RUNTIME_DIR when it is a folder of ours, else
// "tolvane-<uid>" in base (the system's temporary folder).
std::string LockFolder(const std::string& base);
// Makes the folder 0700 when missing, then checks it: a real folder (not a symlink), ours,
// without group or other access. False with the reason otherwise.
bool OwnFolder(const std::string& folder, std::string& problem);
// The lock file for name in folder: only letters and digits kept.
std::string LockFileName(const char* name);
// Takes the lock file in folder. Held writes our pid into the file; HeldByOther names the
// process the system says holds it.
Result Take(const std::string& folder, const char* name);
void Release(int fd);

}  // namespace plat::instance
