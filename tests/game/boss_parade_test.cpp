// The boss parade's timeline and fall.
#include <gtest/gtest.h>

#include "game/world/boss_parade.h"
#include "layout/layout_profile.h"
#include "tests/game/game_world_fixture.h"

namespace {

// Reset clears the parade's entries and their counters before each test, and each Move then covers
// 1/64 s.
class Parade : public testing_support::GameWorldTest {
  protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        BossParade::Reset();
        frameSeconds = 1.0f / 64;
    }
};

// Nine calls to Schedule start nothing; the tenth starts entry 0 at x 100 + offsetX and y -360, so
// the bottom of its 360-pixel picture touches y 0.
TEST_F(Parade, TheFirstBossComesOnTheTenthCallWithItsBottomAtTheTop) {
    for (int call = 1; call <= 9; ++call) BossParade::Schedule();
    for (const ParadeEntry& e : BossParade::entries) EXPECT_EQ(e.active, 0);
    BossParade::Schedule();
    EXPECT_EQ(BossParade::entries[0].active, 1);
    EXPECT_EQ(BossParade::entries[0].x, 100 + LayoutProfile::offsetX);
    EXPECT_EQ(BossParade::entries[0].y + 360, 0);
    EXPECT_EQ(BossParade::entries[1].active, 0);
}

// The eight entries start on their own calls within a cycle of 3200, so they start again at 3200 +
// their tick. After each start the test switches the entry off and moves it to y 2550, below the
// screen, so that its restart at 3210 and later is free to happen.
TEST_F(Parade, EachPictureStartsOnItsTickAndTheCycleRepeats) {
    const int startTicks[8] = {10, 400, 800, 1200, 1600, 2000, 2400, 2800};
    for (int call = 1; call <= 3200 + 10; ++call) {
        BossParade::Schedule();
        for (int j = 0; j < 8; ++j) {
            if (call == startTicks[j] || call == 3200 + startTicks[j]) {
                EXPECT_EQ(BossParade::entries[j].active, 1) << j << " at " << call;
                // Let it leave the screen before its next start.
                BossParade::entries[j].active = 0;
                BossParade::entries[j].y = 2550;
            } else if (call < 3200) {
                EXPECT_EQ(BossParade::entries[j].active, 0) << j << " at " << call;
            }
        }
    }
}

// All counters at 9 mean that the next Schedule reaches entry 0's start tick; because the entry is
// still active at y 100, it keeps its place.
TEST_F(Parade, AnEntryStillOnTheScreenIsNotRestarted) {
    for (ParadeEntry& e : BossParade::entries) e.counter = 9;
    BossParade::entries[0].active = 1;
    BossParade::entries[0].y = 100;
    BossParade::Schedule();
    EXPECT_EQ(BossParade::entries[0].y, 100);
}

// After the start, one Move leaves y at -360; the next 64 moves, one second in all, add 178.
TEST_F(Parade, AStartedEntryFallsAt178PixelsASecondFromItsSecondMove) {
    for (int call = 1; call <= 10; ++call) BossParade::Schedule();
    BossParade::Move();
    EXPECT_EQ(BossParade::entries[0].y, -360) << "the first move uses the speed left from before";
    for (int frame = 0; frame < 64; ++frame) BossParade::Move();
    EXPECT_EQ(BossParade::entries[0].y, -360 + 178);
}

// One move takes the entry past the bottom edge, and it is then switched off and parked at x -500,
// y 2550.
TEST_F(Parade, AnEntryBelowTheScreenIsParked) {
    BossParade::entries[2] = ParadeEntry{0, 90, LayoutProfile::screenHeight - 1.0f, 178, 1};
    BossParade::Move();
    EXPECT_EQ(BossParade::entries[2].active, 0);
    EXPECT_EQ(BossParade::entries[2].x, -500);
    EXPECT_EQ(BossParade::entries[2].y, 2550);
}

}  // namespace
