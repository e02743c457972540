// The curving chains of 7: seven links from one point at rising speeds, turning one step a
// call while their clock runs, drifting apart from the second call, and freed as a whole,
// where they stand, once link 0 leaves the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <span>

#include "enemies/enemy_pools.h"
#include "framework/draw/kz_draw.h"
#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"
#include "player/player.h"
#include "tests/enemies/enemy_fixture.h"

namespace {

using enemy_test::EnemyTest;
using enemy_test::kStep;

constexpr double kPi = std::numbers::pi;
constexpr float kSlotX = LayoutProfile::fieldLeft + 200;
constexpr float kSlotY = 100;
constexpr float kLinkSpeeds[] = {223, 231, 238, 244, 248, 251, 253};

struct ChainCase {
    const char* name;
    std::span<FanShot> records;
    void (*fire)(int, int);
    void (*move)(int, int);
    void (*draw)(int, int);
    int side;  // -1: sets off down-left and turns clockwise; +1: the mirror image
};

void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << c.name;
}

const ChainCase kChains[] = {
    {"CarrierShotA", Szak10CarrierShotA::records, Szak10CarrierShotA::Fire,
     Szak10CarrierShotA::Move, Szak10CarrierShotA::Draw, -1},
    {"CarrierShotB", Szak10CarrierShotB::records, Szak10CarrierShotB::Fire,
     Szak10CarrierShotB::Move, Szak10CarrierShotB::Draw, 1},
};

class Chain : public EnemyTest, public ::testing::WithParamInterface<ChainCase> {
  protected:
    void SetUp() override {
        EnemyTest::SetUp();
        Szak10Carrier::slots[0].x = kSlotX;
        Szak10Carrier::slots[0].y = kSlotY;
        // Far from every link.
        playerX = LayoutProfile::fieldLeft;
        playerY = 400;
    }
    std::span<FanShot> ChainOf(int i) const { return GetParam().records.subspan(7 * i, 7); }
    float StartHeading() const { return static_cast<float>(GetParam().side * 2 * kPi / 10); }
};

TEST_P(Chain, LaunchesSevenLinksFromOnePointAtRisingSpeeds) {
    const ChainCase& c = GetParam();
    c.fire(0, 0);
    for (int j = 0; j < 7; ++j) {
        const FanShot& link = ChainOf(0)[j];
        EXPECT_EQ(link.active, 1) << j;
        EXPECT_EQ(link.x, kSlotX + 20) << j;
        EXPECT_EQ(link.y, kSlotY + 20) << j;
        EXPECT_EQ(link.speed, kLinkSpeeds[j]) << j;
        EXPECT_FLOAT_EQ(link.angle, StartHeading()) << j;
        EXPECT_EQ(link.driftX, 0) << j;
    }
    // The chains of the parked slots leave (-500, 2550) too.
    EXPECT_EQ(ChainOf(1)[0].x, -480);
    EXPECT_EQ(ChainOf(2)[6].y, 2570);
}

TEST_P(Chain, FirstCallTurnsSecondCallDriftsTheLinksApart) {
    const ChainCase& c = GetParam();
    c.fire(0, 0);
    c.move(0, 0);
    const double a0 = c.side * 2 * kPi / 10;
    const double turn = c.side * 2 * kPi / 320;
    const double a1 = a0 + turn;
    for (int j = 0; j < 7; ++j) {
        const FanShot& link = ChainOf(0)[j];
        const double v = kLinkSpeeds[j] * kStep;
        // Set off 36 degrees below the horizontal, to the left (A) or to the right (B).
        EXPECT_NEAR(link.x, kSlotX + 20 + c.side * std::cos(a0) * v, 1e-3) << j;
        EXPECT_NEAR(link.y, kSlotY + 20 + std::sin(std::abs(a0)) * v, 1e-3) << j;
        EXPECT_GT(c.side * (link.x - (kSlotX + 20)), 0) << j;
        EXPECT_GT(link.y, kSlotY + 20) << j;
        EXPECT_NEAR(link.angle, a1, 1e-6) << j;
        EXPECT_EQ(link.driftX, 16 - 7 * j) << j;
        EXPECT_EQ(link.driftY, 16 - 7 * j) << j;
    }
    const float x1 = ChainOf(0)[6].x;
    const float y1 = ChainOf(0)[6].y;
    c.move(0, 0);
    // Link 6 drifts 26 px/s back against its sideways travel and downward.
    const double v = 253 * kStep;
    EXPECT_NEAR(ChainOf(0)[6].x, x1 + c.side * std::cos(a1) * v + c.side * -26 * kStep, 1e-3);
    EXPECT_NEAR(ChainOf(0)[6].y, y1 + std::sin(std::abs(a1)) * v + 26 * kStep, 1e-3);
}

TEST_P(Chain, TurnsOneStepACallForAboutEightFifthsOfASecond) {
    const ChainCase& c = GetParam();
    struct Rate {
        float frameSeconds;
        int turns;  // calls while the clock, 20 a second, is still at most 17
    };
    for (const Rate rate : {Rate{1.0f / 60, 51}, Rate{1.0f / 30, 25}, Rate{kStep, 54}}) {
        ResetEnemies();
        Szak10Carrier::slots[0].x = kSlotX;
        Szak10Carrier::slots[0].y = kSlotY;
        c.fire(0, 0);
        for (FanShot& link : ChainOf(0)) link.speed = 0;
        frameSeconds = rate.frameSeconds;
        for (int call = 0; call < 120; ++call) c.move(0, 0);
        const double turned = c.side * (2 * kPi / 10 + rate.turns * 2 * kPi / 320);
        EXPECT_NEAR(ChainOf(0)[0].angle, turned, 1e-4) << rate.frameSeconds;
        EXPECT_EQ(ChainOf(0)[0].turnClock, 18) << rate.frameSeconds;
    }
}

TEST_P(Chain, LinkZeroLeavingFreesTheWholeChainWhereItStands) {
    const ChainCase& c = GetParam();
    c.fire(0, 0);
    c.move(0, 0);
    std::span<FanShot> chain = ChainOf(0);
    // Held where they are: no speed, no drift left from the last call.
    auto hold = [chain] {
        for (FanShot& link : chain) link.speed = link.driftX = link.driftY = 0;
    };
    hold();
    chain[0].x = -30;  // x + 30 = 0: still on
    c.move(0, 0);
    EXPECT_EQ(chain[0].active, 1);
    hold();
    chain[0].x = -30.5f;
    const float x3 = chain[3].x;
    const float y3 = chain[3].y;
    c.move(0, 0);
    for (const FanShot& link : chain) {
        EXPECT_EQ(link.active, 0);
        EXPECT_EQ(link.turnClock, 0);
        EXPECT_FLOAT_EQ(link.angle, StartHeading());
        EXPECT_EQ(link.driftX, 0);
    }
    EXPECT_EQ(chain[3].x, x3);
    EXPECT_EQ(chain[3].y, y3);
    // A freed link is still tested against the ship where it lies.
    playerX = chain[3].x;
    playerY = chain[3].y - 10;
    c.move(0, 0);
    EXPECT_EQ(playerVulnerable, 0);
    // The next Fire sends all seven again from the emitter.
    c.fire(0, 0);
    for (const FanShot& link : chain) {
        EXPECT_EQ(link.active, 1);
        EXPECT_EQ(link.x, kSlotX + 20);
    }
}

TEST_P(Chain, LeavesPastTheScreenEdgesNotTheField) {
    const ChainCase& c = GetParam();
    struct Exit {
        float x, y;
        bool stays;
    };
    // 700 lies past the 640 screen's edge and on the 800 screen.
    const Exit exits[] = {
        {700, 200, LayoutProfile::screenWidth == 800},
        {LayoutProfile::screenWidth, 200, true},
        {LayoutProfile::screenWidth + 0.5f, 200, false},
        {200, LayoutProfile::screenHeight, true},
        {200, LayoutProfile::screenHeight + 0.5f, false},
        {200, -30, true},
        {200, -30.5f, false},
    };
    for (const Exit& e : exits) {
        c.fire(0, 0);
        for (FanShot& link : ChainOf(0)) link.speed = 0;
        ChainOf(0)[0].x = e.x;
        ChainOf(0)[0].y = e.y;
        c.move(0, 0);
        EXPECT_EQ(ChainOf(0)[6].active, e.stays ? 1 : 0) << e.x << "," << e.y;
        for (FanShot& link : ChainOf(0)) link.active = 0;
    }
}

TEST_P(Chain, ShipBoxIsThirtyWideFromTenDown) {
    const ChainCase& c = GetParam();
    struct Touch {
        float ex, ey;
        bool hits;
    };
    const Touch touches[] = {{0, 10, true},      {30, 30, true},    {-0.5f, 20, false},
                             {30.5f, 20, false}, {15, 9.5f, false}, {15, 30.5f, false}};
    playerX = LayoutProfile::fieldLeft + 100;
    playerY = 200;
    for (const Touch& t : touches) {
        c.fire(0, 0);
        FanShot& link = ChainOf(0)[2];
        for (FanShot& l : ChainOf(0)) l.speed = 0;
        link.turnClock = 18;  // no more turning
        link.driftX = link.driftY = 0;
        link.x = playerX + t.ex;
        link.y = playerY + t.ey;
        playerVulnerable = 1;
        c.move(0, 0);
        EXPECT_EQ(playerVulnerable, t.hits ? 0 : 1) << t.ex << "," << t.ey;
    }
}

TEST_P(Chain, OnlyLinksInFlightAreDrawn) {
    const ChainCase& c = GetParam();
    c.fire(0, 0);
    ChainOf(0)[0].x = LayoutProfile::fieldLeft + 40;
    ChainOf(0)[0].y = 40;
    ChainOf(0)[1].x = LayoutProfile::fieldLeft + 140;
    ChainOf(0)[1].y = 40;
    ChainOf(0)[1].active = 0;
    kzDraw::Clear();
    c.draw(0, 0);
    EXPECT_EQ(Pixel(LayoutProfile::fieldLeft + 55, 55), enemy_test::kBulletColour);
    EXPECT_EQ(Pixel(LayoutProfile::fieldLeft + 155, 55), 0);
}

INSTANTIATE_TEST_SUITE_P(Chains, Chain, ::testing::ValuesIn(kChains), enemy_test::CaseName());

}  // namespace
