// Headless implementation of the platform core: virtual clock, scripted events, recorded frames.
#include <algorithm>
#include <deque>

#include "platform/headless/headless.h"

namespace plat {
namespace {

// A scripted event waiting for its time: atNs is on the virtual clock, and order is the sequence
// number ScheduleEvent hands out, so two events due at the same nanosecond are queued in the order
// they were scheduled.
struct ScheduledEvent {
    uint64_t atNs;
    uint64_t order;
    Event event;
};

// The whole state of the fake platform, reached only through S(). headless::Reset replaces it with
// a fresh default, carrying over only the last frame's pixel buffer into sparePixels.
// counterFrequency starts at 0, so CounterNow returns 0 until a test sets a frequency.
struct HeadlessState {
    uint64_t nowNs = 0;
    uint64_t counterFrequency = 0;
    uint32_t millisBase = 0;
    int64_t calendarSeconds = 1'000'000'000;
    uint64_t sleptNs = 0;
    std::deque<Event> queue;
    std::vector<ScheduledEvent> scheduled;
    uint64_t scheduleOrder = 0;
    bool keepAllFrames = false;
    std::vector<headless::Frame> frames;
    // The last machine's frame buffer, kept for the next one's first frame: fresh memory of a
    // screen's size costs a fault a page when it is first written.
    std::vector<uint16_t> sparePixels;
    uint64_t presentCount = 0;
    bool vblankFails = false;
    bool windowOpen = false;
    int raiseCount = 0;
    int beepCount = 0;
    bool cursorConfined = false;
    std::vector<headless::MessageBoxRecord> boxes;
    std::vector<std::string> problems;
    int boxAnswer = 1;
    std::function<void()> boxHook;
    bool otherInstance = false;
    long otherInstancePid = 0;
    bool windowFails = false;
    bool instanceHeld = false;
    std::string exePath = "/opt/tolvane/Tolvane640";
};

HeadlessState& S() {
    static HeadlessState state;
    return state;
}

// Moves the scheduled events that are due into the queue, in time order.
void ReleaseDue() {
    auto& s = S();
    // Sorted on every release because ScheduleEvent appends at the end. Example: an event at 5 ms
    // scheduled first (order 0) and one at 3 ms scheduled second (order 1) are released 3 ms
    // first.
    std::stable_sort(s.scheduled.begin(), s.scheduled.end(),
                     [](const ScheduledEvent& a, const ScheduledEvent& b) {
                         return a.atNs != b.atNs ? a.atNs < b.atNs : a.order < b.order;
                     });
    size_t n = 0;
    // Due events form a prefix of the sorted list, so the scan stops at the first one still in the
    // future.
    while (n < s.scheduled.size() && s.scheduled[n].atNs <= s.nowNs) {
        Event e = s.scheduled[n].event;
        // The event is stamped with the release time, not its scheduled time. After AdvanceMs
        // jumps from 0 to 50 ms past an event due at 10 ms, its timeMs reads 50 ms (plus
        // millisBase).
        e.timeMs = MillisNow();
        s.queue.push_back(e);
        ++n;
    }
    s.scheduled.erase(s.scheduled.begin(), s.scheduled.begin() + static_cast<ptrdiff_t>(n));
}

// Lets virtual time pass, stopping early at the next scheduled event.
void PassTime(uint64_t ns) {
    auto& s = S();
    uint64_t target = s.nowNs + ns;
    // Stops at the earliest scheduled event so the caller wakes when it is due. The max keeps an
    // overdue event from moving time backwards. Example: at 10 ms, sleeping 20 ms with an event at
    // 15 ms ends at 15 ms.
    for (const auto& se : s.scheduled) target = std::min(target, std::max(se.atNs, s.nowNs));
    // Only sleeping and waiting add to sleptNs; AdvanceNs moves the clock without counting here.
    s.sleptNs += target - s.nowNs;
    s.nowNs = target;
    ReleaseDue();
}

}  // namespace

uint64_t CounterFrequency() {
    return S().counterFrequency;
}

uint64_t CounterNow() {
    auto& s = S();
    // Whole ticks elapsed, computed without overflow for long runs.
    uint64_t sec = s.nowNs / 1'000'000'000ULL;
    uint64_t rem = s.nowNs % 1'000'000'000ULL;
    return sec * s.counterFrequency + rem * s.counterFrequency / 1'000'000'000ULL;
}

uint32_t MillisNow() {
    // The sum is 32-bit, so a millisBase near the top wraps the way the real clock does after
    // about 49.7 days.
    return S().millisBase + static_cast<uint32_t>(S().nowNs / 1'000'000ULL);
}

int64_t CalendarSeconds() {
    return S().calendarSeconds + static_cast<int64_t>(S().nowNs / 1'000'000'000ULL);
}

void SleepMs(int ms) {
    if (ms <= 0) return;
    PassTime(static_cast<uint64_t>(ms) * 1'000'000ULL);
}

void IdleFor(uint64_t ns) {
    // An event already waiting ends the rest at once; otherwise PassTime may still stop early at a
    // scheduled event.
    if (S().queue.empty()) PassTime(ns);
}

bool PollEvent(Event& event) {
    auto& s = S();
    // Releasing first lets an event scheduled for the present moment be taken now.
    ReleaseDue();
    if (s.queue.empty()) return false;
    event = s.queue.front();
    s.queue.pop_front();
    return true;
}

bool WaitEvent(Event& event, int timeoutMs) {
    auto& s = S();
    if (PollEvent(event)) return true;
    if (timeoutMs < 0) {
        // Without limit: jump to the next scripted event, if there is one.
        if (s.scheduled.empty()) return false;
        uint64_t next = s.scheduled.front().atNs;
        for (const auto& se : s.scheduled) next = std::min(next, se.atNs);
        // The clock jumps straight to the earliest scripted event; with nothing scheduled, an
        // unlimited wait returns false instead of waiting forever.
        if (next > s.nowNs) PassTime(next - s.nowNs);
        return PollEvent(event);
    }
    // PassTime stops at a scheduled event, so the wait can end before timeoutMs; a timeout of 0
    // passes no time.
    PassTime(static_cast<uint64_t>(timeoutMs) * 1'000'000ULL);
    return PollEvent(event);
}

void PostEvent(const Event& event) {
    Event e = event;
    e.timeMs = MillisNow();
    S().queue.push_back(e);
}

bool OpenWindow(const char*) {
    if (S().windowFails) {
        ReportProblem("cannot open the window: no display");
        return false;
    }
    S().windowOpen = true;
    Event activate;
    activate.type = EventType::Activate;
    activate.active = 1;
    // Mirrors the real window counting as activated once opened.
    PostEvent(activate);
    return true;
}
bool SetDisplaySize(int, int) {
    return S().windowOpen;
}
void CloseWindow() {
    S().windowOpen = false;
}
bool WindowOpen() {
    return S().windowOpen;
}
void RaiseWindow() {
    ++S().raiseCount;
}
void MinimizeWindow() {}

bool PresentFrame(const uint16_t* pixels, int width, int height, int pitch, bool rgb555,
                  bool waitVBlank) {
    auto& s = S();
    // Only frames that ask for the vertical blank can fail; a failed frame is neither recorded nor
    // counted.
    if (waitVBlank && s.vblankFails) return false;
    headless::Frame f;
    // A run that keeps only the last frame reuses its pixels: a fresh buffer every frame
    // costs more than the game's own frame in a sanitized build.
    if (!s.keepAllFrames && !s.frames.empty()) f.pixels = std::move(s.frames.back().pixels);
    if (!s.keepAllFrames && s.frames.empty()) f.pixels = std::move(s.sparePixels);
    f.width = width;
    f.height = height;
    f.rgb555 = rgb555;
    f.waitedVBlank = waitVBlank;
    f.atNs = s.nowNs;
    // A null picture or a size of zero or less is still recorded and counted, with no pixels.
    if (pixels && width > 0 && height > 0) {
        f.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        for (int y = 0; y < height; ++y) {
            // pitch is in bytes and may exceed width * 2, so each row's address is reckoned on
            // bytes.
            const auto* row = reinterpret_cast<const uint16_t*>(
                reinterpret_cast<const uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
            std::copy(row, row + width, f.pixels.begin() + static_cast<ptrdiff_t>(y) * width);
        }
    } else {
        f.pixels.clear();
    }
    // Outside keep-all mode, frames holds at most the one newest frame.
    if (!s.keepAllFrames) s.frames.clear();
    s.frames.push_back(std::move(f));
    ++s.presentCount;
    return true;
}

void SetCursorVisible(bool) {}
void ConfineCursor(bool on) {
    S().cursorConfined = on;
}
void WarpCursor(int, int) {}
void Beep() {
    ++S().beepCount;
}

int ShowMessageBox(const char* captionSjis, const char* textSjis, MessageBoxKind kind,
                   const char* file) {
    auto& s = S();
    s.boxes.push_back(
        {captionSjis ? captionSjis : "", textSjis ? textSjis : "", kind, file ? file : ""});
    // The hook runs after the box is recorded, so it can inspect or react to it while the box
    // counts as open.
    if (s.boxHook) s.boxHook();
    // Only YesNo boxes return the answer a test set; the other kinds return 1, as for OK.
    return kind == MessageBoxKind::YesNo ? s.boxAnswer : 1;
}

void ReportProblem(const std::string& lineUtf8) {
    S().problems.push_back(lineUtf8);
}

void ReportBoxLine(const char* captionSjis, const char* textSjis, const char* file) {
    std::string line = SjisToUtf8(captionSjis ? captionSjis : "") + ": " +
                       SjisToUtf8(textSjis ? textSjis : "");
    // Example: caption "A", text "B" and file "f.dat" give "A: B (f.dat)"; an empty or null file
    // adds nothing.
    if (file && *file) line += std::string(" (") + file + ")";
    S().problems.push_back(line);
}

InstanceResult AcquireInstance(const char*, long* holderPid) {
    auto& s = S();
    // The lock name is ignored. When another instance is set, instanceHeld stays as it was.
    if (s.otherInstance) {
        if (holderPid) *holderPid = s.otherInstancePid;
        return InstanceResult::AlreadyRunning;
    }
    s.instanceHeld = true;
    return InstanceResult::Acquired;
}
void ReleaseInstance() {
    S().instanceHeld = false;
}

std::string ExecutablePath() {
    return S().exePath;
}

uint64_t FreeMemoryBytes() {
    return 1ULL << 30;
}

namespace headless {

void Reset() {
    std::vector<uint16_t> spare;
    // The last frame's buffer survives the reset as the next run's first buffer; everything else,
    // hook and keep-all mode included, returns to its default.
    if (!S().frames.empty()) spare = std::move(S().frames.back().pixels);
    S() = HeadlessState{};
    S().sparePixels = std::move(spare);
}

void SetCounterFrequency(uint64_t ticksPerSecond) {
    S().counterFrequency = ticksPerSecond;
}
void SetMillisBase(uint32_t base) {
    S().millisBase = base;
}
void AdvanceNs(uint64_t ns) {
    // Moves the clock directly, with no early stop at scheduled events and nothing added to
    // SleptNs; every event due by then is released.
    S().nowNs += ns;
    ReleaseDue();
}
void AdvanceMs(uint64_t ms) {
    AdvanceNs(ms * 1'000'000ULL);
}
uint64_t NowNs() {
    return S().nowNs;
}
void SetCalendarSeconds(int64_t seconds) {
    S().calendarSeconds = seconds;
}

void PushEvent(const Event& event) {
    PostEvent(event);
}
void PushKey(int virtualKey, bool down, bool repeat) {
    Event e;
    e.type = down ? EventType::KeyDown : EventType::KeyUp;
    e.key = virtualKey;
    e.repeat = repeat;
    PostEvent(e);
}
void ScheduleEvent(uint64_t atNs, const Event& event) {
    // An event scheduled at or before the present goes into the queue at once.
    S().scheduled.push_back({atNs, S().scheduleOrder++, event});
    ReleaseDue();
}
size_t PendingEvents() {
    // Counts both the queued events and those not yet due.
    return S().queue.size() + S().scheduled.size();
}

void KeepAllFrames(bool on) {
    S().keepAllFrames = on;
}
const std::vector<Frame>& Frames() {
    return S().frames;
}
const Frame* LastFrame() {
    // The pointer is only good until the next PresentFrame or Reset, since either can clear or
    // replace the last frame.
    return S().frames.empty() ? nullptr : &S().frames.back();
}
uint64_t PresentCount() {
    return S().presentCount;
}
void SetVBlankFails(bool fails) {
    S().vblankFails = fails;
}
void SetWindowFails(bool fails) {
    S().windowFails = fails;
}
bool WindowIsOpen() {
    return S().windowOpen;
}
int RaiseCount() {
    return S().raiseCount;
}
int BeepCount() {
    return S().beepCount;
}
bool CursorConfined() {
    return S().cursorConfined;
}

const std::vector<MessageBoxRecord>& MessageBoxes() {
    return S().boxes;
}
const std::vector<std::string>& Problems() {
    return S().problems;
}
void ClearMessageBoxes() {
    S().boxes.clear();
}
void SetMessageBoxAnswer(int answer) {
    S().boxAnswer = answer;
}
void SetMessageBoxHook(std::function<void()> hook) {
    S().boxHook = std::move(hook);
}

void SetOtherInstanceRunning(bool running, long pid) {
    S().otherInstance = running;
    S().otherInstancePid = pid;
}
bool InstanceHeld() {
    return S().instanceHeld;
}

void SetExecutablePath(const std::string& path) {
    S().exePath = path;
}

uint64_t SleptNs() {
    return S().sleptNs;
}

}  // namespace headless
}  // namespace plat
