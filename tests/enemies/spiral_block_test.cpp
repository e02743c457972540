// The path gunships' bullets: the Szak53 spirals, and the blocks and Vs they drop at their stop.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "enemies/enemy_pools.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"
#include "player/player.h"
#include "tests/enemies/gunship_fixture.h"

namespace {

using enemy_test::GunshipTest;
using enemy_test::kStep;

using enemy_test::Active;
using enemy_test::k800;
using enemy_test::kEmitterX;
using enemy_test::kEmitterY;

using Op = void (*)(int, int);

// ---- Spirals -------------------------------------------------------------------------------

struct SpiralCase {
    const char* name;
    std::span<FanShot> records;
    std::span<EnemySlot> emitter;
    Op schedule, move;
    // Gun offset from the gunship's corner; bullets start at (x + gunX, y + 100).
    float gunX;
    // Pointer to member that picks which counter of slot 0 drives the sweep, so two groups on one
    // gunship count apart.
    int EnemySlot::*counter;
    // Both guns turn through straight down (bullet 9) to the far side (18) and up (27).
    int across18;  // bullet 18: +1 right, -1 left
};

void PrintTo(const SpiralCase& c, std::ostream* os) {
    *os << c.name;
}

#define SPIRAL(group, family) #group, group::records, family::slots, group::Schedule, group::Move

// The gun at 35 turns toward the right and the gun at 135 toward the left.
const SpiralCase kSpirals[] = {
    {SPIRAL(Szak53GunshipAShotA, Szak53GunshipA), 35, &EnemySlot::fireCounterA, 1},
    {SPIRAL(Szak53GunshipAShotB, Szak53GunshipA), 135, &EnemySlot::fireCounterB, -1},
    {SPIRAL(Szak53GunshipBShotB, Szak53GunshipB), 35, &EnemySlot::fireCounterA, 1},
    {SPIRAL(Szak53GunshipBShotC, Szak53GunshipB), 135, &EnemySlot::fireCounterB, -1},
};

class GunshipSpiral : public enemy_test::EmitterTest<SpiralCase> {
  protected:
    void SetUp() override {
        EmitterTest::SetUp();
        // The counter is zeroed here because it outlives ResetEnemies, so one case's count would
        // otherwise carry into the next.
        GetParam().emitter[0].*GetParam().counter = 0;
    }
};

TEST_P(GunshipSpiral, OneBulletEveryTwoCallsRoundAFullTurn) {
    const SpiralCase& c = GetParam();
    // The count is 1: bullet n goes out only when the count reaches 2n.
    c.schedule(0, 0);
    EXPECT_EQ(Active(c.records), 0);
    c.schedule(0, 0);  // the counter at 2: bullet 1
    EXPECT_EQ(c.records[1].active, 1);
    EXPECT_EQ(c.records[1].x, kEmitterX + c.gunX);
    EXPECT_EQ(c.records[1].y, kEmitterY + 100);
    EXPECT_EQ(c.records[1].speed, 110);
    // 68 more calls take the count to 70, which is bullet 35.
    for (int i = 0; i < 68; ++i) c.schedule(0, 0);  // the counter at 70: bullet 35
    EXPECT_EQ(Active(c.records), 35);
    EXPECT_EQ(c.records[0].active, 0);  // record 0 has no count
    EXPECT_EQ(c.emitter[0].*c.counter, 70);
    // The call after 70 wraps the count to 0.
    c.schedule(0, 0);
    EXPECT_EQ(c.emitter[0].*c.counter, 0);
    // The sweep's counter survives a stage start and a new gunship.
    c.schedule(0, 0);
    c.schedule(0, 0);
    c.schedule(0, 0);
    // After three more calls, the reset frees the records but leaves the count at 3.
    ResetEnemies();
    c.emitter[0].active = 0;
    c.emitter[0].x = kEmitterX;
    EXPECT_EQ(c.emitter[0].*c.counter, 3);
    for (const FanShot& r : c.records) EXPECT_EQ(r.active, 0);
}

TEST_P(GunshipSpiral, BulletNHeadsNTimesTenDegreesRoundFromItsSide) {
    const SpiralCase& c = GetParam();
    // 54 calls take the count to 54, which fires bullets 1 to 27.
    for (int i = 0; i < 54; ++i) c.schedule(0, 0);  // bullets 1 to 27
    struct {
        int n;
        float dx, dy;  // unit direction
    } const heads[] = {{9, 0, 1}, {18, static_cast<float>(c.across18), 0}, {27, 0, -1}};
    std::vector<std::pair<float, float>> before;
    for (const auto& h : heads) before.push_back({c.records[h.n].x, c.records[h.n].y});
    c.move(0, 0);
    for (size_t k = 0; k < std::size(heads); ++k) {
        const FanShot& r = c.records[heads[k].n];
        // Each bullet moves by its unit heading times 110 px/s over one step.
        EXPECT_NEAR(r.x - before[k].first, heads[k].dx * 110 * kStep, 1e-3) << heads[k].n;
        EXPECT_NEAR(r.y - before[k].second, heads[k].dy * 110 * kStep, 1e-3) << heads[k].n;
    }
}

TEST_P(GunshipSpiral, FromAParkedGunshipTheBulletsAreFreedAtOnce) {
    const SpiralCase& c = GetParam();
    // A gunship parked at (-500, 2550) puts its bullets at y 2650, past the bottom.
    c.emitter[0].x = -500;
    c.emitter[0].y = 2550;
    c.schedule(0, 0);
    c.schedule(0, 0);
    EXPECT_EQ(c.records[1].x, -500 + c.gunX);
    EXPECT_EQ(c.records[1].y, 2650);
    c.move(0, 0);
    EXPECT_EQ(c.records[1].active, 0);
}

INSTANTIATE_TEST_SUITE_P(Gunships, GunshipSpiral, ::testing::ValuesIn(kSpirals),
                         [](const ::testing::TestParamInfo<SpiralCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(GunshipTest, SpiralBulletsStayOnTheirBoundsAndLeavePastThem) {
    // The bullet stays at -30 on the left and top edges and leaves half a pixel past them; x 700
    // and y 590 stay only on the 800 layout.
    enemy_test::ExpectBounds(Szak53GunshipBShotC::records[5], Szak53GunshipBShotC::Move,
                             {{-30, 100, true},
                              {-30.5f, 100, false},
                              {300, -30, true},
                              {300, -30.5f, false},
                              {700, 100, k800},
                              {300, 590, k800}});
}

// ---- Blocks and Vs -------------------------------------------------------------------------

struct Point {
    float x, y;
};

struct FormationCase {
    const char* name;
    std::span<ShotRecord> records;
    std::span<EnemySlot> emitter;
    Op fire, move;
    // Start offsets, one per record, in record order.
    std::vector<Point> points;  // from the gunship's corner
    // Fall speed in px/s.
    float fall;
    // Each drift is multiplied by the number of records in flight.
    std::vector<float> drift;  // px/s per record for each record flying
};

void PrintTo(const FormationCase& c, std::ostream* os) {
    *os << c.name;
}

#define FORMATION(group, family) #group, group::records, family::slots, group::Fire, group::Move

// A square of four: right pair at x 120, left pair at x 60.
const std::vector<Point> kBlock{{120, 90}, {120, 120}, {60, 120}, {60, 90}};
// Records 0 to 2 are on the right and 3 to 5 on the left; the positive drifts on the right push
// the arms apart.
const std::vector<Point> kOpeningV{{120, 60}, {120, 105}, {120, 120},
                                   {60, 120}, {60, 105},  {60, 60}};
// The arms start wider, and their drifts point inward.
const std::vector<Point> kClosingV{{240, 60}, {240, 105}, {240, 120},
                                   {40, 120}, {40, 105},  {40, 60}};

// The Szak53 blocks only fall; in the Szak50 blocks the outer records drift plus or minus 20 for
// each bullet in flight.
const FormationCase kFormations[] = {
    {FORMATION(Szak53GunshipAShotC, Szak53GunshipA), kBlock, 140, {0, 0, 0, 0}},
    {FORMATION(Szak53GunshipBShotA, Szak53GunshipB), kBlock, 140, {0, 0, 0, 0}},
    {FORMATION(Szak50GunshipBShotC, Szak50GunshipB), kBlock, 150, {20, 0, 0, -20}},
    {FORMATION(Szak50GunshipCShotC, Szak50GunshipC), kBlock, 140, {20, 0, 0, -20}},
    {FORMATION(Szak54GunshipAShotA, Szak54GunshipA), kOpeningV, 150, {28, 14, 0, 0, -14, -28}},
    {FORMATION(Szak54GunshipBShotA, Szak54GunshipB), kOpeningV, 150, {28, 14, 0, 0, -14, -28}},
    {FORMATION(Szak60GunshipShotA, Szak60Gunship), kClosingV, 180, {-28, -14, 0, 0, 14, 28}},
};

class FormationTest : public enemy_test::EmitterTest<FormationCase> {};

TEST_P(FormationTest, LeavesWholeInFormationAndFallsTogether) {
    const FormationCase& c = GetParam();
    ASSERT_EQ(c.records.size(), c.points.size());
    c.fire(0, 0);
    for (size_t i = 0; i < c.points.size(); ++i) {
        EXPECT_EQ(c.records[i].active, 1) << i;
        EXPECT_EQ(c.records[i].x, kEmitterX + c.points[i].x) << i;
        EXPECT_EQ(c.records[i].y, kEmitterY + c.points[i].y) << i;
    }
    // A later call of the stop finds them all flying and changes nothing.
    c.records[0].y += 7;
    c.fire(0, 0);
    EXPECT_EQ(c.records[0].y, kEmitterY + c.points[0].y + 7);
    c.records[0].y -= 7;
    // One step: each falls, and the drifting ones move once for every bullet in flight.
    const float flying = static_cast<float>(c.points.size());
    c.move(0, 0);
    for (size_t i = 0; i < c.points.size(); ++i) {
        EXPECT_FLOAT_EQ(c.records[i].y, kEmitterY + c.points[i].y + c.fall * kStep) << i;
        EXPECT_FLOAT_EQ(c.records[i].x, kEmitterX + c.points[i].x + flying * c.drift[i] * kStep)
            << i;
    }
}

TEST_P(FormationTest, AFreeRecordReformsTheFlyingOnesAtTheGunship) {
    const FormationCase& c = GetParam();
    c.fire(0, 0);
    // All records are pushed down so that the reform is visible; then two are freed.
    for (ShotRecord& r : c.records) r.y += 200;
    c.records[1].active = 0;
    c.records[2].active = 0;
    // With any record free, Fire puts every record back at its formation point, the flying ones
    // included.
    c.fire(0, 0);
    for (size_t i = 0; i < c.points.size(); ++i) {
        EXPECT_EQ(c.records[i].active, 1) << i;
        EXPECT_EQ(c.records[i].y, kEmitterY + c.points[i].y) << i;
    }
}

TEST_P(FormationTest, LeavesOnlyPastTheBottom) {
    const FormationCase& c = GetParam();
    ShotRecord& r = c.records[2];
    r.active = 1;
    // Formation records have no side bound.
    r.x = -900;  // no side bound
    // One step brings y to exactly screenHeight, which stays; the next step passes it.
    r.y = LayoutProfile::screenHeight - c.fall * kStep;
    c.move(0, 0);
    EXPECT_EQ(r.active, 1);
    c.move(0, 0);
    EXPECT_EQ(r.active, 0);
    // A record that leaves is parked at y = 2550.
    EXPECT_EQ(r.y, 2550);
}

INSTANTIATE_TEST_SUITE_P(Gunships, FormationTest, ::testing::ValuesIn(kFormations),
                         [](const ::testing::TestParamInfo<FormationCase>& info) {
                             return std::string(info.param.name);
                         });

// With its whole block flying, the Szak50 block's outer bullets drift 80 px/s; once the two
// lower ones have gone, 40.
TEST_F(GunshipTest, BlockSpreadsSlowerOnceHalfIsGone) {
    Szak50GunshipB::slots[0].x = kEmitterX;
    Szak50GunshipB::slots[0].y = kEmitterY;
    Szak50GunshipBShotC::Fire(0, 0);
    auto& r = Szak50GunshipBShotC::records;
    float x0 = r[0].x;
    Szak50GunshipBShotC::Move(0, 0);
    EXPECT_FLOAT_EQ(r[0].x - x0, 80 * kStep);
    // With two records gone, the count in flight falls from 4 to 2, so 2 × 20 = 40.
    r[1].active = 0;
    r[2].active = 0;
    x0 = r[0].x;
    const float x3 = r[3].x;
    Szak50GunshipBShotC::Move(0, 0);
    EXPECT_FLOAT_EQ(r[0].x - x0, 40 * kStep);
    EXPECT_FLOAT_EQ(r[3].x - x3, -40 * kStep);
}

TEST_F(GunshipTest, BlockBulletHitsInTheTwentyPixelBox) {
    // 10..30 across and 20..30 down from the ship's corner, edges included.
    enemy_test::ExpectBox(Szak53GunshipAShotC::records[0], Szak53GunshipAShotC::Move, 140 * kStep,
                          {{10, 20, true},
                           {30, 30, true},
                           {9.5f, 25, false},
                           {30.5f, 25, false},
                           {20, 19.5f, false},
                           {20, 30.5f, false}});
}

// ---- Chains --------------------------------------------------------------------------------

struct ChainCase {
    const char* name;
    std::span<FanShot> records;
    std::span<EnemySlot> emitter;
    Op fire, move;
    // Sign of the turn, applied to both the start angle and each step of the turn.
    float side;  // -1 curls left, +1 right
    std::vector<float> speeds;
};

void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << c.name;
}

// Seven links, one speed each; the fast chain adds 100 to each speed.
const std::vector<float> kSlowChain{163, 171, 178, 184, 188, 191, 193};
const std::vector<float> kFastChain{263, 271, 278, 284, 288, 291, 293};

// In each family ShotA curls left and ShotB right; the Szak50C chains are the fast ones.
const ChainCase kChains[] = {
    {FORMATION(Szak50GunshipBShotA, Szak50GunshipB), -1, kSlowChain},
    {FORMATION(Szak50GunshipBShotB, Szak50GunshipB), 1, kSlowChain},
    {FORMATION(Szak50GunshipCShotA, Szak50GunshipC), -1, kFastChain},
    {FORMATION(Szak50GunshipCShotB, Szak50GunshipC), 1, kFastChain},
};

class ChainTest : public enemy_test::EmitterTest<ChainCase> {};

// From the nose, 36 degrees below the horizontal to its side, turning 2 pi / 280 a call until
// its clock (20 a second) reaches 35.
TEST_P(ChainTest, LeavesTheNoseAndTurnsForItsClock) {
    const ChainCase& c = GetParam();
    c.fire(0, 0);
    constexpr double kPi = std::numbers::pi;
    for (int j = 0; j < 7; ++j) {
        const FanShot& link = c.records[j];
        EXPECT_EQ(link.active, 1) << j;
        // Every link starts at the nose, (85, 10) from the gunship's corner.
        EXPECT_EQ(link.x, kEmitterX + 85) << j;
        EXPECT_EQ(link.y, kEmitterY + 10) << j;
        EXPECT_EQ(link.speed, c.speeds[j]) << j;
        // The start is plus or minus 2 pi / 10, which is 36 degrees.
        EXPECT_NEAR(link.angle, c.side * 2 * kPi / 10, 1e-6) << j;
    }
    c.move(0, 0);
    EXPECT_NEAR(c.records[0].angle, c.side * (2 * kPi / 10 + 2 * kPi / 280), 1e-6);
    // The first step goes down and toward its side.
    EXPECT_GT(c.records[0].y, kEmitterY + 10);
    EXPECT_EQ(c.records[0].x > kEmitterX + 85, c.side > 0);
    // 35 clock units are 112 calls at 1/64 s; then the heading holds.
    for (int i = 1; i < 112; ++i) c.move(0, 0);
    ASSERT_EQ(c.records[0].active, 1);
    const float turned = c.records[0].angle;
    // 36 degrees plus 112 × 2 pi / 280 (144 degrees) is 180 degrees, with the side's sign.
    EXPECT_NEAR(turned, c.side * (2 * kPi / 10 + 112 * 2 * kPi / 280), 1e-4);
    c.move(0, 0);
    // Exact equality: once the clock is spent, the heading no longer changes.
    EXPECT_EQ(c.records[0].angle, turned);
}

INSTANTIATE_TEST_SUITE_P(Gunships, ChainTest, ::testing::ValuesIn(kChains),
                         [](const ::testing::TestParamInfo<ChainCase>& info) {
                             return std::string(info.param.name);
                         });

// The Szak50 gunships launch their chains at their stop only in the other game modes.
TEST_F(GunshipTest, Szak50ChainsLeaveOnlyInTheOtherModes) {
    struct {
        int mode, variant;
        bool chains;
    } const cases[] = {{1, 0, false}, {2, 0, true}, {1, 1, true}};
    for (const auto& c : cases) {
        // Each case starts from a reset, so records left over from an earlier case cannot pass it.
        ResetEnemies();
        gameMode = c.mode;
        gameVariant = c.variant;
        EnemySlot& slot = Szak50GunshipC::slots[0];
        slot.active = 1;
        slot.x = kEmitterX;
        slot.y = kEmitterY;
        // The gunship is put at phase 60, and a single Move call then fires its block.
        slot.movePhase = 60;
        Szak50GunshipC::Move(0, 0);
        EXPECT_EQ(Szak50GunshipCShotC::records[0].active, 1);
        EXPECT_EQ(Szak50GunshipCShotA::records[0].active == 1, c.chains) << c.mode << c.variant;
        // Checks the first record of ShotA and the last of ShotB.
        EXPECT_EQ(Szak50GunshipCShotB::records[6].active == 1, c.chains) << c.mode << c.variant;
    }
    // The mode and variant are restored for the tests that follow.
    gameMode = 1;
    gameVariant = 0;
}

}  // namespace
