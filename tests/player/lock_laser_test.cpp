// The lock lasers of the families and the bosses: fired only at locked points on the screen,
// launched from the ship at each group's place and speed, re-aimed every frame, drifting early
// in their flight, removed past the field, and striking in their window: the point unlocked,
// the enemy or boss hit, 300 points and, for a boss, hit points lost.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <span>
#include <string>
#include <utility>

#include "enemies/aim.h"
#include "framework/system/kz_system.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "player/player.h"
#include "tests/player/player_fixture.h"

namespace {

using player_test::PlayerTest;

// Frame time of 1/64 s: a speed of 600 steps 9.375 pixels a frame and 750 steps 11.71875.
constexpr float kDt = 1.0f / 64;
constexpr int kOffX = LayoutProfile::offsetX;
constexpr int kRight = LayoutProfile::fieldRight;
constexpr int kBottom = LayoutProfile::screenHeight;

using Op = void (*)(int, int);

// One laser group's segments, its lock points and its two operations, so a test can loop over many
// groups with the same code.
struct Group {
    const char* name;
    // The span views the group's static segment array, so writes through it change the live
    // lasers.
    std::span<LaserSegment> lasers;
    std::span<LockTarget> points;
    Op fire, move;
};

// Builds a Group from a laser class name: the name as text plus that class's segments, Fire and
// Move.
#define GROUP(name, points)                                   \
    Group {                                                   \
#name, name::segments, points, name::Fire, name::Move \
    }

// Each laser group is paired with the lock list of the family or boss it strikes; StrikeWindow
// checks that the same family's slots are hit.
const Group kA = GROUP(LockLaserA, Szak3Riser::locks);
const Group kC = GROUP(LockLaserC, Szak21DrifterA::locks);
const Group kE = GROUP(LockLaserE, Szak40RotorA::locks);
const Group kF = GROUP(LockLaserF, Szak41RotorA::locks);
const Group kG = GROUP(LockLaserG, Szak40RotorB::locks);
const Group kH = GROUP(LockLaserH, Szak41RotorB::locks);
const Group kBoss1A = GROUP(BossLockLaser1A, Boss1::lockListA);
const Group kBoss1B = GROUP(BossLockLaser1B, Boss1::lockListB);
const Group kBoss2A = GROUP(BossLockLaser2A, Boss2::lockListA);
const Group kBoss2B = GROUP(BossLockLaser2B, Boss2::lockListB);
const Group kBoss3A = GROUP(BossLockLaser3A, Boss3::lockListA);
const Group kBoss4B = GROUP(BossLockLaser4B, Boss4::lockListB);
const Group kBoss7A = GROUP(BossLockLaser7A, Boss7::lockListA);
const Group kBoss8B = GROUP(BossLockLaser8B, Boss8::lockListB);

class LockLaserTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        frameSeconds = kDt;
        gameMode = 1;
        // Half-pixel ship coordinates make the launch offsets show as exact float sums in
        // LaunchOf.
        playerX = kOffX + 250.5f;
        playerY = 400.5f;
    }
    static void Lock(const Group& g, size_t k, int x, int y) {
        // The third field sets locked to 1; the fourth is left at 0.
        g.points[k] = LockTarget{x, y, 1, 0};
    }
    // Laser k standing at (x, y): no speed, its drift over.
    static LaserSegment& Stand(const Group& g, size_t k, float x, float y) {
        LaserSegment& laser = g.lasers[k];
        laser.active = 1;
        laser.x = x;
        laser.y = y;
        laser.speed = 0;
        // An age of 300 is past every drift window, the value Move writes once a drift is over, so
        // a standing laser does not drift.
        laser.age = 300;
        return laser;
    }
};

// ---- Fire ----

struct Aim {
    const char* name;
    int x, y;
    bool fromLimit;  // x counts from the group's right limit
    // Value written into the point's locked field.
    int locked;
    // Whether Fire should activate laser 1.
    bool fires;
};
void PrintTo(const Aim& a, std::ostream* os) {
    *os << a.name;
}

class FireAt : public LockLaserTest, public testing::WithParamInterface<Aim> {};

TEST_P(FireAt, OnlyLockedPointsInsideTheScreenAreFiredAt) {
    const Aim& a = GetParam();
    // The limit of A to E is the field's right edge; F, G and H lie one, two and three pixels
    // further.
    for (const auto& [group, edge] :
         {std::pair{kA, 0}, std::pair{kC, 0}, std::pair{kE, 0}, std::pair{kF, 1},
          std::pair{kG, 2}, std::pair{kH, 3}, std::pair{kBoss2B, 0}}) {
        ResetStage();
        // For F, G and H the limit lies 1, 2 and 3 pixels past kRight, so the limit cases shift by
        // the same amount.
        const int x = a.fromLimit ? kRight + edge + a.x : a.x;
        // Only point 1 is set, so Fire may activate laser 1 and no other.
        group.points[1] = LockTarget{x, a.y, a.locked, 0};
        group.fire(0, 0);
        EXPECT_EQ(group.lasers[1].active, a.fires ? 1 : 0) << group.name;
        // Point k fires only laser k; lasers 0 and 2 must stay off.
        EXPECT_EQ(group.lasers[0].active + group.lasers[2].active, 0) << group.name;
    }
}

// Firing needs x strictly between the screen's left offset and the right limit, and y strictly
// between 0 and kBottom; each edge itself does not fire.
INSTANTIATE_TEST_SUITE_P(
    Points, FireAt,
    testing::Values(Aim{"Inside", kOffX + 200, 200, false, 1, true},
                    Aim{"NotLocked", kOffX + 200, 200, false, 0, false},
                    Aim{"OnTheScreensLeft", kOffX, 200, false, 1, false},
                    Aim{"JustRightOfIt", kOffX + 1, 200, false, 1, true},
                    Aim{"OnTheRightLimit", 0, 200, true, 1, false},
                    Aim{"JustLeftOfIt", -1, 200, true, 1, true},
                    Aim{"OnTheTop", kOffX + 200, 0, false, 1, false},
                    Aim{"JustBelowIt", kOffX + 200, 1, false, 1, true},
                    Aim{"OnTheBottom", kOffX + 200, kBottom, false, 1, false},
                    Aim{"JustAboveIt", kOffX + 200, kBottom - 1, false, 1, true},
                    Aim{"ParkedPoint", -500, 500, false, 1, false},
                    // Past the 640x480 field's right edge, on the 800x600 one.
                    Aim{"AtFiveSixty", 560, 200, false, 1, LayoutProfile::screenWidth == 800}),
    [](const testing::TestParamInfo<Aim>& info) { return std::string(info.param.name); });

TEST_F(LockLaserTest, AFlyingLaserIsNotFiredAgain) {
    Lock(kA, 0, kOffX + 200, 100);
    // The laser is already active, so Fire must leave its place as it was.
    LaserSegment& laser = Stand(kA, 0, 123, 45);
    LockLaserA::Fire();
    EXPECT_EQ(laser.x, 123);
}

struct Launch {
    const char* name;
    Group group;
    int ship;
    // Offset from (playerX, playerY) to where the laser must start.
    float dx, dy;  // start from the ship's corner
    float speed;
    // Whether Fire resets the age to 0 and whether it writes the launch vector.
    bool setsAge, setsLaunch;
};
void PrintTo(const Launch& l, std::ostream* os) {
    *os << l.name;
}

class LaunchOf : public LockLaserTest, public testing::WithParamInterface<Launch> {};

TEST_P(LaunchOf, StartsAtItsPlaceWithItsSpeed) {
    const Launch& l = GetParam();
    shipType = l.ship;
    Lock(l.group, 1, kOffX + 200, 100);
    LaserSegment& laser = l.group.lasers[1];
    // Age 7 and speed 9 are preset so the test can tell which fields Fire writes and which it
    // leaves.
    laser.age = 7;
    laser.speed = 9;
    l.group.fire(0, 0);
    ASSERT_EQ(laser.active, 1);
    EXPECT_FLOAT_EQ(laser.x, playerX + l.dx);
    EXPECT_FLOAT_EQ(laser.y, playerY + l.dy);
    EXPECT_FLOAT_EQ(laser.speed, l.speed);
    EXPECT_EQ(laser.age, l.setsAge ? 0 : 7);
    // The launch vector runs from the start to the point plus 20: for A, (kOffX + 220) - (kOffX +
    // 270.5) = -50.5 across and 120 - 410.5 = -290.5 down.
    EXPECT_FLOAT_EQ(laser.launchDx, l.setsLaunch ? kOffX + 220 - laser.x : 0);
    EXPECT_FLOAT_EQ(laser.launchDy, l.setsLaunch ? 120 - laser.y : 0);
}

// Families A and C launch at 600 for ship 1 and 700 for ship 2, and other ship types keep the old
// speed and age; E to H launch at 750 with y offsets 10, 9, 9 and 8; boss groups launch at 600
// from x offsets of 15, 25, -20 or 60.
INSTANTIATE_TEST_SUITE_P(Groups, LaunchOf,
                         testing::Values(Launch{"AShipOne", kA, 1, 20, 10, 600, true, true},
                                         Launch{"AShipTwo", kA, 2, 20, 10, 700, true, true},
                                         // Another ship type keeps the old speed and age.
                                         Launch{"AShipZero", kA, 0, 20, 10, 9, false, true},
                                         Launch{"CShipTwo", kC, 2, 20, 10, 700, true, true},
                                         Launch{"E", kE, 1, 20, 10, 750, false, false},
                                         Launch{"EShipZero", kE, 0, 20, 10, 750, false, false},
                                         Launch{"F", kF, 1, 20, 9, 750, false, false},
                                         Launch{"G", kG, 2, 20, 9, 750, false, false},
                                         Launch{"H", kH, 1, 20, 8, 750, false, false},
                                         Launch{"Boss1A", kBoss1A, 1, 15, 10, 600, true, true},
                                         Launch{"Boss1B", kBoss1B, 2, 25, 10, 600, true, false},
                                         Launch{"Boss2A", kBoss2A, 0, -20, 10, 600, true, true},
                                         Launch{"Boss2B", kBoss2B, 1, 60, 10, 600, true, false},
                                         Launch{"Boss3A", kBoss3A, 1, -20, 10, 600, false, false},
                                         Launch{"Boss4B", kBoss4B, 1, 60, 10, 600, true, false},
                                         Launch{"Boss7A", kBoss7A, 1, -20, 10, 600, true, true},
                                         Launch{"Boss8B", kBoss8B, 2, 60, 10, 600, false, false}),
                         [](const testing::TestParamInfo<Launch>& info) {
                             return std::string(info.param.name);
                         });

// ---- Flight ----

TEST_F(LockLaserTest, ALaserAimsAnewEveryFrameAndFliesStraightOnceItsPointLeaves) {
    Lock(kE, 2, kOffX + 100, 100);
    LockLaserE::Fire();
    LaserSegment& laser = kE.lasers[2];
    const float x0 = laser.x, y0 = laser.y;
    LockLaserE::Move();
    // 750 * 1/64 = 11.71875 pixels a frame.
    const float step = 750 * kDt;
    // The laser aims at its point plus 20 on each axis, taken from where it stands before the
    // step.
    float angle = AimHeading(kOffX + 120 - x0, 120 - y0);
    EXPECT_FLOAT_EQ(laser.angle, angle);
    EXPECT_NEAR(laser.x, x0 + std::cos(angle) * step, 1e-3);
    EXPECT_NEAR(laser.y, y0 + std::sin(angle) * step, 1e-3);
    // The point moves: the next frame aims at its new place.
    kE.points[2].x = kOffX + 400;
    const float x1 = laser.x, y1 = laser.y;
    LockLaserE::Move();
    EXPECT_FLOAT_EQ(laser.aimDx, kOffX + 420 - x1);
    EXPECT_FLOAT_EQ(laser.aimDy, 120 - y1);
    EXPECT_FLOAT_EQ(laser.angle, AimHeading(kOffX + 420 - x1, 120 - y1));
    // Off the screen, the heading stays.
    angle = laser.angle;
    // y = 0 is off the screen, as the top edge is exclusive for aiming, so Move keeps the old
    // heading.
    kE.points[2].y = 0;
    const float x2 = laser.x, y2 = laser.y;
    LockLaserE::Move();
    // Compared exactly: the heading is not recomputed at all.
    EXPECT_EQ(laser.angle, angle);
    EXPECT_NEAR(laser.x, x2 + std::cos(angle) * step, 1e-3);
    EXPECT_NEAR(laser.y, y2 + std::sin(angle) * step, 1e-3);
}

// A family laser drifts before it aims: with the point straight below its drifted place, it
// then flies straight down.
TEST_F(LockLaserTest, FamilyLasersDriftOnceAFrameZeroAndOneLeftTwoRight) {
    const float step = 600 * kDt;  // 9.375
    // The second pass adds laser 1 to show that another laser drifting left does not change lasers
    // 0 and 2.
    for (bool all : {false, true}) {
        ResetStage();
        for (size_t k : {0u, 1u, 2u}) {
            if (!all && k != 0 && k != 2) continue;
            // Lasers 0 and 1 drift left and laser 2 drifts right.
            const float side = k == 2 ? 1.0f : -1.0f;
            const int px = kOffX + 100 + 100 * static_cast<int>(k);
            Lock(kA, k, px, 300);
            // The laser starts half a step against its drift, so the drift lands it at px + 20,
            // straight above its aim point (px + 20, 320).
            LaserSegment& laser = Stand(kA, k, px + 20 - side * step / 2, 100);
            laser.speed = 600;
            laser.age = 0;
        }
        LockLaserA::Move();
        for (size_t k : {0u, 2u}) {
            const LaserSegment& laser = kA.lasers[k];
            const int px = kOffX + 100 + 100 * static_cast<int>(k);
            EXPECT_NEAR(laser.x, px + 20, 1e-4) << k << all;
            // The drift adds step / 10 = 0.9375 down, then the aim straight down adds a full
            // 9.375.
            EXPECT_FLOAT_EQ(laser.y, 100 + step / 10 + step) << k << all;
            // The age grows by 260 * 1/64 = 4.0625 a frame while the drift runs.
            EXPECT_FLOAT_EQ(laser.age, 260 * kDt) << k;
        }
    }
}

TEST_F(LockLaserTest, TheFamilyDriftEndsOnceTheAgePassesThirty) {
    // From 25.9375 the age reaches exactly 30 and the drift still applies; from 26 it would reach
    // 30.0625, so Move sets it to 300 and skips the drift.
    for (auto [before, pushed] : {std::pair{30 - 260 * kDt, true}, std::pair{26.0f, false}}) {
        ResetStage();
        Lock(kA, 0, kOffX + 100, 300);
        LaserSegment& laser = Stand(kA, 0, kOffX + 120, 100);
        laser.speed = 600;
        laser.age = before;
        LockLaserA::Move();
        EXPECT_EQ(laser.age, pushed ? 30.0f : 300.0f);
        // The laser sits right above its aim point, so only a drift to the left can take x below
        // kOffX + 119.
        EXPECT_EQ(laser.x < kOffX + 120 - 1, pushed);
    }
}

TEST_F(LockLaserTest, BossLasersDriftAfterAimingToTheirOwnSide) {
    const float step = 600 * kDt;
    for (auto [group, side] : {std::pair{kBoss1A, -1.0f}, std::pair{kBoss1B, 1.0f}}) {
        ResetStage();
        Lock(group, 0, kOffX + 200, 300);
        LaserSegment& laser = Stand(group, 0, kOffX + 220, 100);
        laser.speed = 600;
        laser.age = 0;
        group.move(0, 0);
        EXPECT_NEAR(laser.x, kOffX + 220 + side * step, 1e-4) << group.name;
        // Aiming straight down gives a full step, and the drift adds 0.8 of a step down and a full
        // step sideways to the group's side.
        EXPECT_FLOAT_EQ(laser.y, 100 + 0.8f * step + step) << group.name;
    }
    // Past 60 the drift is over for the flight.
    ResetStage();
    Lock(kBoss1A, 0, kOffX + 200, 300);
    LaserSegment& laser = Stand(kBoss1A, 0, kOffX + 220, 100);
    // The boss drift ends at age 60: Move writes 300 and the laser, whose speed is 0, does not
    // drift.
    laser.age = 60;
    BossLockLaser1A::Move();
    EXPECT_EQ(laser.age, 300);
    // Groups without a drift never touch the age.
    Lock(kBoss3A, 0, kOffX + 200, 300);
    Stand(kBoss3A, 0, kOffX + 220, 100).age = 5;
    BossLockLaser3A::Move();
    // Group 3A has no drift stage, so the age stays at 5.
    EXPECT_EQ(kBoss3A.lasers[0].age, 5);
}

struct Edge {
    const char* name;
    float x, y;
    // Offset added to the group's right limit, as in Aim.
    bool fromLimit;  // x counts from the group's right limit
    bool stays;
};
void PrintTo(const Edge& e, std::ostream* os) {
    *os << e.name;
}

class LaserEdge : public LockLaserTest, public testing::WithParamInterface<Edge> {};

TEST_P(LaserEdge, ALaserLeavesPastTheFieldAndItsPointStaysLocked) {
    const Edge& e = GetParam();
    for (const auto& [group, edge] :
         {std::pair{kA, 0}, std::pair{kC, 0}, std::pair{kE, 0}, std::pair{kF, 1},
          std::pair{kG, 2}, std::pair{kH, 3}, std::pair{kBoss8B, 0}}) {
        ResetStage();
        // Existing comment aside, a point off the screen leaves the heading unchanged, and Stand's
        // speed of 0 keeps the laser in place.
        Lock(group, 1, -500, 100);  // off the screen: the laser keeps still
        const float x = e.fromLimit ? static_cast<float>(kRight + edge) + e.x : e.x;
        LaserSegment& laser = Stand(group, 1, x, e.y);
        group.move(0, 0);
        EXPECT_EQ(laser.active, e.stays ? 1 : 0) << group.name;
        if (!e.stays) {
            // A removed laser is parked at (-500, 2550).
            EXPECT_EQ(laser.x, -500);
            EXPECT_EQ(laser.y, 2550);
        }
        // Leaving the field is not a strike, so the point stays locked.
        EXPECT_EQ(group.points[1].locked, 1);
    }
}

constexpr float kLeft = LayoutProfile::fieldLeft;

// The bounds are kLeft - 20, the group's right limit, -20 and kBottom, all inclusive; half a pixel
// beyond removes the laser.
INSTANTIATE_TEST_SUITE_P(
    Bounds, LaserEdge,
    testing::Values(Edge{"OnLeft", kLeft - 20, 200, false, true},
                    Edge{"PastLeft", kLeft - 20.5f, 200, false, false},
                    Edge{"OnRight", 0, 200, true, true}, Edge{"PastRight", 0.5f, 200, true, false},
                    Edge{"OnTop", kLeft + 100, -20, false, true},
                    Edge{"PastTop", kLeft + 100, -20.5f, false, false},
                    Edge{"OnBottom", kLeft + 100, kBottom, false, true},
                    Edge{"PastBottom", kLeft + 100, kBottom + 0.5f, false, false},
                    // On the 800x600 field, past the 640x480 one.
                    Edge{"AtSixHundred", 600, 200, false, LayoutProfile::screenWidth == 800}),
    [](const testing::TestParamInfo<Edge>& info) { return std::string(info.param.name); });

TEST_F(LockLaserTest, ClearingTheShotsRemovesFlyingLasers) {
    Lock(kE, 0, kOffX + 100, 100);
    LockLaserE::Fire();
    // The clear flag makes Move deactivate the laser Fire has just launched.
    clearShotsFlag = 1;
    LockLaserE::Move();
    EXPECT_EQ(kE.lasers[0].active, 0);
}

// ---- Strikes ----

struct Window {
    const char* name;
    float d, e;       // the laser's corner from the point
    // Existing comment aside, each flag is the expected result for its group at this offset.
    bool a, f, g, h;  // strikes for groups A to E, F, G, H
};
void PrintTo(const Window& w, std::ostream* os) {
    *os << w.name;
}

class StrikeWindow : public LockLaserTest, public testing::WithParamInterface<Window> {};

TEST_P(StrikeWindow, AStrikeUnlocksThePointHitsTheSlotAndScores) {
    const Window& w = GetParam();
    struct Case {
        Group group;
        EnemySlot& slot;
        bool strikes;
    };
    for (const Case& c :
         {Case{kA, Szak3Riser::slots[2], w.a}, Case{kC, Szak21DrifterA::slots[2], w.a},
          Case{kE, Szak40RotorA::slots[2], w.a}, Case{kF, Szak41RotorA::slots[2], w.f},
          Case{kG, Szak40RotorB::slots[2], w.g}, Case{kH, Szak41RotorB::slots[2], w.h}}) {
        ResetStage();
        score = 0;
        Lock(c.group, 2, kOffX + 200, 100);
        // Standing with speed 0 and its drift over, the laser is tested for a strike at exactly
        // point + (d, e).
        LaserSegment& laser = Stand(c.group, 2, kOffX + 200 + w.d, 100 + w.e);
        c.group.move(0, 0);
        EXPECT_EQ(laser.active, c.strikes ? 0 : 1) << c.group.name;
        EXPECT_EQ(c.slot.hitFlag, c.strikes ? 1 : 0) << c.group.name;
        EXPECT_EQ(score, c.strikes ? 300 : 0) << c.group.name;
        const LockTarget& point = c.group.points[2];
        EXPECT_EQ(point.locked, c.strikes ? 0 : 1) << c.group.name;
        // A strike parks the point at (-500, 500), unlocked, and the laser at (-500, 2550).
        if (c.strikes) {
            EXPECT_EQ(point.x, -500);
            EXPECT_EQ(point.y, 500);
            EXPECT_EQ(laser.x, -500);
            EXPECT_EQ(laser.y, 2550);
        }
    }
}

// For A to E the window is d in [10, 30] and e in [20, 30]; the top moves to 21 for F, 22 for G
// and 23 for H, while the bottom stays at 30.
INSTANTIATE_TEST_SUITE_P(
    Window, StrikeWindow,
    testing::Values(Window{"TopLeft", 10, 20, true, false, false, false},
                    Window{"BottomRight", 30, 30, true, true, true, true},
                    Window{"PastLeft", 9.5f, 25, false, false, false, false},
                    Window{"PastRight", 30.5f, 25, false, false, false, false},
                    Window{"PastBottom", 20, 30.5f, false, false, false, false},
                    Window{"AboveTheTop", 20, 19.5f, false, false, false, false},
                    Window{"TwentyOne", 20, 21, true, true, false, false},
                    Window{"TwentyTwo", 20, 22, true, true, true, false},
                    Window{"TwentyThree", 20, 23, true, true, true, true}),
    [](const testing::TestParamInfo<Window>& info) { return std::string(info.param.name); });

struct BossStrike {
    const char* name;
    Group group;
    // Pointer to the boss's shared state, whose hp and hitFlag the strike changes.
    BossState* boss;
    float loss;  // hit points per second of frame time
};
void PrintTo(const BossStrike& b, std::ostream* os) {
    *os << b.name;
}

class BossHit : public LockLaserTest, public testing::WithParamInterface<BossStrike> {};

TEST_P(BossHit, AStrikeLowersTheBossesHitPointsAndScores) {
    const BossStrike& b = GetParam();
    // The boss's place is never set: the hit follows the lock point, not the boss.
    b.boss->hp = 500;
    // The point stays where it was locked, wherever the boss has gone.
    Lock(b.group, 0, kOffX + 200, 100);
    // The corner at point + (20, 25) lies inside the strike window, and speed 0 keeps it there.
    Stand(b.group, 0, kOffX + 220, 125);
    b.group.move(0, 0);
    EXPECT_EQ(b.boss->hitFlag, 1);
    EXPECT_EQ(score, 300);
    // The loss scales with frame time: 100 / 64 = 1.5625 for boss 1 and 150 / 64 = 2.34375 for the
    // others.
    EXPECT_FLOAT_EQ(b.boss->hp, 500 - b.loss * kDt);
    EXPECT_EQ(b.group.points[0].locked, 0);
    EXPECT_EQ(b.group.lasers[0].active, 0);
}

// Builds a BossStrike for boss n's lock list, A or B, with its name, laser group, state and loss.
#define BOSS(n, list, loss)                                                                       \
    BossStrike {                                                                                  \
        "Boss" #n #list, GROUP(BossLockLaser##n##list, Boss##n::lockList##list), &boss##n##State, \
            loss                                                                                  \
    }

// Boss 1 loses 100 hit points a second under a strike; bosses 2 to 8 lose 150.
INSTANTIATE_TEST_SUITE_P(
    EveryGroup, BossHit,
    testing::Values(BOSS(1, A, 100), BOSS(1, B, 100), BOSS(2, A, 150), BOSS(2, B, 150),
                    BOSS(3, A, 150), BOSS(3, B, 150), BOSS(4, A, 150), BOSS(4, B, 150),
                    BOSS(5, A, 150), BOSS(5, B, 150), BOSS(6, A, 150), BOSS(6, B, 150),
                    BOSS(7, A, 150), BOSS(7, B, 150), BOSS(8, A, 150), BOSS(8, B, 150)),
    [](const testing::TestParamInfo<BossStrike>& info) { return std::string(info.param.name); });

#undef BOSS

TEST_F(LockLaserTest, ABossLockedInTheReplayBlockIsFiredAtOnlyWhereItsPointsAreOnScreen) {
    // Boss 3 near the field's right edge: its points at x + 270 and x + 320 lie past it.
    boss3State.x = static_cast<float>(kRight - 250);
    boss3State.y = 50;
    // The lock box is centred on the boss so that all five of boss 3's points fall inside it.
    lockBoxX = kRight - 250 + 200 - 150;
    lockBoxY = 50 + 100 - 120;
    MarkBossLocks();
    BossLockLaser3A::Fire();
    BossLockLaser3B::Fire();
    const int expected[] = {1, 1, 0, 1, 0};  // x + 200, 130, 270, 80, 320
    for (size_t k = 0; k < 5; ++k) {
        // Marking locks every point, even those off the screen; only Fire checks the screen.
        EXPECT_EQ(Boss3::lockListA[k].locked, 1);
        EXPECT_EQ(kBoss3A.lasers[k].active, expected[k]) << k;
        // Groups A and B launch the same pattern of lasers.
        EXPECT_EQ(BossLockLaser3B::segments[k].active, expected[k]) << k;
    }
}

}  // namespace
