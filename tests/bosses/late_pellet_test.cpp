// The pellets of bosses 6 to 8: nine fans a boss, of 2, 3 or 4 animated pellets released
// together at one point. Unlike the earlier bosses' pellets the whole pool drifts once a frame,
// before any pellet falls or meets the ship.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "tests/bosses/late_boss_fixture.h"

namespace {

// One pellet family as the tests see it: its name for printing, its three entry points, its pool
// of records, the boss it fires from, and the offset from that boss's position at which its fan is
// released.
struct PelletCase {
    const char* name;
    void (*spawnAll)(int, int);
    void (*move)(int, int);
    void (*draw)(int, int);
    std::span<ShotRecord> records;
    BossState* boss;
    float fromX, fromY;
};

// Prints a case by its family name, so a failing parameter reads as the family and not as raw
// bytes.
void PrintTo(const PelletCase& c, std::ostream* os) {
    *os << c.name;
}

// Expands one family name into the first five fields in their declared order (name, SpawnAll,
// Move, Draw, records), so that order in PelletCase has to stay as it is.
#define OPS(name) #name, &name::SpawnAll, &name::Move, &name::Draw, name::records

const PelletCase kPellets[] = {
    {OPS(Boss6PelletA), &boss6State, 222, 200}, {OPS(Boss6PelletB), &boss6State, 182, 110},
    {OPS(Boss6PelletC), &boss6State, 242, 110}, {OPS(Boss6PelletD), &boss6State, 222, 200},
    {OPS(Boss6PelletE), &boss6State, 172, 150}, {OPS(Boss6PelletF), &boss6State, 272, 150},
    {OPS(Boss6PelletG), &boss6State, 142, 110}, {OPS(Boss6PelletH), &boss6State, 302, 110},
    {OPS(Boss6PelletI), &boss6State, 222, 200}, {OPS(Boss7PelletA), &boss7State, 242, 200},
    {OPS(Boss7PelletB), &boss7State, 212, 110}, {OPS(Boss7PelletC), &boss7State, 272, 110},
    {OPS(Boss7PelletD), &boss7State, 242, 200}, {OPS(Boss7PelletE), &boss7State, 192, 150},
    {OPS(Boss7PelletF), &boss7State, 292, 150}, {OPS(Boss7PelletG), &boss7State, 162, 110},
    {OPS(Boss7PelletH), &boss7State, 322, 110}, {OPS(Boss7PelletI), &boss7State, 242, 200},
    {OPS(Boss8PelletA), &boss8State, 232, 200}, {OPS(Boss8PelletB), &boss8State, 202, 110},
    {OPS(Boss8PelletC), &boss8State, 262, 110}, {OPS(Boss8PelletD), &boss8State, 232, 200},
    {OPS(Boss8PelletE), &boss8State, 182, 150}, {OPS(Boss8PelletF), &boss8State, 282, 150},
    {OPS(Boss8PelletG), &boss8State, 152, 110}, {OPS(Boss8PelletH), &boss8State, 312, 110},
    {OPS(Boss8PelletI), &boss8State, 232, 200},
};

// The fan by pool size: fall px/s and each record's sideways px/s.
struct Fan {
    // Fall speed in px/s. With the fixture's quarter-second frame, one Move adds a quarter of it:
    // 140 becomes 35 px.
    float fall;
    // One sideways speed per record, indexed the same way as the pool: record 0 of a 2-pellet fan
    // goes left at 30 px/s, which is 7.5 px a quarter-second frame.
    std::vector<float> side;
};
// Chooses by pool size. Sizes 2 and 3 get their own fans and any other size falls through to the
// 4-pellet fan, so the size check in the first test catches a pool that matches none.
const Fan& FanOf(size_t records) {
    static const Fan k2{140, {-30, 30}}, k3{120, {-39, 0, 39}}, k4{110, {-28, 28, -80, 80}};
    return records == 2 ? k2 : records == 3 ? k3 : k4;
}

// Adds the case to the fixture's setup: bosses at (123, 7), the ship at (2000, -2000) so nothing
// is hit, and quarter-second frames.
class LatePellet : public late_boss_test::LateBossTest,
                   public ::testing::WithParamInterface<PelletCase> {};

TEST_P(LatePellet, AFanIsReleasedAtItsPointAndOpensAsItFalls) {
    const PelletCase& c = GetParam();
    // The size assertion below guards the side[i] lookups in this test and in the others that
    // index the fan by record.
    const Fan& fan = FanOf(c.records.size());
    ASSERT_EQ(c.records.size(), fan.side.size());
    c.spawnAll(0, 0);
    // One Move after the release carries each record a quarter second along its fan: x = 123 +
    // fromX + side/4 and y = 7 + fromY + fall/4.
    c.move(0, 0);
    for (size_t i = 0; i < c.records.size(); ++i) {
        EXPECT_EQ(c.records[i].active, 1);
        EXPECT_FLOAT_EQ(c.records[i].x, 123 + c.fromX + fan.side[i] / 4) << i;
        EXPECT_FLOAT_EQ(c.records[i].y, 7 + c.fromY + fan.fall / 4) << i;
        // Only the fall speed is read back from the record; the sideways speed shows up only
        // through x.
        EXPECT_FLOAT_EQ(c.records[i].vy, fan.fall) << i;
    }
}

// Later calls of a long window release nothing while the fan is out; a pellet that has left
// is released again on its own.
TEST_P(LatePellet, OnlyParkedPelletsAreReleasedAgain) {
    const PelletCase& c = GetParam();
    c.spawnAll(0, 0);
    c.move(0, 0);
    // Record 0 is in flight now, so its y after a second SpawnAll shows whether SpawnAll touched
    // it.
    const float y = c.records[0].y;
    c.spawnAll(0, 0);
    EXPECT_FLOAT_EQ(c.records[0].y, y);
    // Parking the last record by hand stands for a pellet that has left the screen. The next
    // SpawnAll has to put back this one record, at the release point itself, because no Move has
    // run since.
    c.records.back().active = 0;
    c.spawnAll(0, 0);
    EXPECT_FLOAT_EQ(c.records.back().x, 123 + c.fromX);
    EXPECT_FLOAT_EQ(c.records.back().y, 7 + c.fromY);
    EXPECT_FLOAT_EQ(c.records[0].y, y);
}

TEST_P(LatePellet, ParkedPelletsDriftAndStayParked) {
    const PelletCase& c = GetParam();
    const Fan& fan = FanOf(c.records.size());
    // Nothing was released, yet Move still shifts every parked record sideways by a quarter of its
    // fan speed. y stays at 2550 and active stays 0, so parked records drift but do not fall.
    c.move(0, 0);
    for (size_t i = 0; i < c.records.size(); ++i) {
        EXPECT_FLOAT_EQ(c.records[i].x, -500 + fan.side[i] / 4) << i;
        EXPECT_FLOAT_EQ(c.records[i].y, 2550) << i;
        EXPECT_EQ(c.records[i].active, 0);
    }
}

TEST_P(LatePellet, APelletOnTheBottomEdgeFliesAndBelowItIsParked) {
    const PelletCase& c = GetParam();
    c.spawnAll(0, 0);
    // Record 0 is passed with its fan's fall speed and the family's Move. The shared helper checks
    // where the bottom bound lies.
    boss_shot_test::ExpectLeavesBelowTheBottom(c.records[0], FanOf(c.records.size()).fall, c.move);
}

TEST_P(LatePellet, TheClearFlagParksEveryPellet) {
    const PelletCase& c = GetParam();
    c.spawnAll(0, 0);
    // The flag is set before Move, so this one Move has to park both the released records and any
    // that were never released. The fixture's TearDown sets it back to 0.
    clearShotsFlag = 1;
    c.move(0, 0);
    for (const ShotRecord& r : c.records) EXPECT_EQ(r.active, 0);
}

// Even the first record meets the ship after the whole frame's drift: with one second a frame
// its box is met where the record ends the frame, not part of the way there.
TEST_P(LatePellet, EveryPelletMeetsTheShipWhereTheFramesDriftLeftIt) {
    const PelletCase& c = GetParam();
    const Fan& fan = FanOf(c.records.size());
    // With one-second frames a single Move carries record 0 its full speed, to boss + from +
    // (side[0], fall). The hit test has to use that end point.
    frameSeconds = 1;
    struct Spot {
        float dx, dy;
        bool hits;
    };
    // Each spot puts the record's corner at (dx, dy) from the ship's corner. The box runs over
    // [14, 30] x [24, 30] with inclusive edges, so half a pixel beyond any edge misses.
    const Spot spots[] = {{14, 24, true},     {30, 30, true},     {13.5f, 24, false},
                          {30.5f, 30, false}, {14, 23.5f, false}, {30, 30.5f, false}};
    for (const Spot& s : spots) {
        // Each spot starts from a fresh stage, so a hit or a release from the spot before does not
        // carry over.
        ResetStage();
        c.boss->x = 100;
        c.boss->y = 0;
        c.spawnAll(0, 0);
        // Only record 0 stays in flight, so no other pellet of the fan can cause or hide the hit.
        for (size_t i = 1; i < c.records.size(); ++i) c.records[i].active = 0;
        const float x = 100 + c.fromX + fan.side[0];
        const float y = 0 + c.fromY + fan.fall;
        playerX = x - s.dx;
        playerY = y - s.dy;
        playerVulnerable = 1;
        c.move(0, 0);
        // A hit clears playerVulnerable, and the next line shows that the pellet keeps flying
        // after it.
        EXPECT_EQ(playerVulnerable, s.hits ? 0 : 1) << s.dx << ", " << s.dy;
        EXPECT_EQ(c.records[0].active, 1);
    }
}

// Each Draw shows the record's frame of the 16 in the strip and moves it on, 15 back to 0.
TEST_P(LatePellet, PelletsTurnThroughTheSixteenFramesOfTheirStrip) {
    const PelletCase& c = GetParam();
    // Sixteen 16 x 16 cells side by side. Each cell is filled with 0x0800 times its number plus
    // one, so the pixel value tells which cell was drawn and no cell matches the cleared 0.
    img::VAL1 = kzDraw::CreateObject(256, 16, 2);
    Surface16* s = kzDraw::ObjectSurface(img::VAL1);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 256; ++x) s->Row(y)[x] = static_cast<uint16_t>(0x0800 * (x / 16 + 1));
    s->colorKey = 0;
    // The start frames cover the first cell, two middle cells and the last one, which has to wrap
    // to 0. Two- and three-pellet fans use only the leading entries.
    const int start[] = {0, 9, 15, 7};
    for (size_t i = 0; i < c.records.size(); ++i) {
        c.records[i].animFrame = start[i];
        // The fractions 0.8 and 0.6 check that drawing starts at the truncated position, (200 +
        // 20i, 100).
        c.records[i].x = 200.0f + 20 * static_cast<float>(i) + 0.8f;
        c.records[i].y = 100.6f;
    }
    kzDraw::Clear();
    c.draw(0, 0);
    for (size_t i = 0; i < c.records.size(); ++i) {
        const int left = 200 + 20 * static_cast<int>(i);
        EXPECT_EQ(PixelAt(left, 100), 0x0800 * (start[i] + 1)) << i;
        EXPECT_EQ(PixelAt(left + 15, 115), 0x0800 * (start[i] + 1)) << i;
        // The pixel just past the cell is still 0, so exactly one 16-pixel-wide cell was copied.
        EXPECT_EQ(PixelAt(left + 16, 100), 0) << i;
        EXPECT_EQ(c.records[i].animFrame, start[i] == 15 ? 0 : start[i] + 1) << i;
    }
}

TEST_P(LatePellet, PelletsFarOffScreenDrawNothing) {
    const PelletCase& c = GetParam();
    img::VAL1 = Solid(256, 16, 0x07E0);
    // Huge values both ways, 3e9 (beyond the int range) and NaN. Record i takes x from far[i] and
    // y from far[i + 1], so each record gets a different pairing.
    const float far[] = {1e30f, -1e30f, 3e9f, std::numeric_limits<float>::quiet_NaN()};
    for (size_t i = 0; i < c.records.size(); ++i) {
        c.records[i].active = 1;
        c.records[i].x = far[i];
        c.records[i].y = far[(i + 1) % 4];
    }
    kzDraw::Clear();
    c.draw(0, 0);
    // Every back-surface pixel still equals the cleared 0, so no part of the green strip reached
    // the screen.
    EXPECT_EQ(CountPixels(0), static_cast<int>(kzDraw::BackSurface()->pixels.size()));
}

INSTANTIATE_TEST_SUITE_P(Families, LatePellet, ::testing::ValuesIn(kPellets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
