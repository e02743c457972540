// Boss 7's heavy arms: nine streams from three points of its body, one arm every ten Schedule
// calls; the straight arms hurt, the slanting ones pass the ship and leave only at the bottom.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <span>

#include "tests/bosses/late_boss_fixture.h"

namespace {

using late_boss_test::kBottom;

struct Box {
    float left, right, top, bottom;
};

struct ArmCase {
    const char* name;
    void (*schedule)(int, int);
    void (*move)(int, int);
    void (*draw)(int, int);
    std::span<ShotRecord> records;
    ImageHandle* picture;
    int width, height;
    float fromX, fromY;  // the launch point from boss 7's corner
    float vx;            // sideways px/s; every arm falls at 143
    bool hurts;
    Box box;  // where the arm's corner lies from the ship's when it hurts
};

void PrintTo(const ArmCase& c, std::ostream* os) {
    *os << c.name;
}

#define ARM(name) #name, &name::Schedule, &name::Move, &name::Draw, name::records

constexpr Box kNone{};
constexpr Box kWide{-90, 30, -80, 30};
constexpr Box kNarrow{-30, 30, -80, 30};

const ArmCase kArms[] = {
    {ARM(Boss7ArmA), &img::VALARM70, 120, 120, 190, 126, 0, true, kWide},
    {ARM(Boss7ArmB), &img::VALARM71, 120, 120, 190, 150, -143, false, kNone},
    {ARM(Boss7ArmC), &img::VALARM72, 120, 120, 190, 150, 143, false, kNone},
    {ARM(Boss7ArmD), &img::VALARM73, 60, 120, 30, 66, 0, true, kNarrow},
    {ARM(Boss7ArmE), &img::VALARM74, 60, 60, 30, 90, -143, false, kNone},
    {ARM(Boss7ArmF), &img::VALARM75, 60, 60, 30, 90, 143, false, kNone},
    {ARM(Boss7ArmG), &img::VALARM73, 60, 120, 410, 66, 0, true, kNarrow},
    {ARM(Boss7ArmH), &img::VALARM74, 60, 60, 410, 90, -143, false, kNone},
    {ARM(Boss7ArmI), &img::VALARM75, 60, 60, 410, 90, 143, false, kNone},
};

constexpr float kFall = 143;

class Boss7Arm : public late_boss_test::LateBossTest,
                 public ::testing::WithParamInterface<ArmCase> {
  protected:
    // Schedule calls up to the one that launches record 0.
    static ShotRecord& LaunchFirst(const ArmCase& c) {
        for (int call = 1; call <= 10; ++call) c.schedule(0, 0);
        EXPECT_EQ(c.records[0].active, 1);
        return c.records[0];
    }
};

// Record k comes on call 10(k + 1); record 19 never; call 200 finds the timers back at 10 and
// launches record 0 again.
TEST_P(Boss7Arm, OneArmEveryTenCallsRecord19NeverAndRecord0AgainOnCall200) {
    const ArmCase& c = GetParam();
    ASSERT_EQ(c.records.size(), 20u);
    for (int call = 1; call <= 200; ++call) {
        c.schedule(0, 0);
        for (int k = 0; k < 20; ++k) {
            const bool due = (k < 19 && call == 10 * (k + 1)) || (k == 0 && call == 200);
            EXPECT_EQ(c.records[k].active, due ? 1 : 0) << "record " << k << " call " << call;
            c.records[k].active = 0;
        }
    }
    for (const ShotRecord& r : c.records) EXPECT_EQ(r.fireTimer, 10);
}

TEST_P(Boss7Arm, AnArmInFlightAtItsTurnIsNotLaunchedAgain) {
    const ArmCase& c = GetParam();
    ShotRecord& r = LaunchFirst(c);
    r.x = 44;
    r.y = 300;
    for (int call = 11; call <= 200; ++call) c.schedule(0, 0);
    EXPECT_FLOAT_EQ(r.x, 44);
    EXPECT_FLOAT_EQ(r.y, 300);
}

TEST_P(Boss7Arm, AnArmLeavesItsLaunchPointAndFallsStraightOrSlanting) {
    const ArmCase& c = GetParam();
    ShotRecord& r = LaunchFirst(c);
    EXPECT_FLOAT_EQ(r.x, 123 + c.fromX);
    EXPECT_FLOAT_EQ(r.y, 7 + c.fromY);
    c.move(0, 0);
    EXPECT_FLOAT_EQ(r.x, 123 + c.fromX + c.vx / 4);
    EXPECT_FLOAT_EQ(r.y, 7 + c.fromY + kFall / 4);
    EXPECT_FLOAT_EQ(r.vy, kFall);
    EXPECT_FLOAT_EQ(r.vx, c.vx);
    // The parked records stay parked.
    EXPECT_FLOAT_EQ(c.records[1].x, -500);
    EXPECT_FLOAT_EQ(c.records[1].y, 2550);
}

// However far to the side a slanting arm has gone, only the bottom ends it.
TEST_P(Boss7Arm, OnlyTheBottomEndsAnArm) {
    const ArmCase& c = GetParam();
    ShotRecord& r = LaunchFirst(c);
    for (float x : {-900.0f, 2000.0f}) {
        r.x = x;
        r.y = 200;
        c.move(0, 0);
        EXPECT_EQ(r.active, 1) << x;
    }
    boss_shot_test::ExpectLeavesBelowTheBottom(r, kFall, c.move);
}

TEST_P(Boss7Arm, TheClearFlagParksAFlyingArm) {
    const ArmCase& c = GetParam();
    ShotRecord& r = LaunchFirst(c);
    clearShotsFlag = 1;
    c.move(0, 0);
    EXPECT_EQ(r.active, 0);
    EXPECT_FLOAT_EQ(r.y, 2550);
}

TEST_P(Boss7Arm, StraightArmsHitOnTheirBoxEdgesAndSlantingOnesNever) {
    const ArmCase& c = GetParam();
    ShotRecord& r = LaunchFirst(c);
    frameSeconds = 0;  // the arm holds still while the ship is placed around it
    struct Corner {
        float dx, dy;
        bool inside;
    };
    const Box& b = c.hurts ? c.box : kWide;
    const Corner corners[] = {
        {b.left, b.top, true},
        {b.right, b.bottom, true},
        {b.left, b.bottom, true},
        {b.right, b.top, true},
        {0, 0, true},
        {b.left - 0.5f, b.top, false},
        {b.right + 0.5f, b.bottom, false},
        {b.left, b.top - 0.5f, false},
        {b.right, b.bottom + 0.5f, false},
    };
    for (const Corner& k : corners) {
        playerX = r.x - k.dx;
        playerY = r.y - k.dy;
        playerVulnerable = 1;
        c.move(0, 0);
        EXPECT_EQ(playerVulnerable, c.hurts && k.inside ? 0 : 1) << k.dx << ", " << k.dy;
        EXPECT_EQ(r.active, 1);
    }
}

// An additive blit of the family's picture at the arm's corner, truncated toward zero.
TEST_P(Boss7Arm, DrawnAddedAtItsTruncatedCorner) {
    const ArmCase& c = GetParam();
    *c.picture = Solid(c.width, c.height, boss_test::kFire4);
    ShotRecord& r = LaunchFirst(c);
    r.x = 200.9f;
    r.y = 100.9f;
    kzDraw::Clear();
    c.draw(0, 0);
    EXPECT_EQ(PixelAt(200, 100), boss_test::kFire4);
    EXPECT_EQ(PixelAt(199, 100), 0);
    EXPECT_EQ(PixelAt(200, 99), 0);
    EXPECT_EQ(PixelAt(200 + c.width - 1, 100 + c.height - 1), boss_test::kFire4);
    EXPECT_EQ(PixelAt(200 + c.width, 100), 0);
    EXPECT_EQ(CountPixels(boss_test::kFire4), c.width * c.height);
}

// Arms flung far off, or to a position that is no number, draw nothing and do not overflow.
TEST_P(Boss7Arm, AnArmFarOffScreenDrawsNothing) {
    const ArmCase& c = GetParam();
    *c.picture = Solid(c.width, c.height, boss_test::kFire4);
    const float far[] = {1e30f,
                         -1e30f,
                         3e9f,
                         -3e9f,
                         std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN()};
    for (size_t i = 0; i < c.records.size(); ++i) {
        c.records[i].active = 1;
        c.records[i].x = far[i % 6];
        c.records[i].y = far[(i + 1 + i / 6) % 6];
    }
    kzDraw::Clear();
    c.draw(0, 0);
    EXPECT_EQ(CountPixels(0), static_cast<int>(kzDraw::BackSurface()->pixels.size()));
}

INSTANTIATE_TEST_SUITE_P(Families, Boss7Arm, ::testing::ValuesIn(kArms),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
