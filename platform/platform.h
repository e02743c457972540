// The operating-system layer the framework stands on. Plain structs and free functions; it
// knows nothing of the game. Two implementations exist: sdl/ for the programs and headless/
// for tests (fake clock, scripted events, captured frames, recorded message boxes).
//
// Text handed to this layer is Shift-JIS (code page 932) bytes, as the framework keeps it;
// the layer converts at its own boundary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// ---- Time -------------------------------------------------------------------------------

// Ticks per second of the high-resolution counter; 0 when the machine has none.
uint64_t CounterFrequency();
uint64_t CounterNow();
// The millisecond clock: 32 bits, wraps after about 49.7 days.
uint32_t MillisNow();
// Calendar time in whole seconds (seeds the random generator).
int64_t CalendarSeconds();
// Sleeps ms milliseconds. 0 or less returns at once.
void SleepMs(int ms);
// Rests up to ns nanoseconds, returning early when an event arrives.
void IdleFor(uint64_t ns);

// ---- Events: window messages --------------------------------------------------------------

enum class EventType : uint8_t {
    KeyDown,  // key: Windows virtual-key code; repeat: auto-repeat
    KeyUp,
    SysKeyDown,  // Alt, F10 and keys pressed together with Alt
    SysKeyUp,
    MouseMove,  // x, y: position in screen (back-buffer) pixels
    LButtonDown,
    LButtonUp,
    RButtonDown,
    RButtonUp,
    Activate,     // active: 1 gained, 0 lost
    Close,        // the window manager asks the window to close
    Quit,         // the message loop ends
    MidiDone,     // the sequencer reached the end of a piece
    Raise,        // a second start asks this instance to come to the front
    ScreenSaver,  // the system wants to start the screen saver
};

struct Event {
    EventType type = EventType::Quit;
    int key = 0;
    bool repeat = false;
    int x = 0;
    int y = 0;
    int active = 0;
    uint32_t timeMs = 0;  // MillisNow() when the event was taken from the system
};

// Takes the next waiting event; false when none waits.
bool PollEvent(Event& event);
// Waits up to timeoutMs (negative: without limit) for an event; false when none came.
bool WaitEvent(Event& event, int timeoutMs);
// Queues an event of our own (the quit message, the end of a piece).
void PostEvent(const Event& event);

// ---- Window and display --------------------------------------------------------------------

// Opens the game window: borderless and covering the desktop, or a plain window when
// TOLVANE_WINDOWED=1. The window is shown and counts as activated. False, with the reason on
// standard error, when there is no display to open it on.
bool OpenWindow(const char* titleSjis);
// Sets the size of the pictures PresentFrame shows; they are scaled with their aspect kept.
bool SetDisplaySize(int width, int height);
void CloseWindow();
bool WindowOpen();
void RaiseWindow();
void MinimizeWindow();

// Shows a finished frame. pixels: 16-bit, rgb555 chooses 5-5-5 over 5-6-5; pitch in bytes.
// waitVBlank: wait for the display's vertical blank first when that can be done.
// Returns false when the frame could not be shown.
bool PresentFrame(const uint16_t* pixels, int width, int height, int pitch, bool rgb555,
                  bool waitVBlank);

void SetCursorVisible(bool visible);
// Confines the pointer to the window (on) or frees it.
void ConfineCursor(bool on);
void WarpCursor(int x, int y);
void Beep();

enum class MessageBoxKind : uint8_t { Warning, WarningSystemModal, YesNo };
// Shows a modal box and returns when it closes: 1 for OK or Yes, 0 for No. The text also goes
// to standard error, followed by file (the file the box is about) when given; the box shows
// file on a line of its own under the text.
int ShowMessageBox(const char* captionSjis, const char* textSjis, MessageBoxKind kind,
                   const char* file = nullptr);
// The line ShowMessageBox writes on standard error, without the box.
void ReportBoxLine(const char* captionSjis, const char* textSjis, const char* file = nullptr);
// A line on standard error about a problem no box reports.
void ReportProblem(const std::string& lineUtf8);

// ---- Single instance ---------------------------------------------------------------------

enum class InstanceResult : uint8_t { Acquired, AlreadyRunning };
// Takes the single-instance lock called name. When another process holds it, that process is
// asked to raise its window and AlreadyRunning is returned, with holderPid (when given) set to
// the process the system names as the lock's holder (0 when it cannot tell).
InstanceResult AcquireInstance(const char* name, long* holderPid = nullptr);
void ReleaseInstance();

// ---- Files and text ----------------------------------------------------------------------

// Full path of the running program ("" when unknown).
std::string ExecutablePath();
// The path as it exists on disk: tried exactly, then case-insensitively per component.
// Returns the path unchanged when nothing matches.
std::string ResolvePath(const std::string& path);
// Replaces the file at path with size bytes, durably: written to tempPath, synced, renamed
// over path, and the folder synced, so that after a power loss the file holds either the old
// or the new bytes. Nothing an earlier run left at tempPath can hold or block it: see
// CreateTemporary in platform/common/files.cpp. False (and no temporary file left) when any
// step fails; failure then gets "file: reason", the file of the first step that failed (the
// temporary file, or path for the rename) and the system's reason.
bool ReplaceFile(const std::string& path, const std::string& tempPath, const char* bytes,
                 size_t size, std::string* failure = nullptr);
// Why OpenDataFile refused a file.
enum class DataFileRefusal : uint8_t { None, CannotOpen, NotRegular, TooLarge };
// Opens a file the program reads its data from, for reading, and only a regular file of at most
// maxBytes: a FIFO, a device or a folder in its place is neither waited on nor read, and a file
// too large is refused by its size alone. Null when refused; why (when given) says which way.
constexpr uint64_t kAnyFileSize = ~uint64_t{0};
std::FILE* OpenDataFile(const char* path, uint64_t maxBytes, DataFileRefusal* why = nullptr);
// The whole of such a file into bytes (resized to its length, its capacity kept). False when the
// file is refused or cannot be read whole.
bool ReadDataFile(const char* path, uint64_t maxBytes, std::vector<uint8_t>& bytes,
                  DataFileRefusal* why = nullptr);
// Test hook: the files and folders ReplaceFile synced, in order, since the last call.
std::vector<std::string> TakeSyncedPathsForTests();
// Shift-JIS (code page 932) bytes to UTF-8; undecodable bytes become U+FFFD.
std::string SjisToUtf8(std::string_view sjis);
// Free bytes on the file system holding path; 0 when unknown.
uint64_t FreeDiskBytes(const char* path);
// Available physical memory in bytes; 0 when unknown.
uint64_t FreeMemoryBytes();

}  // namespace plat

#include "platform/platform_audio.h"
#include "platform/platform_font.h"
#include "platform/platform_joystick.h"
