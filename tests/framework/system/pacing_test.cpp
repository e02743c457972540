// Frame pacing: when a frame is due and what frameSeconds says; the wait slots.
#include <gtest/gtest.h>

#include "framework/draw/kz_draw.h"
#include "framework/system/kz_system.h"
#include "tests/support/framework_fixture.h"

namespace {

using plat::headless::AdvanceMs;
using plat::headless::AdvanceNs;
using testing_support::ResetFramework;

// Ticks of the counter to nanoseconds, rounded up (the time at which the tick is reached).
uint64_t TicksToNs(uint64_t ticks, uint64_t frequency) {
    // Rounds up so that advancing the clock by the result reaches the tick rather than stopping
    // just short of it; ticks times 10^9 must fit in 64 bits.
    return (ticks * 1'000'000'000ULL + frequency - 1) / frequency;
}

TEST(FramePacing, CounterPeriodIsFrequencyOverSixty) {
    // 3,579,545 / 60 = 59,659.08, truncated to 59,659 ticks.
    constexpr uint64_t kFrequency = 3'579'545;  // period 59,659 ticks, 16.666 ms
    ResetFramework(kFrequency);
    AdvanceNs(TicksToNs(59'658, kFrequency));
    EXPECT_EQ(kzSystem::Frame(), 0) << "one tick short of the period";
    // Advances by the difference so the clock lands exactly on tick 59,659.
    AdvanceNs(TicksToNs(59'659, kFrequency) - TicksToNs(59'658, kFrequency));
    EXPECT_EQ(kzSystem::Frame(), 1);
    EXPECT_EQ(kzSystem::Frame(), 0) << "a second call in the same period";
}

TEST(FramePacing, AtMostSixtyFramesASecondWithTheCounter) {
    constexpr uint64_t kFrequency = 3'579'545;
    ResetFramework(kFrequency);
    int due = 0;
    // With 10,000 steps of 0.1 ms, each frame is detected up to 0.1 ms after it falls due.
    for (int step = 0; step < 10'000; ++step) {  // one second in 0.1 ms steps
        AdvanceNs(100'000);
        due += kzSystem::Frame();
    }
    // Each frame counts from its detection, which may come up to one step late, and late
    // frames are not caught up.
    EXPECT_LE(due, 60);
    // At most 60 × 0.1 ms of lateness builds up over 60 periods of 16.667 ms, less than one
    // period, so at least 59 frames come due.
    EXPECT_GE(due, 59);
}

TEST(FramePacing, WithoutCounterThePeriodIsSixteenMilliseconds) {
    // A frequency of 0 means no counter, so pacing falls back to the millisecond clock.
    ResetFramework(0);
    AdvanceMs(15);
    EXPECT_EQ(kzSystem::Frame(), 0);
    AdvanceMs(1);
    EXPECT_EQ(kzSystem::Frame(), 1);
    EXPECT_FLOAT_EQ(frameSeconds, 0.016f);
    int due = 0;
    for (int ms = 0; ms < 1000; ++ms) {
        AdvanceMs(1);
        due += kzSystem::Frame();
    }
    // After the frame at 16 ms, the loop runs to 1016 ms: frames at 32, 48, … 1008 ms make 62.
    EXPECT_EQ(due, 62) << "1000 / 16 frames: at most 62.5 a second";
}

// Each rate gets a fresh framework so one run's state does not carry into the next.
TEST(FramePacing, RateZeroOrNegativeMakesEveryCallDue) {
    for (int rate : {0, -5}) {
        ResetFramework(3'579'545);
        kzSystem::SetRate(rate);
        EXPECT_EQ(kzSystem::Frame(), 1) << rate;
        EXPECT_EQ(kzSystem::Frame(), 1) << rate;
    }
}

TEST(FramePacing, LimiterOffMakesEveryCallDueAndTurnsTheVerticalBlankWaitOn) {
    ResetFramework(3'579'545);
    EXPECT_EQ(waitVBlank, 0) << "the limiter's start-up turns it off";
    kzSystem::SetLimiter(0);
    EXPECT_EQ(waitVBlank, 1);
    EXPECT_EQ(kzSystem::Frame(), 1);
    EXPECT_EQ(kzSystem::Frame(), 1);
}

TEST(FramePacing, FrameSecondsCountsWholeMilliseconds) {
    constexpr uint64_t kFrequency = 3'579'545;
    ResetFramework(kFrequency);
    // Frames detected at exact tick multiples fall 16 or 17 whole milliseconds apart.
    for (int frame = 1; frame <= 6; ++frame) {
        // Advances to exactly frame × 59,659 ticks from the start, whatever the current time.
        AdvanceNs(TicksToNs(59'659ULL * frame, kFrequency) - plat::headless::NowNs());
        ASSERT_EQ(kzSystem::Frame(), 1);
        float ms = frameSeconds * 1000.0f;
        // 59,659 ticks is about 16.666 ms, so whole-millisecond gaps alternate between 16 and 17.
        EXPECT_TRUE(ms == 16.0f || ms == 17.0f) << ms;
    }
}

// A 10-second gap is capped, yet a 100 ms gap right after is reported in full, as is 99 ms.
TEST(FramePacing, FrameSecondsIsCappedAfterAStall) {
    ResetFramework(0);
    AdvanceMs(10'000);  // ten seconds inactive or stalled
    ASSERT_EQ(kzSystem::Frame(), 1);
    EXPECT_FLOAT_EQ(frameSeconds, kzSystem::kMaxFrameSeconds);
    AdvanceMs(100);
    ASSERT_EQ(kzSystem::Frame(), 1);
    EXPECT_FLOAT_EQ(frameSeconds, 0.1f);
    AdvanceMs(99);
    ASSERT_EQ(kzSystem::Frame(), 1);
    EXPECT_FLOAT_EQ(frameSeconds, 0.099f);
}

TEST(FramePacing, ClockGoingBackwardsMovesTheReference) {
    ResetFramework(0);
    // SetRate takes its reference at 1000 ms; the clock is then set back to 500.
    plat::headless::SetMillisBase(1000);
    kzSystem::SetRate(60);
    plat::headless::SetMillisBase(500);  // the millisecond clock jumps back
    // The backwards jump gives no frame and becomes the new reference, so only 16 ms after it is
    // the next frame due.
    EXPECT_EQ(kzSystem::Frame(), 0);
    AdvanceMs(15);
    EXPECT_EQ(kzSystem::Frame(), 0);
    AdvanceMs(1);
    EXPECT_EQ(kzSystem::Frame(), 1) << "measured from the new reference";
}

TEST(FramePacing, RestingForTheTimeUntilDueReachesTheDueFrame) {
    constexpr uint64_t kFrequency = 3'579'545;
    ResetFramework(kFrequency);
    // Right after reset, the wait is one full period.
    EXPECT_EQ(kzSystem::NanosUntilFrameDue(), TicksToNs(59'659, kFrequency));
    AdvanceNs(5'000'000);
    uint64_t wait = kzSystem::NanosUntilFrameDue();
    EXPECT_GT(wait, 11'000'000u);
    EXPECT_LE(wait, 11'667'000u);  // the rest of the period, plus at most one tick
    AdvanceNs(wait);
    // Advancing by the returned wait lands exactly on the due time.
    EXPECT_EQ(kzSystem::NanosUntilFrameDue(), 0u);
    EXPECT_EQ(kzSystem::Frame(), 1);
}

class WaitSlots : public testing_support::FrameworkTest {};

// Slots 1 to 10 are valid; 0, 11 and -1 must return 0, show the error box with its caption and set
// errorFlag.
TEST_F(WaitSlots, OutOfRangeSlotsShowTheErrorBoxAndChangeNothing) {
    struct Case {
        int (*call)(int);
        int slot;
        const char* text;
    };
    const Case cases[] = {
        {[](int s) { return kzSystem::SetWait(s, 100); }, 11,
         "kzSystem::SetWait : ウェイトNoが範囲外です"},
        {[](int s) { return kzSystem::SetWait(s, 100); }, 0,
         "kzSystem::SetWait : ウェイトNoが範囲外です"},
        {[](int s) { return kzSystem::InitWait(s); }, 11,
         "kzSystem::InitWait : ウェイトNoが範囲外です"},
        {[](int s) { return kzSystem::InitWait(s); }, -1,
         "kzSystem::InitWait : ウェイトNoが範囲外です"},
    };
    for (const Case& c : cases) {
        plat::headless::ClearMessageBoxes();
        errorFlag = 0;
        EXPECT_EQ(c.call(c.slot), 0);
        ASSERT_EQ(plat::headless::MessageBoxes().size(), 1u);
        EXPECT_EQ(testing_support::BoxTextsUtf8()[0], c.text);
        EXPECT_EQ(plat::SjisToUtf8(plat::headless::MessageBoxes()[0].captionSjis), "エラー発生");
        EXPECT_EQ(errorFlag, 1);
    }
    // An out-of-range slot is never over.
    EXPECT_EQ(kzSystem::IsWaitOver(11), 0);
}

TEST_F(WaitSlots, IdleSlotIsNeverOver) {
    EXPECT_EQ(kzSystem::IsWaitOver(1), 0);
    plat::headless::SetMillisBase(999'999'999u);  // the old idle marker is an ordinary time
    AdvanceMs(1'000'000);
    EXPECT_EQ(kzSystem::IsWaitOver(1), 0);
}

TEST_F(WaitSlots, ReachedDeadlineStaysOverUntilRearmedOrIdle) {
    // A wait of 0 ms is over at once, and SetWait returns 1.
    ASSERT_EQ(kzSystem::SetWait(1, 0), 1);
    EXPECT_EQ(kzSystem::IsWaitOver(1), 1);
    AdvanceMs(5000);
    EXPECT_EQ(kzSystem::IsWaitOver(1), 1);
    kzSystem::SetWait(1, 100);
    EXPECT_EQ(kzSystem::IsWaitOver(1), 0);
    AdvanceMs(99);
    EXPECT_EQ(kzSystem::IsWaitOver(1), 0);
    AdvanceMs(1);
    EXPECT_EQ(kzSystem::IsWaitOver(1), 1);
    kzSystem::InitWait(1);
    EXPECT_EQ(kzSystem::IsWaitOver(1), 0);
}

TEST_F(WaitSlots, DeadlineAcrossTheClockWrap) {
    plat::headless::SetMillisBase(0xFFFFFF00u);
    // 0xFFFFFF00 + 0x200 wraps to 0x100; after 0x100 ms the clock reads 0, numerically below the
    // start, and the deadline is reached only after 0x200 ms in all.
    kzSystem::SetWait(2, 0x200);  // the deadline wraps past zero
    AdvanceMs(0x100);
    EXPECT_EQ(kzSystem::IsWaitOver(2), 0) << "the wrapped deadline is still ahead";
    AdvanceMs(0xFF);
    EXPECT_EQ(kzSystem::IsWaitOver(2), 0);
    AdvanceMs(1);
    EXPECT_EQ(kzSystem::IsWaitOver(2), 1);
}

TEST_F(WaitSlots, ScreenResetMakesEverySlotIdle) {
    // Every slot is first armed with an already reached deadline, so each would read as over
    // without the reset.
    for (int slot = 1; slot <= 10; ++slot) kzSystem::SetWait(slot, 0);
    kzSystem::Reset();
    for (int slot = 1; slot <= 10; ++slot) EXPECT_EQ(kzSystem::IsWaitOver(slot), 0) << slot;
}

}  // namespace
