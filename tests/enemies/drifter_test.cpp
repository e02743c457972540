// The drifters: where they enter (the random draws in the game's order, seed 1), how they
// cross, the timed families' one-slot-at-a-time release, their bounds and parking, their lock
// points, explosions, and the streams and 5-way sets they fire.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "enemies/enemy_pools.h"
#include "framework/draw/kz_draw.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "game/world/game_state.h"
#include "player/player.h"
#include "tests/enemies/craft_fixture.h"

namespace {

using enemy_test::By;
using enemy_test::CraftTest;
using enemy_test::kStep;

// The four bounds below are shared by the entry table, the exit places of
// StaysOnEachBoundAndLeavesPastIt and the stream bullets' bottom edge; kLeft and kRight are also
// the C families' entry x.
constexpr float kLeft = By(10, 90);     // the left bound and the Szak21 entry
constexpr float kRight = By(540, 620);  // the right bound and the Szak22 entry
constexpr float kBottom = By(480, 600);
// Where spawning or a finished explosion parks a lock point, together with y 0 and locked 0.
constexpr float kLockParkX = By(290, 370);

// One slot's expected state right after SpawnAll, listed in slot order.
struct Entry {
    float x, y, vx, vy;
};

// The first values rand() gives after a seed of 1: 41, 18467, 6334, 26500, 19169, 15724.
// A: vx = rand() % 70 + 60, vy = rand() % 70 + 70; B: vx = rand() % 80 + 70, vy = rand() % 80
// + 80, vx drawn first. One step of 1/64 s moves slot 0 by (+-vx, vy) / 64.
struct FreeCase {
    const char* name;
    std::span<EnemySlot> slots;
    void (*spawnAll)(int, int);
    void (*move)(int, int);
    // One entry per slot: the test asserts the two sizes match before comparing them.
    std::vector<Entry> entries;
    // Slot 0's place after one Move with frameSeconds set to kStep.
    float xAfterStep, yAfterStep;
};

// Worked for A's slot 0: vx = 41 % 70 + 60 = 101 and vy = 18467 % 70 + 70 = 127, so one step gives
// x + 101/64 = x + 1.578125 and y = -90 + 127/64 = -88.015625; B's slot 0 gives 111 and 147, so x
// + 1.734375 and 62.296875; Szak22 subtracts the x step instead.
const FreeCase kFree[] = {
    {"Szak21DrifterA",
     Szak21DrifterA::slots,
     Szak21DrifterA::SpawnAll,
     Szak21DrifterA::Move,
     {{kLeft, -90, 101, 127}, {kLeft, -90, 94, 110}, {kLeft, -90, 119, 114}},
     kLeft + 1.578125f,
     -88.015625f},
    {"Szak21DrifterB",
     Szak21DrifterB::slots,
     Szak21DrifterB::SpawnAll,
     Szak21DrifterB::Move,
     {{kLeft, 60, 111, 147}, {kLeft, 60, 84, 100}},
     kLeft + 1.734375f,
     62.296875f},
    {"Szak22DrifterA",
     Szak22DrifterA::slots,
     Szak22DrifterA::SpawnAll,
     Szak22DrifterA::Move,
     {{kRight, -90, 101, 127}, {kRight, -90, 94, 110}, {kRight, -90, 119, 114}},
     kRight - 1.578125f,
     -88.015625f},
    {"Szak22DrifterB",
     Szak22DrifterB::slots,
     Szak22DrifterB::SpawnAll,
     Szak22DrifterB::Move,
     {{kRight, 60, 111, 147}, {kRight, 60, 84, 100}},
     kRight - 1.734375f,
     62.296875f},
};

// Found by gtest through argument lookup, so a failing case prints its family name instead of raw
// bytes.
void PrintTo(const FreeCase& c, std::ostream* os) {
    *os << c.name;
}

class FreeDrifter : public CraftTest, public ::testing::WithParamInterface<FreeCase> {};

TEST_P(FreeDrifter, EntersOnItsBoundWithItsDrawsAndCrossesDiagonally) {
    const FreeCase& c = GetParam();
    c.spawnAll(0, 0);
    // ASSERT, not EXPECT, so a size mismatch stops before entries is indexed past its end.
    ASSERT_EQ(c.slots.size(), c.entries.size());
    for (size_t k = 0; k < c.slots.size(); ++k) {
        EXPECT_EQ(c.slots[k].active, 1) << k;
        EXPECT_EQ(c.slots[k].x, c.entries[k].x) << k;
        EXPECT_EQ(c.slots[k].y, c.entries[k].y) << k;
        EXPECT_EQ(c.slots[k].vx, c.entries[k].vx) << k;
        EXPECT_EQ(c.slots[k].vy, c.entries[k].vy) << k;
    }
    // Entering exactly on the bounds does not remove it.
    frameSeconds = kStep;
    // Slot 0 starts on the left or right bound, and A starts on the top bound too, so this Move
    // checks that sitting on a bound is not leaving.
    c.move(0, 0);
    EXPECT_EQ(c.slots[0].active, 1);
    EXPECT_EQ(c.slots[0].x, c.xAfterStep);
    EXPECT_EQ(c.slots[0].y, c.yAfterStep);
}

// The name lambda turns each row's name into the test's suffix, so the names must be unique
// identifiers.
INSTANTIATE_TEST_SUITE_P(Drifters, FreeDrifter, ::testing::ValuesIn(kFree),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CraftTest, DrifterSpawnParksTheLocksItUsesAndBSharesTheFirstTwoOfA) {
    // Every lock starts at (200, 200) and locked, so a spawn that resets one shows.
    for (LockTarget& lock : Szak21DrifterA::locks) lock = {200, 200, 1, 0};
    Szak21DrifterB::SpawnAll(0, 0);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(Szak21DrifterA::locks[k].x, kLockParkX) << k;
        EXPECT_EQ(Szak21DrifterA::locks[k].y, 0) << k;
        EXPECT_EQ(Szak21DrifterA::locks[k].locked, 0) << k;
    }
    // B's spawn leaves lock 2 alone; only A's own spawn parks it.
    EXPECT_EQ(Szak21DrifterA::locks[2].locked, 1);
    Szak21DrifterA::SpawnAll(0, 0);
    EXPECT_EQ(Szak21DrifterA::locks[2].x, kLockParkX);
    EXPECT_EQ(Szak21DrifterA::locks[2].locked, 0);
}

// ---- The timed families ----------------------------------------------------------------

struct TimedCase {
    const char* name;
    std::span<EnemySlot> slots;
    void (*schedule)(int, int);
    // Expected entry x and velocity; y 20 and vy 200 are the same for both families.
    float x, vx;
};

// C families enter on the left bound moving right or on the right bound moving left, both at 200.
const TimedCase kTimed[] = {
    {"Szak21DrifterC", Szak21DrifterC::slots, Szak21DrifterC::Schedule, kLeft, 200},
    {"Szak22DrifterC", Szak22DrifterC::slots, Szak22DrifterC::Schedule, kRight, -200},
};

void PrintTo(const TimedCase& c, std::ostream* os) {
    *os << c.name;
}

class TimedDrifter : public CraftTest, public ::testing::WithParamInterface<TimedCase> {};

// Slot k turns active on call 100 * (k + 1): slot 0 on call 100, slot 4 on call 500.
TEST_P(TimedDrifter, ReleasesOneSlotEveryHundredCallsInA501CallCycle) {
    const TimedCase& c = GetParam();
    for (int call = 1; call <= 500; ++call) {
        c.schedule(0, 0);
        for (int k = 0; k < 5; ++k) {
            // ASSERT stops at the first wrong call so one failure doesn't flood the log.
            ASSERT_EQ(c.slots[k].active, call >= 100 * (k + 1) ? 1 : 0)
                << "call " << call << " slot " << k;
        }
    }
    for (const EnemySlot& slot : c.slots) {
        EXPECT_EQ(slot.x, c.x);
        EXPECT_EQ(slot.y, 20);
        EXPECT_EQ(slot.vx, c.vx);
        EXPECT_EQ(slot.vy, 200);
    }
    c.schedule(0, 0);  // the 501st call starts the cycle again
    // The restart sets every slot's spawnTimer back to 0.
    for (const EnemySlot& slot : c.slots) EXPECT_EQ(slot.spawnTimer, 0);
    // Slot 0 still flying when its turn comes again is left alone; a freed slot 1 comes back.
    c.slots[0].x = 300;
    c.slots[1].active = 0;
    // Two hundred calls reach both slot 0's turn at call 100 and slot 1's at call 200.
    for (int call = 1; call <= 200; ++call) c.schedule(0, 0);
    // Slot 0 was active when its turn came, so its moved x of 300 survives.
    EXPECT_EQ(c.slots[0].x, 300);
    EXPECT_EQ(c.slots[1].active, 1);
    EXPECT_EQ(c.slots[1].x, c.x);
}

INSTANTIATE_TEST_SUITE_P(Drifters, TimedDrifter, ::testing::ValuesIn(kTimed),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Bounds, parking and explosions ------------------------------------------------------

struct FamilyCase {
    const char* name;
    std::span<EnemySlot> slots;
    void (*move)(int, int);
    void (*draw)(int, int);
    float parkX;                  // where leaving the bounds parks it
    bool debris;                  // the blast has debris about it
    bool stops;                   // the wreck stays where it was hit
    std::span<LockTarget> locks;  // empty: no lock points
};

// B families share A's lock points; C families park at -500 and have none; only the Szak22 B and C
// wrecks stop.
const FamilyCase kFamilies[] = {
    {"Szak21DrifterA", Szak21DrifterA::slots, Szak21DrifterA::Move, Szak21DrifterA::Draw,
     By(275, 355), false, false, Szak21DrifterA::locks},
    {"Szak21DrifterB", Szak21DrifterB::slots, Szak21DrifterB::Move, Szak21DrifterB::Draw,
     By(275, 355), true, false, Szak21DrifterA::locks},
    {"Szak21DrifterC",
     Szak21DrifterC::slots,
     Szak21DrifterC::Move,
     Szak21DrifterC::Draw,
     -500,
     true,
     false,
     {}},
    {"Szak22DrifterA", Szak22DrifterA::slots, Szak22DrifterA::Move, Szak22DrifterA::Draw,
     By(275, 355), false, false, Szak22DrifterA::locks},
    {"Szak22DrifterB", Szak22DrifterB::slots, Szak22DrifterB::Move, Szak22DrifterB::Draw,
     By(275, 355), true, true, Szak22DrifterA::locks},
    {"Szak22DrifterC",
     Szak22DrifterC::slots,
     Szak22DrifterC::Move,
     Szak22DrifterC::Draw,
     -500,
     true,
     true,
     {}},
};

void PrintTo(const FamilyCase& c, std::ostream* os) {
    *os << c.name;
}

class Drifter : public CraftTest, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(Drifter, StaysOnEachBoundAndLeavesPastIt) {
    const FamilyCase& c = GetParam();
    // Each pair puts the slot exactly on a bound, where it must stay, then half a pixel past it,
    // where it must leave and be parked at parkX.
    const enemy_test::Place kPlaces[] = {
        {kLeft, 100, true},           {kLeft - 0.5f, 100, false},
        {kRight, 100, true},          {kRight + 0.5f, 100, false},
        {kLeft + 200, -90, true},     {kLeft + 200, -90.5f, false},
        {kLeft + 200, kBottom, true}, {kLeft + 200, kBottom + 0.5f, false},
    };
    enemy_test::ExpectExits(c.slots, c.move, kPlaces, c.parkX);
}

TEST_P(Drifter, ExplodesOnlyWhileActiveWithItsDebrisAndDriftOrHold) {
    const FamilyCase& c = GetParam();
    // An int x keeps the Pixel probes below on whole coordinates.
    const int x = static_cast<int>(kLeft) + 150;
    constexpr int y = 100;
    EnemySlot& slot = c.slots[0];
    // Clearing the slot drops any explosion state left over from earlier cases.
    slot = EnemySlot{};
    slot.x = x;
    slot.y = y;
    slot.vx = 64;
    slot.vy = 64;
    // Hit while inactive: the first Draw must neither explode nor draw a body.
    slot.hitFlag = 1;
    // Not active: no explosion, no body.
    kzDraw::Clear();
    c.draw(0, 0);
    EXPECT_EQ(slot.explodeFrame, 0);
    EXPECT_EQ(Pixel(x + 5, y + 5), 0);
    slot.active = 1;
    // A locked point beside the slot, so the explosion's end can be seen to release it.
    if (!c.locks.empty()) c.locks[0] = {x + 15, y + 15, 1, 0};
    kzDraw::Clear();
    c.draw(0, 0);
    EXPECT_TRUE(ExplosionSounded());
    EXPECT_EQ(Pixel(x + 5, y + 5), enemy_test::kBlastColour);
    // Frame 0's first debris lies at (20, 20): red and green add up.
    EXPECT_EQ(Pixel(x + 30, y + 30), c.debris ? 0xFFC0 : enemy_test::kBlastColour);
    // The Szak22 B and C families zero vx when hit; the rest keep drifting at 64.
    EXPECT_EQ(slot.vx, c.stops ? 0 : 64);
    // Draws 2 to 16 make sixteen in all, after which the wreck is parked at (-500, 2550) whatever
    // parkX is.
    for (int draw = 2; draw <= 16; ++draw) c.draw(0, 0);
    EXPECT_EQ(slot.active, 0);
    EXPECT_EQ(slot.x, -500);
    EXPECT_EQ(slot.y, 2550);
    // Families without lock points end here.
    if (c.locks.empty()) return;
    EXPECT_EQ(c.locks[0].locked, 0);
    EXPECT_EQ(c.locks[0].x, kLockParkX);
    EXPECT_EQ(c.locks[0].y, 0);
}

INSTANTIATE_TEST_SUITE_P(Drifters, Drifter, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CraftTest, LockedDrifterCarriesItsMarkerAtFifteenPixels) {
    Szak22DrifterA::SpawnAll(0, 0);
    EnemySlot& slot = Szak22DrifterA::slots[1];
    // Fractional place: the lock point is the slot plus 15, truncated, so x + 115.75 gives
    // int(kLeft) + 115 and 65.5 gives 65.
    slot.x = kLeft + 100.75f;
    slot.y = 50.5f;
    Szak22DrifterA::locks[1].locked = 1;
    kzDraw::Clear();
    Szak22DrifterA::Draw(0, 0);
    const LockTarget& lock = Szak22DrifterA::locks[1];
    EXPECT_EQ(lock.x, static_cast<int>(kLeft) + 115);
    EXPECT_EQ(lock.y, 65);
    // The marker still covers the lock point plus 59, while one pixel up-left of the lock point
    // shows the body underneath.
    EXPECT_EQ(Pixel(lock.x + 59, lock.y + 59), enemy_test::kCraftMarkerColour);
    EXPECT_EQ(Pixel(lock.x - 1, lock.y - 1), enemy_test::kBodyColour);
}

// ---- Streams and 5-way sets -------------------------------------------------------------

struct StreamCase {
    const char* name;
    std::span<ShotRecord> records;
    std::span<EnemySlot> slots;
    void (*fire)(int, int);
    void (*move)(int, int);
    void (*draw)(int, int);
    // Down-right streams start 50 right of the emitter, down-left ones 10 right.
    float offsetX;  // from the emitter; 50 down
    float side;     // +1 down-right, -1 down-left
    uint16_t cell;  // the colour of the picture's cell it draws
};

const StreamCase kStreams[] = {
    {"Szak21DrifterAShotA", Szak21DrifterAShotA::records, Szak21DrifterA::slots,
     Szak21DrifterAShotA::Fire, Szak21DrifterAShotA::Move, Szak21DrifterAShotA::Draw, 50, 1,
     enemy_test::kStreamCell0},
    {"Szak21DrifterBShotA", Szak21DrifterBShotA::records, Szak21DrifterB::slots,
     Szak21DrifterBShotA::Fire, Szak21DrifterBShotA::Move, Szak21DrifterBShotA::Draw, 50, 1,
     enemy_test::kStreamCell0},
    {"Szak22DrifterAShotA", Szak22DrifterAShotA::records, Szak22DrifterA::slots,
     Szak22DrifterAShotA::Fire, Szak22DrifterAShotA::Move, Szak22DrifterAShotA::Draw, 10, -1,
     enemy_test::kStreamCell1},
    {"Szak22DrifterBShotA", Szak22DrifterBShotA::records, Szak22DrifterB::slots,
     Szak22DrifterBShotA::Fire, Szak22DrifterBShotA::Move, Szak22DrifterBShotA::Draw, 10, -1,
     enemy_test::kStreamCell1},
};

void PrintTo(const StreamCase& c, std::ostream* os) {
    *os << c.name;
}

class Stream : public CraftTest, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(Stream, FiveLeaveOnePointAndStringOutAlongTheDiagonal) {
    const StreamCase& c = GetParam();
    // Five bullets belong to each slot, so slot s owns records 5s to 5s + 4.
    ASSERT_EQ(c.records.size(), 5 * c.slots.size());
    EnemySlot& slot = c.slots[0];
    slot.x = kLeft + 150;
    slot.y = 100;
    playerX = 0;  // out of the way
    c.fire(0, 0);
    c.move(0, 0);
    for (int j = 0; j < 5; ++j) {
        // Speeds 140, 160, 180, 200 and 220: record 4 moves 220/64 = 3.4375 pixels down after one
        // Move.
        const float speed = 140.0f + 20.0f * j;
        const ShotRecord& record = c.records[j];
        EXPECT_EQ(record.active, 1) << j;
        EXPECT_EQ(record.vy, speed) << j;
        EXPECT_EQ(record.vx, c.side * speed) << j;
        EXPECT_EQ(record.x, slot.x + c.offsetX + c.side * speed * kStep) << j;
        EXPECT_EQ(record.y, slot.y + 50 + speed * kStep) << j;
    }
    // The other slots lie parked: their bullets start below the screen and are freed at once.
    for (size_t r = 5; r < c.records.size(); ++r) EXPECT_EQ(c.records[r].active, 0) << r;
    // Record 4 alone, from its cell of the picture.
    for (int j = 0; j < 4; ++j) c.records[j].active = 0;
    kzDraw::Clear();
    c.draw(0, 0);
    // The record's picture cell is checked at 15 pixels in from its corner.
    EXPECT_EQ(Pixel(static_cast<int>(c.records[4].x) + 15, static_cast<int>(c.records[4].y) + 15),
              c.cell);
}

TEST_P(Stream, HitsTheShipInItsBoxAndLeavesOnlyByTopAndBottom) {
    const StreamCase& c = GetParam();
    // A zero step keeps Move from shifting the bullet, so only hits and bounds are tested.
    frameSeconds = 0;
    c.records[0].active = 1;
    // The hit box runs 0 to 30 across and 10 to 30 down from the ship's corner; the half-pixel
    // places fall just outside it.
    struct Place {
        float dx, dy;  // from the ship's corner
        bool hits;
    };
    for (const Place& place : {Place{0, 10, true}, Place{30, 30, true}, Place{-0.5f, 20, false},
                               Place{10, 9.5f, false}, Place{30.5f, 20, false}}) {
        // Reset for each place so a miss after a hit reads as 1.
        playerVulnerable = 1;
        c.records[0].x = playerX + place.dx;
        c.records[0].y = playerY + place.dy;
        c.move(0, 0);
        EXPECT_EQ(playerVulnerable, place.hits ? 0 : 1) << place.dx << "," << place.dy;
        EXPECT_EQ(c.records[0].active, 1);  // a hit never removes the bullet
    }
    // Far off to the left it stays; only the top and bottom free it: y -30 stays, -30.5 goes.
    c.records[0].x = -1000;
    c.records[0].y = -30;
    c.move(0, 0);
    EXPECT_EQ(c.records[0].active, 1);
    c.records[0].y = -30.5f;
    c.move(0, 0);
    EXPECT_EQ(c.records[0].active, 0);
    // A fresh active record half a pixel below kBottom is freed by one Move.
    c.records[0] = {0, 0, 100, kBottom + 0.5f, 0, 0, 1};
    c.move(0, 0);
    EXPECT_EQ(c.records[0].active, 0);
}

INSTANTIATE_TEST_SUITE_P(Drifters, Stream, ::testing::ValuesIn(kStreams),
                         [](const auto& info) { return std::string(info.param.name); });

// One member of a 5-way set, fired by a family of each kind.
struct SetCase {
    const char* name;
    std::span<ShotRecord> records;
    std::span<EnemySlot> slots;
    void (*fire)(int, int);
    void (*move)(int, int);
    float offsetX, offsetY;
    float drift;   // px/s, negative to the left
    float boxTop;  // the first y below the ship's corner that hits
};

// The group's name is stringised for the case name, while the family supplies the emitting slots.
#define SET_CASE(group, family, ox, oy, drift, top) \
    { #group, group::records, family::slots, group::Fire, group::Move, ox, oy, drift, top }
// A drift of -20 moves a shot -20/64 = -0.3125 pixels a step while it falls 130/64 = 2.03125.
const SetCase kSets[] = {
    SET_CASE(Szak21DrifterAShotB, Szak21DrifterA, 37, 40, 0, 24),
    SET_CASE(Szak21DrifterAShotC, Szak21DrifterA, 37, 44, -20, 24),
    SET_CASE(Szak21DrifterAShotD, Szak21DrifterA, 37, 44, 20, 24),
    SET_CASE(Szak21DrifterAShotE, Szak21DrifterA, 37, 30, -40, 24),
    SET_CASE(Szak21DrifterAShotF, Szak21DrifterA, 42, 30, 40, 20),
    SET_CASE(Szak22DrifterBShotB, Szak22DrifterB, 37, 40, 0, 24),
    SET_CASE(Szak22DrifterBShotF, Szak22DrifterB, 42, 30, 40, 20),
    SET_CASE(Szak21DrifterCShotA, Szak21DrifterC, 37, 40, 0, 24),
    SET_CASE(Szak21DrifterCShotB, Szak21DrifterC, 37, 44, -20, 24),
    SET_CASE(Szak21DrifterCShotC, Szak21DrifterC, 37, 44, 20, 24),
    SET_CASE(Szak22DrifterCShotD, Szak22DrifterC, 37, 30, -40, 24),
    SET_CASE(Szak22DrifterCShotE, Szak22DrifterC, 42, 30, 40, 20),
};
#undef SET_CASE

void PrintTo(const SetCase& c, std::ostream* os) {
    *os << c.name;
}

class FiveWay : public CraftTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(FiveWay, FallsAt130FromItsOffsetWithItsDrift) {
    const SetCase& c = GetParam();
    EnemySlot& slot = c.slots[0];
    slot.x = kLeft + 150;
    slot.y = 100;
    playerX = 0;
    c.fire(0, 0);
    c.move(0, 0);
    const ShotRecord& record = c.records[0];
    EXPECT_EQ(record.active, 1);
    EXPECT_EQ(record.x, slot.x + c.offsetX + c.drift * kStep);
    EXPECT_EQ(record.y, slot.y + c.offsetY + 130 * kStep);
}

// Every shot of the set falls at a fixed 130: launching it draws no random number.
TEST_P(FiveWay, LaunchDrawsNoRandomNumber) {
    const SetCase& c = GetParam();
    c.slots[0].x = kLeft + 150;
    c.slots[0].y = 100;
    // The generator's state before launch must equal its state after.
    const uint32_t state = kzRandom::State();
    c.fire(0, 0);
    EXPECT_EQ(c.records[0].active, 1);
    EXPECT_EQ(kzRandom::State(), state);
}

TEST_P(FiveWay, HitsFromItsBoxTopIgnoringClearShotsAndSides) {
    const SetCase& c = GetParam();
    frameSeconds = 0;
    clearShotsFlag = 1;  // these sets never look at it
    ShotRecord& record = c.records[0];
    record.active = 1;
    // With a box top of 24, dy 24 and 30 hit; with 20, dy 20, 23, 24 and 30 hit; 30.5 never hits.
    for (float dy : {20.0f, 23.0f, 24.0f, 30.0f, 30.5f}) {
        playerVulnerable = 1;
        // Fourteen pixels across keeps the shot inside the box sideways, so only dy decides.
        record.x = playerX + 14;
        record.y = playerY + dy;
        c.move(0, 0);
        EXPECT_EQ(playerVulnerable, c.boxTop <= dy && dy <= 30 ? 0 : 1) << dy;
    }
    // Far to the left it stays active: the sides never free these shots.
    record.x = -1000;
    c.move(0, 0);
    EXPECT_EQ(record.active, 1);
}

INSTANTIATE_TEST_SUITE_P(Drifters, FiveWay, ::testing::ValuesIn(kSets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
