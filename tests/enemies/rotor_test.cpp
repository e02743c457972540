// The rotors: their order of arrival and entry points, the legs of their phased paths and the
// rate of each, a phase landing on a leg's edge, the spin that runs on whatever happens, their
// exits and lock points, and their explosions.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <span>
#include <string>

#include "enemies/enemy_pools.h"
#include "framework/draw/kz_draw.h"
#include "framework/system/kz_system.h"
#include "game/world/game_state.h"
#include "tests/enemies/craft_fixture.h"

namespace {

using enemy_test::By;
using enemy_test::CraftTest;
using enemy_test::kStep;

constexpr float kOffsetX = By(0, 80);
// A rotor standing on kBottom stays; half a pixel lower it leaves.
constexpr float kBottom = By(480, 600);

using enemy_test::Leg;
using enemy_test::Place;

// Legs holds each leg's velocity in pixels a second. The A families come down at 220; the B
// families climb at 400, then at 220. The second and fourth cases mirror x. Rate is the phase
// units a second, 40 for Szak40RotorA and 25 for the others.
struct RotorCase {
    const char* name;
    std::span<EnemySlot> slots;
    std::span<LockTarget> locks;
    void (*schedule)(int, int);
    void (*spawn)(int, int);
    void (*move)(int, int);
    void (*draw)(int, int);
    float entryX, entryY;
    bool familyA;  // restarts a slot's timer as it comes in
    float rate;
    std::array<Leg, 5> legs;
    int lockRight;  // the lock window's right edge
};

// OPS fills the six pool and function members in field order. It is undefined again right after
// the table.
#define OPS(family) \
    family::slots, family::locks, family::Schedule, family::Spawn, family::Move, family::Draw
const RotorCase kRotors[] = {
    {"Szak40RotorA",
     OPS(Szak40RotorA),
     By(125, 205),
     -120,
     true,
     40,
     {{{0, 220}, {110, 220}, {210, 220}, {310, 220}, {180, 0}}},
     static_cast<int>(By(540, 620))},
    {"Szak41RotorA",
     OPS(Szak41RotorA),
     By(415, 495),
     -120,
     true,
     25,
     {{{0, 220}, {-110, 220}, {-210, 220}, {-310, 220}, {-180, 0}}},
     static_cast<int>(By(541, 621))},
    {"Szak40RotorB",
     OPS(Szak40RotorB),
     By(105, 185),
     kBottom,
     false,
     25,
     {{{0, -400}, {110, -220}, {210, -220}, {310, -220}, {180, 0}}},
     static_cast<int>(By(542, 622))},
    {"Szak41RotorB",
     OPS(Szak41RotorB),
     By(435, 515),
     kBottom,
     false,
     25,
     {{{0, -400}, {-110, -220}, {-210, -220}, {-310, -220}, {-180, 0}}},
     static_cast<int>(By(543, 623))},
};
#undef OPS

void PrintTo(const RotorCase& c, std::ostream* os) {
    *os << c.name;
}

class Rotor : public CraftTest, public ::testing::WithParamInterface<RotorCase> {};

TEST_P(Rotor, ComesInOneSlotEveryThirtyCallsWithItsLockParked) {
    const RotorCase& c = GetParam();
    // Locks start set to other values, so the checks below show spawning resets each one to its
    // parked point, unlocked.
    for (LockTarget& lock : c.locks) lock = {1, 1, 1, 0};
    enemy_test::ExpectArrivals(c.slots, c.schedule, c.entryX, c.entryY, c.familyA);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(c.locks[k].x, By(290, 370)) << k;
        EXPECT_EQ(c.locks[k].y, 0) << k;
        EXPECT_EQ(c.locks[k].locked, 0) << k;
    }
    // Entering on the bottom edge or above the field does not remove it.
    c.move(0, 0);
    for (const EnemySlot& slot : c.slots) EXPECT_EQ(slot.active, 1);
}

TEST_P(Rotor, EachLegTakesItsVelocityAfterTheStepAtTheFamilyRate) {
    const RotorCase& c = GetParam();
    enemy_test::ExpectLegs(c.slots, c.spawn, c.move, c.rate, c.legs);
}

TEST_P(Rotor, APhaseLandingOnALegsEdgeTakesThatLeg) {
    const RotorCase& c = GetParam();
    enemy_test::ExpectLegEdges(c.slots, c.move, c.rate, c.legs);
}

TEST_P(Rotor, LeavesPastItsBoundsForItsOwnParkingPoint) {
    const RotorCase& c = GetParam();
    const Place kPlaces[] = {
        {By(-20, 60), 100, true},        {By(-20, 60) - 0.5f, 100, false},
        {By(540, 620), 100, true},       {By(540, 620) + 0.5f, 100, false},
        {kOffsetX + 200, -120, true},    {kOffsetX + 200, -120.5f, false},
        {kOffsetX + 200, kBottom, true}, {kOffsetX + 200, kBottom + 0.5f, false},
    };
    // With zero frame time, Move does not shift the slot, so the bound check sees the placed point
    // exactly.
    frameSeconds = 0;
    enemy_test::ExpectExits(c.slots, c.move, kPlaces, By(260, 340));
}

TEST_P(Rotor, LeavingReleasesItsLockOnlyOffTheField) {
    const RotorCase& c = GetParam();
    struct Point {
        int x, y;
        bool kept;
    };
    // A lock is kept from left to lockRight across and from -70 to the bottom down, edges
    // included.
    const int left = static_cast<int>(By(70, 150));
    const int bottom = static_cast<int>(kBottom);
    for (const Point& point :
         {Point{left, 0, true}, Point{left - 1, 0, false}, Point{c.lockRight, 0, true},
          Point{c.lockRight + 1, 0, false}, Point{left + 100, -70, true},
          Point{left + 100, -71, false}, Point{left + 100, bottom, true},
          Point{left + 100, bottom + 1, false}}) {
        // A free slot fails its bounds on every move, as one that just left.
        c.slots[0].active = 0;
        c.locks[0] = {point.x, point.y, 1, 0};
        c.move(0, 0);
        const LockTarget& lock = c.locks[0];
        EXPECT_EQ(lock.locked, point.kept ? 1 : 0) << point.x << "," << point.y;
        EXPECT_EQ(lock.x, point.kept ? point.x : static_cast<int>(By(290, 370)));
        EXPECT_EQ(lock.y, point.kept ? point.y : 0);
    }
}

TEST_P(Rotor, ExplodesOnlyWhileActiveLargeWithEffectsSmallWithout) {
    const RotorCase& c = GetParam();
    EnemySlot& slot = c.slots[0];
    const int x = static_cast<int>(kOffsetX) + 200;
    // With effects on, the blast is large and vx is zeroed. With effects off, the blast is small
    // and vx stays 64.
    for (int effects : {1, 0}) {
        effectsFlag = effects;
        // The slot is reset to a default, inactive state, so the first draw must not start an
        // explosion.
        slot = EnemySlot{};
        slot.x = static_cast<float>(x);
        slot.y = 200;
        slot.vx = 64;
        slot.hitFlag = 1;
        c.draw(0, 0);
        EXPECT_EQ(slot.explodeFrame, 0) << "not active";
        slot.active = 1;
        kzDraw::Clear();
        c.draw(0, 0);
        EXPECT_EQ(slot.explodeFrame, 1);
        EXPECT_TRUE(ExplosionSounded());
        EXPECT_EQ(Pixel(x + 5, 205),
                  effects == 1 ? enemy_test::kLargeBlastColour : enemy_test::kBlastColour);
        EXPECT_EQ(slot.vx, effects == 1 ? 0 : 64);
    }
    // The lock is set locked before the burst ends, so the checks after it show the end of the
    // burst releasing and parking it.
    c.locks[0] = {1, 1, 1, 0};
    // Draws 2 to 16 complete the sixteen-draw burst, after which the slot is parked at (-500,
    // 2550).
    for (int draw = 2; draw <= 16; ++draw) c.draw(0, 0);
    EXPECT_EQ(slot.active, 0);
    EXPECT_EQ(slot.x, -500);
    EXPECT_EQ(slot.y, 2550);
    EXPECT_EQ(c.locks[0].locked, 0);
    EXPECT_EQ(c.locks[0].x, By(290, 370));
}

TEST_P(Rotor, LockedRotorCarriesItsMarkerThirtyPixelsIn) {
    const RotorCase& c = GetParam();
    EnemySlot& slot = c.slots[2];
    slot.active = 1;
    // The lock takes the slot's position plus 30, truncated: 150.5 gives 180 and 100.75 gives 130.
    // The marker is found a further 30 in on each axis.
    slot.x = kOffsetX + 150.5f;
    slot.y = 100.75f;
    c.locks[2].locked = 1;
    kzDraw::Clear();
    c.draw(0, 0);
    EXPECT_EQ(c.locks[2].x, static_cast<int>(kOffsetX) + 180);
    EXPECT_EQ(c.locks[2].y, 130);
    EXPECT_EQ(Pixel(c.locks[2].x + 30, 160), enemy_test::kCraftMarkerColour);
}

INSTANTIATE_TEST_SUITE_P(Rotors, Rotor, ::testing::ValuesIn(kRotors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CraftTest, RotorsSpinSevenDegreesADrawFreeOrNotAndKeepTheirAngleOverAStageStart) {
    Szak40RotorA::slots[1].active = 1;
    Szak40RotorA::slots[1].x = kOffsetX + 200;
    Szak40RotorA::slots[1].y = 200;
    // Every slot spins, including inactive ones. 350 gives 357, and 357 + 7 = 364 goes to 0 rather
    // than to 4.
    for (EnemySlot& slot : Szak40RotorA::slots) slot.angle = 350;
    Szak40RotorA::Draw(0, 0);
    for (const EnemySlot& slot : Szak40RotorA::slots) EXPECT_EQ(slot.angle, 357);
    // 364 is past a full turn: back to 0.
    Szak40RotorA::Draw(0, 0);
    for (const EnemySlot& slot : Szak40RotorA::slots) EXPECT_EQ(slot.angle, 0);
    Szak41RotorB::slots[0].angle = 133;
    // ResetEnemies leaves the spin angle alone but moves the slot to y -500.
    ResetEnemies();
    EXPECT_EQ(Szak41RotorB::slots[0].angle, 133);
    EXPECT_EQ(Szak41RotorB::slots[0].y, -500);
}

}  // namespace
