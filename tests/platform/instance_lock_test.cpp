// The single-instance lock in the shared temporary folder: a folder or a link planted by
// another user is refused and left alone, and a second start learns the holder from the
// system, not from the file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/common/instance_lock.h"
#include "tests/support/framework_fixture.h"

namespace {

using plat::instance::Outcome;

// Take is handed kName, and every check below looks for the lock under kLockFile inside the
// folder, so the two constants must name the same lock.
constexpr char kName[] = "Tolvane:KzMutex";
constexpr char kLockFile[] = "Tolvane-KzMutex.lock";
// The content of a file that a planted link points at; it is read back after Take to show that
// nothing was written through the link.
constexpr char kVictimText[] = "important content";

// Reads the whole file and follows links, so a link in place of the lock file shows its target's
// text.
std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// lstat does not follow links, so a symlink, even a dangling one, counts as present and its target
// is never touched.
bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// The folder does not exist beforehand: Take must create it. Masking st_mode with 0777 drops the
// type bits, so exactly 0700 is required, and the lock file must hold our pid followed by a
// newline.
TEST(InstanceLock, AMissingFolderIsMadePrivateAndTheLockHoldsOurPid) {
    testing_support::TempDir base;
    const std::string folder = base.File("tolvane-test");
    const plat::instance::Result r = plat::instance::Take(folder, kName);
    ASSERT_EQ(r.outcome, Outcome::Held) << r.problem;
    struct stat st {};
    ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(Read(folder + "/" + kLockFile), std::to_string(::getpid()) + "\n");
    plat::instance::Release(r.fd);
}

// What another local user may have left under our folder's name before we start.
enum class Plant { SymlinkedLockFile, SymlinkedFolder, ForeignFolder, OpenFolder };

// The name is only a label printed with each failed expectation.
struct PlantCase {
    const char* name;
    Plant plant;
};

const PlantCase kPlants[] = {
    {"a link in place of the lock file", Plant::SymlinkedLockFile},
    {"a link in place of the folder", Plant::SymlinkedFolder},
    {"a folder owned by another user", Plant::ForeignFolder},
    {"a folder others may write into", Plant::OpenFolder},
};

// Each case gets a fresh TempDir, so one plant cannot leak into the next. The victim file and the
// elsewhere folder are where a followed link would lead, and both are checked afterwards.
TEST(InstanceLock, APlantedFolderOrLinkIsRefusedAndLeftAlone) {
    bool needsRoot = false;
    for (const PlantCase& c : kPlants) {
        testing_support::TempDir base;
        const std::string folder = base.File("tolvane-test");
        const std::string victim = base.File("victim.txt");
        std::ofstream(victim) << kVictimText;
        const std::string elsewhere = base.File("elsewhere");
        ASSERT_EQ(::mkdir(elsewhere.c_str(), 0700), 0);
        switch (c.plant) {
            case Plant::SymlinkedLockFile:
                ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
                ASSERT_EQ(::symlink(victim.c_str(), (folder + "/" + kLockFile).c_str()), 0);
                break;
            case Plant::SymlinkedFolder:
                ASSERT_EQ(::symlink(elsewhere.c_str(), folder.c_str()), 0);
                break;
            case Plant::ForeignFolder:
                // Only root can give a folder to another uid. Without root this case is passed
                // over and the loop goes on; the skip is reported at the end because GTEST_SKIP
                // returns from the test.
                if (::geteuid() != 0) {
                    needsRoot = true;  // the other cases still run
                    continue;
                }
                ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
                // Any uid other than ours is enough; the refusal must not depend on which one.
                ASSERT_EQ(::chown(folder.c_str(), 4242, 4242), 0);
                break;
            case Plant::OpenFolder:
                ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
                // mkdir's mode is narrowed by the umask, while chmod sets 0777 exactly, so the
                // folder really is writable by others.
                ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
                break;
        }
        // A refusal must report Failed, fd -1 and a non-empty problem, leave the victim's text
        // unchanged, and create no lock file through a folder link.
        const plat::instance::Result r = plat::instance::Take(folder, kName);
        EXPECT_EQ(r.outcome, Outcome::Failed) << c.name;
        EXPECT_EQ(r.fd, -1) << c.name;
        EXPECT_FALSE(r.problem.empty()) << c.name;
        EXPECT_EQ(Read(victim), kVictimText) << c.name;
        EXPECT_FALSE(Exists(elsewhere + "/" + kLockFile)) << c.name;
        // For the foreign folder nothing may be created inside it at all.
        if (c.plant == Plant::ForeignFolder) {
            EXPECT_FALSE(Exists(folder + "/" + kLockFile));
        }
        // Release is called on the -1 that a refusal returns.
        plat::instance::Release(r.fd);
    }
    // Reporting the skip only after the loop keeps the other three cases counted.
    if (needsRoot) GTEST_SKIP() << "a folder owned by another user: giving it away needs root";
}

// The holder is another process that has written somebody else's pid into the file: the
// second start must still name the holder.
TEST(InstanceLock, ASecondStartLearnsTheHolderFromTheSystem) {
    testing_support::TempDir base;
    const std::string folder = base.File("tolvane-test");
    // ready carries the child's 'y' or 'n' to the parent. finish keeps the child alive, still
    // holding the lock, until the parent closes its write end.
    int ready[2], finish[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(finish), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child takes the lock, then overwrites the file with "1\n" and truncates it to two bytes,
    // so the file no longer names the child. _exit keeps the forked copy from running the test
    // framework's exit handlers.
    if (child == 0) {
        ::close(ready[0]);
        ::close(finish[1]);
        const plat::instance::Result held = plat::instance::Take(folder, kName);
        const bool ok = held.outcome == Outcome::Held && ::pwrite(held.fd, "1\n", 2, 0) == 2 &&
                        ::ftruncate(held.fd, 2) == 0;
        const char answer = ok ? 'y' : 'n';
        if (::write(ready[1], &answer, 1) != 1) ::_exit(2);
        char done = 0;
        // read returns 0 when the parent closes finish[1], so the child holds the lock until then;
        // 2 and 3 mark pipe failures.
        if (::read(finish[0], &done, 1) < 0) ::_exit(3);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(finish[0]);
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    // This second Take runs while the child still holds the lock.
    const plat::instance::Result second = plat::instance::Take(folder, kName);
    ::close(finish[1]);
    int status = 0;
    // Closing finish lets the child exit, and its exit frees the lock before the third Take.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::close(ready[0]);
    EXPECT_EQ(second.outcome, Outcome::HeldByOther) << second.problem;
    // The holder must be the child's pid and not the 1 in the file, so Take must get it from the
    // system.
    EXPECT_EQ(second.holder, static_cast<long>(child));
    EXPECT_EQ(second.fd, -1);
    // A refused Take must not rewrite the holder's file.
    EXPECT_EQ(Read(folder + "/" + kLockFile), "1\n");

    // Once the holder has gone the lock is free again.
    const plat::instance::Result third = plat::instance::Take(folder, kName);
    EXPECT_EQ(third.outcome, Outcome::Held) << third.problem;
    plat::instance::Release(third.fd);
}

// The runtime folder is used only when it is private. An open folder, an empty value or an unset
// variable all fall back to "/base/tolvane-<euid>".
TEST(InstanceLock, TheRuntimeFolderIsUsedOnlyWhenItIsPrivate) {
    testing_support::TempDir runtime;
    testing_support::TempDir open;
    ASSERT_EQ(::chmod(open.Path().c_str(), 0777), 0);
    const std::string fallback = "/base/tolvane-" + std::to_string(::geteuid());
    struct Case {
        std::optional<std::string> runtime;
        std::string expected;
    };
    const Case cases[] = {
        {runtime.Path(), runtime.Path()},
        {open.Path(), fallback},
        {std::string(), fallback},
        {std::nullopt, fallback},
    };
    // The value is copied before any setenv can invalidate getenv's pointer, so the variable is
    // restored as it was for later tests.
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    const std::optional<std::string> restore =
        saved ? std::optional<std::string>(saved) : std::nullopt;
    for (const Case& c : cases) {
        if (c.runtime)
            ::setenv("XDG_RUNTIME_DIR", c.runtime->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
        // An unset variable is labelled "unset" in a failure message.
        EXPECT_EQ(plat::instance::LockFolder("/base"), c.expected) << c.runtime.value_or("unset");
    }
    if (restore)
        ::setenv("XDG_RUNTIME_DIR", restore->c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
