// The special attack: every start source, its 49 volleys of four over 147 frames, the
// age-banded paths of its four groups, their exit, their pictures, and the re-arming.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "framework/system/kz_input.h"
#include "framework/system/kz_system.h"
#include "game/flow/assets.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"
#include "platform/headless/headless_audio.h"
#include "player/weapons.h"
#include "tests/player/player_fixture.h"

namespace {

using player_test::MakePicture;
using player_test::PlayerTest;

// PrintTo is declared ahead of the instantiation so that googletest prints a failing case by its
// name rather than its bytes. It is defined further down.
struct StartCase;
void PrintTo(const StartCase& c, std::ostream* os);
struct StartCase {
    std::string name;
    std::vector<int> keys;
    int doubleClick;
    uint32_t joyButtons;
    int startFrame;  // the frame (from 1) in which the attack starts
};

// Removing the joystick and re-initialising input keeps a plugged joystick from reaching later
// tests.
class StartSources : public PlayerTest, public testing::WithParamInterface<StartCase> {
  protected:
    void TearDown() override {
        plat::headless::ResetJoysticks();
        kzInput::InitJoystick();
        PlayerTest::TearDown();
    }
};

// clearShotsFlag and bombCounter start non-zero, so finding them at 0 proves the attack's start
// cleared them. The key combinations must be held into a second frame before the attack starts. A
// double click or the joystick buttons start it in the first frame.
TEST_P(StartSources, StartTheAttackWithoutANormalShot) {
    const StartCase& c = GetParam();
    plat::headless::ResetJoysticks();
    if (c.joyButtons != 0) {
        plat::headless::PlugJoystick(0, 32768, 32768, c.joyButtons);
        kzInput::InitJoystick();
    }
    clearShotsFlag = 1;
    bombCounter = 9;
    for (int frame = 1; frame <= c.startFrame; ++frame) {
        EXPECT_EQ(specialAttackActive, 0) << "frame " << frame;
        // The double click counts only in the start frame; earlier frames see none.
        leftDoubleClick = frame == c.startFrame ? c.doubleClick : 0;
        HoldKeys({});
        // The keys are pressed afresh each frame after HoldKeys({}).
        for (int key : c.keys) kzInput::SetKeyDown(key, true);
        MovePlayer();
    }
    EXPECT_EQ(specialAttackActive, 1);
    EXPECT_EQ(specialAttackCounter, 0);
    EXPECT_EQ(mainShotEnabled, 0);
    EXPECT_EQ(secondShotEnabled, 0);
    EXPECT_EQ(clearShotsFlag, 0);
    EXPECT_EQ(bombCounter, 0);
    // The enables drop before the fire inputs are read.
    EXPECT_EQ(mainShotCounter, 0);
    EXPECT_EQ(secondShotCounter, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, StartSources,
    testing::Values(StartCase{"ZWithX", {vk::kZ, vk::kX}, 0, 0, 2},
                    StartCase{"ShiftWithCtrl", {vk::kShift, vk::kCtrl}, 0, 0, 2},
                    StartCase{"LeftDoubleClick", {}, 1, 0, 1},
                    StartCase{"JoystickButtonsOneAndTwo", {}, 0, 3, 1}),
    [](const testing::TestParamInfo<StartCase>& info) { return info.param.name; });

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

// Holding fire for thirty frames while the attack runs must not advance the main shot counter.
TEST_F(PlayerTest, ThirtyFramesHeldDuringTheAttackFireNothing) {
    StartSpecialAttack();
    for (int f = 0; f < 30; ++f) {
        Move({vk::kShift});
        SpecialShot::Schedule();
    }
    EXPECT_EQ(mainShotCounter, 0);
}

// Volleys at counters 3, 6, ..., 147 into records k, 50 + k, 100 + k and 150 + k.
TEST_F(PlayerTest, FortyNineVolleysOfFourOverOneHundredFortySevenFrames) {
    // The half pixels are dropped: slots land at fieldLeft + 100 plus 12 for groups 0 and 2, or
    // plus 28 for groups 1 and 3, and at y 300 + 10. For example, frame 3 gives k = 1, filling
    // records 1, 51, 101 and 151.
    StartSpecialAttack();
    playerX = LayoutProfile::fieldLeft + 100.5f;
    playerY = 300.5f;
    int volleys = 0;
    for (int frame = 1; frame <= 147; ++frame) {
        ASSERT_EQ(specialAttackActive, 1);
        SpecialShot::Schedule();
        int k = frame / 3;
        if (frame % 3 == 0) {
            ++volleys;
            for (int group = 0; group < 4; ++group) {
                const SpecialShotSlot& slot =
                    SpecialShot::slots[static_cast<size_t>(50 * group + k)];
                EXPECT_EQ(slot.active, 1) << "frame " << frame << " group " << group;
                EXPECT_EQ(slot.x, LayoutProfile::fieldLeft + 100 + (group % 2 == 0 ? 12 : 28));
                EXPECT_EQ(slot.y, 310);
            }
        } else if (k + 1 < 50) {
            EXPECT_EQ(SpecialShot::slots[static_cast<size_t>(k + 1)].active, 0);
        }
    }
    // 147 / 3 = 49 volleys, the last at frame 147 into records 49, 99, 149 and 199.
    EXPECT_EQ(volleys, 49);
    // The attack ends in the frame of its last volley and gives the weapons back.
    EXPECT_EQ(specialAttackActive, 0);
    EXPECT_EQ(specialAttackCounter, 0);
    EXPECT_EQ(mainShotEnabled, 1);
    EXPECT_EQ(secondShotEnabled, 1);
    // k starts at 1, so record 0 of each group is never used.
    for (int group = 0; group < 4; ++group)
        EXPECT_EQ(SpecialShot::slots[static_cast<size_t>(50 * group)].active, 0);
}

// Two frames of Z with X start the attack. Holding the keys for the next 146 frames must not
// restart it while it runs, yet one more frame restarts it at once, again without a normal shot.
TEST_F(PlayerTest, HoldingTheCombinationRestartsTheAttackTheNextFrame) {
    Move({vk::kZ, vk::kX});
    Move({vk::kZ, vk::kX});
    ASSERT_EQ(specialAttackActive, 1);
    for (int f = 0; f < 147; ++f) {
        SpecialShot::Schedule();
        if (f < 146) Move({vk::kZ, vk::kX});
    }
    EXPECT_EQ(specialAttackActive, 0);
    Move({vk::kZ, vk::kX});
    EXPECT_EQ(specialAttackActive, 1);
    EXPECT_EQ(mainShotCounter, 0);
    EXPECT_EQ(secondShotCounter, 0);
}

// The shot spawned before the attack must still be active and still move when the shots are next
// moved; the attack does not clear it.
TEST_F(PlayerTest, ShotsInFlightFlyOnThroughTheAttack) {
    playerY = 300;
    MainShot::Spawn(1, 27, 53);
    StartSpecialAttack();
    CollideShots();
    EXPECT_EQ(MainShot::shots[1].active, 1);
    EXPECT_EQ(MainShot::shots[1].y, 300 - 38 - 10);
}

struct PathCase;
void PrintTo(const PathCase& c, std::ostream* os);
struct PathCase {
    std::string name;
    int record;
    float frameSeconds;
    int moves;
    int dx, dy;  // offset from the launch point after that many moves
};

class Paths : public PlayerTest, public testing::WithParamInterface<PathCase> {};

TEST_P(Paths, StepByTheBandOfTheirAge) {
    const PathCase& c = GetParam();
    frameSeconds = c.frameSeconds;
    SpecialShotSlot& slot = SpecialShot::slots[static_cast<size_t>(c.record)];
    // The fields are x, y, age and active: the slot starts at (250, 400), age 0 and active. Worked
    // example for LargeLeftAge6: three steps of (-6, 0) and three of (-6, -3) give (-36, -9). The
    // right group's records (51, 151) mirror x.
    slot = SpecialShotSlot{250, 400, 0, 1};
    for (int m = 0; m < c.moves; ++m) SpecialShot::Step(c.record);
    EXPECT_EQ(slot.x, 250 + c.dx);
    EXPECT_EQ(slot.y, 400 + c.dy);
    EXPECT_EQ(slot.active, 1);
}

// At 0.05 s a frame the age grows by exactly 1: ages 1..3 step (-6, 0), 4..6 (-6, -3),
// 7..9 (-6, -6), 10..12 (-3, -6), 13..15 (0, -6), 16..18 (1, -6), 19..21 (2, -6); then the
// large ones 22..24 (3, -6), 25..27 (4, -6), 28.. (5, -6) and the small ones (3, -6).
INSTANTIATE_TEST_SUITE_P(
    Bands, Paths,
    testing::Values(PathCase{"LargeLeftAge3", 1, 0.05f, 3, -18, 0},
                    PathCase{"LargeLeftAge6", 1, 0.05f, 6, -36, -9},
                    PathCase{"LargeLeftAge12", 1, 0.05f, 12, -63, -45},
                    PathCase{"LargeLeftAge21", 1, 0.05f, 21, -54, -99},
                    PathCase{"LargeLeftAge30", 1, 0.05f, 30, -18, -153},
                    PathCase{"LargeRightAge30", 51, 0.05f, 30, 18, -153},
                    PathCase{"SmallLeftAge21", 101, 0.05f, 21, -54, -99},
                    PathCase{"SmallLeftAge30", 101, 0.05f, 30, -27, -153},
                    PathCase{"SmallRightAge30", 151, 0.05f, 30, 27, -153},
                    // 1.1 a frame: ages 1.1, 2.2 move; 3.3 lies in a gap; 4.4 moves again.
                    PathCase{"GapHoldsStill", 1, 0.055f, 3, -12, 0},
                    PathCase{"AfterTheGap", 1, 0.055f, 4, -18, -3}),
    [](const testing::TestParamInfo<PathCase>& info) { return info.param.name; });

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

// Leaving needs y below -60: at age 21 a step of (2, -6) takes y from -54 to -60, and the shot
// stays. The next step takes it to -66; the shot goes inactive and its age resets to 0.
TEST_F(PlayerTest, ASpecialShotLeavesBelowMinusSixtyAndForgetsItsAge) {
    frameSeconds = 0.05f;
    SpecialShotSlot& slot = SpecialShot::slots[7];
    slot = SpecialShotSlot{250, -54, 20, 1};  // age 21 next: (2, -6) to y -60
    CollideShots();
    EXPECT_EQ(slot.y, -60);
    EXPECT_EQ(slot.active, 1);
    CollideShots();
    EXPECT_EQ(slot.y, -66);
    EXPECT_EQ(slot.active, 0);
    EXPECT_EQ(slot.age, 0.0f);
}

// Record 60 is in a right-hand group: one CollideShots moves it +6 in x and ages it by 1, so the
// special shots step in that pass.
TEST_F(PlayerTest, SpecialShotsMoveInThePassAfterTheShots) {
    frameSeconds = 0.05f;
    SpecialShot::slots[60] = SpecialShotSlot{250, 300, 0, 1};
    CollideShots();
    EXPECT_EQ(SpecialShot::slots[60].x, 256);
    EXPECT_EQ(SpecialShot::slots[60].age, 1.0f);
}

// Records 0 to 99 are large and draw KOR1; records 100 to 199 are small and draw KOR2. Distinct
// colours tell the pictures apart, and Clear makes every pixel outside them 0. The edge pixels
// checked bound each picture exactly, and the saved pictures are put back for later tests.
TEST_F(PlayerTest, SpecialShotsAreDrawnWithTheirPictures) {
    ImageHandle savedLarge = img::KOR1, savedSmall = img::KOR2;
    img::KOR1 = MakePicture(30, 30, 0x0011);
    img::KOR2 = MakePicture(20, 20, 0x000A);
    const int x = LayoutProfile::fieldLeft + 100;
    SpecialShot::slots[3] = SpecialShotSlot{x, 100, 0, 1};
    SpecialShot::slots[103] = SpecialShotSlot{x, 300, 0, 1};
    kzDraw::Clear();
    DrawPlayerShots();
    // Large ones 5 up and left of their point, 30 square; small ones at it, 20 square.
    EXPECT_EQ(PixelAt(x - 5, 95), 0x0011);
    EXPECT_EQ(PixelAt(x + 24, 124), 0x0011);
    EXPECT_EQ(PixelAt(x + 25, 124), 0);
    EXPECT_EQ(PixelAt(x - 6, 95), 0);
    EXPECT_EQ(PixelAt(x, 300), 0x000A);
    EXPECT_EQ(PixelAt(x + 19, 319), 0x000A);
    EXPECT_EQ(PixelAt(x + 20, 319), 0);
    EXPECT_EQ(PixelAt(x - 1, 300), 0);
    img::KOR1 = savedLarge;
    img::KOR2 = savedSmall;
}

}  // namespace
