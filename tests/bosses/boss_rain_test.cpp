// The falling shot groups of bosses 4 and 5: ten groups of five per family, each launched once
// a cycle at its fire value, leaving the emitter on the family's rows and opening as it falls;
// an arc volley's first group opens wider than the rest.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <span>

#include "tests/bosses/boss_shot_fixture.h"

namespace {

using boss_shot_test::kBottom;

enum class Box { Rain, Arc };

struct RainCase {
    const char* name;
    void (*schedule)(int, int);
    void (*move)(int, int);
    std::span<ShotRecord> records;
    float fromX;
    std::array<float, 3> rows;  // y of members 0 and 4, 1 and 3, and 2, from the boss's corner
    int cycle;
    std::array<int, 10> fire;  // the calls that launch groups 0 to 9
    float fall;
    float side;                   // + right
    std::array<float, 5> drift0;  // group 0's drift of members 0 to 4
    Box box;
};

void PrintTo(const RainCase& c, std::ostream* os) {
    *os << c.name;
}

#define RAIN(name) #name, &name::Schedule, &name::Move, name::records

constexpr std::array<float, 5> kFan{-100, -50, 0, 50, 100};
constexpr std::array<float, 5> kWide{-120, -60, 0, 60, 120};
constexpr std::array<int, 10> kTens{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

// clang-format off
const RainCase kRains[] = {
    {RAIN(Boss4RainA), 210, {60, 83, 90}, 150, {10, 20, 30, 40, 50, 80, 90, 100, 120, 130}, 210, 0,   kFan, Box::Rain},
    {RAIN(Boss4RainB), 180, {30, 53, 60}, 140, {10, 20, 30, 40, 50, 80, 90, 100, 110, 120}, 250, 30,  kFan, Box::Rain},
    {RAIN(Boss4RainC), 240, {30, 53, 60}, 140, {10, 20, 30, 40, 50, 80, 90, 100, 110, 120}, 250, -30, kFan, Box::Rain},
    {RAIN(Boss4RainD), 150, {60, 83, 90}, 170, {10, 20, 30, 60, 70, 80, 110, 120, 130, 140}, 110, 90, kFan, Box::Rain},
    {RAIN(Boss4RainE), 270, {60, 83, 90}, 170, {10, 20, 30, 60, 70, 80, 110, 120, 130, 140}, 110, -90, kFan, Box::Rain},
    {RAIN(Boss4RainF), 90,  {30, 53, 60}, 720, {60, 120, 180, 240, 300, 360, 420, 480, 540, 600}, 280, 0, kFan, Box::Rain},
    {RAIN(Boss4RainG), 330, {30, 53, 60}, 720, {60, 120, 180, 240, 300, 360, 420, 480, 540, 600}, 280, 0, kFan, Box::Rain},
    {RAIN(Boss5ArcA),  170, {90, 113, 120}, 140, kTens, 155, 0, kWide, Box::Arc},
    {RAIN(Boss5ArcB),  110, {60, 83, 90},   150, kTens, 155, 0, kWide, Box::Arc},
    {RAIN(Boss5ArcC),  230, {60, 83, 90},   150, kTens, 155, 0, kWide, Box::Arc},
    {RAIN(Boss5RainA), 160, {60, 83, 90}, 150, kTens, 120, 100,  kFan, Box::Rain},
    {RAIN(Boss5RainB), 200, {60, 83, 90}, 150, kTens, 120, -100, kFan, Box::Rain},
    {RAIN(Boss5RainC), 130, {60, 83, 90}, 330, {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, 120, 0, kFan, Box::Rain},
    {RAIN(Boss5RainD), 230, {60, 83, 90}, 330, {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, 120, 0, kFan, Box::Rain},
};
// clang-format on

class BossRain : public boss_shot_test::BossShotTest,
                 public ::testing::WithParamInterface<RainCase> {
  protected:
    static bool GroupFlies(int g) {
        for (int m = 0; m < 5; ++m)
            if (GetParam().records[5 * g + m].active == 0) return false;
        return true;
    }
};

// Every group comes once a cycle, on the call that brings the timers to its fire value.
TEST_P(BossRain, EveryGroupLeavesOnItsFireValueOnceACycle) {
    const RainCase& c = GetParam();
    ASSERT_EQ(c.records.size(), 50u);
    std::array<int, 10> launched{};
    for (int call = 1; call <= c.cycle; ++call) {
        c.schedule(0, 0);
        for (int g = 0; g < 10; ++g) {
            if (launched[g] == 0 && GroupFlies(g)) launched[g] = call;
            // A group launches whole or not at all.
            for (int m = 1; m < 5; ++m)
                EXPECT_EQ(c.records[5 * g + m].active, c.records[5 * g].active) << g;
        }
    }
    EXPECT_EQ(launched, c.fire);
    EXPECT_EQ(c.records[49].fireTimer, 0);
}

// Group 0 leaves x + the emitter on its rows, member 2 lowest; a quarter of a second later it has
// fallen a quarter of its speed and each member has slid by the family's sideways speed plus its
// own drift.
TEST_P(BossRain, TheFirstGroupLeavesOnItsRowsAndOpens) {
    const RainCase& c = GetParam();
    for (int call = 1; call < c.fire[0]; ++call) c.schedule(0, 0);
    EXPECT_FALSE(GroupFlies(0));
    c.schedule(0, 0);
    ASSERT_TRUE(GroupFlies(0));
    const float rows[5] = {c.rows[0], c.rows[1], c.rows[2], c.rows[1], c.rows[0]};
    for (int m = 0; m < 5; ++m) {
        EXPECT_FLOAT_EQ(c.records[m].x, 123 + c.fromX) << m;
        EXPECT_FLOAT_EQ(c.records[m].y, 7 + rows[m]) << m;
    }
    c.move(0, 0);
    for (int m = 0; m < 5; ++m) {
        EXPECT_FLOAT_EQ(c.records[m].x, 123 + c.fromX + (c.side + c.drift0[m]) / 4) << m;
        EXPECT_FLOAT_EQ(c.records[m].y, 7 + rows[m] + c.fall / 4) << m;
    }
}

TEST_P(BossRain, AShotOnTheBottomEdgeFliesAndBelowItIsParked) {
    const RainCase& c = GetParam();
    for (int call = 1; call <= c.fire[0]; ++call) c.schedule(0, 0);
    boss_shot_test::ExpectLeavesBelowTheBottom(c.records[2], c.fall, c.move);
}

TEST_P(BossRain, TheClearFlagParksEveryShot) {
    const RainCase& c = GetParam();
    for (int call = 1; call <= c.fire[1]; ++call) c.schedule(0, 0);
    clearShotsFlag = 1;
    c.move(0, 0);
    for (const ShotRecord& r : c.records) EXPECT_EQ(r.active, 0);
}

// The rains hit 10..30 right of and 20..30 below the ship's corner, the arcs 0..20 and 0..20.
TEST_P(BossRain, TheShipIsHitInsideTheBoxEdgesIncluded) {
    const RainCase& c = GetParam();
    struct Point {
        float dx, dy;
        bool rain, arc;
    };
    const Point points[] = {
        {10, 20, true, true},     {20, 20, true, true},      {30, 30, true, false},
        {0, 0, false, true},      {9.5f, 20, false, true},   {20.5f, 25, true, false},
        {15, 19.5f, false, true}, {15, 30.5f, false, false},
    };
    for (int call = 1; call <= c.fire[0]; ++call) c.schedule(0, 0);
    frameSeconds = 0;
    for (int m : {0, 1, 3, 4}) c.records[m].x = -300;  // only member 2 near the ship
    for (const Point& p : points) {
        SCOPED_TRACE(testing::Message() << p.dx << ", " << p.dy);
        playerX = c.records[2].x - p.dx;
        playerY = c.records[2].y - p.dy;
        playerVulnerable = 1;
        c.move(0, 0);
        EXPECT_EQ(playerVulnerable, (c.box == Box::Arc ? p.arc : p.rain) ? 0 : 1);
        EXPECT_EQ(c.records[2].active, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, BossRain, ::testing::ValuesIn(kRains),
                         [](const auto& info) { return std::string(info.param.name); });

// An arc's first volley opens faster than the next: a second after both left, the outer shots
// of group 0 lie 120 px either side of its middle shot, those of group 1 100 px.
class ArcVolley : public boss_shot_test::BossShotTest {};

TEST_F(ArcVolley, ItsFirstGroupOpensWiderThanTheNext) {
    for (int call = 1; call <= 20; ++call) Boss5ArcB::Schedule(0, 0);
    frameSeconds = 1;
    Boss5ArcB::Move(0, 0);
    const auto& r = Boss5ArcB::records;
    EXPECT_FLOAT_EQ(r[0].x - r[2].x, -120);
    EXPECT_FLOAT_EQ(r[4].x - r[2].x, 120);
    EXPECT_FLOAT_EQ(r[5].x - r[7].x, -100);
    EXPECT_FLOAT_EQ(r[9].x - r[7].x, 100);
    // The middle shot leads by 30 px.
    EXPECT_FLOAT_EQ(r[2].y - r[0].y, 30);
}

}  // namespace
