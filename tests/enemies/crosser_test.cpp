// The carrier, the risers, the crossers and the Szak12 descender: where they enter (the random
// draws in the game's order, seed 1), where a few frames take them, how they leave, what
// becomes of their lock points, how they explode, and that the player's shots bring them down.
#include <gtest/gtest.h>

#include <numbers>
#include <ostream>
#include <span>
#include <vector>

#include "enemies/enemy_pools.h"
#include "framework/draw/kz_draw.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"
#include "player/player.h"
#include "player/weapons.h"
#include "tests/enemies/craft_fixture.h"
#include "tests/enemies/enemy_fixture.h"

namespace {

using enemy_test::EnemyTest;
using enemy_test::kStep;

constexpr float kOffsetX = LayoutProfile::offsetX;
constexpr float kRight = LayoutProfile::fieldRight;
constexpr float kBottom = enemy_test::By(480, 600);  // the risers come in on the screen's edge

using enemy_test::Entry;

// The first values rand() gives after a seed of 1: 41, 18467, 6334, 26500, 19169, 15724, 11478,
// 29358, 26962. Each row's entries are worked from them in the family's draw order.
struct FamilyCase {
    const char* name;
    std::span<EnemySlot> slots;
    void (*spawnAll)(int, int);
    void (*move)(int, int);
    void (*draw)(int, int);
    void (*setHit)(int);
    std::vector<Entry> entries;
    Entry afterThreeMoves;  // slot 0, 1/64 s a frame, one Move a frame
    float parkX;            // where a slot that left by the bottom waits, at y 2550
};

void PrintTo(const FamilyCase& c, std::ostream* os) {
    *os << c.name;
}

#define OPS(name) name::slots, name::SpawnAll, name::Move, name::Draw, name::SetHit
const FamilyCase kFamilies[] = {
    // x = rand() % 310 + 130, y -80, vy = rand() % 60 + 70.
    {"Szak10Carrier",
     OPS(Szak10Carrier),
     {{kOffsetX + 171, -80, 0, 117}, {kOffsetX + 264, -80, 0, 110}, {kOffsetX + 389, -80, 0, 74}},
     {kOffsetX + 171, -80 + 3 * 117 * kStep, 0, 117},
     -500},
    // x at the left edge, y = rand() % 100, vx = 100 - rand() % 50, vy = 90 - rand() % 50.
    {"Szak6CrosserA",
     OPS(Szak6CrosserA),
     {{kOffsetX + 10, 41, 83, 56}, {kOffsetX + 10, 0, 81, 66}, {kOffsetX + 10, 78, 92, 78}},
     {kOffsetX + 10 + 3 * 83 * kStep, 41 + 3 * 56 * kStep, 83, 56},
     kOffsetX + 280},
    // The same draws from the right edge, flying left.
    {"Szak6CrosserB",
     OPS(Szak6CrosserB),
     {{kRight, 41, 83, 56}, {kRight, 0, 81, 66}, {kRight, 78, 92, 78}},
     {kRight - 3 * 83 * kStep, 41 + 3 * 56 * kStep, 83, 56},
     kOffsetX + 280},
    // x = 80 + rand() % 400, y -100, vy = 52 + rand() % 68.
    {"Szak12Descender",
     OPS(Szak12Descender),
     {{kOffsetX + 121, -100, 0, 91}, {kOffsetX + 414, -100, 0, 100}, {kOffsetX + 449, -100, 0, 68}},
     {kOffsetX + 121, -100 + 3 * 91 * kStep, 0, 91},
     -500},
    // x at the left edge, y = rand() % 200, vx = 50 + rand() % 50; level flight.
    {"Szak13CrosserA",
     OPS(Szak13CrosserA),
     {{kOffsetX + 10, 41, 67, 0}, {kOffsetX + 10, 134, 50, 0}, {kOffsetX + 10, 169, 74, 0}},
     {kOffsetX + 10 + 3 * 67 * kStep, 41, 67, 0},
     kOffsetX + 280},
    {"Szak13CrosserB",
     OPS(Szak13CrosserB),
     {{kRight, 41, 67, 0}, {kRight, 134, 50, 0}, {kRight, 169, 74, 0}},
     {kRight - 3 * 67 * kStep, 41, 67, 0},
     kOffsetX + 280},
    // x = rand() % 360 + 100, y on the screen's bottom edge, vy = -(rand() % 100 + 120).
    {"Szak3Riser",
     OPS(Szak3Riser),
     {{kOffsetX + 141, kBottom, 0, -187},
      {kOffsetX + 314, kBottom, 0, -120},
      {kOffsetX + 189, kBottom, 0, -144}},
     {kOffsetX + 141, kBottom - 3 * 187 * kStep, 0, -187},
     kOffsetX + 280},
    // x = rand() % 340 + 100, vy = -(rand() % 80 + 120).
    {"Szak4Riser",
     OPS(Szak4Riser),
     {{kOffsetX + 141, kBottom, 0, -187},
      {kOffsetX + 314, kBottom, 0, -140},
      {kOffsetX + 229, kBottom, 0, -164}},
     {kOffsetX + 141, kBottom - 3 * 187 * kStep, 0, -187},
     kOffsetX + 270},
};
#undef OPS

class BigFamily : public EnemyTest, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(BigFamily, EntersWithItsDrawsInOrder) {
    const FamilyCase& c = GetParam();
    enemy_test::ExpectEntries(c.slots, c.spawnAll, c.entries);
}

TEST_P(BigFamily, FliesItsPath) {
    const FamilyCase& c = GetParam();
    c.spawnAll(0, 0);
    for (int i = 0; i < 3; ++i) c.move(0, 0);
    const EnemySlot& slot = c.slots[0];
    EXPECT_EQ(slot.active, 1);
    EXPECT_FLOAT_EQ(slot.x, c.afterThreeMoves.x);
    EXPECT_FLOAT_EQ(slot.y, c.afterThreeMoves.y);
    // A second Move in a frame doubles the step.
    const float y = slot.y;
    const float x = slot.x;
    c.move(0, 0);
    c.move(0, 0);
    EXPECT_FLOAT_EQ(slot.y - y, 2 * (c.afterThreeMoves.y - c.entries[0].y) / 3);
    EXPECT_FLOAT_EQ(slot.x - x, 2 * (c.afterThreeMoves.x - c.entries[0].x) / 3);
}

TEST_P(BigFamily, LeavesByTheBottomOnlyPastIt) {
    const FamilyCase& c = GetParam();
    c.spawnAll(0, 0);
    EnemySlot& slot = c.slots[0];
    slot.x = LayoutProfile::fieldLeft + 150;
    slot.vx = slot.vy = 0;
    slot.y = LayoutProfile::screenHeight;
    c.move(0, 0);
    EXPECT_EQ(slot.active, 1);
    slot.y = LayoutProfile::screenHeight + 0.5f;
    c.move(0, 0);
    EXPECT_EQ(slot.active, 0);
    EXPECT_EQ(slot.x, c.parkX);
    EXPECT_EQ(slot.y, 2550);
}

TEST_P(BigFamily, IsShotDownScoresAndExplodesTillFree) {
    const FamilyCase& c = GetParam();
    gameMode = 1;
    gameVariant = 0;
    c.spawnAll(0, 0);
    EnemySlot& slot = c.slots[0];
    slot.x = LayoutProfile::fieldLeft + 150.5f;
    slot.y = 200.5f;
    score = 0;
    int shot = 1;
    TestProjectileHits(ProjectileKind::Main, LayoutProfile::fieldLeft + 150, 200, &shot);
    EXPECT_EQ(slot.hitFlag, 1);
    EXPECT_GT(score, 0);
    int draws = 0;
    int sounds = 0;
    while (slot.active == 1 && draws < 40) {
        c.draw(0, 0);
        ++draws;
        sounds += ExplosionSounded() ? 1 : 0;
    }
    EXPECT_EQ(slot.active, 0);
    EXPECT_EQ(slot.hitFlag, 0);
    EXPECT_EQ(sounds, 2);
    // Ten frames a pass for the carrier, eight for the others.
    EXPECT_EQ(draws, c.slots.data() == Szak10Carrier::slots.data() ? 20 : 16);
    EXPECT_EQ(slot.x, -500);
    EXPECT_EQ(slot.y, 2550);
}

INSTANTIATE_TEST_SUITE_P(BigFamilies, BigFamily, ::testing::ValuesIn(kFamilies),
                         enemy_test::CaseName());

// ---- Exits, parking and lock points ----

struct CrosserCase {
    const char* name;
    std::span<EnemySlot> slots;
    std::span<LockTarget> locks;
    void (*spawnAll)(int, int);
    void (*move)(int, int);
    void (*draw)(int, int);
    int side;  // +1 enters at the left
};

void PrintTo(const CrosserCase& c, std::ostream* os) {
    *os << c.name;
}

#define CROSSER(name, side) \
    { #name, name::slots, name::locks, name::SpawnAll, name::Move, name::Draw, side }
const CrosserCase kCrossers[] = {CROSSER(Szak6CrosserA, 1), CROSSER(Szak6CrosserB, -1),
                                 CROSSER(Szak13CrosserA, 1), CROSSER(Szak13CrosserB, -1)};
#undef CROSSER

class Crosser : public EnemyTest, public ::testing::WithParamInterface<CrosserCase> {};

TEST_P(Crosser, SpawnsOnItsEntryBoundAndStays) {
    const CrosserCase& c = GetParam();
    LockTarget& lock = c.locks[0];
    lock = LockTarget{200, 100, 1, 0};
    c.spawnAll(0, 0);
    EXPECT_EQ(c.slots[0].x, c.side > 0 ? kOffsetX + 10 : kRight);
    // The lock point is not touched by the spawn.
    EXPECT_EQ(lock.x, 200);
    EXPECT_EQ(lock.locked, 1);
    frameSeconds = 0;
    c.move(0, 0);
    EXPECT_EQ(c.slots[0].active, 1);
}

TEST_P(Crosser, LeavingByTheBottomKeepsTheLock) {
    const CrosserCase& c = GetParam();
    c.spawnAll(0, 0);
    EnemySlot& slot = c.slots[0];
    LockTarget& lock = c.locks[0];
    lock = LockTarget{LayoutProfile::fieldLeft - 60, 900, 1, 0};
    slot.x = LayoutProfile::fieldLeft + 200;
    slot.y = LayoutProfile::screenHeight + 0.5f;
    slot.vx = slot.vy = 0;
    c.move(0, 0);
    EXPECT_EQ(slot.active, 0);
    EXPECT_EQ(slot.x, kOffsetX + 280);
    EXPECT_EQ(slot.y, 2550);
    EXPECT_EQ(lock.x, LayoutProfile::fieldLeft - 60);
    EXPECT_EQ(lock.locked, 1);
}

TEST_P(Crosser, LeavingByASideParksTheLockOnlyWhenItIsOutside) {
    const CrosserCase& c = GetParam();
    struct Case {
        int lockX;
        bool parks;
    };
    const Case cases[] = {{static_cast<int>(kOffsetX) + 29, true},
                          {static_cast<int>(kOffsetX) + 30, false},
                          {LayoutProfile::fieldRight, false},
                          {LayoutProfile::fieldRight + 1, true}};
    for (const Case& k : cases) {
        EnemySlot& slot = c.slots[1];
        slot.active = 1;
        slot.vx = slot.vy = 0;
        slot.y = 100;
        // Out by its far side.
        slot.x = c.side > 0 ? kRight + 0.5f : kOffsetX + 9.5f;
        c.locks[1] = LockTarget{k.lockX, 77, 1, 0};
        c.move(0, 0);
        EXPECT_EQ(slot.active, 0) << k.lockX;
        EXPECT_EQ(slot.x, kOffsetX + 280) << k.lockX;
        EXPECT_EQ(slot.y, 2550) << k.lockX;
        if (k.parks) {
            EXPECT_EQ(c.locks[1].x, kOffsetX + 290) << k.lockX;
            EXPECT_EQ(c.locks[1].y, 0) << k.lockX;
            EXPECT_EQ(c.locks[1].locked, 0) << k.lockX;
        } else {
            EXPECT_EQ(c.locks[1].x, k.lockX);
            EXPECT_EQ(c.locks[1].locked, 1);
        }
    }
}

TEST_P(Crosser, LockedLiveSlotCarriesItsMarkerAndTheExplosionParksIt) {
    const CrosserCase& c = GetParam();
    c.spawnAll(0, 0);
    EnemySlot& slot = c.slots[0];
    slot.x = LayoutProfile::fieldLeft + 100.7f;
    slot.y = 150.2f;
    c.locks[0].locked = 1;
    kzDraw::Clear();
    c.draw(0, 0);
    EXPECT_EQ(c.locks[0].x, LayoutProfile::fieldLeft + 110);
    EXPECT_EQ(c.locks[0].y, 160);
    EXPECT_EQ(Pixel(LayoutProfile::fieldLeft + 165, 215), enemy_test::kMarkerColour);
    c.slots[0].hitFlag = 1;
    for (int draw = 0; draw < 16; ++draw) c.draw(0, 0);
    EXPECT_EQ(slot.active, 0);
    // The field's centre line: 370 in the 800x600 program.
    EXPECT_EQ(c.locks[0].x, enemy_test::By(290, 370));
    EXPECT_EQ(c.locks[0].y, 0);
    EXPECT_EQ(c.locks[0].locked, 0);
}

TEST_P(Crosser, AHitOnAFreeSlotDoesNotExplode) {
    const CrosserCase& c = GetParam();
    EnemySlot& slot = c.slots[2];
    slot.hitFlag = 1;
    c.draw(0, 0);
    EXPECT_EQ(slot.explodeFrame, 0);
    EXPECT_FALSE(ExplosionSounded());
}

INSTANTIATE_TEST_SUITE_P(Crossers, Crosser, ::testing::ValuesIn(kCrossers), enemy_test::CaseName());

// ---- The straight sets, columns and aimed singles of these families ----

struct ShotCase {
    const char* name;
    std::span<ShotRecord> records;
    std::span<EnemySlot> slots;
    void (*fire)(int, int);
    float ox, oy;  // from the emitter's corner
    float vx;
    float vy;  // record 0's, the first draw after a seed of 1 being 41
};

void PrintTo(const ShotCase& c, std::ostream* os) {
    *os << c.name;
}

#define SHOT(group, family, ox, oy, vx, vy)                                \
    ShotCase {                                                             \
#group, group::records, family::slots, group::Fire, ox, oy, vx, vy \
    }
const ShotCase kShots[] = {
    // vy = rand() % 50 + 100.
    SHOT(Szak6CrosserAShotD, Szak6CrosserA, 32, 50, 0, 141),
    SHOT(Szak6CrosserAShotE, Szak6CrosserA, 32, 50, -30, 141),
    SHOT(Szak6CrosserAShotF, Szak6CrosserA, 32, 50, 30, 141),
    SHOT(Szak6CrosserBShotD, Szak6CrosserB, 32, 50, 0, 141),
    SHOT(Szak6CrosserBShotE, Szak6CrosserB, 32, 50, -30, 141),
    SHOT(Szak6CrosserBShotF, Szak6CrosserB, 32, 50, 30, 141),
    // vy = 100 + rand() % 30.
    SHOT(Szak13CrosserAShotD, Szak13CrosserA, 32, 50, 0, 111),
    SHOT(Szak13CrosserAShotE, Szak13CrosserA, 32, 50, -30, 111),
    SHOT(Szak13CrosserBShotF, Szak13CrosserB, 32, 50, 30, 111),
    // vy = rand() % 50 + 100: a 5-way spread.
    SHOT(Szak12DescenderShotA, Szak12Descender, 32, 70, 0, 141),
    SHOT(Szak12DescenderShotB, Szak12Descender, 32, 70, -30, 141),
    SHOT(Szak12DescenderShotC, Szak12Descender, 32, 70, 30, 141),
    SHOT(Szak12DescenderShotD, Szak12Descender, 32, 70, -46, 141),
    SHOT(Szak12DescenderShotE, Szak12Descender, 32, 70, 46, 141),
    // Columns: record 0 falls at 140.
    SHOT(Szak12DescenderShotF, Szak12Descender, 32, 70, 0, 140),
    SHOT(Szak12DescenderShotG, Szak12Descender, 32, 70, -8, 140),
    SHOT(Szak12DescenderShotH, Szak12Descender, 32, 70, 8, 140),
    SHOT(Szak12DescenderShotI, Szak12Descender, 32, 70, -17, 140),
    SHOT(Szak12DescenderShotJ, Szak12Descender, 32, 70, 17, 140),
    SHOT(Szak10CarrierShotC, Szak10Carrier, 27, 66, 0, 140),
};
#undef SHOT

class Shot : public EnemyTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(Shot, LeavesItsSlotAtItsSpeedAndDrift) {
    const ShotCase& c = GetParam();
    c.slots[0].x = LayoutProfile::fieldLeft + 100;
    c.slots[0].y = 50;
    c.fire(0, 0);
    const ShotRecord& r = c.records[0];
    EXPECT_EQ(r.active, 1);
    EXPECT_EQ(r.x, LayoutProfile::fieldLeft + 100 + c.ox);
    EXPECT_EQ(r.y, 50 + c.oy);
    EXPECT_EQ(r.vx, c.vx);
    EXPECT_EQ(r.vy, c.vy);
}

INSTANTIATE_TEST_SUITE_P(Shots, Shot, ::testing::ValuesIn(kShots), enemy_test::CaseName());

TEST_F(EnemyTest, Szak13AimedSingleLeavesAtItsDrawnSpeed) {
    for (EnemySlot& slot : Szak13CrosserB::slots) slot.x = LayoutProfile::fieldLeft + 100;
    Szak13CrosserB::slots[0].y = 50;
    // The aim point (ship + 15) straight below the launch point (slot + (25, 30)).
    playerX = LayoutProfile::fieldLeft + 110;
    playerY = 300;
    Szak13CrosserBShotA::Fire(0, 0);
    const AimedChainShot& r = Szak13CrosserBShotA::records[0];
    EXPECT_EQ(r.x, LayoutProfile::fieldLeft + 125);
    EXPECT_EQ(r.y, 80);
    EXPECT_EQ(r.speed, 150 + 41 % 50);
    EXPECT_FLOAT_EQ(r.angle, std::numbers::pi_v<float> / 2);
}

TEST_F(EnemyTest, ParkedSzak6CrossersSpinOnParkedSzak13CrossersAreNotDrawn) {
    // After a stage reset every slot waits off the screen.
    Szak6CrosserA::slots[0].x = LayoutProfile::fieldLeft + 100;
    Szak6CrosserA::slots[0].y = 100;
    Szak6CrosserA::slots[0].angle = 0;  // a stage start keeps the turn where it was
    Szak13CrosserA::slots[0].x = LayoutProfile::fieldLeft + 250;
    Szak13CrosserA::slots[0].y = 100;
    kzDraw::Clear();
    Szak6CrosserA::Draw(0, 0);
    Szak13CrosserA::Draw(0, 0);
    EXPECT_EQ(Szak6CrosserA::slots[0].angle, 7);
    EXPECT_EQ(Pixel(LayoutProfile::fieldLeft + 139, 139), enemy_test::kBodyColour);
    EXPECT_EQ(Pixel(LayoutProfile::fieldLeft + 290, 130), 0);
    // The turn wraps once it reaches or passes a full circle: 357 + 7 gives 0.
    Szak6CrosserA::slots[0].angle = 357;
    Szak6CrosserA::Draw(0, 0);
    EXPECT_EQ(Szak6CrosserA::slots[0].angle, 0);
}

TEST_F(EnemyTest, Szak13BlastIsFiveBigSpritesWithEffectsAndOneSmallWithout) {
    struct Case {
        int effects;
        uint16_t at85;  // (85, 85) from the corner: only the big blasts reach it at frame 0
    };
    for (const Case k : {Case{1, enemy_test::kBlastColour}, Case{0, 0}}) {
        effectsFlag = k.effects;
        EnemySlot& slot = Szak13CrosserA::slots[0];
        slot = EnemySlot{};
        slot.active = 1;
        slot.hitFlag = 1;
        slot.x = LayoutProfile::fieldLeft + 100;
        slot.y = 100;
        kzDraw::Clear();
        Szak13CrosserA::Draw(0, 0);
        EXPECT_EQ(Pixel(LayoutProfile::fieldLeft + 185, 185), k.at85) << k.effects;
        EXPECT_EQ(Pixel(LayoutProfile::fieldLeft + 105, 105), enemy_test::kBlastColour);
        EXPECT_TRUE(ExplosionSounded());
    }
}

// On its last frame, 7, the four flying blasts of a Szak13 lie at (20 - 42, 20 - 42),
// (20 + 42, 20 + 14), (20 - 42, 20 + 42) and (20 + 7, 20 - 42) from the corner, 80x80 each: the
// outer corner of each, which no other blast covers, and the pixels just beyond it.
TEST_F(EnemyTest, Szak13BlastsFlyApartAsTheFramesGo) {
    constexpr int kX = LayoutProfile::fieldLeft + 150;
    constexpr int kY = 150;
    EnemySlot& slot = Szak13CrosserA::slots[0];
    slot.active = 1;
    slot.hitFlag = 1;
    slot.explodeFrame = 7;
    slot.x = kX;
    slot.y = kY;
    kzDraw::Clear();
    Szak13CrosserA::Draw(0, 0);
    struct Corner {
        int x, y;    // from the slot's corner
        int ox, oy;  // the way out of the blast
    };
    for (const Corner c : {Corner{-22, -22, -1, -1}, Corner{141, 113, 1, 1},
                           Corner{-22, 141, -1, 1}, Corner{106, -22, 1, -1}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(Pixel(kX + c.x, kY + c.y), enemy_test::kBlastColour);
        EXPECT_EQ(Pixel(kX + c.x + c.ox, kY + c.y), 0);
        EXPECT_EQ(Pixel(kX + c.x, kY + c.y + c.oy), 0);
    }
}

TEST_F(EnemyTest, Szak12HitWhileParkedExplodesOutOfSightButAudibly) {
    EnemySlot& slot = Szak12Descender::slots[0];
    Szak12Descender::SpawnAll(0, 0);
    slot.y = LayoutProfile::screenHeight + 0.5f;
    Szak12Descender::SetHit(0);
    Szak12Descender::Move(0, 0);
    EXPECT_EQ(slot.active, 0);
    Szak12Descender::Draw(0, 0);
    EXPECT_TRUE(ExplosionSounded());
    EXPECT_EQ(slot.explodeFrame, 1);
}

TEST_F(EnemyTest, CarrierFlameRunsTwentyCellsAboveItsBody) {
    EnemySlot& slot = Szak10Carrier::slots[0];
    slot.active = 1;
    slot.x = LayoutProfile::fieldLeft + 100;
    slot.y = 200;
    slot.flameFrame = 19;
    kzDraw::Clear();
    Szak10Carrier::Draw(0, 0);
    EXPECT_EQ(slot.flameFrame, 0);
    // The 20x70 flame at (25, -55) from the corner, over the body's top.
    EXPECT_EQ(Pixel(LayoutProfile::fieldLeft + 130, 150), enemy_test::kFlameColour);
    EXPECT_EQ(Pixel(LayoutProfile::fieldLeft + 150, 150), 0);
    EXPECT_EQ(Pixel(LayoutProfile::fieldLeft + 10 + 100, 230), enemy_test::kBodyColour);
}

TEST_F(EnemyTest, RisersNeverSpawnButTheirFirstMoveParksThemAndTheirLocks) {
    Szak3Riser::Move(0, 0);
    Szak4Riser::Move(0, 0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Szak3Riser::slots[k].x, kOffsetX + 280);
        EXPECT_EQ(Szak4Riser::slots[k].x, kOffsetX + 270);
        EXPECT_EQ(Szak3Riser::slots[k].y, 2550);
        // The reset left the points at (-500, 500), outside the field.
        EXPECT_EQ(Szak3Riser::locks[k].x, kOffsetX + 290);
        EXPECT_EQ(Szak3Riser::locks[k].y, 500);
        EXPECT_EQ(Szak4Riser::locks[k].y, 0);
    }
    // One that would rise from the screen's bottom edge (y 600 in the 800x600 program) is
    // inside its bounds there.
    Szak3Riser::SpawnAll(0, 0);
    frameSeconds = 0;
    Szak3Riser::Move(0, 0);
    EXPECT_EQ(Szak3Riser::slots[0].active, 1);
    EXPECT_EQ(Szak3Riser::slots[0].y, kBottom);
    EXPECT_EQ(Szak3Riser::locks[0].x, enemy_test::By(290, 370));
    EXPECT_EQ(Szak3Riser::locks[0].y, 500);
    // The end of its explosion parks the point on the field's centre line too.
    Szak3Riser::locks[0].x = LayoutProfile::fieldLeft + 40;
    Szak3Riser::slots[0].hitFlag = 1;
    for (int draw = 0; draw < 16; ++draw) Szak3Riser::Draw(0, 0);
    EXPECT_EQ(Szak3Riser::slots[0].active, 0);
    EXPECT_EQ(Szak3Riser::locks[0].x, enemy_test::By(290, 370));
}

}  // namespace
