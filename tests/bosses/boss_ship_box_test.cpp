// Where each kind of boss shot meets the ship: one bullet in flight, the ship placed just inside
// and just outside each of the four sides of the family's box. The boxes are the game's rules,
// written out here per family.
#include <algorithm>
#include <vector>

#include "tests/bosses/boss_shot_fixture.h"

namespace {

using boss_shot_test::BossShotTest;

// The ranges of bullet x - playerX and bullet y - playerY that hit, ends included.
struct Box {
    float left, right, top, bottom;
};

constexpr Box k10x20{10, 30, 20, 30};
constexpr Box k0x10{0, 30, 10, 30};

// The bullet stands at one place; the ship comes to each side of it in turn. The Move is run
// once without a ship first, to see where the bullet is when it is tested.
template <typename Pool>
void ExpectSides(Pool& pool, void (*move)(int, int), const Box& box, const char* name) {
    using Record = typename Pool::value_type;
    SCOPED_TRACE(name);
    for (Record& r : pool) r.active = 0;
    pool[0].active = 1;
    pool[0].x = 200;
    pool[0].y = 150;
    const std::vector<Record> start(pool.begin(), pool.end());
    playerVulnerable = 0;
    move(0, 0);
    const float x = static_cast<float>(pool[0].x), y = static_cast<float>(pool[0].y);
    const float midX = (box.left + box.right) / 2, midY = (box.top + box.bottom) / 2;
    struct Probe {
        const char* side;
        float dx, dy;
        bool hits;
    };
    const Probe probes[] = {
        {"left edge", box.left, midY, true},     {"left of it", box.left - 0.5f, midY, false},
        {"right edge", box.right, midY, true},   {"right of it", box.right + 0.5f, midY, false},
        {"top edge", midX, box.top, true},       {"above it", midX, box.top - 0.5f, false},
        {"bottom edge", midX, box.bottom, true}, {"below it", midX, box.bottom + 0.5f, false},
    };
    for (const Probe& p : probes) {
        std::copy(start.begin(), start.end(), pool.begin());
        playerX = x - p.dx;
        playerY = y - p.dy;
        playerVulnerable = 1;
        move(0, 0);
        EXPECT_EQ(playerVulnerable, p.hits ? 0 : 1) << p.side;
    }
}

#define SIDES(family, box) ExpectSides(family::records, &family::Move, box, #family)

TEST_F(BossShotTest, EveryKindOfShotMeetsTheShipOnItsBoxEdgesOnly) {
    frameSeconds = 0;
    // Aimed chains: the strips 10..30 by 20..30, the turned bullets 0..30 by 10..30.
    SIDES(Boss1AimedA, k10x20);
    SIDES(Boss1AimedC, k0x10);
    SIDES(Boss1AimedJ, k0x10);
    SIDES(Boss4SpinnerA, k0x10);
    SIDES(Boss4SpinnerY, k0x10);
    SIDES(Boss4SpinnerAC, k0x10);
    SIDES(Boss7SpinnerA, k0x10);
    SIDES(Boss6LaserA, k10x20);
    // Spirals: boss 1's strips, boss 3's turned bullets by family.
    SIDES(Boss1SpiralA, k10x20);
    SIDES(Boss1TripleSpiralA, k10x20);
    SIDES(Boss3SpiralA, k10x20);
    SIDES(Boss3SpiralD, k10x20);
    SIDES(Boss3SpiralE, k0x10);
    SIDES(Boss3SpiralH, k0x10);
    SIDES(Boss3TripleSpiralA, k0x10);
    // Aimed spreads, rings and fans.
    SIDES(Boss1SpreadA, (Box{-10, 30, 0, 30}));
    SIDES(Boss1SpreadB, k10x20);
    SIDES(Boss1SpreadC, k10x20);
    SIDES(Boss2RingA, k10x20);
    SIDES(Boss3RingA, k10x20);
    SIDES(Boss4FanA, k10x20);
    // Boss 3's harmful beads, pellets and whips.
    SIDES(Boss3BeamA, k10x20);
    SIDES(Boss1PelletA, (Box{14, 30, 24, 30}));
    SIDES(Boss4WhipA, k0x10);
}

// An arm flash tests the ship once, when it is fired below boss 5's arm.
TEST_F(BossShotTest, AnArmFlashMeetsTheShipOnItsBoxEdgesOnly) {
    struct Probe {
        float dx, dy;
        bool hits;
    };
    const Probe probes[] = {
        {-60, 0, true},  {-60.5f, 0, false},  {30, 0, true}, {30.5f, 0, false},
        {0, -220, true}, {0, -220.5f, false}, {0, 30, true}, {0, 30.5f, false},
    };
    boss5State.x = 100;
    boss5State.y = 4;
    for (const Probe& p : probes) {
        Boss5ArmFlashB::records[0].active = 0;
        playerX = 100 + 254 - p.dx;
        playerY = 4 + 205 - p.dy;
        playerVulnerable = 1;
        Boss5ArmFlashB::Fire(0, 0);
        EXPECT_EQ(playerVulnerable, p.hits ? 0 : 1) << p.dx << ", " << p.dy;
    }
}

}  // namespace
