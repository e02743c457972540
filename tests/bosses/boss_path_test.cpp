// The boss paths at sample values of the path clock, in both screen layouts.
#include "tests/bosses/boss_fixture.h"

namespace {

using boss_test::Boss;
using boss_test::BossTest;

// Expected x values add this offset, so one table of cases holds in both screen layouts.
constexpr int ox = LayoutProfile::offsetX;
// One Move advances the path clock by ten times frameSeconds, so at this frame length each call
// adds 0.15625 to the clock and a move window adds speed / 64 px: 80 px/s takes y from -100 to
// -98.75.
constexpr float kStep = 1.0f / 64;  // a clock step of 0.15625, exact in binary

// One call of a boss's Move: the before values are loaded into its state, frameSeconds is set to
// fs, and the after values are what the clock and position must be once the call returns.
struct PathCase {
    const char* what;
    int boss;
    float fs;
    float timerBefore, xBefore, yBefore;
    float timerAfter, xAfter, yAfter;
};

// Expected positions worked from each boss's windows: a set places the boss at offsetX + x, a
// move adds speed / 64 per call.
const PathCase kPathCases[] = {
    {"1 waits above the field", 1, kStep, 74.84375f, -500, 2550, 75, 100 + ox, -360},
    {"1 comes down", 1, kStep, 100, 100 + ox, -100, 100.15625f, 100 + ox, -98.75f},
    {"1 between windows", 1, kStep, 90.5f, 100 + ox, -50, 90.65625f, 100 + ox, -50},
    {"1 at 135 moves then is set", 1, kStep, 134.84375f, 100 + ox, -5, 135, 100 + ox, 0},
    {"1 loops to 138 and holds", 1, kStep, 159.9f, 100 + ox, 0, 138, 100 + ox, 0},
    {"1 dances once on a long frame", 1, 0.25f, 159.8f, 100 + ox, 0, 138, 120 + ox, 0},
    {"2 waits above the field", 2, kStep, 10, -500, 2550, 10.15625f, 100 + ox, -380},
    {"2 at 75 moves then is set", 2, kStep, 74.84375f, 100 + ox, -50, 75, 100 + ox, 0},
    {"2 first diagonal", 2, kStep, 105, 100 + ox, 0, 105.15625f, 101.5625f + ox, 0.78125f},
    {"2 sweeps left", 2, kStep, 200, 100 + ox, 0, 200.15625f, 99.375f + ox, 0},
    {"2 wraps to 0", 2, kStep, 280.9f, 100 + ox, 0, 0, 100 + ox, 0},
    {"2 back above after the wrap", 2, kStep, 0, 100 + ox, 0, 0.15625f, 100 + ox, -380},
    {"3 at 75 only moves", 3, kStep, 74.84375f, 90 + ox, -50, 75, 90 + ox, -48.796875f},
    {"3 holds", 3, kStep, 100, 0, 0, 100.15625f, 90 + ox, 0},
    {"3 dances right", 3, kStep, 165, 90 + ox, 0, 165.15625f, 91.25f + ox, 0},
    {"3 loops to 160", 3, kStep, 240.9f, 90 + ox, 0, 160, 90 + ox, 0},
    {"4 waits above the field", 4, kStep, 20, -500, 2550, 20.15625f, 100 + ox, -480},
    {"4 comes down", 4, kStep, 50, 100 + ox, -200, 50.15625f, 100 + ox, -198.375f},
    {"4 sinks", 4, kStep, 100, 100 + ox, 10, 100.15625f, 100 + ox, 10.9375f},
    {"4 rises", 4, kStep, 120, 100 + ox, 10, 120.15625f, 100 + ox, 9.0625f},
    {"4 at 240 steps then is set", 4, kStep, 239.84375f, 107 + ox, 3, 240, 100 + ox, 0},
    {"4 at 250 is set then steps", 4, kStep, 249.84375f, 90 + ox, 5, 250, 102.34375f + ox, 0},
    {"4 fast diagonal", 4, kStep, 295, 100 + ox, 0, 295.15625f, 103.125f + ox, 1.5625f},
    {"4 loops to 80", 4, kStep, 330.9f, 120 + ox, 0, 80, 120 + ox, 0},
    // Every other window of boss 4's loop, once inside it.
    {"4 is set at rest", 4, kStep, 79.84375f, 90 + ox, 7, 80, 100 + ox, 0},
    {"4 is set at rest again", 4, kStep, 149.84375f, 90 + ox, 7, 150, 100 + ox, 0},
    {"4 slow right", 4, kStep, 165.84375f, 100 + ox, 0, 166, 101.25f + ox, 0},
    {"4 slow left", 4, kStep, 179.84375f, 100 + ox, 0, 180, 98.75f + ox, 0},
    {"4 slow right again", 4, kStep, 194.84375f, 100 + ox, 0, 195, 101.25f + ox, 0},
    {"4 slow down right", 4, kStep, 204.84375f, 100 + ox, 10, 205, 101.5625f + ox, 10.78125f},
    {"4 slow up left", 4, kStep, 214.84375f, 100 + ox, 10, 215, 98.4375f + ox, 9.21875f},
    {"4 slow down left", 4, kStep, 224.84375f, 100 + ox, 10, 225, 98.4375f + ox, 10.78125f},
    {"4 slow up right", 4, kStep, 234.84375f, 100 + ox, 10, 235, 101.5625f + ox, 9.21875f},
    {"4 fast right", 4, kStep, 254.84375f, 100 + ox, 0, 255, 102.34375f + ox, 0},
    {"4 fast left", 4, kStep, 269.84375f, 100 + ox, 0, 270, 97.65625f + ox, 0},
    {"4 fast right again", 4, kStep, 284.84375f, 100 + ox, 0, 285, 102.34375f + ox, 0},
    {"4 fast up left", 4, kStep, 304.84375f, 100 + ox, 10, 305, 96.875f + ox, 8.4375f},
    {"4 fast down left", 4, kStep, 314.84375f, 100 + ox, 10, 315, 96.875f + ox, 11.5625f},
    {"4 fast up right", 4, kStep, 324.84375f, 100 + ox, 10, 325, 103.125f + ox, 8.4375f},
    {"5 waits above the field", 5, kStep, 70, -500, 2550, 70.15625f, 130 + ox, -460},
    {"5 comes down", 5, kStep, 100, 130 + ox, -400, 100.15625f, 130 + ox, -398.4375f},
    {"5 loops to 151", 5, kStep, 240.9f, 140 + ox, 0, 151, 140 + ox, 0},
    // Every other window of boss 5's path, once inside it.
    {"5 is set at rest", 5, kStep, 149.84375f, 120 + ox, 7, 150, 130 + ox, 0},
    {"5 slow right", 5, kStep, 165.84375f, 130 + ox, 0, 166, 131.25f + ox, 0},
    {"5 slow left", 5, kStep, 179.84375f, 130 + ox, 0, 180, 128.75f + ox, 0},
    {"5 slow right again", 5, kStep, 194.84375f, 130 + ox, 0, 195, 131.25f + ox, 0},
    {"5 slow down right", 5, kStep, 204.84375f, 130 + ox, 10, 205, 131.5625f + ox, 10.78125f},
    {"5 slow up left", 5, kStep, 214.84375f, 130 + ox, 10, 215, 128.4375f + ox, 9.21875f},
    {"5 slow down left", 5, kStep, 224.84375f, 130 + ox, 10, 225, 128.4375f + ox, 10.78125f},
    {"5 slow up right", 5, kStep, 234.84375f, 130 + ox, 10, 235, 131.5625f + ox, 9.21875f},
    {"6 waits above from the start", 6, kStep, 0, -500, 2550, 0.15625f, 90 + ox, -400},
    {"6 comes down", 6, kStep, 100, 90 + ox, -300, 100.15625f, 90 + ox, -298.75f},
    {"6 loops to 151", 6, kStep, 240.9f, 95 + ox, 0, 151, 95 + ox, 0},
    {"7 stays parked through its intro", 7, kStep, 30, -500, 2550, 30.15625f, -500, 2550},
    {"7 waits above the field", 7, kStep, 70, -500, 2550, 70.15625f, 70 + ox, -400},
    {"7 comes down", 7, kStep, 100, 70 + ox, -300, 100.15625f, 70 + ox, -298.546875f},
    {"7 sways right", 7, kStep, 205, 70 + ox, 0, 205.15625f, 71.5625f + ox, 0},
    {"7 back to rest", 7, kStep, 245, 30 + ox, 0, 245.15625f, 70 + ox, 0},
    {"7 loops to 145", 7, kStep, 330.9f, 80 + ox, 0, 145, 80 + ox, 0},
    {"8 waits above the field", 8, kStep, 10, -500, 2550, 10.15625f, 80 + ox, -400},
    {"8 comes down", 8, kStep, 50, 80 + ox, -200, 50.15625f, 80 + ox, -198.65625f},
    {"8 between windows", 8, kStep, 74.5f, 80 + ox, -10, 74.65625f, 80 + ox, -10},
    {"8 sweeps left", 8, kStep, 150, 80 + ox, 0, 150.15625f, 79.375f + ox, 0},
    {"8 loops to 80", 8, kStep, 220.9f, 90 + ox, 0, 80, 90 + ox, 0},
};

TEST_F(BossTest, PathsAtSampleClockValues) {
    for (const PathCase& c : kPathCases) {
        BossState& s = *Boss(c.boss).state;
        // frameSeconds drives both how far the clock steps and how far a move window shifts the
        // boss during this call.
        frameSeconds = c.fs;
        s.pathTimer = c.timerBefore;
        s.x = c.xBefore;
        s.y = c.yBefore;
        Boss(c.boss).move(0, 0);
        // EXPECT_FLOAT_EQ allows a few units in the last place. The chosen steps are exact in
        // binary, so the sums land exactly.
        EXPECT_FLOAT_EQ(s.pathTimer, c.timerAfter) << c.what;
        EXPECT_FLOAT_EQ(s.x, c.xAfter) << c.what;
        EXPECT_FLOAT_EQ(s.y, c.yAfter) << c.what;
    }
}

// A boss at negative hp still follows its path. Clock 165 is in boss 3's dance window at 80 px/s,
// so one step of 1/64 s adds 1.25 px.
TEST_F(BossTest, ADyingBossKeepsToItsPath) {
    frameSeconds = kStep;
    boss3State.hp = -5;
    boss3State.pathTimer = 165;
    boss3State.x = 90 + ox;
    Boss3::Move();
    EXPECT_FLOAT_EQ(boss3State.x, 91.25f + ox);
}

// riseFrom is the clock value where the picture starts to rise, riseSpeed is its px/s, and x is
// the column the intro picture is set to on every call.
struct IntroCase {
    int boss;
    BossIntro* intro;
    float placeEnd, riseFrom, riseSpeed, x;
};

// Bosses 1 and 5 raise a 480-wide picture at 400 px/s, boss 7 its own body at 500 px/s.
const IntroCase kIntroCases[] = {
    {1, &boss1Intro, 20, 21, 400, 80 + ox},
    {5, &boss5Intro, 20, 21, 400, 80 + ox},
    {7, &boss7Intro, 13, 14, 500, 70 + ox},
};

// ResetStage runs before each boss so that the first Move starts from a fresh clock and an
// unplaced picture.
TEST_F(BossTest, IntroPictureIsPlacedBelowTheScreenThenRisesAndGoes) {
    frameSeconds = kStep;
    for (const IntroCase& c : kIntroCases) {
        SCOPED_TRACE(c.boss);
        ResetStage();
        Boss(c.boss).move(0, 0);  // the first call places it just below the screen
        EXPECT_FLOAT_EQ(c.intro->x, c.x);
        EXPECT_FLOAT_EQ(c.intro->y, LayoutProfile::screenHeight);
        EXPECT_FLOAT_EQ(c.intro->riseSpeed, c.riseSpeed);

        // The end of the place window and the gap after it leave the picture where it is.
        Boss(c.boss).state->pathTimer = c.riseFrom - kStep * 10;
        // This step brings the clock exactly to riseFrom, and the picture does not move yet. Only
        // a step that starts at riseFrom raises it.
        Boss(c.boss).move(0, 0);
        EXPECT_FLOAT_EQ(c.intro->y, LayoutProfile::screenHeight);

        Boss(c.boss).state->pathTimer = c.riseFrom;
        // x is cleared so the check below shows that the rise window sets x again on this call.
        c.intro->x = 0;
        Boss(c.boss).move(0, 0);
        EXPECT_FLOAT_EQ(c.intro->x, c.x);
        // One step rises riseSpeed / 64 px: 6.25 for bosses 1 and 5, 7.8125 for boss 7.
        EXPECT_FLOAT_EQ(c.intro->y, LayoutProfile::screenHeight - c.riseSpeed / 64);

        // From -479, one step of 6.25 reaches -485.25, which passes -480. The picture is then
        // parked at (-500, 2550) and its speed is set to 0.
        c.intro->y = -479;  // one more step takes it above -480: parked for good
        Boss(c.boss).move(0, 0);
        EXPECT_FLOAT_EQ(c.intro->x, -500);
        EXPECT_FLOAT_EQ(c.intro->y, 2550);
        EXPECT_FLOAT_EQ(c.intro->riseSpeed, 0);
        // The clock is still in the rise window here, so x is written again while the parked y is
        // left alone.
        Boss(c.boss).move(0, 0);  // later calls set its x again, its y stays parked
        EXPECT_FLOAT_EQ(c.intro->x, c.x);
        EXPECT_FLOAT_EQ(c.intro->y, 2550);
    }
}

// The clock gains 10 per second, so (clock - riseFrom) / 10 is the rise time in seconds, and that
// time times riseSpeed is the distance covered. The distance must match 480 + screenHeight to
// within two steps.
TEST_F(BossTest, IntroRisesAboveTheTopFromTheScreensBottomBeforeItsWindowEnds) {
    // 480 + screenHeight pixels at the rise speed fit inside the rise window.
    frameSeconds = kStep;
    for (const IntroCase& c : kIntroCases) {
        ResetStage();
        BossState& s = *Boss(c.boss).state;
        Boss(c.boss).move(0, 0);  // placed below the screen
        while (s.pathTimer < 59 && c.intro->y != 2550) Boss(c.boss).move(0, 0);
        EXPECT_FLOAT_EQ(c.intro->y, 2550) << c.boss;
        const float risen = (s.pathTimer - c.riseFrom) / 10 * c.riseSpeed;
        EXPECT_NEAR(risen, 480 + LayoutProfile::screenHeight, c.riseSpeed / 64 * 2) << c.boss;
    }
}

}  // namespace
