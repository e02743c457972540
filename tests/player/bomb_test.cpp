// The bomb: its eight waves of ten over 48 frames and its end, a bomb without stock, the
// fragments' launch and their whole-pixel flight, the screen bounds, and their hits on enemies
// and bosses with the main shot's boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

#include "framework/system/kz_system.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"
#include "player/weapons.h"
#include "tests/player/player_fixture.h"

namespace {

using player_test::PlayerTest;

constexpr float kPi = std::numbers::pi_v<float>;

// Bomb fixture: frame time is 1/64 s and the ship is at (290.6, 300.4). The truncated corner (290,
// 300), minus ten on each axis, gives the (280, 290) that launched fragments are expected to start
// from.
class BombTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        frameSeconds = 1.0f / 64;
        playerX = 290.6f;
        playerY = 300.4f;
    }
    // A live fragment at (x, y) flying along angle at the launch speed.
    static BombFragmentSlot& Place(int x, int y, float angle, int speed = 40) {
        // Always writes slot 0 and overwrites every field, so each call replaces the previous
        // fragment. The fields go in the order x, y, speed, active, angle. The returned reference
        // lets a test read the slot after CollideBomb has moved it.
        BombFragmentSlot& f = Bomb::fragments[0];
        f = BombFragmentSlot{x, y, speed, 1, angle};
        return f;
    }
    // Indices of the 80 fragment slots (eight waves of ten) whose active field is nonzero, in
    // ascending order, so the result compares directly with an expected run such as 10 to 19.
    static std::vector<int> ActiveFragments() {
        std::vector<int> active;
        for (int n = 0; n < 80; ++n)
            if (Bomb::fragments[static_cast<size_t>(n)].active != 0) active.push_back(n);
        return active;
    }
};

// ---- Waves and the end ----

struct WaveAt {
    int count;
    int wave;
};
// The bomb's frame counts that launch a wave.
const WaveAt kWaves[] = {{3, 1},  {6, 2},  {9, 3},  {12, 4}, {15, 5}, {18, 6}, {21, 7}, {24, 0},
                         {27, 1}, {30, 2}, {33, 3}, {36, 4}, {39, 5}, {42, 6}, {45, 7}};

// Maps a bomb frame count to the wave it launches, or -1 when none is due. For example, 24 gives
// wave 0 (slots 0 to 9) and 4 gives -1.
int WaveDueAt(int count) {
    for (const WaveAt& w : kWaves)
        if (w.count == count) return w.wave;
    return -1;
}

// Each frame calls Schedule and treats the slots that became active since the previous frame as
// the launched wave, so count 27 expects slots 10 to 19. Until frame 48 the counter follows the
// frame number and the clear flag stays set. The 48th call zeroes both, turns both shots back on
// and takes one bomb from the stock of five.
TEST_F(BombTest, LaunchesEightWavesOfTenAndEndsAtFortyEightWithOneBombSpent) {
    bombStock = 5;
    clearShotsFlag = 1;
    mainShotEnabled = secondShotEnabled = 0;
    for (int count = 1; count <= 48; ++count) {
        std::vector<int> before = ActiveFragments();
        Bomb::Schedule();
        std::vector<int> launched;
        for (int n : ActiveFragments())
            if (std::find(before.begin(), before.end(), n) == before.end()) launched.push_back(n);
        std::vector<int> expected;
        if (int wave = WaveDueAt(count); wave >= 0)
            for (int i = 0; i < 10; ++i) expected.push_back(wave * 10 + i);
        EXPECT_EQ(launched, expected) << "count " << count;
        if (count < 48) {
            EXPECT_EQ(bombCounter, count);
            EXPECT_EQ(clearShotsFlag, 1) << count;
        }
        CollideBomb();  // the stage moves them on, so the first waves have left before 27
    }
    EXPECT_EQ(bombCounter, 0);
    EXPECT_EQ(clearShotsFlag, 0);
    EXPECT_EQ(mainShotEnabled, 1);
    EXPECT_EQ(secondShotEnabled, 1);
    EXPECT_EQ(bombStock, 4);
}

// With the counter at 26, the next call is frame 27, which relaunches wave 1 over slots 10 to 19.
// Slot 13 is still active with x 7, so it must keep its x while slots 12 and 14 start at 280.
TEST_F(BombTest, AWaveSkipsFragmentsStillInFlight) {
    bombStock = 5;
    bombCounter = 26;
    Bomb::fragments[13].active = 1;
    Bomb::fragments[13].x = 7;
    Bomb::Schedule();  // 27: wave 1 again
    EXPECT_EQ(Bomb::fragments[13].x, 7);
    EXPECT_EQ(Bomb::fragments[12].x, 280);
    EXPECT_EQ(Bomb::fragments[14].x, 280);
}

// With a stock of zero, one call ends the bomb: the counter reads 1, the flags are restored as at
// a normal end, and the stock stays at zero. No fragment is launched, since the first wave is only
// due at frame 3.
TEST_F(BombTest, WithoutStockItEndsAfterItsFirstFrame) {
    bombStock = 0;
    clearShotsFlag = 1;
    mainShotEnabled = secondShotEnabled = 0;
    Bomb::Schedule();
    EXPECT_EQ(bombCounter, 1);
    EXPECT_EQ(clearShotsFlag, 0);
    EXPECT_EQ(mainShotEnabled, 1);
    EXPECT_EQ(secondShotEnabled, 1);
    EXPECT_EQ(bombStock, 0);
    EXPECT_TRUE(ActiveFragments().empty());
}

// Slot n's angle is 112.5 + 36n degrees and is never reduced below 360, so slot 79 expects 112.5 +
// 2844 = 2956.5 degrees.
TEST_F(BombTest, AFragmentStartsUpLeftOfTheShipOnItsRingDirection) {
    // Each wave is a ring of ten, 36 degrees apart, the first at 112.5 degrees.
    struct Case {
        int n;
        float degrees;
    };
    for (Case c : {Case{0, 112.5f}, Case{1, 148.5f}, Case{5, 292.5f}, Case{9, 436.5f},
                   Case{10, 472.5f}, Case{79, 2956.5f}}) {
        Bomb::Spawn(c.n);
        const BombFragmentSlot& f = Bomb::fragments[static_cast<size_t>(c.n)];
        EXPECT_EQ(f.active, 1);
        EXPECT_EQ(f.x, 280) << c.n;
        EXPECT_EQ(f.y, 290) << c.n;
        EXPECT_EQ(f.speed, 40);
        EXPECT_NEAR(f.angle, c.degrees * kPi / 180, 1e-4) << c.n;
    }
}

// ---- Flight ----

struct Step {
    const char* name;
    float angle;
    int dx, dy;
};
// Makes gtest print a parameter by its name in failure messages; the other PrintTo overloads do
// the same.
void PrintTo(const Step& s, std::ostream* os) {
    *os << s.name;
}

class FragmentStep : public BombTest, public testing::WithParamInterface<Step> {};

// One CollideBomb step moves the fragment by speed times the cosine and sine of its angle,
// truncated toward zero. At 45 degrees, 40 × 0.7071 = 28.28 gives 28, and up-left gives -28 rather
// than the floor's -29.
TEST_P(FragmentStep, MovesWholePixelsTruncatedTowardZero) {
    const Step& s = GetParam();
    BombFragmentSlot& f = Place(300, 200, s.angle);
    CollideBomb();
    EXPECT_EQ(f.x, 300 + s.dx);
    EXPECT_EQ(f.y, 200 + s.dy);
    EXPECT_EQ(f.active, 1);
}

INSTANTIATE_TEST_SUITE_P(Angles, FragmentStep,
                         testing::Values(Step{"Right", 0, 40, 0},
                                         Step{"Down", kPi / 2, 0, 40},  // cosine's crumb drops
                                         Step{"Left", kPi, -40, 0}, Step{"Up", 3 * kPi / 2, 0, -40},
                                         Step{"DownRight", kPi / 4, 28, 28},  // 28.28
                                         Step{"UpLeft", 5 * kPi / 4, -28, -28}),
                         [](const testing::TestParamInfo<Step>& info) { return info.param.name; });

struct Edge {
    const char* name;
    int x, y;
    float angle;
    bool stays;
};
void PrintTo(const Edge& e, std::ostream* os) {
    *os << e.name;
}

class FragmentEdge : public BombTest, public testing::WithParamInterface<Edge> {};

// A fragment stays while its new position lies from -80 to the screen width in x and from -80 to
// the screen height in y. From kW - 40 it lands on kW and stays; from kW - 39 it lands one pixel
// past and is dropped, going inactive and parked at (-500, 500).
TEST_P(FragmentEdge, LeavesOnlyPastTheScreensEdgesAndRestsOffIt) {
    const Edge& e = GetParam();
    BombFragmentSlot& f = Place(e.x, e.y, e.angle);
    CollideBomb();
    EXPECT_EQ(f.active, e.stays ? 1 : 0);
    if (!e.stays) {
        EXPECT_EQ(f.x, -500);
        EXPECT_EQ(f.y, 500);
    }
}

constexpr int kW = LayoutProfile::screenWidth;
constexpr int kH = LayoutProfile::screenHeight;

INSTANTIATE_TEST_SUITE_P(Bounds, FragmentEdge,
                         testing::Values(Edge{"OnRightEdge", kW - 40, 200, 0, true},
                                         Edge{"PastRightEdge", kW - 39, 200, 0, false},
                                         Edge{"OnLeftEdge", -40, 200, kPi, true},
                                         Edge{"PastLeftEdge", -41, 200, kPi, false},
                                         Edge{"OnBottomEdge", 300, kH - 40, kPi / 2, true},
                                         Edge{"PastBottomEdge", 300, kH - 39, kPi / 2, false},
                                         Edge{"OnTopEdge", 300, -40, 3 * kPi / 2, true},
                                         Edge{"PastTopEdge", 300, -41, 3 * kPi / 2, false}),
                         [](const testing::TestParamInfo<Edge>& info) { return info.param.name; });

// Starting at 660 with speed 40, the fragment lands on 700, which an 800-wide screen keeps; for
// any other width the test expects it dropped.
TEST_F(BombTest, TheEightHundredScreenKeepsAFragmentAtSevenHundred) {
    BombFragmentSlot& f = Place(660, 200, 0);
    CollideBomb();
    if (LayoutProfile::screenWidth == 800) {
        EXPECT_EQ(f.active, 1);
        EXPECT_EQ(f.x, 700);
    } else {
        EXPECT_EQ(f.active, 0);
    }
}

// Boss 1's box covers y + 10 to y + 200 (here kH - 90 to kH + 100) and x offsets 80 to 300, so
// both landing points, kH and kH + 1, lie inside at x 300. Only the fragment that stays on screen
// may hit, so over both runs the boss pays 50 once and loses 40 × 1/64 = 0.625 hit points.
TEST_F(BombTest, AFragmentThatLeavesIsNotTestedInThatFrame) {
    // Boss 1's box reaches 100 below the bottom edge: the fragment's new corner lies in it.
    gameMode = 1;
    boss1State.x = 200;
    boss1State.y = static_cast<float>(kH - 100);
    const float hp = boss1State.hp = 500;
    for (int startY : {kH - 39, kH - 40}) {
        score = 0;
        boss1State.hitFlag = 0;
        Place(300, startY, kPi / 2);
        CollideBomb();
        const bool leaves = startY == kH - 39;
        EXPECT_EQ(boss1State.hitFlag, leaves ? 0 : 1) << startY;
        EXPECT_EQ(score, leaves ? 0 : 50) << startY;
    }
    EXPECT_FLOAT_EQ(boss1State.hp, hp - 40 * frameSeconds);
}

// ---- Hits ----

TEST_F(BombTest, WithNoLiveFragmentNothingChanges) {
    // An inactive fragment on a seeker's own position is neither moved nor tested.
    gameMode = 1;
    Szak6SeekerA::slots[0].x = 200;
    Szak6SeekerA::slots[0].y = 200;
    Bomb::fragments[0] = BombFragmentSlot{200, 200, 40, 0, 0};
    CollideBomb();
    EXPECT_EQ(Bomb::fragments[0].x, 200);
    EXPECT_EQ(Szak6SeekerA::slots[0].hitFlag, 0);
    EXPECT_EQ(score, 0);
}

struct BossCase {
    const char* name;
    BossState* state;
    int left, right;  // the main shot's x range
    int points;
    float lossRate;  // hit points per second of frame time, per frame in the box
};
void PrintTo(const BossCase& c, std::ostream* os) {
    *os << c.name;
}

class BombOnBoss : public BombTest, public testing::WithParamInterface<BossCase> {};

// A speed-0 fragment stays on the box's near corner, offset (left, 10) from the boss's truncated
// (100, 50), for ten frames. The flag is cleared before each frame, so every frame's mark counts.
// At a rate of 40 the ten frames cost 10 × 40/64 = 6.25 hit points, and the fragment stays active.
TEST_P(BombOnBoss, TenFramesInTheBoxGiveTenHitsAndTheFragmentFliesOn) {
    const BossCase& c = GetParam();
    gameMode = 1;
    c.state->x = 100.5f;
    c.state->y = 50.5f;
    c.state->hp = 1000;
    Place(100 + c.left, 50 + 10, 0, 0);  // a fragment standing on the box's corner
    int hits = 0;
    for (int frame = 0; frame < 10; ++frame) {
        c.state->hitFlag = 0;
        CollideBomb();
        hits += c.state->hitFlag;
    }
    EXPECT_EQ(hits, 10);
    EXPECT_EQ(score, 10 * c.points);
    EXPECT_FLOAT_EQ(c.state->hp, 1000 - 10 * c.lossRate * frameSeconds);
    EXPECT_EQ(Bomb::fragments[0].active, 1);
    // The far corner of the box is inside too, one pixel past it is not.
    Place(100 + c.right, 50 + 200, 0, 0);
    c.state->hitFlag = 0;
    CollideBomb();
    EXPECT_EQ(c.state->hitFlag, 1);
    Place(100 + c.right + 1, 50 + 200, 0, 0);
    c.state->hitFlag = 0;
    CollideBomb();
    EXPECT_EQ(c.state->hitFlag, 0);
}

// Bosses 5 to 8 have boxes starting at 50 instead of 80. Bosses 6 and 7 lose 35 rather than 40 per
// second, and Boss 7 pays 60.
INSTANTIATE_TEST_SUITE_P(EveryBoss, BombOnBoss,
                         testing::Values(BossCase{"Boss1", &boss1State, 80, 300, 50, 40},
                                         BossCase{"Boss2", &boss2State, 80, 300, 50, 40},
                                         BossCase{"Boss3", &boss3State, 80, 320, 50, 40},
                                         BossCase{"Boss4", &boss4State, 80, 300, 50, 40},
                                         BossCase{"Boss5", &boss5State, 50, 270, 50, 40},
                                         BossCase{"Boss6", &boss6State, 50, 330, 50, 35},
                                         BossCase{"Boss7", &boss7State, 50, 390, 60, 35},
                                         BossCase{"Boss8", &boss8State, 50, 370, 50, 40}),
                         [](const testing::TestParamInfo<BossCase>& info) {
                             return info.param.name;
                         });

// Each slot sits at (200.9, 300.9), which truncates to (200, 300). A still fragment at the offset
// meets the main-shot box: the seeker's box starts at x -60, the drifter's ends at x 30, and the
// rotor pays 250. Parking the slot after each case keeps the reused seeker slot from meeting the
// next case's fragment.
TEST_F(BombTest, EnemiesTakeTheMainShotsBoxAndPoints) {
    gameMode = 1;
    struct Case {
        const char* name;
        EnemySlot& slot;
        int px, py;  // from the slot's corner (200, 300)
        int points;
    };
    // The drifters pay the main shot's 50 through the score rules, not a direct 20.
    for (const Case& c : {Case{"SeekerLeft", Szak6SeekerA::slots[0], -60, -60, 50},
                          Case{"SeekerPastLeft", Szak6SeekerA::slots[0], -61, 0, 0},
                          Case{"DrifterRight", Szak21DrifterA::slots[0], 30, 50, 50},
                          Case{"DrifterPastRight", Szak21DrifterA::slots[0], 31, 50, 0},
                          Case{"RotorBottom", Szak40RotorA::slots[0], 60, 50, 250}}) {
        c.slot.x = 200.9f;
        c.slot.y = 300.9f;
        c.slot.hitFlag = 0;
        score = 0;
        Place(200 + c.px, 300 + c.py, 0, 0);
        CollideBomb();
        EXPECT_EQ(c.slot.hitFlag, c.points > 0 ? 1 : 0) << c.name;
        EXPECT_EQ(score, c.points) << c.name;
        c.slot.x = kParkX;
        c.slot.y = kParkY;
    }
}

// The gunship has counted 23 frames. The fragment at offset (60, 0) makes the 24th, which counts
// but neither marks nor pays. The main projectile at the same point is the 25th and pays 500, so
// fragments and shots add to one hitCount.
TEST_F(BombTest, TheHeavyGunshipCountsFragmentsWithTheShots) {
    gameMode = 1;
    EnemySlot& gunship = Szak60Gunship::slots[0];
    gunship.x = 200;
    gunship.y = 100;
    gunship.hitCount = 23;
    Place(260, 100, 0, 0);
    CollideBomb();  // the 24th frame inside counts only
    EXPECT_EQ(gunship.hitFlag, 0);
    int active = 1;
    TestProjectileHits(ProjectileKind::Main, 260, 100, &active);  // the 25th, by a shot
    EXPECT_EQ(gunship.hitFlag, 1);
    EXPECT_EQ(score, 500);
}

}  // namespace
