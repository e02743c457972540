// The pellets of bosses 1 to 5: small fans born together at one point of the boss, falling at
// one speed while each drifts at its own. Move drifts the whole pool once per record's pass.
#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <vector>

#include "tests/bosses/boss_shot_fixture.h"

namespace {

struct PelletCase {
    const char* name;
    void (*spawnAll)(int, int);
    void (*move)(int, int);
    std::span<ShotRecord> records;
    BossState* boss;
    float fromX, fromY;           // the emitter from the boss's corner
    std::vector<float> perFrame;  // each record's sideways px/s over a whole Move
    float fall;
};

void PrintTo(const PelletCase& c, std::ostream* os) {
    *os << c.name;
}

#define OPS(name) #name, &name::SpawnAll, &name::Move, name::records

const PelletCase kPellets[] = {
    {OPS(Boss1PelletA), &boss1State, 212, 200, {-60, 60}, 190},
    {OPS(Boss1PelletB), &boss1State, 212, 200, {-69, 0, 69}, 220},
    {OPS(Boss1PelletC), &boss1State, 212, 200, {-28, 28, -80, 80}, 260},
    {OPS(Boss2PelletA), &boss2State, 212, 200, {-40, 40}, 140},
    {OPS(Boss2PelletB), &boss2State, 212, 200, {-99, 0, 99}, 220},
    {OPS(Boss2PelletC), &boss2State, 182, 150, {-69, 0, 69}, 220},
    {OPS(Boss2PelletD), &boss2State, 282, 150, {-69, 0, 69}, 220},
    {OPS(Boss2PelletE), &boss2State, 232, 200, {-68, 68, -120, 120}, 210},
    {OPS(Boss3PelletA), &boss3State, 222, 200, {-30, 30}, 140},
    {OPS(Boss3PelletB), &boss3State, 222, 200, {-39, 0, 39}, 120},
    {OPS(Boss3PelletC), &boss3State, 172, 150, {-39, 0, 39}, 120},
    {OPS(Boss3PelletD), &boss3State, 272, 150, {-39, 0, 39}, 120},
    {OPS(Boss3PelletE), &boss3State, 142, 110, {-39, 0, 39}, 120},
    {OPS(Boss3PelletF), &boss3State, 302, 110, {-39, 0, 39}, 120},
    {OPS(Boss3PelletG), &boss3State, 222, 200, {-28, 28, -80, 80}, 110},
    {OPS(Boss4PelletA), &boss4State, 212, 200, {-30, 30}, 140},
    {OPS(Boss4PelletB), &boss4State, 182, 110, {-30, 30}, 140},
    {OPS(Boss4PelletC), &boss4State, 242, 110, {-30, 30}, 140},
    {OPS(Boss4PelletD), &boss4State, 212, 200, {-39, 0, 39}, 120},
    {OPS(Boss4PelletE), &boss4State, 162, 150, {-39, 0, 39}, 120},
    {OPS(Boss4PelletF), &boss4State, 262, 150, {-39, 0, 39}, 120},
    {OPS(Boss4PelletG), &boss4State, 132, 110, {-39, 0, 39}, 120},
    {OPS(Boss4PelletH), &boss4State, 292, 110, {-39, 0, 39}, 120},
    {OPS(Boss4PelletI), &boss4State, 212, 200, {-28, 28, -80, 80}, 110},
    {OPS(Boss5PelletA), &boss5State, 182, 200, {-30, 30}, 140},
    {OPS(Boss5PelletB), &boss5State, 152, 110, {-30, 30}, 140},
    {OPS(Boss5PelletC), &boss5State, 212, 110, {-30, 30}, 140},
    {OPS(Boss5PelletD), &boss5State, 182, 200, {-39, 0, 39}, 120},
    {OPS(Boss5PelletE), &boss5State, 132, 150, {-39, 0, 39}, 120},
    {OPS(Boss5PelletF), &boss5State, 232, 150, {-39, 0, 39}, 120},
    {OPS(Boss5PelletG), &boss5State, 102, 110, {-39, 0, 39}, 120},
    {OPS(Boss5PelletH), &boss5State, 262, 110, {-39, 0, 39}, 120},
    {OPS(Boss5PelletI), &boss5State, 182, 200, {-28, 28, -80, 80}, 110},
};

class BossPellet : public boss_shot_test::BossShotTest,
                   public ::testing::WithParamInterface<PelletCase> {};

TEST_P(BossPellet, AFanIsBornAtTheEmitterAndOpensAsItFalls) {
    const PelletCase& c = GetParam();
    ASSERT_EQ(c.records.size(), c.perFrame.size());
    c.spawnAll(0, 0);
    for (const ShotRecord& r : c.records) {
        EXPECT_EQ(r.active, 1);
        EXPECT_FLOAT_EQ(r.x, 123 + c.fromX);
        EXPECT_FLOAT_EQ(r.y, 7 + c.fromY);
    }
    c.move(0, 0);
    for (size_t i = 0; i < c.records.size(); ++i) {
        EXPECT_FLOAT_EQ(c.records[i].x, 123 + c.fromX + c.perFrame[i] / 4) << i;
        EXPECT_FLOAT_EQ(c.records[i].y, 7 + c.fromY + c.fall / 4) << i;
    }
}

TEST_P(BossPellet, ParkedPelletsDriftButStayBelowTheScreen) {
    const PelletCase& c = GetParam();
    c.move(0, 0);
    for (size_t i = 0; i < c.records.size(); ++i) {
        EXPECT_FLOAT_EQ(c.records[i].x, -500 + c.perFrame[i] / 4) << i;
        EXPECT_FLOAT_EQ(c.records[i].y, 2550) << i;
        EXPECT_EQ(c.records[i].active, 0);
    }
}

TEST_P(BossPellet, APelletOnTheBottomEdgeFliesAndBelowItIsParked) {
    const PelletCase& c = GetParam();
    c.spawnAll(0, 0);
    boss_shot_test::ExpectLeavesBelowTheBottom(c.records[0], c.fall, c.move);
}

TEST_P(BossPellet, TheClearFlagParksEveryPellet) {
    const PelletCase& c = GetParam();
    c.spawnAll(0, 0);
    clearShotsFlag = 1;
    c.move(0, 0);
    for (const ShotRecord& r : c.records) EXPECT_EQ(r.active, 0);
}

// Only the records that have left are born again, each on the first SpawnAll after it left.
TEST_P(BossPellet, SpawnAllRelaunchesOnlyTheFreeRecords) {
    const PelletCase& c = GetParam();
    c.spawnAll(0, 0);
    ShotRecord& first = c.records[0];
    ShotRecord& last = c.records.back();
    last.x = 10;
    last.y = 300;
    first.active = 0;
    c.spawnAll(0, 0);
    EXPECT_EQ(first.active, 1);
    EXPECT_FLOAT_EQ(first.y, 7 + c.fromY);
    EXPECT_FLOAT_EQ(last.x, 10);
    EXPECT_FLOAT_EQ(last.y, 300);
}

INSTANTIATE_TEST_SUITE_P(Families, BossPellet, ::testing::ValuesIn(kPellets),
                         [](const auto& info) { return std::string(info.param.name); });

// Record r is tested against the ship after r + 1 passes of the frame's drift, so with one
// whole second a frame the three records of Boss1PelletB (-23, 0, +23 a pass) meet the ship's
// box at -23, 0 and +69 px from the emitter, though they end the frame at -69, 0 and +69.
struct PassCase {
    int record;
    float seenAt;  // x from the emitter when the record meets the ship
    float endsAt;  // and at the end of the frame
};

class PelletPasses : public BossPellet {};

TEST_F(PelletPasses, EachRecordMeetsTheShipAfterItsOwnPass) {
    const PassCase cases[] = {{0, -23, -69}, {1, 0, 0}, {2, 69, 69}};
    frameSeconds = 1;
    for (const PassCase& k : cases) {
        SCOPED_TRACE(k.record);
        ResetStage();
        boss1State.x = 100;
        boss1State.y = 0;
        Boss1PelletB::SpawnAll(0, 0);
        for (int i = 0; i < 3; ++i)
            if (i != k.record) Boss1PelletB::records[i].active = 0;
        // The ship's box reaches only the point where the record is tested.
        const float x = 100 + 212 + k.seenAt;
        const float y = 0 + 200 + 220;
        playerX = x - 14;
        playerY = y - 24;
        playerVulnerable = 1;
        Boss1PelletB::Move(0, 0);
        EXPECT_EQ(playerVulnerable, 0);
        EXPECT_FLOAT_EQ(Boss1PelletB::records[k.record].x, 100 + 212 + k.endsAt);
    }
}

// The stage calls Boss4PelletH::SpawnAll twice in a row where it calls it: the second call
// finds every record in flight and changes nothing.
TEST_F(PelletPasses, ASecondSpawnAllInTheSameFrameChangesNothing) {
    Boss4PelletH::SpawnAll(0, 0);
    Boss4PelletH::Move(0, 0);
    const auto before = Boss4PelletH::records;
    boss4State.x = 300;
    Boss4PelletH::SpawnAll(0, 0);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(Boss4PelletH::records[i].active, 1);
        EXPECT_EQ(Boss4PelletH::records[i].x, before[i].x);
        EXPECT_EQ(Boss4PelletH::records[i].y, before[i].y);
    }
}

}  // namespace
