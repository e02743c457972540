// The single gunships' volleys: falling pairs, aimed fans of 5 and rings of 12, each on its
// common timer, from the gunship's guns.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <span>
#include <string>

#include "enemies/enemy_pools.h"
#include "layout/layout_profile.h"
#include "player/player.h"
#include "tests/enemies/gunship_fixture.h"

namespace {

using enemy_test::GunshipTest;
using enemy_test::kStep;

constexpr double kDegree = std::numbers::pi / 180;
using enemy_test::Active;
using enemy_test::k800;
using enemy_test::kEmitterX;
using enemy_test::kEmitterY;

using Op = void (*)(int, int);

// ---- Falling pairs -------------------------------------------------------------------------

struct PairCase {
    const char* name;
    std::span<AimedRingShot> records;
    std::span<EnemySlot> emitter;
    Op schedule, move;
    float left, right;  // the guns from the gunship's corner
    bool spreads;
};

void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

#define GROUP(group, family) #group, group::records, family::slots, group::Schedule, group::Move

const PairCase kPairs[] = {
    {GROUP(Szak51GunshipShotD, Szak51Gunship), 60, 140, false},
    {GROUP(Szak51GunshipShotE, Szak51Gunship), 60, 140, true},
    {GROUP(Szak52GunshipCShotA, Szak52GunshipC), 40, 120, false},
    {GROUP(Szak52GunshipCShotB, Szak52GunshipC), 40, 120, true},
};

class Pair : public enemy_test::EmitterTest<PairCase> {
  protected:
    void Schedule(int calls) {
        for (int i = 0; i < calls; ++i) GetParam().schedule(0, 0);
    }
};

// Schedule calls only ever add, so `calls` keeps the running count. Each step first runs to one
// call short of the pair's count and sees it still home, then makes the call that releases it. For
// pair 1 that is 20 - 1 - 10 = 9 calls to reach 19, then one more to reach 20.
TEST_P(Pair, PairsLeaveSideBySideAtTheirCounts) {
    const PairCase& c = GetParam();
    // Pairs 0 to 7 leave at 10, 20, 30, 70, 80, 90, 130 and 140.
    const int counts[8] = {10, 20, 30, 70, 80, 90, 130, 140};
    // Counts schedule calls made so far, so each step knows how many more are needed to reach the
    // next pair's count.
    int calls = 0;
    for (int p = 0; p < 8; ++p) {
        Schedule(counts[p] - 1 - calls);
        EXPECT_EQ(c.records[2 * p].active, 0) << p;
        Schedule(1);
        calls = counts[p];
        // Nothing moves the bullets here, so every earlier pair is still out and the active total
        // grows by two per pair.
        EXPECT_EQ(Active(c.records), 2 * (p + 1)) << p;
        EXPECT_EQ(c.records[2 * p].x, kEmitterX + c.left) << p;
        EXPECT_EQ(c.records[2 * p + 1].x, kEmitterX + c.right) << p;
        // Both halves of a pair leave at the same height, 130 below the gunship's corner.
        EXPECT_EQ(c.records[2 * p].y, kEmitterY + 130) << p;
        EXPECT_EQ(c.records[2 * p + 1].y, kEmitterY + 130) << p;
    }
    // The timer goes back to 0 at 150, so the last two pairs, due at 150 and 160, stay home,
    // over as many rounds as one cares to run.
    Schedule(3 * 150);
    for (int i = 16; i < 20; ++i) EXPECT_EQ(c.records[i].active, 0) << i;
}

// The left record is marked active far from the gun before the pair is due. When pair 0 leaves,
// only its x is set back beside the gun.
TEST_P(Pair, AFreeHalfLeavesAndPullsItsFlyingPartnerBackBeside) {
    const PairCase& c = GetParam();
    AimedRingShot& left = c.records[0];
    left.active = 1;
    left.x = 999;
    left.y = 300;
    // Ten calls reach count 10, pair 0's time.
    Schedule(10);
    EXPECT_EQ(c.records[1].active, 1);
    EXPECT_EQ(c.records[1].x, kEmitterX + c.right);
    EXPECT_EQ(left.x, kEmitterX + c.left);
    EXPECT_EQ(left.y, 300);  // its height is its own
}

// Spreading halves each move 120 sideways, one left and one right, so they part at 240 a second.
// They fall at 250 rather than 280.
TEST_P(Pair, PlainPairsFallAt280AndSpreadingOnesOpenAt240) {
    const PairCase& c = GetParam();
    Schedule(10);
    c.move(0, 0);
    const float fall = c.spreads ? 250 : 280;
    const float side = c.spreads ? 120 : 0;
    EXPECT_FLOAT_EQ(c.records[0].y, kEmitterY + 130 + fall * kStep);
    EXPECT_FLOAT_EQ(c.records[0].x, kEmitterX + c.left - side * kStep);
    EXPECT_FLOAT_EQ(c.records[1].x, kEmitterX + c.right + side * kStep);
    // Off the bottom it is freed; on it, it stays.
    AimedRingShot& r = c.records[0];
    // One step above the bottom, the first Move lands exactly on it and keeps the bullet. The
    // second goes past, frees it and parks it at y 2550.
    r.y = LayoutProfile::screenHeight - fall * kStep;
    c.move(0, 0);
    EXPECT_EQ(r.active, 1);
    c.move(0, 0);
    EXPECT_EQ(r.active, 0);
    EXPECT_EQ(r.y, 2550);
}

INSTANTIATE_TEST_SUITE_P(Gunships, Pair, ::testing::ValuesIn(kPairs),
                         [](const ::testing::TestParamInfo<PairCase>& info) {
                             return std::string(info.param.name);
                         });

// Record 4 is the left half of pair 2. 280 * kStep is one plain step of fall.
TEST_F(GunshipTest, PairBulletHitsInTheCellBox) {
    // 0..20 across and down from the ship's corner, edges included.
    enemy_test::ExpectBox(Szak51GunshipShotD::records[4], Szak51GunshipShotD::Move, 280 * kStep,
                          {{0, 0, true},
                           {20, 20, true},
                           {-0.5f, 10, false},
                           {20.5f, 10, false},
                           {10, -0.5f, false},
                           {10, 20.5f, false}});
}

// ---- Aimed fans and rings -----------------------------------------------------------------

struct FanCase {
    // In FanCase, gunX and gunY place the gun from the gunship's corner. Speed is written into
    // each bullet. Interval is the calls between volleys, and cycle is the timer's round. Bullets
    // is 5 for a fan and 12 for a ring.
    const char* name;
    std::span<AimedRingShot> records;
    std::span<EnemySlot> emitter;
    Op schedule, move;
    float gunX, gunY, speed;
    int interval, cycle, volleys, bullets;
};

void PrintTo(const FanCase& c, std::ostream* os) {
    *os << c.name;
}

// Take ShotF as an example. Its volleys leave at 60, 120, up to 300; the timer then runs to 369
// and goes back to 0 at 370.
const FanCase kFans[] = {
    {GROUP(Szak51GunshipShotF, Szak51Gunship), 112, 70, 150, 60, 370, 5, 5},
    {GROUP(Szak51GunshipShotG, Szak51Gunship), 2, 70, 160, 60, 370, 5, 5},
    {GROUP(Szak51GunshipShotH, Szak51Gunship), 222, 70, 160, 60, 370, 5, 5},
    {GROUP(Szak52GunshipCShotC, Szak52GunshipC), 92, 70, 130, 70, 430, 5, 5},
    {GROUP(Szak52GunshipCShotD, Szak52GunshipC), 92, 32, 150, 60, 660, 10, 12},
};

class AimedVolley : public enemy_test::EmitterTest<FanCase> {
  protected:
    void SetUp() override {
        EmitterTest::SetUp();
        // The aim point (the ship's corner + 20) straight below the gun.
        playerX = kEmitterX + GetParam().gunX - 20;
        playerY = 400;
    }
    void Schedule(int calls) {
        for (int i = 0; i < calls; ++i) GetParam().schedule(0, 0);
    }
};

// For a fan, j from 0 to 4 gives turns of -24, -12, 0, 12 and 24 degrees. For a ring, j from 0 to
// 11 gives 0 to 330 in steps of 30.
TEST_P(AimedVolley, VolleysLeaveOneAnIntervalAimedAndSpread) {
    const FanCase& c = GetParam();
    const bool ring = c.bullets == 12;
    for (int k = 0; k < c.volleys; ++k) {
        Schedule(c.interval - 1);
        EXPECT_EQ(Active(c.records), k * c.bullets) << k;
        Schedule(1);
        EXPECT_EQ(Active(c.records), (k + 1) * c.bullets) << k;
        for (int j = 0; j < c.bullets; ++j) {
            const AimedRingShot& r = c.records[k * c.bullets + j];
            EXPECT_EQ(r.x, kEmitterX + c.gunX);
            EXPECT_EQ(r.y, kEmitterY + c.gunY);
            EXPECT_EQ(r.speed, c.speed);
            // A fan: -24..+24 about the aim; a ring: every 30 degrees from the aim.
            const double turn = ring ? 30 * j : 12 * (j - 2);
            const double heading = (90 + turn) * kDegree;
            // Cosine and sine are compared rather than the angle itself, so headings equal up to a
            // full turn still match. For example, -24 degrees and 336 degrees pass alike.
            EXPECT_NEAR(std::cos(r.angle), std::cos(heading), 1e-4) << k << "/" << j;
            EXPECT_NEAR(std::sin(r.angle), std::sin(heading), 1e-4) << k << "/" << j;
        }
    }
    // After the last volley at volleys * interval calls, this brings the timer to cycle - 1. For
    // ShotF that is 300 + 69 = 369; the next call wraps it to 0.
    Schedule(c.cycle - c.volleys * c.interval - 1);
    // The group's shared timer is read from its first record.
    EXPECT_EQ(c.records[0].timer, c.cycle - 1);
    Schedule(1);
    EXPECT_EQ(c.records[0].timer, 0);
}

// The player is placed so the aim point, the player plus 20, is level with the gun and 100 to its
// left. The on-aim bullet should then head at exactly pi.
TEST_P(AimedVolley, AimsAtTheShipToTheLeftAsAHalfTurn) {
    const FanCase& c = GetParam();
    playerX = kEmitterX + c.gunX - 20 - 100;  // level with the gun, to its left
    playerY = kEmitterY + c.gunY - 20;
    Schedule(c.interval);
    // The ring's turn-0 bullet is record 0; the fan's middle bullet is record 2.
    const int onAim = c.bullets == 12 ? 0 : 2;
    EXPECT_NEAR(c.records[onAim].angle, std::numbers::pi, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Gunships, AimedVolley, ::testing::ValuesIn(kFans),
                         [](const ::testing::TestParamInfo<FanCase>& info) {
                             return std::string(info.param.name);
                         });

// A bullet of an aimed fan held still at (x, y): whether a Move keeps it.
TEST_F(GunshipTest, AimedFanBulletsStayOnTheirBoundsAndLeavePastThem) {
    // Each row gives x, y and whether the bullet is kept. 700 across and 590 down lie past the
    // 640x480 screen, so only the 800x600 program keeps them.
    enemy_test::ExpectBounds(Szak52GunshipCShotD::records[7], Szak52GunshipCShotD::Move,
                             {{-16, 100, true},
                              {-16.5f, 100, false},
                              {300, -16, true},
                              {300, -16.5f, false},
                              {700, 100, k800},
                              {300, 590, k800},
                              {LayoutProfile::screenWidth, LayoutProfile::screenHeight, true}});
}

TEST_F(GunshipTest, AimedFanBulletHitsInTheSmallBox) {
    // 14..30 across and 24..30 down from the ship's corner, edges included.
    AimedRingShot& r = Szak51GunshipShotF::records[0];
    // A speed of 0 holds the bullet still, so each Move tests the hit at the placed point,
    // matching the 0 step passed to the helper.
    r.speed = 0;
    enemy_test::ExpectBox(r, Szak51GunshipShotF::Move, 0,
                          {{14, 24, true},
                           {30, 30, true},
                           {13.5f, 27, false},
                           {30.5f, 27, false},
                           {20, 23.5f, false},
                           {20, 30.5f, false}});
}

}  // namespace
