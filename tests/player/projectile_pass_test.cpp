// The projectile pass: the capsule pick-up comes first and takes a 121-pixel square around the
// capsule's corner, below y 50 only; then the shots of every kind move once.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "framework/system/kz_system.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"
#include "player/weapons.h"
#include "tests/player/player_fixture.h"

namespace {

using player_test::PlayerTest;

struct PickUpCase;
void PrintTo(const PickUpCase& c, std::ostream* os);
// One pick-up case holds the capsule's corner and active flag, the ship's corner, and whether 500
// points are expected.
struct PickUpCase {
    std::string name;
    float capsuleX, capsuleY;
    int active;
    float shipX, shipY;
    bool collects;
};

class PickUp : public PlayerTest, public testing::WithParamInterface<PickUpCase> {};

TEST_P(PickUp, ScoresFiveHundredInsideTheSquare) {
    const PickUpCase& c = GetParam();
    powerUp.x = c.capsuleX;
    powerUp.y = c.capsuleY;
    powerUp.active = c.active;
    playerX = c.shipX;
    playerY = c.shipY;
    // Score starts at 0, so the check sees only this one pass.
    score = 0;
    CollideShots();
    EXPECT_EQ(score, c.collects ? 500 : 0);
}

// The capsule's x sits 200 right of the field's left edge, so every shifted ship position stays on
// the field.
constexpr float kCx = LayoutProfile::fieldLeft + 200;

// The edge cases show the square is inclusive at ±60: 60 off still collects, 61 off does not,
// which makes 121 pixels a side.
INSTANTIATE_TEST_SUITE_P(
    Window, PickUp,
    testing::Values(PickUpCase{"OnTop", kCx, 200, 1, kCx, 200, true},
                    PickUpCase{"LeftEdge", kCx, 200, 1, kCx - 60, 200, true},
                    PickUpCase{"PastLeftEdge", kCx, 200, 1, kCx - 61, 200, false},
                    PickUpCase{"RightEdge", kCx, 200, 1, kCx + 60, 260, true},
                    PickUpCase{"PastRightEdge", kCx, 200, 1, kCx + 61, 200, false},
                    PickUpCase{"TopEdge", kCx, 200, 1, kCx, 140, true},
                    PickUpCase{"PastBottomEdge", kCx, 200, 1, kCx, 261, false},
                    // Both corners are truncated first: 260.9 and 200.9 count as 260 and 200.
                    PickUpCase{"TruncatedShip", kCx, 200.9f, 1, kCx, 260.9f, true},
                    PickUpCase{"TruncatedCapsule", kCx + 0.9f, 200, 1, kCx + 60.9f, 200, true},
                    PickUpCase{"CapsuleAtFiftyCannotBeTaken", kCx, 50, 1, kCx, 50, false},
                    PickUpCase{"CapsuleJustBelowFifty", kCx, 50.5f, 1, kCx, 50, true},
                    PickUpCase{"InactiveCapsule", kCx, 200, 0, kCx, 200, false}),
    [](const testing::TestParamInfo<PickUpCase>& info) { return info.param.name; });

void PrintTo(const PickUpCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture sets gameMode to 1; here it is 0, and a capsule right on the ship adds nothing.
TEST_F(PlayerTest, ThePickUpScoresOnlyInTheScoringModes) {
    powerUp.x = playerX;
    powerUp.y = playerY;
    powerUp.active = 1;
    gameMode = 0;
    score = 0;
    CollideShots();
    EXPECT_EQ(score, 0);
}

TEST_F(PlayerTest, EveryLiveProjectileMovesOnceAPass) {
    // Frame time is raised to 0.05 s. The expected steps are still the fixed 10 up and 2, 3 or 6
    // sideways, so the pass moves by per-pass steps, not by time.
    frameSeconds = 0.05f;
    SecondShot::shots[40] = PlayerShot{200, 300, 3, 10, 1};
    MainShot::shots[70] = PlayerShot{200, 300, 2, 10, 1};
    // Its active flag is 0, so the pass leaves its y at 300.
    MainShot::shots[71] = PlayerShot{200, 300, 2, 10, 0};  // not live: stays
    SpecialShot::slots[160] = SpecialShotSlot{200, 300, 0, 1};
    CollideShots();
    EXPECT_EQ(SecondShot::shots[40].x, 197);
    EXPECT_EQ(SecondShot::shots[40].y, 290);
    EXPECT_EQ(MainShot::shots[70].x, 202);
    EXPECT_EQ(MainShot::shots[70].y, 290);
    EXPECT_EQ(MainShot::shots[71].y, 300);
    EXPECT_EQ(SpecialShot::slots[160].x, 206);
    EXPECT_EQ(SpecialShot::slots[160].y, 300);
}

}  // namespace
