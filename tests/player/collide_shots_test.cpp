// The player's projectiles against the enemies and the bosses: every family's box in every
// column with both edges inside, the y guards on the float position, the boxes on the truncated
// one, the points and the score rules, the heavy gunship's count, and the bosses' boxes, hit
// points and used-up shots.
#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>
#include <utility>

#include "bosses/common/boss_pools.h"
#include "framework/system/kz_system.h"
#include "game/world/game_state.h"
#include "player/weapons.h"
#include "tests/player/player_fixture.h"

namespace {

using player_test::PlayerTest;

// Where the tests put slot 0 of a family or a boss: the boxes count from the truncated 200, 300.
constexpr float kAtX = 200.7f;
// The .7 fractions separate truncation from rounding: 300.7 would round to 301, shift every box by
// a pixel and fail the edge tests.
constexpr float kAtY = 300.7f;
constexpr int kEx = 200;
constexpr int kEy = 300;

// Offsets from the slot's truncated position, with both edges inclusive, as the edge tests check.
struct Box {
    int left, right, top, bottom;
};

// ---- Every family, in every column ----

struct Edges {
    // An inclusive range of offsets; low and high are both inside.
    int low, high;
};

struct FamilyCase;
void PrintTo(const FamilyCase& c, std::ostream* os);
// A family's main box and points plus the x ranges of its other two columns; only slot 0 of the
// span is ever used.
struct FamilyCase {
    std::string name;
    std::span<EnemySlot> slots;
    Box box;  // main shot
    int points;
    Edges second, special;  // x ranges; the y range is the main box's
};
void PrintTo(const FamilyCase& c, std::ostream* os) {
    *os << c.name;
}

class FamilyBox : public PlayerTest, public testing::WithParamInterface<FamilyCase> {
  protected:
    // One projectile point of the kind against a fresh slot 0; true when it marked the slot.
    static bool Shoot(ProjectileKind kind, int px, int py) {
        EnemySlot& slot = GetParam().slots[0];
        slot.x = kAtX;
        slot.y = kAtY;
        slot.hitFlag = 0;
        // The heavy gunship has already counted 24 frames; the other families never read it.
        slot.hitCount = 24;
        score = 0;
        int active = 1;
        TestProjectileHits(kind, px, py, &active);
        EXPECT_EQ(active, 1) << "an enemy never ends a shot";
        if (kind == ProjectileKind::Main) {
            EXPECT_EQ(score, slot.hitFlag == 1 ? GetParam().points : 0);
        }
        return slot.hitFlag == 1;
    }
    // All four corners of the column's box inside, one pixel beyond each edge outside.
    static void ExpectEdges(ProjectileKind kind, Edges x) {
        const Edges y{GetParam().box.top, GetParam().box.bottom};
        EXPECT_TRUE(Shoot(kind, kEx + x.low, kEy + y.low));
        EXPECT_TRUE(Shoot(kind, kEx + x.high, kEy + y.high));
        EXPECT_TRUE(Shoot(kind, kEx + x.low, kEy + y.high));
        EXPECT_TRUE(Shoot(kind, kEx + x.high, kEy + y.low));
        EXPECT_FALSE(Shoot(kind, kEx + x.low - 1, kEy + y.low));
        EXPECT_FALSE(Shoot(kind, kEx + x.high + 1, kEy + y.high));
        EXPECT_FALSE(Shoot(kind, kEx + x.low, kEy + y.low - 1));
        EXPECT_FALSE(Shoot(kind, kEx + x.high, kEy + y.high + 1));
    }
};

// The main shot is checked at two opposite corners and one pixel outside each of the four edges.
TEST_P(FamilyBox, BothCornersInsideAndOnePixelBeyondOutside) {
    const Box& b = GetParam().box;
    EXPECT_TRUE(Shoot(ProjectileKind::Main, kEx + b.left, kEy + b.top));
    EXPECT_TRUE(Shoot(ProjectileKind::Main, kEx + b.right, kEy + b.bottom));
    EXPECT_FALSE(Shoot(ProjectileKind::Main, kEx + b.left - 1, kEy + b.top));
    EXPECT_FALSE(Shoot(ProjectileKind::Main, kEx + b.right + 1, kEy + b.bottom));
    EXPECT_FALSE(Shoot(ProjectileKind::Main, kEx + b.left, kEy + b.top - 1));
    EXPECT_FALSE(Shoot(ProjectileKind::Main, kEx + b.right, kEy + b.bottom + 1));
}

TEST_P(FamilyBox, SecondShotHitsOnEveryEdgeAndNotOnePixelBeyond) {
    ExpectEdges(ProjectileKind::Second, GetParam().second);
}

TEST_P(FamilyBox, SpecialShotHitsOnEveryEdgeAndNotOnePixelBeyond) {
    ExpectEdges(ProjectileKind::Special, GetParam().special);
}

// Each row: the main box {left, right, top, bottom} and its points, then the second and special
// x ranges, in the weapons' order.
#define FAMILY(name, ...)               \
    FamilyCase {                        \
#name, name::slots, __VA_ARGS__ \
    }

// Szak60Gunship's box alone reaches 200 below its corner, and it pays 500. In every row the
// special range reaches at least as far right as the main box. Each instance is named after its
// family by the macro's stringized name.
INSTANTIATE_TEST_SUITE_P(
    EveryFamily, FamilyBox,
    testing::Values(FAMILY(Szak10Carrier, {-60, 70, -60, 50}, 50, {-40, 50}, {-20, 70}),
                    FAMILY(Szak3Riser, {-40, 60, -60, 60}, 250, {-40, 60}, {0, 60}),
                    FAMILY(Szak4Riser, {-40, 80, -60, 60}, 250, {-40, 80}, {0, 80}),
                    FAMILY(Szak1DescenderA, {-60, 60, -60, 50}, 50, {-40, 40}, {-20, 60}),
                    FAMILY(Szak1DescenderB, {-60, 60, -60, 50}, 50, {-40, 40}, {-20, 60}),
                    FAMILY(Szak6SeekerA, {-60, 80, -60, 50}, 50, {-40, 60}, {-20, 80}),
                    FAMILY(Szak6SeekerB, {-60, 80, -60, 50}, 50, {-40, 60}, {-20, 80}),
                    FAMILY(Szak6Descender, {-60, 80, -60, 50}, 50, {-40, 60}, {-20, 80}),
                    FAMILY(Szak9Descender, {-60, 80, -60, 50}, 50, {-40, 60}, {-20, 80}),
                    FAMILY(Szak6CrosserA, {-60, 80, -60, 50}, 50, {-40, 60}, {-20, 80}),
                    FAMILY(Szak6CrosserB, {-60, 80, -60, 50}, 50, {-40, 60}, {-20, 80}),
                    FAMILY(Szak12Descender, {-60, 80, -60, 50}, 50, {-40, 60}, {-20, 80}),
                    FAMILY(Szak13CrosserA, {-60, 80, -60, 50}, 50, {-40, 60}, {-20, 80}),
                    FAMILY(Szak13CrosserB, {-60, 80, -60, 50}, 50, {-40, 60}, {-20, 80}),
                    FAMILY(Szak52GunshipA, {0, 140, -60, 50}, 50, {0, 140}, {0, 180}),
                    FAMILY(Szak52GunshipB, {0, 140, -60, 50}, 50, {0, 140}, {0, 180}),
                    FAMILY(Szak21DrifterA, {0, 30, -60, 50}, 50, {0, 30}, {0, 70}),
                    FAMILY(Szak21DrifterB, {0, 30, -60, 50}, 50, {0, 30}, {0, 70}),
                    FAMILY(Szak21DrifterC, {0, 30, -60, 50}, 50, {0, 30}, {0, 70}),
                    FAMILY(Szak22DrifterA, {0, 30, -60, 50}, 50, {0, 30}, {0, 70}),
                    FAMILY(Szak22DrifterB, {0, 30, -60, 50}, 50, {0, 30}, {0, 70}),
                    FAMILY(Szak22DrifterC, {0, 30, -60, 50}, 50, {0, 30}, {0, 70}),
                    FAMILY(Szak30SweeperA, {0, 40, -60, 50}, 50, {0, 40}, {0, 80}),
                    FAMILY(Szak31SweeperA, {0, 40, -60, 50}, 50, {0, 40}, {0, 80}),
                    FAMILY(Szak32SweeperA, {0, 40, -60, 50}, 50, {0, 40}, {0, 80}),
                    FAMILY(Szak33SweeperA, {0, 40, -60, 50}, 50, {0, 40}, {0, 80}),
                    FAMILY(Szak30SweeperB, {0, 40, -60, 50}, 50, {0, 40}, {0, 80}),
                    FAMILY(Szak31SweeperB, {0, 40, -60, 50}, 50, {0, 40}, {0, 80}),
                    FAMILY(Szak32SweeperB, {0, 40, -60, 50}, 50, {0, 40}, {0, 80}),
                    FAMILY(Szak33SweeperB, {0, 40, -60, 50}, 50, {0, 40}, {0, 80}),
                    FAMILY(Szak40RotorA, {0, 60, -60, 50}, 250, {0, 60}, {0, 100}),
                    FAMILY(Szak41RotorA, {0, 60, -60, 50}, 250, {0, 60}, {0, 100}),
                    FAMILY(Szak40RotorB, {0, 60, -60, 50}, 250, {0, 60}, {0, 100}),
                    FAMILY(Szak41RotorB, {0, 60, -60, 50}, 250, {0, 60}, {0, 100}),
                    // Its second- and main-shot right edges are mended to its siblings' +80.
                    FAMILY(Szak50GunshipA, {60, 80, -60, 50}, 50, {60, 80}, {40, 80}),
                    FAMILY(Szak51Gunship, {60, 120, -60, 50}, 50, {60, 120}, {40, 180}),
                    FAMILY(Szak52GunshipC, {60, 80, -60, 50}, 50, {60, 80}, {40, 140}),
                    FAMILY(Szak53GunshipA, {60, 80, -60, 50}, 300, {60, 80}, {40, 140}),
                    FAMILY(Szak53GunshipB, {60, 80, -60, 50}, 300, {60, 80}, {40, 140}),
                    FAMILY(Szak50GunshipB, {60, 80, -60, 50}, 300, {60, 80}, {40, 140}),
                    FAMILY(Szak50GunshipC, {60, 80, -60, 50}, 300, {60, 80}, {40, 140}),
                    FAMILY(Szak54GunshipA, {60, 80, -60, 50}, 300, {60, 80}, {40, 140}),
                    FAMILY(Szak54GunshipB, {60, 80, -60, 50}, 300, {60, 80}, {40, 140}),
                    FAMILY(Szak60Gunship, {60, 180, -60, 200}, 500, {60, 180}, {40, 240})),
    [](const testing::TestParamInfo<FamilyCase>& info) { return info.param.name; });

#undef FAMILY

// ---- Every family's guards and points ----

using K = ProjectileKind;

// One family's row of the hit table, typed from the rules: the y guard of the second and main
// shots, the special shot's guard, an x offset that lies in all three columns' boxes, and the
// points of a second, main and special hit. A drifter's second-shot points go straight into the
// score, in every mode.
struct GuardCase;
void PrintTo(const GuardCase& c, std::ostream* os);
struct GuardCase {
    std::string name;
    std::span<EnemySlot> slots;
    float guard, specialGuard;
    // An x offset inside all three columns: 0 where every box includes x 0, and 60 for the
    // gunships whose main and second boxes start at 60.
    int inside;
    int second, main, special;
    bool direct;
};
void PrintTo(const GuardCase& c, std::ostream* os) {
    *os << c.name;
}

class FamilyGuard : public PlayerTest, public testing::WithParamInterface<GuardCase> {
  protected:
    // One projectile point at the box's x offset and the slot's own truncated y, against slot 0
    // at this y; the points it added, and in hit_ whether it marked the slot.
    int Shoot(ProjectileKind kind, float y) {
        EnemySlot& slot = GetParam().slots[0];
        slot.x = kAtX;
        slot.y = y;
        slot.hitFlag = 0;
        slot.hitCount = 24;  // the heavy gunship's next frame in its box is its 25th
        score = 0;
        int active = 1;
        TestProjectileHits(kind, kEx + GetParam().inside, static_cast<int>(y), &active);
        hit_ = slot.hitFlag == 1;
        return score;
    }
    // Set by Shoot, whose return value carries only the points.
    bool hit_ = false;
};

// Second and main share the family's guard, while the special has its own. Each column must hit
// and pay at y 300.7 and exactly on the guard, and do neither half a pixel above it. For
// Szak52GunshipA the special hits at y 5 but not at 4.5.
TEST_P(FamilyGuard, TestedFromItsGuardDownAndPaysItsPoints) {
    const GuardCase& c = GetParam();
    const struct {
        ProjectileKind kind;
        float guard;
        int points;
    } columns[] = {{K::Second, c.guard, c.second},
                   {K::Main, c.guard, c.main},
                   {K::Special, c.specialGuard, c.special}};
    for (const auto& column : columns) {
        SCOPED_TRACE(static_cast<int>(column.kind));
        EXPECT_EQ(Shoot(column.kind, kAtY), column.points);
        EXPECT_TRUE(hit_);
        EXPECT_EQ(Shoot(column.kind, column.guard), column.points) << "on the guard";
        EXPECT_TRUE(hit_) << "on the guard";
        EXPECT_EQ(Shoot(column.kind, column.guard - 0.5f), 0) << "half a pixel above it";
        EXPECT_FALSE(hit_) << "half a pixel above it";
    }
}

// In mode 0 a second shot pays 20 only to a drifter and a main shot pays nothing, but both still
// mark the slot.
TEST_P(FamilyGuard, OnlyTheDriftersPayASecondShotOutsideTheScoringModes) {
    const GuardCase& c = GetParam();
    gameMode = 0;
    EXPECT_EQ(Shoot(K::Second, kAtY), c.direct ? 20 : 0);
    EXPECT_TRUE(hit_);
    EXPECT_EQ(Shoot(K::Main, kAtY), 0);
    EXPECT_TRUE(hit_);
}

#define FAMILY(name, ...)               \
    GuardCase {                         \
#name, name::slots, __VA_ARGS__ \
    }

// Second-shot points run from 20 for the drifters to 250 for the risers and rotors. Szak32SweeperB
// alone has a guard of -32. Four gunships, Szak52GunshipA, Szak52GunshipB, Szak51Gunship and
// Szak52GunshipC, hold their special shot until y 5.
INSTANTIATE_TEST_SUITE_P(
    EveryFamily, FamilyGuard,
    testing::Values(FAMILY(Szak10Carrier, -45, -45, 0, 100, 50, 50, false),
                    FAMILY(Szak3Riser, -30, -30, 0, 250, 250, 250, false),
                    FAMILY(Szak4Riser, -30, -30, 0, 250, 250, 250, false),
                    FAMILY(Szak1DescenderA, -50, -50, 0, 100, 50, 50, false),
                    FAMILY(Szak1DescenderB, -50, -50, 0, 100, 50, 50, false),
                    FAMILY(Szak6SeekerA, -30, -30, 0, 100, 50, 50, false),
                    FAMILY(Szak6SeekerB, -30, -30, 0, 100, 50, 50, false),
                    FAMILY(Szak6Descender, -30, -30, 0, 100, 50, 50, false),
                    FAMILY(Szak9Descender, -30, -30, 0, 100, 50, 50, false),
                    FAMILY(Szak6CrosserA, -60, -60, 0, 150, 50, 50, false),
                    FAMILY(Szak6CrosserB, -60, -60, 0, 150, 50, 50, false),
                    FAMILY(Szak12Descender, -30, -30, 0, 100, 50, 50, false),
                    FAMILY(Szak13CrosserA, -30, -30, 0, 200, 50, 50, false),
                    FAMILY(Szak13CrosserB, -30, -30, 0, 200, 50, 50, false),
                    FAMILY(Szak52GunshipA, -30, 5, 0, 100, 50, 50, false),
                    FAMILY(Szak52GunshipB, -30, 5, 0, 100, 50, 50, false),
                    FAMILY(Szak21DrifterA, -30, -30, 0, 20, 50, 50, true),
                    FAMILY(Szak21DrifterB, -30, -30, 0, 20, 50, 50, true),
                    FAMILY(Szak21DrifterC, -30, -30, 0, 20, 50, 50, true),
                    FAMILY(Szak22DrifterA, -30, -30, 0, 20, 50, 50, true),
                    FAMILY(Szak22DrifterB, -30, -30, 0, 20, 50, 50, true),
                    FAMILY(Szak22DrifterC, -30, -30, 0, 20, 50, 50, true),
                    FAMILY(Szak30SweeperA, -30, -30, 0, 100, 50, 50, false),
                    FAMILY(Szak31SweeperA, -30, -30, 0, 100, 50, 50, false),
                    FAMILY(Szak32SweeperA, -30, -30, 0, 100, 50, 50, false),
                    FAMILY(Szak33SweeperA, -30, -30, 0, 100, 50, 50, false),
                    FAMILY(Szak30SweeperB, -30, -30, 0, 100, 50, 50, false),
                    FAMILY(Szak31SweeperB, -30, -30, 0, 100, 50, 50, false),
                    FAMILY(Szak32SweeperB, -32, -32, 0, 100, 50, 50, false),
                    FAMILY(Szak33SweeperB, -30, -30, 0, 100, 50, 50, false),
                    FAMILY(Szak40RotorA, -30, -30, 0, 250, 250, 250, false),
                    FAMILY(Szak41RotorA, -30, -30, 0, 250, 250, 250, false),
                    FAMILY(Szak40RotorB, -30, -30, 0, 250, 250, 250, false),
                    FAMILY(Szak41RotorB, -30, -30, 0, 250, 250, 250, false),
                    FAMILY(Szak50GunshipA, -30, -30, 60, 100, 50, 50, false),
                    FAMILY(Szak51Gunship, -30, 5, 60, 100, 50, 50, false),
                    FAMILY(Szak52GunshipC, -30, 5, 60, 100, 50, 50, false),
                    FAMILY(Szak53GunshipA, -30, -30, 60, 300, 300, 300, false),
                    FAMILY(Szak53GunshipB, -30, -30, 60, 300, 300, 300, false),
                    FAMILY(Szak50GunshipB, -30, -30, 60, 300, 300, 300, false),
                    FAMILY(Szak50GunshipC, -30, -30, 60, 300, 300, 300, false),
                    FAMILY(Szak54GunshipA, -30, -30, 60, 300, 300, 300, false),
                    FAMILY(Szak54GunshipB, -30, -30, 60, 300, 300, 300, false),
                    FAMILY(Szak60Gunship, -30, -30, 60, 500, 500, 500, false)),
    [](const testing::TestParamInfo<GuardCase>& info) { return info.param.name; });

#undef FAMILY

// ---- Columns, guards and truncation ----

struct PointCase;
void PrintTo(const PointCase& c, std::ostream* os);
struct PointCase {
    std::string name;
    std::span<EnemySlot> slots;
    ProjectileKind kind;
    float x, y;  // slot 0
    // The projectile's absolute point in whole pixels.
    int px, py;
    int points;  // 0: no hit
};
void PrintTo(const PointCase& c, std::ostream* os) {
    *os << c.name;
}

class ShotPoint : public PlayerTest, public testing::WithParamInterface<PointCase> {};

// One projectile point against slot 0 at a chosen float position. The slot must be marked exactly
// when the case pays points, and the projectile stays active either way.
TEST_P(ShotPoint, MarksAndScoresOnlyInsideTheColumnsBox) {
    const PointCase& c = GetParam();
    EnemySlot& slot = c.slots[0];
    slot.x = c.x;
    slot.y = c.y;
    score = 0;
    int active = 1;
    TestProjectileHits(c.kind, c.px, c.py, &active);
    EXPECT_EQ(slot.hitFlag, c.points > 0 ? 1 : 0);
    EXPECT_EQ(score, c.points);
    EXPECT_EQ(active, 1);
}

// A sweeper at x -45.7 truncates to -45, so with its box from 0 to 40 the point -45 hits and -46,
// where a floored corner would reach, misses. At 45.7 the corner is 45, so 85 hits and 86, inside
// a rounded corner of 46, misses. At y -31.5, Szak32SweeperB passes its -32 guard while
// Szak33SweeperB fails its -30 one.
INSTANTIATE_TEST_SUITE_P(
    Columns, ShotPoint,
    testing::Values(
        PointCase{"CarrierSecondLeft", Szak10Carrier::slots, K::Second, kAtX, kAtY, kEx - 40, kEy,
                  100},
        PointCase{"CarrierSecondPastLeft", Szak10Carrier::slots, K::Second, kAtX, kAtY, kEx - 41,
                  kEy, 0},
        PointCase{"CarrierSecondRight", Szak10Carrier::slots, K::Second, kAtX, kAtY, kEx + 50, kEy,
                  100},
        PointCase{"CarrierSecondPastRight", Szak10Carrier::slots, K::Second, kAtX, kAtY, kEx + 51,
                  kEy, 0},
        PointCase{"CarrierSpecialLeft", Szak10Carrier::slots, K::Special, kAtX, kAtY, kEx - 20,
                  kEy - 60, 50},
        PointCase{"CarrierSpecialPastLeft", Szak10Carrier::slots, K::Special, kAtX, kAtY, kEx - 21,
                  kEy, 0},
        PointCase{"CrosserSecond", Szak6CrosserA::slots, K::Second, kAtX, kAtY, kEx, kEy, 150},
        PointCase{"Szak13SecondBottom", Szak13CrosserB::slots, K::Second, kAtX, kAtY, kEx + 60,
                  kEy + 50, 200},
        PointCase{"RotorSpecialRight", Szak41RotorB::slots, K::Special, kAtX, kAtY, kEx + 100,
                  kEy + 50, 250},
        PointCase{"RotorSpecialPastRight", Szak41RotorB::slots, K::Special, kAtX, kAtY, kEx + 101,
                  kEy, 0},
        PointCase{"GunshipSpecialRight", Szak52GunshipA::slots, K::Special, kAtX, kAtY, kEx + 180,
                  kEy, 50},
        PointCase{"Szak50GunshipASpecial", Szak50GunshipA::slots, K::Special, kAtX, kAtY, kEx + 40,
                  kEy, 50},
        PointCase{"Szak50GunshipASecond", Szak50GunshipA::slots, K::Second, kAtX, kAtY, kEx + 80,
                  kEy, 100},
        // The guard compares the float y, the box the truncated one.
        PointCase{"SeekerOnItsGuard", Szak6SeekerA::slots, K::Main, kAtX, -30.0f, kEx, -30, 50},
        PointCase{"SeekerAboveItsGuard", Szak6SeekerA::slots, K::Main, kAtX, -30.5f, kEx, -30, 0},
        PointCase{"CarrierOnItsGuard", Szak10Carrier::slots, K::Main, kAtX, -45.0f, kEx, -45, 50},
        PointCase{"CarrierAboveItsGuard", Szak10Carrier::slots, K::Main, kAtX, -45.5f, kEx, -45, 0},
        PointCase{"CrosserOnItsGuard", Szak6CrosserB::slots, K::Main, kAtX, -60.0f, kEx, -60, 50},
        PointCase{"CrosserAboveItsGuard", Szak6CrosserB::slots, K::Main, kAtX, -60.5f, kEx, -60, 0},
        PointCase{"SweeperB32BelowItsOwnGuard", Szak32SweeperB::slots, K::Main, kAtX, -31.5f, kEx,
                  -31, 50},
        PointCase{"SweeperB32AboveItsOwnGuard", Szak32SweeperB::slots, K::Main, kAtX, -32.5f, kEx,
                  -32, 0},
        PointCase{"SweeperB33AtThirtyOneAndAHalf", Szak33SweeperB::slots, K::Main, kAtX, -31.5f,
                  kEx, -31, 0},
        // Gunships whose special shots wait until y 5.
        PointCase{"Szak51AtZeroSecond", Szak51Gunship::slots, K::Second, kAtX, 0, kEx + 60, 0, 100},
        PointCase{"Szak51AtZeroMain", Szak51Gunship::slots, K::Main, kAtX, 0, kEx + 60, 0, 50},
        PointCase{"Szak51AtZeroSpecial", Szak51Gunship::slots, K::Special, kAtX, 0, kEx + 60, 0, 0},
        PointCase{"Szak51AtFiveSpecial", Szak51Gunship::slots, K::Special, kAtX, 5, kEx + 60, 5,
                  50},
        PointCase{"Szak52BAtFourSpecial", Szak52GunshipB::slots, K::Special, kAtX, 4.9f, kEx, 4, 0},
        PointCase{"Szak52CAtFiveSpecial", Szak52GunshipC::slots, K::Special, kAtX, 5, kEx + 140, 5,
                  50},
        PointCase{"Szak53AtZeroSpecial", Szak53GunshipA::slots, K::Special, kAtX, 0, kEx + 40, 0,
                  300},
        // Truncation goes toward zero on both sides.
        PointCase{"NegativeXTruncatesUp", Szak30SweeperA::slots, K::Main, -45.7f, kAtY, -45, kEy,
                  50},
        PointCase{"NegativeXNotFloored", Szak30SweeperA::slots, K::Main, -45.7f, kAtY, -46, kEy, 0},
        PointCase{"PositiveXTruncatesDown", Szak30SweeperA::slots, K::Main, 45.7f, kAtY, 85, kEy,
                  50},
        PointCase{"PositiveXNotRounded", Szak30SweeperA::slots, K::Main, 45.7f, kAtY, 86, kEy, 0}),
    [](const testing::TestParamInfo<PointCase>& info) { return info.param.name; });

// Slot k sits at x 100k, so the point at x 400 is at offset 0 in slot 4's box (0 to 30) and 100
// past slot 3's. Only slot 4 may be marked, and a scan that stopped before slot 4 fails.
TEST_F(PlayerTest, EverySlotOfAFamilyIsTested) {
    for (size_t k = 0; k < Szak21DrifterC::slots.size(); ++k) {
        Szak21DrifterC::slots[k].x = 100.0f * static_cast<float>(k);
        Szak21DrifterC::slots[k].y = kAtY;
    }
    int active = 1;
    TestProjectileHits(ProjectileKind::Main, 400, kEy, &active);
    for (size_t k = 0; k < Szak21DrifterC::slots.size(); ++k) {
        EXPECT_EQ(Szak21DrifterC::slots[k].hitFlag, k == 4 ? 1 : 0) << "slot " << k;
    }
}

// Slot 1 sits on the point but has noHit set, so it must be passed over with no mark and no
// points.
TEST_F(PlayerTest, ASlotMarkedNoHitIsSkipped) {
    Szak6SeekerA::slots[1].x = kAtX;
    Szak6SeekerA::slots[1].y = kAtY;
    Szak6SeekerA::slots[1].noHit = 1;
    score = 0;
    int active = 1;
    TestProjectileHits(ProjectileKind::Main, kEx, kEy, &active);
    EXPECT_EQ(Szak6SeekerA::slots[1].hitFlag, 0);
    EXPECT_EQ(score, 0);
}

// Every slot of the family stands on one point, and one projectile pays 50 for each. The expected
// 200 counts four slots, so a hit does not end the scan of a family.
TEST_F(PlayerTest, EverySlotUnderOnePointScores) {
    for (EnemySlot& slot : Szak1DescenderA::slots) {
        slot.x = kAtX;
        slot.y = kAtY;
    }
    score = 0;
    int active = 1;
    TestProjectileHits(ProjectileKind::Main, kEx, kEy, &active);
    EXPECT_EQ(score, 4 * 50);
}

// ---- Score rules ----

struct ScoreCase;
void PrintTo(const ScoreCase& c, std::ostream* os);
// The mode, the variant and the kind for one hit on a drifter, with the score and hi score before
// and after it.
struct ScoreCase {
    std::string name;
    int gameMode, gameVariant;
    ProjectileKind kind;
    int scoreBefore, hiBefore;
    int scoreAfter, hiAfter;
};
void PrintTo(const ScoreCase& c, std::ostream* os) {
    *os << c.name;
}

class DrifterScore : public PlayerTest, public testing::WithParamInterface<ScoreCase> {};

// Puts slot 1 of Szak22DrifterB on the point and checks that every kind marks it, while score and
// hi score change by the mode's rules.
TEST_P(DrifterScore, SecondShotsPayTwentyInEveryMode) {
    const ScoreCase& c = GetParam();
    gameMode = c.gameMode;
    gameVariant = c.gameVariant;
    score = c.scoreBefore;
    hiScore = c.hiBefore;
    Szak22DrifterB::slots[1].x = kAtX;
    Szak22DrifterB::slots[1].y = kAtY;
    int active = 1;
    TestProjectileHits(c.kind, kEx, kEy, &active);
    EXPECT_EQ(Szak22DrifterB::slots[1].hitFlag, 1);
    EXPECT_EQ(score, c.scoreAfter);
    EXPECT_EQ(hiScore, c.hiAfter);
}

// The second shot adds 20 in every mode and variant. The main shot adds 50 in mode 1 with variant
// 0, and the special adds 50 in mode 1 with variant 1; both add nothing in mode 0 or with variant
// 2. When the score passes the hi score (490 + 20 = 510 against 500), the hi score follows, and
// both stop at 999999999.
INSTANTIATE_TEST_SUITE_P(
    Modes, DrifterScore,
    testing::Values(
        ScoreCase{"PlaySecond", 1, 0, K::Second, 100, 500, 120, 500},
        ScoreCase{"PlayMain", 1, 0, K::Main, 100, 500, 150, 500},
        ScoreCase{"PlaySpecial", 1, 1, K::Special, 100, 500, 150, 500},
        ScoreCase{"ModeZeroSecond", 0, 0, K::Second, 100, 500, 120, 500},
        ScoreCase{"ModeZeroMain", 0, 0, K::Main, 100, 500, 100, 500},
        ScoreCase{"ModeZeroSpecial", 0, 0, K::Special, 100, 500, 100, 500},
        ScoreCase{"OtherVariantSecond", 1, 2, K::Second, 100, 500, 120, 500},
        ScoreCase{"OtherVariantMain", 1, 2, K::Main, 100, 500, 100, 500},
        ScoreCase{"SecondRaisesHiScore", 0, 0, K::Second, 490, 500, 510, 510},
        ScoreCase{"SecondStopsAtTheCap", 0, 0, K::Second, 999999989, 500, 999999999, 999999999},
        ScoreCase{"MainStopsAtTheCap", 2, 0, K::Main, 999999989, 999999999, 999999999, 999999999}),
    [](const testing::TestParamInfo<ScoreCase>& info) { return info.param.name; });

// Apart from the drifters, a second shot in mode 0 still marks the slot but leaves the score at
// 100.
TEST_F(PlayerTest, OtherFamiliesScoreNothingWithModeZero) {
    gameMode = 0;
    score = 100;
    Szak10Carrier::slots[0].x = kAtX;
    Szak10Carrier::slots[0].y = kAtY;
    int active = 1;
    TestProjectileHits(ProjectileKind::Second, kEx, kEy, &active);
    EXPECT_EQ(Szak10Carrier::slots[0].hitFlag, 1);
    EXPECT_EQ(score, 100);
}

// The 24 special hits at the far corner (240, 200) raise hitCount to 24 but neither mark nor pay,
// and x 181, one past the main box, leaves the count alone. The second shot at the near corner
// (60, -60) is the 25th and pays 500, and the main shot at (180, 0) is the 26th and pays another
// 500.
TEST_F(PlayerTest, HeavyGunshipIsHurtFromItsTwentyFifthFrameInTheBox) {
    EnemySlot& ship = Szak60Gunship::slots[0];
    ship.x = kAtX;
    ship.y = kAtY;
    score = 0;
    int active = 1;
    for (int frame = 1; frame <= 24; ++frame) {
        TestProjectileHits(ProjectileKind::Special, kEx + 240, kEy + 200, &active);
    }
    EXPECT_EQ(ship.hitCount, 24);
    EXPECT_EQ(ship.hitFlag, 0);
    EXPECT_EQ(score, 0);
    // A point outside counts nothing.
    TestProjectileHits(ProjectileKind::Main, kEx + 181, kEy, &active);
    EXPECT_EQ(ship.hitCount, 24);
    // Every kind adds to the one count.
    TestProjectileHits(ProjectileKind::Second, kEx + 60, kEy - 60, &active);
    EXPECT_EQ(ship.hitFlag, 1);
    EXPECT_EQ(score, 500);
    TestProjectileHits(ProjectileKind::Main, kEx + 180, kEy, &active);
    EXPECT_EQ(score, 1000);
    EXPECT_EQ(ship.hitCount, 26);
}

// ---- Bosses ----

struct BossCase;
void PrintTo(const BossCase& c, std::ostream* os);
struct BossCase {
    std::string name;
    BossState* state;
    // Second and main share the x range from shotLeft to shotRight. The special starts at shotLeft
    // and ends at specialRight, which is 40 further right in every row.
    int shotLeft, shotRight, specialRight;
    int secondPoints, mainPoints, specialPoints;
};
void PrintTo(const BossCase& c, std::ostream* os) {
    *os << c.name;
}

class BossBox : public PlayerTest, public testing::WithParamInterface<BossCase> {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // At 1/60 s a frame, a loss of 100 hit points per second costs 100/60, about 1.667, per
        // hit.
        frameSeconds = 1.0f / 60;
    }
    struct Outcome {
        bool hit;
        int points;
        int active;
        float hpLoss;
    };
    // Resets the boss to hp 1000 at (200.7, 300.7) before each point. Reports the mark, the
    // points, the projectile's active flag afterwards and the hit points lost.
    Outcome Shoot(ProjectileKind kind, int px, int py) {
        BossState& boss = *GetParam().state;
        boss.x = kAtX;
        boss.y = kAtY;
        boss.hp = 1000;
        boss.hitFlag = 0;
        score = 0;
        int active = 1;
        TestProjectileHits(kind, px, py, &active);
        return {boss.hitFlag == 1, score, active, 1000 - boss.hp};
    }
};

// For every kind the y range runs 10 to 200 below the boss's truncated corner. Second and main
// hits use up the projectile (active 0) and cost 100 per second of frame time; the special stays
// active and costs 3 per second. Points just outside change nothing.
TEST_P(BossBox, EdgesPointsAndHitPoints) {
    const BossCase& c = GetParam();
    struct Shot {
        ProjectileKind kind;
        int right, points;
        float loss;
        int activeAfter;
    };
    const Shot shots[] = {{K::Second, c.shotRight, c.secondPoints, 100.0f / 60, 0},
                          {K::Main, c.shotRight, c.mainPoints, 100.0f / 60, 0},
                          {K::Special, c.specialRight, c.specialPoints, 3.0f / 60, 1}};
    for (const Shot& s : shots) {
        SCOPED_TRACE(static_cast<int>(s.kind));
        for (auto [px, py] : {std::pair{kEx + c.shotLeft, kEy + 10}, {kEx + s.right, kEy + 200}}) {
            Outcome o = Shoot(s.kind, px, py);
            EXPECT_TRUE(o.hit);
            EXPECT_EQ(o.points, s.points);
            EXPECT_EQ(o.active, s.activeAfter);
            EXPECT_NEAR(o.hpLoss, s.loss, 1e-3);
        }
        for (auto [px, py] : {std::pair{kEx + c.shotLeft - 1, kEy + 10},
                              {kEx + s.right + 1, kEy + 200},
                              {kEx + c.shotLeft, kEy + 9},
                              {kEx + s.right, kEy + 201}}) {
            Outcome o = Shoot(s.kind, px, py);
            EXPECT_FALSE(o.hit);
            EXPECT_EQ(o.points, 0);
            EXPECT_EQ(o.active, 1);
            EXPECT_EQ(o.hpLoss, 0);
        }
    }
}

// Bosses 6 and 7 pay 250 for a second shot, and Boss 7 pays 60 for main and special.
INSTANTIATE_TEST_SUITE_P(EveryBoss, BossBox,
                         testing::Values(BossCase{"Boss1", &boss1State, 80, 300, 340, 100, 50, 50},
                                         BossCase{"Boss2", &boss2State, 80, 300, 340, 100, 50, 50},
                                         BossCase{"Boss3", &boss3State, 80, 320, 360, 100, 50, 50},
                                         BossCase{"Boss4", &boss4State, 80, 300, 340, 100, 50, 50},
                                         BossCase{"Boss5", &boss5State, 50, 270, 310, 100, 50, 50},
                                         BossCase{"Boss6", &boss6State, 50, 330, 370, 250, 50, 50},
                                         BossCase{"Boss7", &boss7State, 50, 390, 430, 250, 60, 60},
                                         BossCase{"Boss8", &boss8State, 50, 370, 410, 100, 50, 50}),
                         [](const testing::TestParamInfo<BossCase>& info) {
                             return info.param.name;
                         });

class BossRules : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        frameSeconds = 1.0f / 60;
        // The stage reset keeps most bosses' hit marks, so a boss test run earlier in this
        // process may have left one set.
#define CLEAR_HIT_MARKS(number, startHp, lockCount, status) \
    boss##number##State.hitFlag = boss##number##State.hitSeen = 0;
        // TOLVANE_BOSSES expands the macro once per boss, zeroing each boss's hitFlag and hitSeen;
        // its other three arguments are unused here.
        TOLVANE_BOSSES(CLEAR_HIT_MARKS)
#undef CLEAR_HIT_MARKS
    }
};

// At y -0.5 Boss 4 is not tested, though the point lies in its box. The same active flag then
// serves the second call, where y 0 puts row 10 on the box's top and the main shot is used up for
// 50.
TEST_F(BossRules, IsTestedOnlyOnceItsTopReachesZero) {
    boss4State.x = kAtX;
    boss4State.y = -0.5f;
    score = 0;
    int active = 1;
    TestProjectileHits(ProjectileKind::Main, kEx + 100, 100, &active);
    EXPECT_EQ(boss4State.hitFlag, 0);
    EXPECT_EQ(active, 1);
    boss4State.y = 0;
    TestProjectileHits(ProjectileKind::Main, kEx + 100, 10, &active);
    EXPECT_EQ(boss4State.hitFlag, 1);
    EXPECT_EQ(active, 0);
    EXPECT_EQ(score, 50);
}

// noHit keeps a boss from being marked or hurt and from ending the shot.
TEST_F(BossRules, NoHitSkipsTheBoss) {
    boss2State.x = kAtX;
    boss2State.y = kAtY;
    boss2State.noHit = 1;
    float hp = boss2State.hp;
    int active = 1;
    TestProjectileHits(ProjectileKind::Second, kEx + 100, kEy + 100, &active);
    EXPECT_EQ(boss2State.hitFlag, 0);
    EXPECT_EQ(boss2State.hp, hp);
    EXPECT_EQ(active, 1);
}

// Hit points are not clamped: two main shots on a boss with 1 leave 1 - 2 × 100/60, about -2.33,
// and each hit still pays 50.
TEST_F(BossRules, HitPointsGoBelowZeroAndHitsKeepScoring) {
    boss1State.x = kAtX;
    boss1State.y = kAtY;
    boss1State.hp = 1;
    score = 0;
    for (int i = 0; i < 2; ++i) {
        int active = 1;
        TestProjectileHits(ProjectileKind::Main, kEx + 100, kEy + 100, &active);
    }
    EXPECT_NEAR(boss1State.hp, 1 - 2 * 100.0f / 60, 1e-4);
    EXPECT_EQ(score, 100);
}

// Boss 7's special box reaches 430, so x offset 420 is inside. Over 30 frames the shot stays
// active and pays 60 each (1800 in all), costing 3/60 each (1.5 hit points in all).
TEST_F(BossRules, SpecialShotStaysThirtyFramesInBossSeven) {
    boss7State.x = kAtX;
    boss7State.y = kAtY;
    boss7State.hp = 1000;
    score = 0;
    int active = 1;
    for (int frame = 0; frame < 30; ++frame) {
        TestProjectileHits(ProjectileKind::Special, kEx + 420, kEy + 100, &active);
    }
    EXPECT_EQ(active, 1);
    EXPECT_EQ(score, 30 * 60);
    EXPECT_NEAR(boss7State.hp, 1000 - 30 * 3.0f / 60, 1e-3);
}

// Bosses 3 and 5 cover the same point. The main shot is used up by one, yet the other is still
// tested, so both are marked, each loses 100/60 and each pays 50.
TEST_F(BossRules, OverlappingBossesAreAllTestedAfterTheShotIsUsedUp) {
    for (BossState* boss : {&boss3State, &boss5State}) {
        boss->x = kAtX;
        boss->y = kAtY;
        boss->hp = 500;
    }
    score = 0;
    int active = 1;
    TestProjectileHits(ProjectileKind::Main, kEx + 100, kEy + 100, &active);
    EXPECT_EQ(active, 0);
    EXPECT_EQ(boss3State.hitFlag, 1);
    EXPECT_EQ(boss5State.hitFlag, 1);
    EXPECT_NEAR(boss3State.hp, 500 - 100.0f / 60, 1e-4);
    EXPECT_NEAR(boss5State.hp, 500 - 100.0f / 60, 1e-4);
    EXPECT_EQ(score, 100);
}

// ---- Through the pass ----

TEST_F(BossRules, AMainShotScoresOnAnEnemyThenEndsOnABoss) {
    // The shot rises 20 to (200, 300): offset (0, 0) in the seeker's box and (100, 100) in Boss
    // 8's, whose corner is (100, 200). The seeker pays 50 and leaves the shot active; the boss
    // pays 50, costs 100/60 and uses the shot up, so a second pass adds nothing.
    Szak6SeekerA::slots[2].x = kAtX;
    Szak6SeekerA::slots[2].y = kAtY;
    boss8State.x = kAtX - 100;
    boss8State.y = kAtY - 100;
    boss8State.hp = 1220;
    PlayerShot& shot = MainShot::shots[0];
    shot = PlayerShot{kEx, kEy + 20, 0, 20, 1};  // rises 20 into both boxes
    score = 0;
    CollideShots();
    EXPECT_EQ(shot.active, 0);
    EXPECT_EQ(Szak6SeekerA::slots[2].hitFlag, 1);
    EXPECT_EQ(boss8State.hitFlag, 1);
    EXPECT_EQ(score, 50 + 50);
    EXPECT_NEAR(boss8State.hp, 1220 - 100.0f / 60, 1e-3);
    // Used up: the next pass leaves it alone.
    CollideShots();
    EXPECT_EQ(score, 100);
}

// The shot starts one row below the seeker's box bottom (offset 51) and rises a pixel per pass.
// Passes one to eleven test rows 50 up to 40, each paying 50 for 550, and the seeker never ends
// it.
TEST_F(PlayerTest, AMainShotKeepsScoringOnASeekerForElevenFrames) {
    Szak6SeekerA::slots[0].x = kAtX;
    Szak6SeekerA::slots[0].y = kAtY;
    MainShot::shots[0] = PlayerShot{kEx, kEy + 51, 0, 1, 1};
    score = 0;
    for (int frame = 0; frame < 11; ++frame) CollideShots();  // the box's bottom row and up
    EXPECT_EQ(score, 11 * 50);
    EXPECT_EQ(MainShot::shots[0].active, 1);
}

// The carrier's second-shot range ends at x 50 and its main box at 70. A second shot at +50 pays
// 100, one at +51 pays nothing though it lies in the main box, and a main shot at +51 pays 50, for
// 150.
TEST_F(PlayerTest, TheSecondShotPassUsesTheSecondShotColumn) {
    Szak10Carrier::slots[0].x = kAtX;
    Szak10Carrier::slots[0].y = kAtY;
    SecondShot::shots[0] = PlayerShot{kEx + 50, kEy + 1, 0, 1, 1};
    SecondShot::shots[1] = PlayerShot{kEx + 51, kEy + 1, 0, 1, 1};  // in the main box only
    MainShot::shots[0] = PlayerShot{kEx + 51, kEy + 1, 0, 1, 1};
    score = 0;
    CollideShots();
    EXPECT_EQ(score, 100 + 50);
}

}  // namespace
