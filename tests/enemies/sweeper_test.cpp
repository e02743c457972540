// The sweepers: the five slots' order of arrival, their entry points, the legs of their phased
// paths and the rate of each, a phase landing on a leg's edge, the exits, the body cell each leg
// shows and both where two legs meet, the explosions, and the aimed singles of the B families.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "enemies/enemy_pools.h"
#include "framework/draw/kz_draw.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "game/flow/assets.h"
#include "game/world/game_state.h"
#include "player/player.h"
#include "tests/enemies/craft_fixture.h"
#include "tests/support/strip_picture.h"

namespace {

using enemy_test::By;
using enemy_test::CraftTest;
using enemy_test::kSlotX;
using enemy_test::kSlotY;
using enemy_test::kStep;

// The field's left edge as the exit tables use it: a slot exactly on kOffsetX stays, and half a
// pixel further left it leaves. kRight and kBottom work the same way on their own sides.
constexpr float kOffsetX = By(0, 80);
constexpr float kRight = By(540, 620);
constexpr float kBottom = By(480, 600);

using enemy_test::Leg;
using enemy_test::Place;

// One row per family, handed whole to the shared enemy_test checks. The A and B families differ by
// familyA, which also decides which way the body strip is read.
struct SweeperCase {
    const char* name;
    std::span<EnemySlot> slots;
    void (*schedule)(int, int);
    void (*spawn)(int, int);
    void (*move)(int, int);
    void (*draw)(int, int);
    float entryX, entryY;
    bool familyA;  // restarts a slot's timer as it comes in, runs its strip forward
    float rate;    // phase units a second
    // Each leg's velocity as {x, y}, in order along the phase. The fifth leg moves along one axis
    // only, straight out towards the family's exit side.
    std::array<Leg, 5> legs;
    // Places on or just past the exit edges, each with whether the slot stays active after a move
    // there.
    std::vector<Place> exits;
};

// Right and bottom exits; nothing to the left or above.
const std::vector<Place> kRightBottom{{kRight, 200, true},
                                      {kRight + 0.5f, 200, false},
                                      {-400, 200, true},
                                      {kOffsetX + 200, kBottom, true},
                                      {kOffsetX + 200, kBottom + 0.5f, false},
                                      {kOffsetX + 200, -400, true}};
// The mirror of kRightBottom. Here the left edge is the limit, and a slot far to the right at x
// 1000 still stays.
const std::vector<Place> kLeftBottom{{kOffsetX, 200, true},
                                     {kOffsetX - 0.5f, 200, false},
                                     {1000, 200, true},
                                     {kOffsetX + 200, kBottom, true},
                                     {kOffsetX + 200, kBottom + 0.5f, false},
                                     {kOffsetX + 200, -400, true}};
// The top limit is y -100: -100 stays, -100.5 leaves, and a slot far below at 5000 stays.
const std::vector<Place> kRightTop{
    {kRight, 200, true},          {kRight + 0.5f, 200, false},      {-400, 200, true},
    {kOffsetX + 200, -100, true}, {kOffsetX + 200, -100.5f, false}, {kOffsetX + 200, 5000, true}};
const std::vector<Place> kLeftTop{
    {kOffsetX, 200, true},        {kOffsetX - 0.5f, 200, false},    {1000, 200, true},
    {kOffsetX + 200, -100, true}, {kOffsetX + 200, -100.5f, false}, {kOffsetX + 200, 5000, true}};

// Fills the five SweeperCase members from slots to draw, in their declared order, so each row
// below can name its family once.
#define OPS(family) family::slots, family::Schedule, family::Spawn, family::Move, family::Draw
// The A families enter above or below the field at x 105 or 435 from its edge. The B families
// enter at the left or right edge at height 100 or 240.
const SweeperCase kSweepers[] = {
    {"Szak30SweeperA",
     OPS(Szak30SweeperA),
     By(105, 185),
     -100,
     true,
     25,
     {{{0, 220}, {110, 220}, {210, 220}, {310, 220}, {410, 0}}},
     kRightBottom},
    {"Szak31SweeperA",
     OPS(Szak31SweeperA),
     By(435, 515),
     -100,
     true,
     25,
     {{{0, 220}, {-110, 220}, {-210, 220}, {-310, 220}, {-410, 0}}},
     kLeftBottom},
    {"Szak32SweeperA",
     OPS(Szak32SweeperA),
     By(105, 185),
     kBottom,
     true,
     25,
     {{{0, -220}, {110, -220}, {210, -220}, {310, -220}, {410, 0}}},
     kRightBottom},
    {"Szak33SweeperA",
     OPS(Szak33SweeperA),
     By(435, 515),
     kBottom,
     true,
     25,
     {{{0, -220}, {-110, -220}, {-210, -220}, {-310, -220}, {-410, 0}}},
     kLeftBottom},
    {"Szak30SweeperB",
     OPS(Szak30SweeperB),
     kOffsetX,
     100,
     false,
     30,
     {{{220, 0}, {220, 110}, {220, 210}, {220, 310}, {0, 410}}},
     kRightBottom},
    {"Szak31SweeperB",
     OPS(Szak31SweeperB),
     kRight,
     100,
     false,
     25,
     {{{-220, 0}, {-220, 110}, {-220, 210}, {-220, 310}, {0, 410}}},
     kLeftBottom},
    {"Szak32SweeperB",
     OPS(Szak32SweeperB),
     kOffsetX,
     240,
     false,
     30,
     {{{220, 0}, {220, -110}, {220, -210}, {220, -310}, {0, -410}}},
     kRightTop},
    {"Szak33SweeperB",
     OPS(Szak33SweeperB),
     kRight,
     240,
     false,
     30,
     {{{-220, 0}, {-220, -110}, {-220, -210}, {-220, -310}, {0, -410}}},
     kLeftTop},
};
#undef OPS

// Lets gtest print a case as its family name when a parameterised test fails.
void PrintTo(const SweeperCase& c, std::ostream* os) {
    *os << c.name;
}

class Sweeper : public CraftTest, public ::testing::WithParamInterface<SweeperCase> {};

TEST_P(Sweeper, ComesInOneSlotEveryThirtyCalls) {
    const SweeperCase& c = GetParam();
    enemy_test::ExpectArrivals(c.slots, c.schedule, c.entryX, c.entryY, c.familyA);
}

TEST_P(Sweeper, EachLegTakesItsVelocityAfterTheStepAtTheFamilyRate) {
    const SweeperCase& c = GetParam();
    enemy_test::ExpectLegs(c.slots, c.spawn, c.move, c.rate, c.legs);
}

TEST_P(Sweeper, APhaseLandingOnALegsEdgeTakesThatLeg) {
    const SweeperCase& c = GetParam();
    enemy_test::ExpectLegEdges(c.slots, c.move, c.rate, c.legs);
}

TEST_P(Sweeper, LeavesOnlyPastItsExitsAndParks) {
    const SweeperCase& c = GetParam();
    // Zero frame time, so that each place is judged where it is set.
    frameSeconds = 0;
    enemy_test::ExpectExits(c.slots, c.move, c.exits, -500);
}

// Leg edges fall at phases 10, 20, 30 and 40, and the last leg runs to 100. One phase inside each
// leg names its cell, and 100.5 lies past the path.
TEST_P(Sweeper, ShowsTheCellOfItsLegAndNoneAfterTheLast) {
    const SweeperCase& c = GetParam();
    struct Shown {
        float phase;
        int cell;  // of an A family; -1 none
    };
    EnemySlot& slot = c.slots[0];
    for (const Shown& shown :
         {Shown{5, 0}, Shown{15, 1}, Shown{25, 2}, Shown{35, 3}, Shown{70, 4}, Shown{100.5f, -1}}) {
        slot.active = 1;
        slot.x = kOffsetX + 200;
        slot.y = 200;
        slot.movePhase = shown.phase;
        kzDraw::Clear();
        c.draw(0, 0);
        // A B family reads its strip backwards, so phase 15 shows cell 1 for an A family and cell
        // 4 - 1 = 3 for a B family.
        const int cell = shown.cell < 0 ? -1 : (c.familyA ? shown.cell : 4 - shown.cell);
        // The sampled pixel lies 50 in and 50 down from the slot. It stays 0 after Clear when
        // nothing is drawn.
        EXPECT_EQ(Pixel(static_cast<int>(kOffsetX) + 250, 250),
                  cell < 0 ? 0 : enemy_test::StripCell(cell))
            << shown.phase;
    }
}

// Cell n of each strip shows only in its own band of 20 columns, the rest colour key, so every
// cell drawn over another leaves the other visible.
TEST_P(Sweeper, ShowsBothCellsWhereTwoLegsMeetAndTheLastUpToOneHundred) {
    const SweeperCase& c = GetParam();
    // Cell n is opaque only in columns 20n to 20n + 19. So cell 1 drawn over cell 0 leaves band 0
    // showing.
    const ImageHandle banded = testing_support::Strip(100, 5, 100, [](int n, int x) {
        return x / 20 == n ? enemy_test::StripCell(n) : uint16_t{0};
    });
    // Every sweeper family draws from one of these four pictures, so all of them now show the
    // banded strip.
    for (ImageHandle* strip : {&img::SZAK30, &img::SZAK31, &img::SZAK32, &img::SZAK33})
        *strip = banded;
    struct Shown {
        float phase;
        std::initializer_list<int> cells;  // of an A family's strip; a B family's is reversed
    };
    EnemySlot& slot = c.slots[0];
    for (const Shown& shown : {Shown{0, {0}}, Shown{10, {0, 1}}, Shown{20, {1, 2}},
                               Shown{30, {2, 3}}, Shown{40, {3, 4}}, Shown{100, {4}}}) {
        SCOPED_TRACE(testing::Message() << "phase " << shown.phase);
        // Clears any hit or explosion state left by an earlier phase, so only movePhase decides
        // what Draw shows.
        slot = EnemySlot{};
        slot.active = 1;
        slot.x = kSlotX;
        slot.y = kSlotY;
        slot.movePhase = shown.phase;
        kzDraw::Clear();
        c.draw(0, 0);
        for (int band = 0; band < 5; ++band) {
            bool drawn = false;
            // A band counts as drawn when any listed cell maps to it. For a B family at phase 20,
            // cells 1 and 2 light bands 3 and 2.
            for (int cell : shown.cells) drawn |= (c.familyA ? cell : 4 - cell) == band;
            // Samples the middle column of each band, 50 rows down.
            EXPECT_EQ(Pixel(kSlotX + 20 * band + 10, kSlotY + 50),
                      drawn ? enemy_test::StripCell(band) : 0)
                << "band " << band;
        }
    }
}

TEST_P(Sweeper, ExplodesWhateverActiveHoldsAndHoldsItsWreckAsItsKindDoes) {
    const SweeperCase& c = GetParam();
    EnemySlot& slot = c.slots[0];
    // Runs once with effects off and once with them on, because the B wrecks treat vx differently
    // in the two cases.
    for (int effects : {0, 1}) {
        effectsFlag = effects;
        slot = EnemySlot{};
        slot.x = kOffsetX + 200;
        slot.y = 200;
        // A nonzero speed, so the check below can tell whether the wreck was stopped.
        slot.vx = 64;
        // Only hitFlag is set and active stays 0 from the reset, so a single Draw must still start
        // the explosion.
        slot.hitFlag = 1;
        kzDraw::Clear();
        c.draw(0, 0);
        EXPECT_EQ(slot.explodeFrame, 1) << effects;
        EXPECT_TRUE(ExplosionSounded());
        EXPECT_EQ(Pixel(static_cast<int>(kOffsetX) + 205, 205), enemy_test::kBlastColour)
            << effects;
        // The A wrecks always stop; the B wrecks only with the effects on.
        EXPECT_EQ(slot.vx, c.familyA || effects == 1 ? 0 : 64) << effects;
    }
}

INSTANTIATE_TEST_SUITE_P(Sweepers, Sweeper, ::testing::ValuesIn(kSweepers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CraftTest, SweeperADebrisFliesFromTwentyPixelsIn) {
    EnemySlot& slot = Szak30SweeperA::slots[0];
    slot.x = kOffsetX + 200;
    slot.y = 200;
    slot.hitFlag = 1;
    kzDraw::Clear();
    Szak30SweeperA::Draw(0, 0);
    // Frame 0: the debris lies at (20, 20), added over the blast.
    EXPECT_EQ(Pixel(static_cast<int>(kOffsetX) + 230, 230) & 0x07C0, 0x07C0);
    EXPECT_EQ(Pixel(static_cast<int>(kOffsetX) + 215, 215), enemy_test::kBlastColour);
}

// ---- The B families' aimed singles --------------------------------------------------------

struct SinglesCase {
    const char* name;
    std::span<EnemySlot> slots;
    void (*spawn)(int, int);
    void (*move)(int, int);
    // The family's shot pool, one record for each of its five slots. Record i leaves from slot i.
    std::span<AimedChainShot> records;
    void (*shotMove)(int, int);
    bool firesInPlay;  // gameMode 1, gameVariant 0
};

// The 32 and 33 families fire only in gameMode 2, and 30 and 31 fire in both modes.
const SinglesCase kSingles[] = {
    {"Szak30SweeperB", Szak30SweeperB::slots, Szak30SweeperB::Spawn, Szak30SweeperB::Move,
     Szak30SweeperBShotA::records, Szak30SweeperBShotA::Move, true},
    {"Szak31SweeperB", Szak31SweeperB::slots, Szak31SweeperB::Spawn, Szak31SweeperB::Move,
     Szak31SweeperBShotA::records, Szak31SweeperBShotA::Move, true},
    {"Szak32SweeperB", Szak32SweeperB::slots, Szak32SweeperB::Spawn, Szak32SweeperB::Move,
     Szak32SweeperBShotA::records, Szak32SweeperBShotA::Move, false},
    {"Szak33SweeperB", Szak33SweeperB::slots, Szak33SweeperB::Spawn, Szak33SweeperB::Move,
     Szak33SweeperBShotA::records, Szak33SweeperBShotA::Move, false},
};

void PrintTo(const SinglesCase& c, std::ostream* os) {
    *os << c.name;
}

class Singles : public CraftTest, public ::testing::WithParamInterface<SinglesCase> {};

TEST_P(Singles, SecondLegFiresEveryFreeRecordFromItsOwnSlotAtTheShip) {
    const SinglesCase& c = GetParam();
    // Each mode starts from a fresh pool and seed, so the speed check sees the same first draw in
    // both.
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        ResetEnemies();
        kzRandom::Seed(1);
        gameMode = mode;
        gameVariant = 0;
        c.spawn(0, 0);
        EnemySlot& slot = c.slots[0];
        slot.x = kOffsetX + 200;
        slot.y = 200;
        // Phase 15 lies in the second leg (10 to 20), where the singles are fired.
        slot.movePhase = 15;
        // The ship straight below the launch point: the bullet heads down.
        playerX = slot.x + 20;
        playerY = 400;
        c.move(0, 0);
        // A family whose firesInPlay is false still fires in mode 2.
        const bool fires = c.firesInPlay || mode == 2;
        const AimedChainShot& record = c.records[0];
        ASSERT_EQ(record.active, fires ? 1 : 0);
        if (!fires) continue;
        // The launch point is offset (42, 50) from the slot.
        EXPECT_EQ(record.x, slot.x + 42);
        EXPECT_EQ(record.y, slot.y + 50);
        EXPECT_EQ(record.speed, 251);  // the first draw after a seed of 1, 41, plus 210
        // An angle of pi/2 points straight down the screen.
        EXPECT_EQ(record.angle, std::numbers::pi_v<float> / 2);
        // The other slots are parked: their records leave from there and go at the next move.
        for (int i = 1; i < 5; ++i) EXPECT_EQ(c.records[i].active, 1) << i;
        // A single shot move frees the four records launched from parked slots, while slot 0's
        // record stays.
        c.shotMove(0, 0);
        for (int i = 1; i < 5; ++i) EXPECT_EQ(c.records[i].active, 0) << i;
        EXPECT_EQ(record.active, 1);
    }
}

TEST_P(Singles, LeaveTheFieldPastItsEdgesAndHitTheShipIn16x16Box) {
    const SinglesCase& c = GetParam();
    // Zero frame time keeps the record where it is set, so only the edge test decides whether it
    // stays.
    frameSeconds = 0;
    AimedChainShot& record = c.records[0];
    // The left and top limits are -16, one bullet width out. The right and bottom limits are
    // kRight and kBottom, and each limit is inclusive.
    for (const Place& place :
         {Place{-16, 100, true}, Place{-16.5f, 100, false}, Place{kRight, 100, true},
          Place{kRight + 0.5f, 100, false}, Place{200, -16, true}, Place{200, -16.5f, false},
          Place{200, kBottom, true}, Place{200, kBottom + 0.5f, false}}) {
        record.active = 1;
        record.x = place.x;
        record.y = place.y;
        c.shotMove(0, 0);
        EXPECT_EQ(record.active, place.stays ? 1 : 0) << place.x << "," << place.y;
    }
    record.active = 1;
    // The hit box runs from 14 to 30 across and 24 to 30 down from the ship, both ends inclusive,
    // so 13.5 and 23.5 miss.
    for (const Place& place : {Place{14, 24, true}, Place{30, 30, true}, Place{13.5f, 24, false},
                               Place{14, 23.5f, false}}) {
        // Re-armed before each place, so that every result comes from that place alone.
        playerVulnerable = 1;
        record.x = playerX + place.x;
        record.y = playerY + place.y;
        c.shotMove(0, 0);
        EXPECT_EQ(playerVulnerable, place.stays ? 0 : 1) << place.x << "," << place.y;
    }
}

// Names each instance after its family, for readable test names.
INSTANTIATE_TEST_SUITE_P(Sweepers, Singles, ::testing::ValuesIn(kSingles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
