// The fan waves of the Szak52 twins and the Szak51 gunship: when each fan leaves, from which
// gun, at which headings, and where its bullets fly and leave.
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

// Turns degrees into radians for the angle checks: e.g. the first of five bullets aimed straight
// down is (90 - 24) * kDegree.
constexpr double kDegree = std::numbers::pi / 180;
using enemy_test::k800;

// One shot group of a gunship: its bullet records, the family slots whose slot 0 the fixture
// stands at the emitter point, its Schedule and Move, and its gun's offset.
struct FanCase {
    const char* name;
    std::span<FanShot> records;
    std::span<EnemySlot> emitter;
    void (*schedule)(int, int);
    void (*move)(int, int);
    // A fan leaves from (kEmitterX + gunX, kEmitterY + gunY).
    float gunX, gunY;
    int bullets;   // a fan's
    // E.g. a five-bullet group: five fans 40 calls apart take 200 calls, and its timers are back
    // at 0 on call 260.
    int interval;  // calls between fans
    int cycle;     // calls until the timers are back at 0
};

void PrintTo(const FanCase& c, std::ostream* os) {
    *os << c.name;
}

// Fills the first five fields: the group's name as a string, its records, the family's slots,
// Schedule and Move; the numbers follow in field order.
#define FAN(group, family) #group, group::records, family::slots, group::Schedule, group::Move

// The Szak52 twins share gun offsets; Szak51's guns sit 20 further right and 10 lower.
const FanCase kFans[] = {
    {FAN(Szak52GunshipAShotA, Szak52GunshipA), 85, 120, 5, 40, 260},
    {FAN(Szak52GunshipAShotB, Szak52GunshipA), 5, 120, 3, 20, 101},
    {FAN(Szak52GunshipAShotC, Szak52GunshipA), 165, 120, 3, 20, 101},
    {FAN(Szak52GunshipBShotA, Szak52GunshipB), 85, 120, 5, 40, 260},
    {FAN(Szak52GunshipBShotB, Szak52GunshipB), 5, 120, 3, 20, 101},
    {FAN(Szak52GunshipBShotC, Szak52GunshipB), 165, 120, 3, 20, 101},
    {FAN(Szak51GunshipShotA, Szak51Gunship), 105, 130, 5, 40, 260},
    {FAN(Szak51GunshipShotB, Szak51Gunship), 25, 130, 3, 20, 101},
    {FAN(Szak51GunshipShotC, Szak51Gunship), 185, 130, 3, 20, 101},
};

using enemy_test::kEmitterX;
using enemy_test::kEmitterY;

class Fan : public enemy_test::EmitterTest<FanCase> {
  protected:
    void SetUp() override {
        EmitterTest::SetUp();
        // The ship's aim point (its corner + 15) straight below the gun.
        playerX = kEmitterX + GetParam().gunX - 15;
        playerY = 400;
    }
    // Each call is one tick of the group's timers.
    void Schedule(int calls) {
        for (int i = 0; i < calls; ++i) GetParam().schedule(0, 0);
    }
    int Active() const { return enemy_test::Active(GetParam().records); }
};

TEST_P(Fan, FirstFanLeavesOnItsCallFromTheGunSpreadTwelveDegrees) {
    const FanCase& c = GetParam();
    // For ShotA with interval 40: 39 calls fire nothing and the 40th fires five.
    Schedule(c.interval - 1);
    EXPECT_EQ(Active(), 0);
    Schedule(1);
    EXPECT_EQ(Active(), c.bullets);
    // Five bullets spread -24..+24 degrees about the aim; three take -24, -12 and 0.
    for (int j = 0; j < c.bullets; ++j) {
        const FanShot& r = c.records[j];
        EXPECT_EQ(r.active, 1) << j;
        EXPECT_EQ(r.x, kEmitterX + c.gunX) << j;
        EXPECT_EQ(r.y, kEmitterY + c.gunY) << j;
        EXPECT_EQ(r.speed, 220) << j;
        // Five bullets get 66, 78, 90, 102 and 114 degrees; three get 66, 78 and 90.
        EXPECT_NEAR(r.angle, (90 - 24 + 12 * j) * kDegree, 1e-5) << j;
    }
}

TEST_P(Fan, FiveFansACycleThenTheTimersStartAgain) {
    const FanCase& c = GetParam();
    // After 200 calls a five-bullet group has 25 records in flight and needs 59 more to reach
    // timer 259; a three-bullet group needs 0 more to reach 100.
    Schedule(5 * c.interval);
    EXPECT_EQ(Active(), 5 * c.bullets);
    Schedule(c.cycle - 5 * c.interval - 1);
    EXPECT_EQ(c.records[0].timer, c.cycle - 1);
    Schedule(1);
    // Every record's timer wraps, not only the first one's.
    for (const FanShot& r : c.records) EXPECT_EQ(r.timer, 0);
}

TEST_P(Fan, BulletsStillFlyingAreLeftOutOfTheirFan) {
    const FanCase& c = GetParam();
    // Record 1 is already flying; the count still equals c.bullets because the fan fires one
    // bullet fewer and leaves the busy record untouched.
    FanShot& busy = c.records[1];
    busy.active = 1;
    busy.x = 300;
    busy.angle = 1;
    Schedule(c.interval);
    EXPECT_EQ(Active(), c.bullets);
    EXPECT_EQ(busy.x, 300);
    EXPECT_EQ(busy.angle, 1);
}

TEST_P(Fan, AParkedGunshipsBulletsAreFreedOnTheirFirstMove) {
    const FanCase& c = GetParam();
    // The gunship stands at the parked point a freed slot gets; Schedule still fires a full fan,
    // but the first Move frees all its bullets.
    c.emitter[0].x = -500;
    c.emitter[0].y = 2550;
    Schedule(c.interval);
    EXPECT_EQ(Active(), c.bullets);
    c.move(0, 0);
    EXPECT_EQ(Active(), 0);
    EXPECT_EQ(c.records[0].x, -500);
}

INSTANTIATE_TEST_SUITE_P(Gunships, Fan, ::testing::ValuesIn(kFans),
                         [](const ::testing::TestParamInfo<FanCase>& info) {
                             return std::string(info.param.name);
                         });

// A fan bullet held still at (x, y): whether a Move keeps it.
struct FanBound {
    const char* name;
    float x, y;
    bool stays;
};

void PrintTo(const FanBound& c, std::ostream* os) {
    *os << c.name;
}

// A coordinate of -30 is kept and -30.5 is freed; x 700 and y 590 stay only on an 800-wide screen;
// the screen's width and height themselves are kept.
const FanBound kFanBounds[] = {
    {"OnTheLeft", -30, 100, true},
    {"PastTheLeft", -30.5f, 100, false},
    {"OnTheTop", 300, -30, true},
    {"PastTheTop", 300, -30.5f, false},
    {"RightOfTheField700", 700, 100, k800},
    {"OnTheRight", LayoutProfile::screenWidth, 100, true},
    {"Low590", 300, 590, k800},
    {"OnTheBottom", 300, LayoutProfile::screenHeight, true},
};

class FanBoundTest : public GunshipTest, public ::testing::WithParamInterface<FanBound> {};

TEST_P(FanBoundTest, StaysOnItsBoundsAndLeavesPastThem) {
    const FanBound& c = GetParam();
    // With speed 0, Move leaves the record where it is, so only the bounds check decides.
    FanShot& r = Szak51GunshipShotA::records[3];
    r.active = 1;
    r.x = c.x;
    r.y = c.y;
    r.speed = 0;
    Szak51GunshipShotA::Move(0, 0);
    EXPECT_EQ(r.active, c.stays ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(FanShots, FanBoundTest, ::testing::ValuesIn(kFanBounds),
                         [](const ::testing::TestParamInfo<FanBound>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(GunshipTest, FanBulletFliesAlongItsHeadingAndHitsInItsBox) {
    FanShot& r = Szak52GunshipBShotA::records[0];
    r.active = 1;
    r.x = 300;
    r.y = 100;
    r.speed = 220;
    r.angle = 0;  // to the right
    // The ship stands far to the right, so this step moves the bullet without hitting it.
    playerX = 1000;
    Szak52GunshipBShotA::Move(0, 0);
    // Angle 0 moves only x: 220 * 1/64 = 3.4375.
    EXPECT_FLOAT_EQ(r.x, 300 + 220 * kStep);
    EXPECT_FLOAT_EQ(r.y, 100);
    // The box: 0..30 across and 10..30 down from the ship's corner, edges included.
    r.speed = 0;
    // fall is 0 at speed 0; the points test two corners of the box and half a pixel past each
    // edge.
    enemy_test::ExpectBox(r, Szak52GunshipBShotA::Move, 0,
                          {{0, 10, true},
                           {30, 30, true},
                           {-0.5f, 20, false},
                           {30.5f, 20, false},
                           {15, 9.5f, false},
                           {15, 30.5f, false}});
}

TEST_F(GunshipTest, FanAimedStraightUpKeepsItsSpread) {
    // The ship right above the gun: the aim is straight up and the outer bullets turn 24
    // degrees either side of it.
    EnemySlot& slot = Szak52GunshipA::slots[0];
    slot.x = kEmitterX;
    slot.y = 300;
    // The aim point lies at y 100, above the gun at 300 + 120, so the aim is 270 degrees; 40 calls
    // are ShotA's interval and fire the first fan.
    playerX = kEmitterX + 85 - 15;
    playerY = 100;
    for (int i = 0; i < 40; ++i) Szak52GunshipAShotA::Schedule(0, 0);
    EXPECT_NEAR(Szak52GunshipAShotA::records[0].angle, (270 - 24) * kDegree, 1e-5);
    EXPECT_NEAR(Szak52GunshipAShotA::records[4].angle, (270 + 24) * kDegree, 1e-5);
    // Nothing is checked: the turned bullets must only draw without failing.
    Szak52GunshipAShotA::Draw(0, 0);  // turns of 24 and -24 degrees draw
}

}  // namespace
