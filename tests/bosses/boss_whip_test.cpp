// The whips of bosses 4 and 5: seven links flung from one point of the boss, turning one step a
// call while the curl timer is at most 17, drifting apart from the second call, and freed as a
// whole where they stand once link 0 leaves the screen; the next SpawnAll sends a new whip.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <span>

#include "bosses/common/boss_pools.h"
#include "framework/system/kz_system.h"
#include "player/player.h"
#include "tests/bosses/attack_fixture.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr float kStep = 1.0f / 64;  // a frame time the float sums carry exactly
constexpr float kWidth = TOLVANE_SCREEN == 800 ? 800 : 640;
constexpr float kHeight = TOLVANE_SCREEN == 800 ? 600 : 480;
constexpr float kSpeeds[] = {163, 171, 178, 184, 188, 191, 193};
constexpr float kDrifts[] = {16, 9, 2, -5, -12, -19, -26};

struct WhipCase {
    const char* name;
    std::span<WhipLink> links;
    void (*spawnAll)(int, int);
    void (*move)(int, int);
    void (*draw)(int, int);
    BossState* boss;
    float fromX, fromY;  // the emitter from the boss's corner
    int side;            // -1 swings out to the left, +1 to the right
    int turnDivisor;     // a turn of 2pi / turnDivisor a call
};

void PrintTo(const WhipCase& c, std::ostream* os) {
    *os << c.name;
}

#define WHIP(name) #name, name::records, &name::SpawnAll, &name::Move, &name::Draw

const WhipCase kWhips[] = {
    {WHIP(Boss4WhipA), &boss4State, 205, 30, -1, 280},
    {WHIP(Boss4WhipB), &boss4State, 205, 30, 1, 280},
    {WHIP(Boss4WhipC), &boss4State, 165, 20, -1, 320},
    {WHIP(Boss4WhipD), &boss4State, 245, 20, 1, 320},
    {WHIP(Boss5WhipA), &boss5State, 175, 30, -1, 280},
    {WHIP(Boss5WhipB), &boss5State, 175, 30, 1, 280},
};

class BossWhip : public boss_test::AttackTest, public ::testing::WithParamInterface<WhipCase> {
  protected:
    void SetUp() override {
        AttackTest::SetUp();
        GetParam().boss->x = 123;
        GetParam().boss->y = 7;
        playerX = 2000;
        playerY = -2000;
    }
    double StartHeading() const { return GetParam().side * 2 * kPi / 10; }
    double Turn() const { return GetParam().side * 2 * kPi / GetParam().turnDivisor; }
    float EmitX() const { return 123 + GetParam().fromX; }
    float EmitY() const { return 7 + GetParam().fromY; }
    bool AllFree() const {
        for (const WhipLink& l : GetParam().links)
            if (l.active != 0) return false;
        return true;
    }
};

TEST_P(BossWhip, SevenLinksLeaveTheEmitterTogetherAtRisingSpeeds) {
    const WhipCase& c = GetParam();
    ASSERT_EQ(c.links.size(), 7u);
    c.spawnAll(0, 0);
    for (int k = 0; k < 7; ++k) {
        const WhipLink& l = c.links[k];
        EXPECT_EQ(l.active, 1) << k;
        EXPECT_EQ(l.x, EmitX()) << k;
        EXPECT_EQ(l.y, EmitY()) << k;
        EXPECT_EQ(l.speed, kSpeeds[k]) << k;
        EXPECT_FLOAT_EQ(l.angle, static_cast<float>(StartHeading())) << k;
        EXPECT_EQ(l.curlTimer, 0) << k;
        EXPECT_EQ(l.vxDrift, 0) << k;
        EXPECT_EQ(l.vyDrift, 0) << k;
    }
}

// The first call moves every link 36 degrees below the horizontal, outward, and turns it; the
// drift comes in from the second call: link 0 up and outward, the tip down and inward.
TEST_P(BossWhip, FirstCallFliesAndTurnsSecondCallDriftsTheLinksApart) {
    const WhipCase& c = GetParam();
    frameSeconds = kStep;
    c.spawnAll(0, 0);
    c.move(0, 0);
    const double a1 = StartHeading() + Turn();
    for (int k = 0; k < 7; ++k) {
        const WhipLink& l = c.links[k];
        const double v = kSpeeds[k] * kStep;
        EXPECT_NEAR(l.x, EmitX() + c.side * std::cos(36 * kPi / 180) * v, 1e-3) << k;
        EXPECT_NEAR(l.y, EmitY() + std::sin(36 * kPi / 180) * v, 1e-3) << k;
        EXPECT_NEAR(l.angle, a1, 1e-6) << k;
        EXPECT_FLOAT_EQ(l.curlTimer, 20 * kStep) << k;
        EXPECT_EQ(l.vxDrift, kDrifts[k]) << k;
        EXPECT_EQ(l.vyDrift, kDrifts[k]) << k;
    }
    const WhipLink first = c.links[0];
    const WhipLink tip = c.links[6];
    c.move(0, 0);
    const double v0 = 163 * kStep, v6 = 193 * kStep;
    EXPECT_NEAR(c.links[0].x, first.x + c.side * (std::cos(a1) * v0 + 16 * kStep), 1e-3);
    EXPECT_NEAR(c.links[0].y, first.y + c.side * std::sin(a1) * v0 - 16 * kStep, 1e-3);
    EXPECT_NEAR(c.links[6].x, tip.x + c.side * (std::cos(a1) * v6 - 26 * kStep), 1e-3);
    EXPECT_NEAR(c.links[6].y, tip.y + c.side * std::sin(a1) * v6 + 26 * kStep, 1e-3);
}

// The curl timer grows 20 a second; a call that leaves it at most 17 turns the link, and one
// that leaves it at 17 or more holds it at 18.
TEST_P(BossWhip, TheCurlTurnsUpToExactly17AndThenHoldsAt18) {
    const WhipCase& c = GetParam();
    struct Curl {
        float before;
        bool turns;
        float after;
    };
    const Curl curls[] = {
        {16.375f, true, 16.6875f},  // 20 x 1/64 = 0.3125 a call
        {16.6875f, true, 18},       // exactly 17: one more turn
        {16.8125f, false, 18},      // 17.125
        {18, false, 18},
    };
    frameSeconds = kStep;
    for (const Curl& k : curls) {
        SCOPED_TRACE(k.before);
        c.spawnAll(0, 0);
        for (WhipLink& l : c.links) l.curlTimer = k.before;
        c.move(0, 0);
        const double expected = StartHeading() + (k.turns ? Turn() : 0);
        EXPECT_NEAR(c.links[3].angle, expected, 1e-6);
        EXPECT_FLOAT_EQ(c.links[3].curlTimer, k.after);
        for (WhipLink& l : c.links) l.active = 0;
    }
}

// At 64 calls a second the timer passes 17 on the 55th call: 54 turns of 360/280 or 360/320
// degrees from 36 below the horizontal, and the whip ends heading down and a little back inward.
TEST_P(BossWhip, TheTurnEndsNearlyStraightDown) {
    const WhipCase& c = GetParam();
    frameSeconds = kStep;
    c.spawnAll(0, 0);
    for (int call = 0; call < 60; ++call) c.move(0, 0);
    ASSERT_EQ(c.links[0].active, 1);
    EXPECT_NEAR(c.links[0].angle, StartHeading() + 54 * Turn(), 1e-4);
    // Its heading on the screen, in degrees from straight down, + back toward the boss.
    const double dx = c.side * std::cos(c.links[0].angle);
    const double dy = c.side * std::sin(c.links[0].angle);
    const double fromDown = std::atan2(-c.side * dx, dy) * 180 / kPi;
    EXPECT_NEAR(fromDown, c.turnDivisor == 280 ? 15.43 : 6.75, 0.01);
}

// Link 0 decides for the whole whip: on the screen's edge (or 30 px beyond the left or top edge)
// it is still in; half a pixel further every link is freed where it stands.
TEST_P(BossWhip, LinkZeroLeavingTheScreenFreesTheWholeWhip) {
    const WhipCase& c = GetParam();
    struct Place {
        float x, y;
        bool in;
    };
    const Place places[] = {
        {kWidth, 100, true},  {kWidth + 0.5f, 100, false},  {-30, 100, true}, {-30.5f, 100, false},
        {100, kHeight, true}, {100, kHeight + 0.5f, false}, {100, -30, true}, {100, -30.5f, false},
    };
    frameSeconds = 0;  // nothing moves
    for (const Place& p : places) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        c.spawnAll(0, 0);
        c.links[0].x = p.x;
        c.links[0].y = p.y;
        c.links[5].x = 77;
        c.move(0, 0);
        for (int k = 0; k < 7; ++k) EXPECT_EQ(c.links[k].active, p.in ? 1 : 0) << k;
        EXPECT_EQ(c.links[0].x, p.x);
        EXPECT_EQ(c.links[5].x, 77);
        if (!p.in) {
            EXPECT_FLOAT_EQ(c.links[5].angle, static_cast<float>(StartHeading()));
            EXPECT_EQ(c.links[5].curlTimer, 0);
            EXPECT_EQ(c.links[5].vxDrift, 0);
        }
        for (WhipLink& l : c.links) l.active = 0;
    }
}

TEST_P(BossWhip, ALinkOffTheScreenFliesOnWhileLinkZeroIsIn) {
    const WhipCase& c = GetParam();
    c.spawnAll(0, 0);
    c.links[6].x = kWidth + 300;
    c.links[6].y = kHeight + 300;
    c.move(0, 0);
    EXPECT_EQ(c.links[6].active, 1);
}

// With the window open SpawnAll comes every frame, before Move: the frame after link 0 has
// left, a whole new whip sets off from where the boss is now.
TEST_P(BossWhip, ANewWhipStartsTheFrameAfterTheLastOneEnded) {
    const WhipCase& c = GetParam();
    frameSeconds = kStep;
    c.spawnAll(0, 0);
    c.move(0, 0);
    int frame = 1;
    while (!AllFree() && frame < 2000) {
        c.spawnAll(0, 0);  // finds no free link while the whip flies
        EXPECT_NE(c.links[3].curlTimer, 0);
        c.move(0, 0);
        ++frame;
    }
    ASSERT_TRUE(AllFree());
    EXPECT_GT(c.links[0].y, kHeight - 1);  // link 0 trails, and ends the whip at the bottom
    c.boss->x = 150;
    c.spawnAll(0, 0);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(c.links[k].active, 1) << k;
        EXPECT_EQ(c.links[k].x, 150 + c.fromX) << k;
        EXPECT_EQ(c.links[k].curlTimer, 0) << k;
    }
}

// Every link tests the ship, 0..30 right and 10..30 below it, and a hit ends nothing.
TEST_P(BossWhip, ALinkOverTheShipHitsItAndFliesOn) {
    const WhipCase& c = GetParam();
    struct Box {
        float dx, dy;
        bool hits;
    };
    const Box boxes[] = {{0, 10, true},      {30, 30, true},    {-0.5f, 20, false},
                         {30.5f, 20, false}, {15, 9.5f, false}, {15, 30.5f, false}};
    c.spawnAll(0, 0);
    for (const Box& b : boxes) {
        SCOPED_TRACE(testing::Message() << b.dx << ", " << b.dy);
        playerX = c.links[4].x - b.dx;
        playerY = c.links[4].y - b.dy;
        playerVulnerable = 1;
        c.move(0, 0);
        EXPECT_EQ(playerVulnerable, b.hits ? 0 : 1);
        EXPECT_EQ(c.links[4].active, 1);
    }
}

// A freed link is still tested where it lies, until the next whip sets off.
TEST_P(BossWhip, AFreedLinkStillTestsTheShipWhereItLies) {
    const WhipCase& c = GetParam();
    c.spawnAll(0, 0);
    c.links[0].y = kHeight + 1;
    c.links[5].x = 300;
    c.links[5].y = 200;
    c.move(0, 0);
    ASSERT_EQ(c.links[5].active, 0);
    playerX = 290;
    playerY = 180;
    playerVulnerable = 1;
    c.move(0, 0);
    EXPECT_EQ(playerVulnerable, 0);
}

INSTANTIATE_TEST_SUITE_P(Families, BossWhip, ::testing::ValuesIn(kWhips),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
