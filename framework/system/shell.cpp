// The application shell: start-up, the window procedure, the main loop and shutdown.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "framework/draw/kz_draw.h"
#include "framework/sound/kz_sound.h"
#include "framework/system/kz_input.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "framework/system/sjis_texts.h"
#include "framework/text/kz_text.h"

int appActive = 0;
int currentScene = 0;
int previousScene = 0;
int sceneEntered = 0;
int pendingScene = 0;
uint32_t passClock = 0;
int closeState = 0;
int shutdownDone = 0;
int errorFlag = 0;
int sysKeyMode = 0;
int windowX = 0, windowY = 0;
int cursorClipped = 0;
int messageBoxUp = 0;

namespace kzSystem {
namespace {

constexpr char kTitle[] = "Tolvane";
GameHooks hooks;

// Windows turns the second press inside this time and box into a double-click.
constexpr uint32_t kDoubleClickMs = 500;
constexpr int kDoubleClickHalfBox = 2;  // a 4x4 pixel box around the first press
struct ClickTracker {
    bool armed = false;
    uint32_t timeMs = 0;
    int x = 0, y = 0;
};
ClickTracker leftClicks, rightClicks;

// True when this press completes a double-click; a third press starts over.
bool IsDoubleClick(ClickTracker& tracker, const plat::Event& e) {
    bool dbl = tracker.armed && e.timeMs - tracker.timeMs <= kDoubleClickMs &&
               std::abs(e.x - tracker.x) <= kDoubleClickHalfBox &&
               std::abs(e.y - tracker.y) <= kDoubleClickHalfBox;
    if (dbl) {
        tracker.armed = false;
    } else {
        tracker = {true, e.timeMs, e.x, e.y};
    }
    return dbl;
}

void RunKeyCommand(int key) {
    if (hooks.handleKeyCommand) hooks.handleKeyCommand(key);
}

// The data files that failed while the start loads them. A broken install (an empty or
// unreadable IMAGE/, a partial copy) fails on most of them: one box says so, with the first
// file's path, and the rest go to stderr only. A file or two missing leave a game that plays
// with a picture unseen, as the framework lets it; more than kMostFailedDataFiles end the start.
constexpr int kMostFailedDataFiles = 8;
struct StartFailures {
    bool loading = false;
    int count = 0;
    std::vector<std::string> folders;  // where they lie, each once, in the order met
};
StartFailures startFailures;

void NoteStartFailure(const char* file) {
    ++startFailures.count;
    std::string folder = file;
    const size_t slash = folder.rfind('/');
    folder = slash == std::string::npos ? std::string("./") : folder.substr(0, slash + 1);
    auto& folders = startFailures.folders;
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
        folders.push_back(folder);
}

// One line for a start that lost too many data files; false when the start can go on.
bool TooManyStartFailures() {
    if (startFailures.count <= kMostFailedDataFiles) return false;
    std::string where;
    for (const std::string& folder : startFailures.folders)
        where += (where.empty() ? "" : ", ") + folder;
    plat::ReportProblem("cannot start: " + std::to_string(startFailures.count) +
                        " data files failed to load, in " + where +
                        " (the install is incomplete or damaged)");
    return true;
}

void DestroyWindow() {
    plat::CloseWindow();
    plat::Event quit;
    quit.type = plat::EventType::Quit;
    plat::PostEvent(quit);
}

}  // namespace

void SetGameHooks(const GameHooks& h) {
    hooks = h;
}
const GameHooks& Hooks() {
    return hooks;
}

void InitGlobals() {
    appActive = 0;
    currentScene = 0;
    previousScene = 0;
    sceneEntered = 0;
    pendingScene = 0;
    passClock = plat::MillisNow();
    closeState = 0;
    shutdownDone = 0;
    errorFlag = 0;
    sysKeyMode = 0;
    windowX = windowY = 0;
    cursorClipped = 0;
    messageBoxUp = 0;
    leftClicks = {};
    rightClicks = {};
    startFailures = {};
    kzInput::InitState();
    frameSeconds = 0.0f;
}

int CheckInstance(const char* title) {
    std::string name = std::string(title) + ":KzMutex";
    long holder = 0;
    if (plat::AcquireInstance(name.c_str(), &holder) == plat::InstanceResult::Acquired) return 1;
    std::string line = std::string(title) + " is already running";
    if (holder > 0) line += " (process " + std::to_string(holder) + ")";
    plat::ReportProblem(line + "; it was asked to come to the front");
    return 0;
}

int CheckDataFolders() {
    std::string missing;
    int count = 0;
    for (const char* folder : hooks.dataFolders) {
        if (!folder) break;
        std::error_code error;
        if (std::filesystem::is_directory(DataPath(folder), error)) continue;
        missing += (count++ == 0 ? " " : ", ") + std::string(folder);
    }
    if (count == 0) return 1;
    const std::string where = ProgramFolder(0);
    plat::ReportProblem("cannot start: data folder" + std::string(count > 1 ? "s" : "") + missing +
                        " missing from " +
                        (where.empty() ? std::string("the current folder") : where) +
                        " (they belong beside the program)");
    return 0;
}

int Reset() {
    for (int slot = 1; slot <= 10; ++slot) InitWait(slot);
    kzInput::StopCapture();
    SetSysKeyMode(0);
    ClipCursor();
    return 1;
}

int Shutdown() {
    if (shutdownDone == 1) return 1;
    shutdownDone = 1;
    ReleaseCursor();
    kzText::FreeFontList();
    kzSound::Release();
    kzDraw::Release();
    plat::ReleaseInstance();
    if (closeState == 0) {
        plat::Event close;
        close.type = plat::EventType::Close;
        plat::PostEvent(close);
    }
    closeState = 2;
    return 1;
}

int ShowError(const char* context, const char* message, const char* file) {
    std::string text = std::string(context ? context : "") + " : " + (message ? message : "");
    if (text.size() > 255) text.resize(255);
    if (startFailures.loading && file && *file) {
        NoteStartFailure(file);
        if (startFailures.count > 1) {
            // The start has shown its box for a data file: the others are named on stderr.
            plat::ReportBoxLine(kzText::sjis::kErrorCaption, text.c_str(), file);
            errorFlag = 1;
            return 0;
        }
    }
    Beep();
    plat::ShowMessageBox(kzText::sjis::kErrorCaption, text.c_str(),
                         plat::MessageBoxKind::WarningSystemModal, file);
    errorFlag = 1;
    return 0;
}

int GetErrorFlag() {
    return errorFlag;
}

int ShutdownIfError() {
    if (errorFlag == 1) Shutdown();
    return errorFlag;
}

void Beep() {
    plat::Beep();
}
void SetActive(int active) {
    appActive = active;
}
void OnActivate(int) {}
void EnableIme(int) {}  // text input is never switched on
void SetSysKeyMode(int mode) {
    sysKeyMode = mode;
}

void ClipCursorRect(int, int, int, int) {
    plat::ConfineCursor(true);
    cursorClipped = 1;
}
void ClipCursor() {
    ClipCursorRect(0, 0, screenWidth, screenHeight);
}
void UnclipCursor() {
    plat::ConfineCursor(false);
    cursorClipped = 0;
}
void ReleaseCursor() {
    UnclipCursor();
}
int IsCursorClipped() {
    return cursorClipped;
}

void WindowProc(const plat::Event& e) {
    using plat::EventType;
    switch (e.type) {
        case EventType::Quit:
            break;
        case EventType::Close:
            if (closeState == 0) closeState = 1;
            if (closeState < 2) Shutdown();
            DestroyWindow();
            break;
        case EventType::Activate:
            if (e.active) {
                SetActive(1);
                ResetClock();
                OnActivate(1);
            } else {
                SetActive(0);
            }
            break;
        case EventType::KeyDown:
        case EventType::SysKeyDown:
            // System keys reach the key commands too; nothing else sees them while the
            // system-key mode is 0.
            if (!keyCapture) RunKeyCommand(e.key);
            break;
        case EventType::KeyUp:
            kzInput::OnKeyUp(e.key);
            break;
        case EventType::SysKeyUp:
            break;
        case EventType::MouseMove:
            kzInput::OnMouseMove(e.x, e.y);
            break;
        case EventType::LButtonDown:
            if (IsDoubleClick(leftClicks, e))
                kzInput::OnLeftDoubleClick();
            else
                kzInput::OnLeftDown();
            break;
        case EventType::LButtonUp:
            kzInput::OnLeftUp();
            break;
        case EventType::RButtonDown:
            // A right double-click does nothing, so the second press is simply swallowed.
            if (!IsDoubleClick(rightClicks, e)) kzInput::OnRightDown();
            break;
        case EventType::RButtonUp:
            kzInput::OnRightUp();
            break;
        case EventType::MidiDone:
            if (midiOpen) kzMidi::OnNotify();
            break;
        case EventType::Raise:
            plat::RaiseWindow();
            break;
        case EventType::ScreenSaver:
            break;  // refused while the game runs
    }
}

bool RunLoopStep() {
    plat::Event e;
    bool got = plat::PollEvent(e);
    if (!got && !appActive) got = plat::WaitEvent(e, -1);
    if (got) {
        // The key table answers "is it down" as of the last message taken from the queue.
        switch (e.type) {
            case plat::EventType::KeyDown:
            case plat::EventType::SysKeyDown:
                kzInput::SetKeyDown(e.key, true);
                break;
            case plat::EventType::KeyUp:
            case plat::EventType::SysKeyUp:
                kzInput::SetKeyDown(e.key, false);
                break;
            default:
                break;
        }
        if (e.type == plat::EventType::Quit) return false;
        WindowProc(e);
        return true;
    }
    if (!appActive) return true;  // nothing came (only in tests, whose clock stands still)

    // One pass.
    FrameDelta();
    if (previousScene == 0 && currentScene != 0) {
        sceneEntered = 1;
        previousScene = currentScene;
    }
    bool ran = false;
    if (wipeDirection == 1) {
        // A forward wipe draws itself; it is paced like any frame, as the display's vertical
        // blank is not always there to pace it.
        if (Frame()) {
            kzDraw::Present();
            if (wipeDirection == 0) currentScene = pendingScene;
        }
    } else if (currentScene >= 1 && currentScene <= 12) {
        if (Frame()) {
            if (SceneFunction scene = hooks.scenes[currentScene]) scene();
            ran = true;
        }
    }
    if (currentScene != previousScene) {
        sceneEntered = 1;
        if (clipAnimState > 0) {
            kzDraw::SetClip(savedClipLeft, savedClipTop, savedClipRight, savedClipBottom);
            clipAnimState = 0;
        }
        previousScene = currentScene;
    } else if (ran) {
        sceneEntered = 0;
    }
    if (ran) leftDoubleClick = 0;

    // Nothing to do until the next frame is due: rest instead of spinning (the platform wakes
    // a little early, so the frame still starts on time).
    if (!ran && appActive && closeState == 0) {
        if (uint64_t ns = NanosUntilFrameDue(); ns > 0) plat::IdleFor(ns);
    }
    return true;
}

int Main(int argc, char** argv, const GameHooks& game) {
    SetGameHooks(game);
    InitGlobals();
    if (!CheckInstance(kTitle)) return 0;
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    SetCommandLine(commandLine.c_str());
    // Said once, before any window: without its data the game would show a box per file.
    if (!CheckDataFolders()) {
        plat::ReleaseInstance();
        return 1;
    }
    plat::SetCursorVisible(false);
    if (!plat::OpenWindow(kTitle)) {
        plat::ReleaseInstance();
        return 1;
    }
    kzRandom::Seed(static_cast<uint32_t>(plat::CalendarSeconds()));
    EnableIme(0);
    startFailures = {};
    startFailures.loading = true;
    if (hooks.loadGameAssets) hooks.loadGameAssets();
    startFailures.loading = false;
    if (TooManyStartFailures()) {
        Shutdown();
        plat::CloseWindow();
        plat::ReleaseInstance();
        return 1;
    }
    ResetClock();
    OnActivate(0);
    while (RunLoopStep()) {
    }
    plat::ReleaseInstance();
    return 0;
}

}  // namespace kzSystem
