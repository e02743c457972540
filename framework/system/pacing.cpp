// Frame pacing (at most 60 frames a second), the frame time, and the numbered wait slots.
#include <algorithm>
#include <array>

#include "framework/draw/kz_draw.h"
#include "framework/system/kz_system.h"
#include "framework/system/sjis_texts.h"

float frameSeconds = 0.0f;

namespace kzSystem {
namespace {

struct Limiter {
    int64_t frameRate = 0;
    bool usePerfCounter = false;
    uint64_t perfFrequency = 0;
    int64_t framePeriod = 0;  // limiter ticks per frame
    uint64_t lastFrameTicks = 0;
    uint32_t lastFrameMs = 0;
    bool limiterOn = false;
};
Limiter limiter;

// Slots 1 to 10 are public, 11 belongs to Delay. Idle is a flag of its own, so that no real
// deadline can be mistaken for it.
struct WaitSlot {
    bool armed = false;
    uint32_t deadline = 0;
};
std::array<WaitSlot, 12> waitSlots;

uint64_t LimiterNow() {
    return limiter.usePerfCounter ? plat::CounterNow() : static_cast<uint64_t>(plat::MillisNow());
}

float Capped(float seconds) {
    return std::min(seconds, kMaxFrameSeconds);
}

// The static limiter of the program: 60 frames a second, paced, from the very start.
struct FrameLimiter {
    FrameLimiter() {
        SetRate(60);
        SetLimiter(1);
    }
};
FrameLimiter frameLimiter;

}  // namespace

int SetRate(int rate) {
    limiter.frameRate = rate;
    uint64_t frequency = plat::CounterFrequency();
    if (frequency != 0) {
        limiter.usePerfCounter = true;
        limiter.perfFrequency = frequency;
        limiter.framePeriod =
            rate > 0 ? static_cast<int64_t>(frequency / static_cast<uint64_t>(rate)) : 0;
    } else {
        limiter.usePerfCounter = false;
        limiter.perfFrequency = 0;
        limiter.framePeriod = rate > 0 ? 1000 / rate : 0;
    }
    limiter.lastFrameTicks = LimiterNow();
    limiter.lastFrameMs = plat::MillisNow();
    return 1;
}

void SetLimiter(int on) {
    limiter.limiterOn = on != 0;
    kzDraw::SetVSync(on == 0 ? 1 : 0);
}

int Frame() {
    uint64_t now = LimiterNow();
    auto elapsed = static_cast<int64_t>(now - limiter.lastFrameTicks);
    if (elapsed < 0) limiter.lastFrameTicks = now;  // the clock went backwards
    if (limiter.limiterOn && elapsed < limiter.framePeriod) return 0;
    limiter.lastFrameTicks = now;
    uint32_t ms = plat::MillisNow();
    frameSeconds = Capped(static_cast<float>(ms - limiter.lastFrameMs) / 1000.0f);
    limiter.lastFrameMs = ms;
    return 1;
}

uint64_t NanosUntilFrameDue() {
    if (!limiter.limiterOn || limiter.framePeriod <= 0) return 0;
    auto elapsed = static_cast<int64_t>(LimiterNow() - limiter.lastFrameTicks);
    if (elapsed < 0 || elapsed >= limiter.framePeriod) return 0;
    auto remaining = static_cast<uint64_t>(limiter.framePeriod - elapsed);
    if (!limiter.usePerfCounter) return remaining * 1'000'000ULL;
    // Rounded up, so that resting that long always reaches the due tick.
    uint64_t f = limiter.perfFrequency;
    return (remaining / f) * 1'000'000'000ULL + ((remaining % f) * 1'000'000'000ULL + f - 1) / f;
}

void ResetClock() {
    frameSeconds = 0.0f;
    passClock = plat::MillisNow();
}

void FrameDelta() {
    uint32_t now = plat::MillisNow();
    frameSeconds = Capped(static_cast<float>(now - passClock) / 1000.0f);
    passClock = now;
}

int SetWait(int slot, int ms) {
    if (slot < 1 || slot > 10)
        return ShowError("kzSystem::SetWait", kzText::sjis::kWaitSlotOutOfRange);
    waitSlots[static_cast<size_t>(slot)] = {true, plat::MillisNow() + static_cast<uint32_t>(ms)};
    return 1;
}

int InitWait(int slot) {
    if (slot < 1 || slot > 10)
        return ShowError("kzSystem::InitWait", kzText::sjis::kWaitSlotOutOfRange);
    waitSlots[static_cast<size_t>(slot)] = {};
    return 1;
}

int IsWaitOver(int slot) {
    if (slot < 0 || slot >= static_cast<int>(waitSlots.size())) return 0;
    const WaitSlot& w = waitSlots[static_cast<size_t>(slot)];
    if (!w.armed) return 0;
    // Compared as a signed distance, so deadlines across the clock's wrap come out right.
    return static_cast<int32_t>(plat::MillisNow() - w.deadline) >= 0 ? 1 : 0;
}

void Delay(int ms) {
    uint32_t start = plat::MillisNow();
    waitSlots[11] = {true, start + static_cast<uint32_t>(ms)};
    // Rest once to the millisecond that ends the wait (again only if the rest came short),
    // instead of waking every millisecond on the way.
    for (;;) {
        const int64_t left = int64_t{ms} + 1 - static_cast<int64_t>(plat::MillisNow() - start);
        if (left <= 0) break;
        plat::SleepMs(static_cast<int>(left));
    }
    ResetClock();
}

}  // namespace kzSystem
