// kzSystem: the application shell, the main loop, frame pacing, wait slots and small utilities.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"

// ---- Shell globals ----
extern int appActive;       // 1 while the application is the active one
extern int currentScene;    // 1..12 runs that scene; anything else runs nothing
extern int previousScene;   // scene seen by the last pass; 0 marks a requested change
extern int sceneEntered;    // 1 during the first frame a scene runs after a change
extern int pendingScene;    // entered when a forward wipe ends
extern uint32_t passClock;  // millisecond clock at the last running pass
extern int closeState;      // 0 running, 1 a close arrived before shutdown, 2 shut down
extern int shutdownDone;
extern int errorFlag;  // 1 after any error box
extern int sysKeyMode;
extern int windowX, windowY;
extern int cursorClipped;
extern int messageBoxUp;  // 1 while a message box of the utilities shows

// ---- Frame pacing ----
extern float frameSeconds;  // seconds of the last frame, counted in whole milliseconds

namespace kzSystem {

// The points where the game plugs into the shell.
using SceneFunction = void (*)();
struct GameHooks {
    void (*loadGameAssets)() = nullptr;
    void (*handleKeyCommand)(int virtualKey) = nullptr;
    SceneFunction scenes[13] = {};  // index = scene number 1..12
    // The data folders beside the program that the game cannot start without (nullptr ends).
    const char* dataFolders[4] = {};
};

// Program entry: start-up, the main loop, shutdown. Returns the process exit code: 0, also for
// a second start that handed over to the running copy; 1 when the data folders are missing or
// the window cannot be opened.
int Main(int argc, char** argv, const GameHooks& hooks);
void SetGameHooks(const GameHooks& hooks);
const GameHooks& Hooks();

// One iteration of the main loop: one waiting message, or one pass. False once the quit
// message has been taken.
bool RunLoopStep();
// Handles one message the way the window procedure does.
void WindowProc(const plat::Event& event);

void InitGlobals();
// 1 when this is the only copy running. Otherwise the running copy is asked to come forward,
// standard error says which process it is, and 0 is returned.
int CheckInstance(const char* title);
// 1 when every data folder of the hooks stands beside the program. Otherwise one line on
// standard error names the missing folders and where they were looked for, and 0 is returned.
int CheckDataFolders();
int Reset();
int Shutdown();
// file: the file the error is about, named on standard error beside the box's own text.
int ShowError(const char* context, const char* message, const char* file = nullptr);
int GetErrorFlag();
int ShutdownIfError();
void Beep();
void SetActive(int active);
void OnActivate(int activated);
void EnableIme(int enable);
void SetSysKeyMode(int mode);
void ClipCursorRect(int left, int top, int right, int bottom);
void ClipCursor();
void UnclipCursor();
void ReleaseCursor();
int IsCursorClipped();

// ---- Frame pacing and wait slots ----
int SetRate(int rate);
void SetLimiter(int on);
int Frame();
void ResetClock();
void FrameDelta();
// Nanoseconds until the next frame is due; 0 when it is due now or pacing is off.
uint64_t NanosUntilFrameDue();
int SetWait(int slot, int ms);
int InitWait(int slot);
int IsWaitOver(int slot);
void Delay(int ms);
// The longest frame the scenes are handed: a longer stall must not skip a stage's windows.
constexpr float kMaxFrameSeconds = 0.1f;

// ---- Utilities ----
const char* ProgramFolder(int useDataRoot);
const char* CommandLine();
void SetCommandLine(const char* text);
void DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ShowMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
int AskYesNo(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Replaces a file through a synced temporary file (see plat::ReplaceFile). A failure leaves
// the old file as it was and says on standard error which file and why; false then.
bool ReplaceFile(const char* path, const char* tempPath, const char* bytes, size_t size);
// Opens a regular file for reading, of any size; null for a FIFO, a device or a folder in its
// place, which is neither waited on nor read (see plat::OpenDataFile).
std::FILE* OpenDataFile(const char* path);
void WriteIntFile(const char* name, int value);
int ReadIntFile(const char* name);
void SaveNumber(const char* name, int value);
int LoadNumber(const char* name);
void GetDate(int* year, int* month, int* day, char* weekday);
void GetTimeOfDay(int* hour, int* minute, int* second);
unsigned int FreeDiskSpace(char driveLetter);
unsigned int FreeMemory();
void SetCursorPosition(int x, int y);
int WindowsVersion();
void LoadDataRoot(const char* fileName);
int IsWindowed();
int CheckColourDepth(const char* settingFile);
// The data root read by LoadDataRoot ("" when none).
const char* DataRoot();

// Full path of a data file in the program folder, with its letter case resolved on disk.
std::string DataPath(const char* relativeName);
// The files of a folder under the program's folder ("" for the program's folder itself) whose
// names end in upperSuffix in any letter case, in name order (a directory lists them in none).
std::vector<std::string> FolderFiles(const char* folder, const char* upperSuffix);
// Shift-JIS text in upper case as the system upper-cases it: ASCII letters only, the second
// bytes of double-byte characters left alone.
std::string UpperSjis(const char* text);
// Bytes from a file's position to its end; -1 when that cannot be told.
long BytesLeft(std::FILE* file);

}  // namespace kzSystem
