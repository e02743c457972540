// The main loop's bookkeeping: which frames run, what they see, and how the program ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/draw/kz_draw.h"
#include "framework/system/kz_input.h"
#include "framework/system/kz_system.h"
#include "tests/support/framework_fixture.h"

namespace {

using plat::Event;
using plat::EventType;

// What each scene frame saw.
struct FrameSeen {
    int scene;
    int entered;
    int doubleClick;
};
// Filled only by RecordScene, so its size is the number of scene frames run since SetUp cleared
// it. RunFrames measures progress by its growth.
std::vector<FrameSeen> seen;
int keyCommands = 0;
int escapes = 0;
int changeOnFrame = 0;  // scene 1 changes to scene 2 on this frame of its own (0: never)

// Installed as the hook of every scene from 1 to 12, so each call is one scene frame. It saves the
// globals that frame saw: currentScene, sceneEntered and leftDoubleClick.
void RecordScene() {
    seen.push_back({currentScene, sceneEntered, leftDoubleClick});
    // The count covers every recorded frame, and scene 1 always runs first. With changeOnFrame 2,
    // the switch happens inside the second frame (seen[1]), and seen[2] is the first frame of
    // scene 2.
    if (currentScene == 1 && changeOnFrame != 0 && static_cast<int>(seen.size()) == changeOnFrame) {
        currentScene = 2;
        previousScene = 0;
    }
}

// Installed as handleKeyCommand. 'T' changes the scene from key handling, between scene frames.
// 0x1B calls Shutdown from inside that handling, which the Esc test expects to end the loop with
// no further frame.
void KeyCommand(int key) {
    ++keyCommands;
    lastKey = key;
    if (key == 'T') {  // a direct scene change, as the key commands make it
        currentScene = 2;
        previousScene = 0;
    }
    if (key == 0x1B) {
        ++escapes;
        kzSystem::Shutdown();
    }
}

// Each test starts with a reset framework, empty records and scene 1 active. The hooks installed
// here are the only game code the loop can reach.
class MainLoop : public testing_support::FrameworkTest {
  protected:
    void SetUp() override {
        testing_support::ResetFramework(3'579'545);
        seen.clear();
        // These counters are globals, so they must be cleared per test, or a count from one test
        // would leak into the next.
        keyCommands = escapes = changeOnFrame = 0;
        kzSystem::GameHooks hooks;
        hooks.handleKeyCommand = KeyCommand;
        // Scenes 0 and 13 get no hook. The out-of-range test relies on this: any frame it recorded
        // would mean the loop ran a scene outside 1 to 12.
        for (int scene = 1; scene <= 12; ++scene) hooks.scenes[scene] = RecordScene;
        kzSystem::SetGameHooks(hooks);
        // The loop runs no pass while appActive is 0, as the inactive test shows, so the fixture
        // starts active.
        appActive = 1;
        currentScene = 1;
        previousScene = 0;
    }

    // Runs loop steps until n more scene frames have run (or the loop ended).
    bool RunFrames(size_t n) {
        // The target is relative, so calls can be chained. Because a loop step may pass without a
        // due frame, several steps can go by per frame. The 100,000 guard turns a loop that never
        // produces a frame into a failure instead of a hang.
        size_t target = seen.size() + n;
        for (int guard = 0; guard < 100'000 && seen.size() < target; ++guard)
            if (!kzSystem::RunLoopStep()) return false;
        return seen.size() >= target;
    }

    // Runs the loop to its end; false if it did not end.
    bool RunToQuit() {
        // Returns true at the first step that reports the loop has ended. The guard makes a loop
        // that never quits fail after 100,000 steps.
        for (int guard = 0; guard < 100'000; ++guard)
            if (!kzSystem::RunLoopStep()) return true;
        return false;
    }
};

TEST_F(MainLoop, SceneEnteredOnlyOnTheFirstFrameOfAScene) {
    ASSERT_TRUE(RunFrames(3));
    EXPECT_EQ(seen[0].entered, 1);
    EXPECT_EQ(seen[1].entered, 0);
    EXPECT_EQ(seen[2].entered, 0);
}

TEST_F(MainLoop, ChangeBetweenFramesIsEnteredOnTheNextDueFrame) {
    ASSERT_TRUE(RunFrames(2));
    plat::headless::PushKey('T', true);
    // The key is handled, then passes without a due frame come before the next frame.
    int passes = 0;
    // Steps one at a time until the third frame is recorded. The count covers the pass that
    // handles the key plus the idle passes before the next due frame.
    while (seen.size() == 2 && passes < 1000) {
        kzSystem::RunLoopStep();
        ++passes;
    }
    EXPECT_GT(passes, 2) << "idle passes lie between the change and the frame";
    // The while loop stopped as soon as seen[2] existed, so this adds seen[3], the second frame of
    // scene 2, whose entered flag must be 0.
    ASSERT_TRUE(RunFrames(1));
    EXPECT_EQ(seen[2].scene, 2);
    EXPECT_EQ(seen[2].entered, 1);
    EXPECT_EQ(seen[3].entered, 0);
}

TEST_F(MainLoop, ChangeInsideASceneFrame) {
    // Frames seen[0] and seen[1] are scene 1. The switch made inside seen[1] shows up in seen[2]
    // as scene 2 with entered 1, without an idle gap.
    changeOnFrame = 2;
    ASSERT_TRUE(RunFrames(4));
    EXPECT_EQ(seen[1].scene, 1);
    EXPECT_EQ(seen[2].scene, 2);
    EXPECT_EQ(seen[2].entered, 1);
    EXPECT_EQ(seen[3].entered, 0);
}

TEST_F(MainLoop, ASceneChangeCancelsARunningClipAnimationButNotAClosedOne) {
    plat::OpenWindow("Tolvane");
    ASSERT_EQ(kzDraw::Screen(640, 480, 0), 1);
    kzDraw::SetClip(100, 0, 540, 480);
    // The clip was set to 100..540 across, 0..480 down. A manual step after the first frame leaves
    // clipTop above 0, so the animation is mid-way when the scene changes.
    ASSERT_EQ(kzDraw::StartClipAnim(0, 1, 600.0f, 0), 1);
    ASSERT_TRUE(RunFrames(1));
    kzDraw::StepClipAnim();
    EXPECT_GT(clipTop, 0) << "half open";
    // seen holds one frame here. RunFrames(2) records seen[1], which switches the scene, then
    // seen[2], the first frame of scene 2. That entry is where the running animation must have
    // been cancelled and the rectangle restored.
    changeOnFrame = 2;
    ASSERT_TRUE(RunFrames(2));
    EXPECT_EQ(clipAnimState, 0);
    EXPECT_EQ(clipTop, 0) << "the remembered rectangle is back";
    EXPECT_EQ(clipBottom, 480);

    // From here the animation is closed (state -1, right equal to left). The next scene frames
    // must leave it that way.
    kzDraw::HideClip();
    // changeOnFrame is still 2, but seen already holds three entries, so RecordScene never
    // switches again and scene 1 keeps running.
    currentScene = 1;
    ASSERT_TRUE(RunFrames(2));
    EXPECT_EQ(clipAnimState, -1) << "closed stays closed";
    EXPECT_EQ(clipRight, clipLeft);
}

TEST_F(MainLoop, SceneOutsideOneToTwelveRunsNothingButMessagesAreHandled) {
    for (int scene : {0, 13}) {
        // SetUp is called again by hand so each value starts from a reset framework with
        // keyCommands at 0, which lets both rounds expect exactly 1.
        SetUp();
        currentScene = scene;
        for (int step = 0; step < 50; ++step) kzSystem::RunLoopStep();
        EXPECT_TRUE(seen.empty()) << scene;
        // No scene hook ran, so no frame was presented either. Messages are still pumped, as the
        // key push below shows.
        EXPECT_EQ(plat::headless::PresentCount(), 0u) << scene;
        plat::headless::PushKey('K', true);
        kzSystem::RunLoopStep();
        EXPECT_EQ(keyCommands, 1) << scene;
    }
}

TEST_F(MainLoop, DoubleClickIsSeenByExactlyOneFrame) {
    ASSERT_TRUE(RunFrames(1));
    Event e;
    e.x = 200;
    e.y = 150;
    // Press, release and press at the same point, (200, 150), all queued before the next loop
    // step.
    for (EventType type : {EventType::LButtonDown, EventType::LButtonUp, EventType::LButtonDown}) {
        e.type = type;
        plat::headless::PushEvent(e);
    }
    ASSERT_TRUE(RunFrames(4));
    int frames = 0;
    for (const FrameSeen& f : seen) frames += f.doubleClick;
    EXPECT_EQ(frames, 1);
    // seen[0] was recorded before the events were pushed, so seen[1] is the first frame after
    // them. The flag must be gone again by seen[2].
    EXPECT_EQ(seen[1].doubleClick, 1) << "the first frame after the click";
    EXPECT_EQ(leftButton, 0) << "the second press of a double-click is no held button";
}

TEST_F(MainLoop, SlowOrDistantSecondPressIsNoDoubleClick) {
    struct Case {
        uint32_t gapMs;
        int dx;
        int dy;
        bool doubleClick;
    };
    // These cases fix the limits. 500 ms still pairs, 501 does not. An offset of (2, -2) pairs,
    // and 3 on either axis does not.
    const Case cases[] = {{500, 0, 0, true},
                          {501, 0, 0, false},
                          {100, 2, -2, true},
                          {100, 3, 0, false},
                          {100, 0, 3, false}};
    for (const Case& c : cases) {
        // Resets the globals per case, so the previous case's press cannot pair with this one's
        // first press.
        kzSystem::InitGlobals();
        Event first;
        first.type = EventType::LButtonDown;
        first.x = 100;
        first.y = 100;
        first.timeMs = 1000;
        Event second = first;
        second.x += c.dx;
        second.y += c.dy;
        second.timeMs += c.gapMs;
        // Calls the window procedure directly, with no loop step, so no frame can clear
        // leftDoubleClick before it is checked.
        kzSystem::WindowProc(first);
        kzSystem::WindowProc(second);
        EXPECT_EQ(leftDoubleClick == 1, c.doubleClick) << c.gapMs << " ms, " << c.dx << "," << c.dy;
        // A third press starts over.
        leftDoubleClick = 0;
        Event third = second;
        third.timeMs += 10;
        kzSystem::WindowProc(third);
        EXPECT_EQ(leftDoubleClick == 1, !c.doubleClick);
    }
}

TEST_F(MainLoop, NoPassWhileInactiveAndTheClockRestartsOnActivation) {
    ASSERT_TRUE(RunFrames(2));
    Event deactivate;
    deactivate.type = EventType::Activate;
    deactivate.active = 0;
    plat::headless::PushEvent(deactivate);
    kzSystem::RunLoopStep();
    EXPECT_EQ(appActive, 0);
    // While inactive, no step runs a scene frame, so seen stays at the two frames from before.
    for (int step = 0; step < 100; ++step) kzSystem::RunLoopStep();
    EXPECT_EQ(seen.size(), 2u);

    Event activate = deactivate;
    activate.active = 1;
    // The activation lies 10 s ahead on the headless clock (10,000,000,000 ns). The single step
    // below must wait for it rather than return without it.
    uint64_t at = plat::headless::NowNs() + 10'000'000'000ULL;
    plat::headless::ScheduleEvent(at, activate);
    kzSystem::RunLoopStep();  // waits for the activation
    EXPECT_EQ(appActive, 1);
    // Activation resets the pass clock to the current time and zeroes frameSeconds before any
    // frame runs.
    EXPECT_EQ(passClock, plat::MillisNow());
    EXPECT_FLOAT_EQ(frameSeconds, 0.0f);
    ASSERT_TRUE(RunFrames(1));
    // The 10 s gap is larger than kMaxFrameSeconds, so the first frame after activation sees
    // exactly the capped value.
    EXPECT_FLOAT_EQ(frameSeconds, kzSystem::kMaxFrameSeconds) << "the whole inactive time, capped";
}

TEST_F(MainLoop, EscShutsDownOnceAndNoPassRunsAfterIt) {
    ASSERT_TRUE(RunFrames(2));
    // KeyCommand receives 0x1B, counts one escape and calls Shutdown.
    plat::headless::PushKey(0x1B, true);
    ASSERT_TRUE(RunToQuit());
    EXPECT_EQ(escapes, 1);
    // After shutdown, shutdownDone is 1, closeState is 2 and the window is closed. RunToQuit
    // proves the loop ended.
    EXPECT_EQ(shutdownDone, 1);
    EXPECT_EQ(closeState, 2);
    EXPECT_EQ(seen.size(), 2u) << "no frame between the shutdown and the quit message";
    EXPECT_FALSE(plat::headless::WindowIsOpen());
    // Calling Shutdown again still returns 1, and nothing new is queued.
    EXPECT_EQ(kzSystem::Shutdown(), 1);
    EXPECT_EQ(plat::headless::PendingEvents(), 0u) << "a second shutdown does nothing";
}

TEST_F(MainLoop, CloseFromOutsideShutsDownWithoutTheEscPath) {
    // A Close event reaches the same end state as Esc. escapes stays 0, which shows the key
    // command was not involved.
    ASSERT_TRUE(RunFrames(1));
    Event close;
    close.type = EventType::Close;
    plat::headless::PushEvent(close);
    ASSERT_TRUE(RunToQuit());
    EXPECT_EQ(escapes, 0);
    EXPECT_EQ(shutdownDone, 1);
    EXPECT_EQ(closeState, 2);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(MainLoop, SystemKeysRunTheKeyCommandsAndCannotCloseTheWindow) {
    Event alt;
    alt.type = EventType::SysKeyDown;
    // A system key goes to handleKeyCommand like any other key. closeState stays 0, so this key
    // does not start a close.
    alt.key = 0x73;  // F4 pressed with Alt
    plat::headless::PushEvent(alt);
    kzSystem::RunLoopStep();
    EXPECT_EQ(keyCommands, 1);
    EXPECT_EQ(closeState, 0);
}

// The whole program, from start-up to the end of its loop.
int startUpLoads = 0;
// Used as loadGameAssets. It counts the call and sets scene 1 as the first scene, so Main's loop
// reaches QuitOnFirstFrame.
void LoadAndRunOneFrame() {
    ++startUpLoads;
    currentScene = 1;
    previousScene = 0;
}
// Scene 1's hook shuts down on its first frame, so Main returns after one frame.
void QuitOnFirstFrame() {
    kzSystem::Shutdown();
}

// Only loadGameAssets and scene 1 are set here. Every other hook keeps its default.
kzSystem::GameHooks ProgramHooks() {
    kzSystem::GameHooks hooks;
    hooks.loadGameAssets = LoadAndRunOneFrame;
    hooks.scenes[1] = QuitOnFirstFrame;
    return hooks;
}

TEST(Program, CommandLineIsKeptUpTo255Characters) {
    testing_support::ResetFramework(3'579'545);
    // The argument is 300 characters long. CommandLine must hold only the first 255.
    std::string longArgument(300, 'a');
    char name[] = "Tolvane640";
    std::vector<char*> argv = {name, longArgument.data()};
    startUpLoads = 0;
    EXPECT_EQ(kzSystem::Main(2, argv.data(), ProgramHooks()), 0);
    EXPECT_EQ(startUpLoads, 1);
    EXPECT_EQ(std::string(kzSystem::CommandLine()), std::string(255, 'a'));
    // Main releases the single-instance lock before returning.
    EXPECT_FALSE(plat::headless::InstanceHeld()) << "the lock is given back at the end";
}

// A second start hands over to the running copy and says so, naming the process the system
// gives as the lock's holder when it gives one.
TEST(Program, SecondInstanceEndsAtOnceWithZeroAndSaysWhichCopyRuns) {
    // A holder of 4242 puts the process id into the line. A holder of 0 gives the line without
    // one.
    struct Case {
        long holder;
        const char* line;
    };
    for (const Case& c :
         {Case{4242,
               "Tolvane is already running (process 4242); it was asked to "
               "come to the front"},
          Case{0, "Tolvane is already running; it was asked to come to the front"}}) {
        SCOPED_TRACE(c.holder);
        testing_support::ResetFramework(3'579'545);
        plat::headless::SetOtherInstanceRunning(true, c.holder);
        char name[] = "Tolvane640";
        char* argv[] = {name};
        startUpLoads = 0;
        // A second copy returns 0 before loading assets or opening a window, leaving exactly one
        // problem line.
        EXPECT_EQ(kzSystem::Main(1, argv, ProgramHooks()), 0);
        EXPECT_EQ(startUpLoads, 0);
        EXPECT_FALSE(plat::headless::WindowIsOpen());
        EXPECT_EQ(plat::headless::Problems(), std::vector<std::string>{c.line});
    }
}

// Without its data folders the program says once where it looked and ends before any window
// or box; a folder found in another letter case counts, a file of the folder's name does not.
TEST(Program, MissingDataFoldersEndTheStartBeforeTheWindowWithOneLine) {
    struct Case {
        const char* name;
        std::vector<std::string> folders, files;
        const char* missing;  // nullptr: the program runs
    };
    // Folder names are matched in any letter case ("sound", "Midi"). A regular file named SOUND
    // still counts as missing. With more than one missing, the line says "data folders" and lists
    // them in hook order.
    const Case cases[] = {
        {"NoneThere", {}, {}, "data folders IMAGE, SOUND, MIDI"},
        {"OneMissing", {"IMAGE", "MIDI"}, {}, "data folder SOUND"},
        {"AFileInPlaceOfOne", {"IMAGE", "MIDI"}, {"SOUND"}, "data folder SOUND"},
        {"AllThereInAnyCase", {"IMAGE", "sound", "Midi"}, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ResetFramework(3'579'545);
        testing_support::TempDir dir;
        for (const std::string& f : c.folders) std::filesystem::create_directory(dir.File(f));
        for (const std::string& f : c.files) std::ofstream(dir.File(f)) << "x";
        // Main looks for the folders beside the executable, which is inside the temporary
        // directory.
        plat::headless::SetExecutablePath(dir.File("Tolvane640"));
        kzSystem::GameHooks hooks = ProgramHooks();
        // ProgramHooks names no data folders, so these three entries are what Main checks.
        hooks.dataFolders[0] = "IMAGE";
        hooks.dataFolders[1] = "SOUND";
        hooks.dataFolders[2] = "MIDI";
        char name[] = "Tolvane640";
        char* argv[] = {name};
        startUpLoads = 0;
        if (!c.missing) {
            EXPECT_EQ(kzSystem::Main(1, argv, hooks), 0);
            EXPECT_EQ(startUpLoads, 1);
            EXPECT_TRUE(plat::headless::Problems().empty());
            continue;
        }
        // Missing folders end Main with 1 before any asset load, window or message box. The lock
        // is released, and there is exactly one problem line naming dir.Path().
        EXPECT_EQ(kzSystem::Main(1, argv, hooks), 1);
        EXPECT_EQ(startUpLoads, 0);
        EXPECT_FALSE(plat::headless::WindowIsOpen());
        EXPECT_TRUE(plat::headless::MessageBoxes().empty());
        EXPECT_FALSE(plat::headless::InstanceHeld()) << "the lock is given back";
        EXPECT_EQ(
            plat::headless::Problems(),
            std::vector<std::string>{"cannot start: " + std::string(c.missing) + " missing from " +
                                     dir.Path() + "/ (they belong beside the program)"});
    }
}

// Pictures that fail while the start loads them: one box, for the first, with its path; every
// one named on stderr with its path; a start that lost most of them (a broken install) ends
// with 1 and one line saying how many failed and where, while one or two missing leave a game
// that runs.
std::vector<std::string> failingPictures;
// The IMAGE folder is left empty, so every LoadObject call here fails. Afterwards it does the same
// as LoadAndRunOneFrame.
void LoadFailingPicturesAndRun() {
    for (const std::string& name : failingPictures) kzDraw::LoadObject(name.c_str(), 1);
    LoadAndRunOneFrame();
}

TEST(Program, FailedDataFilesShowOneBoxAndABrokenInstallEndsTheStart) {
    struct Case {
        const char* name;
        int failures;
        int status;
    };
    // One or two failures still let the game run and return 0. The case where all 148 start-up
    // pictures fail ends with 1.
    const Case cases[] = {
        {"OneMissing", 1, 0},
        {"TwoMissing", 2, 0},
        {"EveryPictureOfTheStart", 148, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ResetFramework(3'579'545);
        testing_support::TempDir dir;
        std::filesystem::create_directory(dir.File("IMAGE"));
        plat::headless::SetExecutablePath(dir.File("Tolvane640"));
        failingPictures.clear();
        for (int i = 0; i < c.failures; ++i)
            failingPictures.push_back("IMAGE/P" + std::to_string(i) + ".BMP");
        kzSystem::GameHooks hooks = ProgramHooks();
        hooks.loadGameAssets = LoadFailingPicturesAndRun;
        char name[] = "Tolvane640";
        char* argv[] = {name};
        startUpLoads = 0;
        EXPECT_EQ(kzSystem::Main(1, argv, hooks), c.status);
        EXPECT_EQ(startUpLoads, 1);
        const auto& boxes = plat::headless::MessageBoxes();
        // Exactly one box appears in every case, and only for the first failure, P0, with its full
        // path.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].file, dir.File("IMAGE/P0.BMP"));
        // The box's own line is written by the box; the others come without a box.
        std::vector<std::string> lines = plat::headless::Problems();
        // When the start is refused, the last problem line is the summary with the count and the
        // folder. It is removed so that only per-file lines remain.
        if (c.status != 0) {
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back(), "cannot start: " + std::to_string(c.failures) +
                                        " data files failed to load, in " + dir.File("IMAGE") +
                                        "/ (the install is incomplete or damaged)");
            lines.pop_back();
            EXPECT_FALSE(plat::headless::InstanceHeld()) << "the lock is given back";
        }
        // P0's line comes from its box, so failures - 1 lines remain, and lines[i - 1] belongs to
        // P{i}.
        ASSERT_EQ(lines.size(), static_cast<size_t>(c.failures - 1));
        for (int i = 1; i < c.failures; ++i) {
            const std::string path = "(" + dir.File("IMAGE/P" + std::to_string(i) + ".BMP") + ")";
            // Compares the line's tail with "(path)". If the line is shorter than the path,
            // std::min makes substr start at 0, so the check fails instead of throwing
            // out_of_range.
            EXPECT_EQ(lines[i - 1].substr(lines[i - 1].size() - std::min(lines[i - 1].size(),
                                                                          path.size())),
                      path);
        }
    }
}

TEST(Program, AWindowThatCannotOpenEndsTheStartWithOne) {
    testing_support::ResetFramework(3'579'545);
    plat::headless::SetWindowFails(true);
    char name[] = "Tolvane640";
    char* argv[] = {name};
    startUpLoads = 0;
    // A window that fails to open ends Main with 1 before loadGameAssets runs.
    EXPECT_EQ(kzSystem::Main(1, argv, ProgramHooks()), 1);
    EXPECT_EQ(startUpLoads, 0);
    EXPECT_FALSE(plat::headless::InstanceHeld()) << "the lock is given back";
}

// A file that cannot be replaced: one line with the file that failed (the temporary file, or
// the file itself for the rename) and the system's reason, the old contents left as they were,
// no temporary file left.
TEST(Program, AFileThatCannotBeReplacedIsNamedWithTheSystemsReason) {
    struct Case {
        const char* name;
        const char* target;
        const char* failed;
        const char* reason;
    };
    // The reasons are the standard C library texts. Only the first case names the target itself,
    // because the temporary file was written and the rename onto the directory failed. The other
    // two fail while creating the temporary file.
    const Case cases[] = {
        {"FolderInPlaceOfTheFile", "score.dat", "score.dat", "Is a directory"},
        {"FileInPlaceOfTheFolder", "plain/score.dat", "plain/score.dat.new", "Not a directory"},
        {"NoFolder", "absent/score.dat", "absent/score.dat.new", "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ResetFramework();
        testing_support::TempDir dir;
        // Both obstacles are set up in every case, so each case can check that neither the
        // directory nor plain's old contents were touched.
        std::filesystem::create_directory(dir.File("score.dat"));
        std::ofstream(dir.File("plain")) << "old";
        const std::string path = dir.File(c.target);
        const std::string temp = path + ".new";
        EXPECT_FALSE(kzSystem::ReplaceFile(path.c_str(), temp.c_str(), "123", 3));
        EXPECT_EQ(plat::headless::Problems(),
                  std::vector<std::string>{"cannot write " + dir.File(c.failed) + ": " +
                                           c.reason});
        EXPECT_TRUE(std::filesystem::is_directory(dir.File("score.dat")));
        std::ifstream plain(dir.File("plain"));
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(plain), {}), "old");
        EXPECT_FALSE(std::filesystem::exists(temp));
    }
    // A fresh directory with nothing in the way, so the write and the rename both succeed.
    testing_support::ResetFramework();
    testing_support::TempDir dir;
    const std::string path = dir.File("score.dat");
    EXPECT_TRUE(kzSystem::ReplaceFile(path.c_str(), (path + ".new").c_str(), "123", 3));
    EXPECT_TRUE(plat::headless::Problems().empty()) << "a replacement that worked says nothing";
}

}  // namespace
