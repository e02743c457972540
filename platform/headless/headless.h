// Control of the headless platform, for tests and the game harness. Time stands still unless a
// test moves it or the code under test sleeps or waits; events are scripted; frames and message
// boxes are recorded.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace plat::headless {

// Back to a fresh machine: clock at 0, no events, no frames, no boxes, lock free.
void Reset();

// ---- Clock ----
// The clock runs in nanoseconds of virtual time. The millisecond clock reads
// millisBase + elapsed whole milliseconds (wrapping), the counter reads elapsed * frequency.
void SetCounterFrequency(uint64_t ticksPerSecond);  // 0: no high-resolution counter
void SetMillisBase(uint32_t base);
void AdvanceNs(uint64_t ns);
void AdvanceMs(uint64_t ms);
uint64_t NowNs();
void SetCalendarSeconds(int64_t seconds);

// ---- Events ----
// Queues an event at once (as if it had arrived now).
void PushEvent(const Event& event);
void PushKey(int virtualKey, bool down, bool repeat = false);
// Queues an event for the moment the clock reaches atNs; sleeping and waiting stop there.
void ScheduleEvent(uint64_t atNs, const Event& event);
size_t PendingEvents();

// ---- Display ----
struct Frame {
    int width = 0;
    int height = 0;
    bool rgb555 = false;
    bool waitedVBlank = false;
    uint64_t atNs = 0;
    std::vector<uint16_t> pixels;  // width * height, rows packed
};
// Keeps every presented frame when on (default: only the last one).
void KeepAllFrames(bool on);
const std::vector<Frame>& Frames();
const Frame* LastFrame();
uint64_t PresentCount();
// Makes the vertical-blank wait fail (the frame is then not shown).
void SetVBlankFails(bool fails);
// Makes OpenWindow fail as it does without a display.
void SetWindowFails(bool fails);
bool WindowIsOpen();
int RaiseCount();
int BeepCount();
// Fonts OpenFont has opened since the program started: tests look at the difference.
int FontOpenCount();
bool CursorConfined();

// ---- Message boxes ----
struct MessageBoxRecord {
    std::string captionSjis;
    std::string textSjis;
    MessageBoxKind kind = MessageBoxKind::Warning;
    std::string file;  // the file named on standard error, if any
};
const std::vector<MessageBoxRecord>& MessageBoxes();
// The lines ReportProblem and ReportBoxLine would have written to standard error (ReportProblem's
// without its "tolvane: ").
const std::vector<std::string>& Problems();
void ClearMessageBoxes();
// The answer a Yes/No box gets (default 1).
void SetMessageBoxAnswer(int answer);
// Called while a box "shows", as a modal loop would let messages through.
void SetMessageBoxHook(std::function<void()> hook);

// ---- Single instance ----
// Pretends another process holds the lock; pid is the holder the system names (0: unknown).
void SetOtherInstanceRunning(bool running, long pid = 0);
bool InstanceHeld();

// ---- Files ----
void SetExecutablePath(const std::string& path);

// ---- Sleep log ----
// Total virtual milliseconds spent in SleepMs and WaitEvent timeouts.
uint64_t SleptNs();

}  // namespace plat::headless
