// Lock-on marking: where the lock box sits on the ship, which enemy slots it touches (edges
// included) and which boss areas hold its centre, and the points a boss lock writes.
#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "bosses/common/boss_locks.h"
#include "enemies/lock_setters.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "player/player.h"
#include "tests/player/player_fixture.h"

namespace {

using player_test::PlayerTest;

// ---- The box ----

TEST_F(PlayerTest, TheLockBoxSitsOnTheShipByShipType) {
    struct Case {
        int type;
        int vulnerable;
        int x, y;  // the box afterwards; it starts at (-500, 500)
    };
    for (Case c :
         {Case{1, 1, 200 - 290, 300 - 500}, Case{2, 1, 200 - 120, 300 - 270}, Case{0, 1, -500, 500},
          Case{3, 1, -500, 500}, Case{1, 0, -500, 500}, Case{2, 0, -500, 500}}) {
        ResetStage();
        shipType = c.type;
        playerVulnerable = c.vulnerable;
        playerX = 200.9f;
        playerY = 300.9f;
        SetLockBox();
        EXPECT_EQ(lockBoxX, c.x) << c.type << " " << c.vulnerable;
        EXPECT_EQ(lockBoxY, c.y) << c.type << " " << c.vulnerable;
    }
}

// ---- Enemies ----

struct Family;
void PrintTo(const Family& f, std::ostream* os);
struct Family {
    const char* name;
    std::span<EnemySlot> slots;
    std::span<LockTarget> locks;
    int left, right, top, bottom;  // the rectangle the box must touch, from the slot's corner
};
void PrintTo(const Family& f, std::ostream* os) {
    *os << f.name;
}

#define FAMILY(name, l, r, t, b)                    \
    Family {                                        \
#name, name::slots, name::locks, l, r, t, b \
    }

const Family kFamilies[] = {
    FAMILY(Szak3Riser, 20, 60, 40, 60),     FAMILY(Szak4Riser, 40, 60, 60, 60),
    FAMILY(Szak6CrosserA, 20, 60, 20, 60),  FAMILY(Szak6CrosserB, 20, 60, 20, 60),
    FAMILY(Szak13CrosserA, 20, 60, 0, 60),  FAMILY(Szak13CrosserB, 20, 60, 0, 60),
    FAMILY(Szak21DrifterA, 30, 60, 30, 60), FAMILY(Szak22DrifterA, 30, 60, 30, 60),
    FAMILY(Szak40RotorA, 40, 80, 40, 80),   FAMILY(Szak41RotorA, 40, 80, 40, 80),
    FAMILY(Szak40RotorB, 40, 80, 40, 80),   FAMILY(Szak41RotorB, 40, 80, 40, 80),
};
#undef FAMILY

class EnemyLock : public PlayerTest, public testing::WithParamInterface<Family> {
  protected:
    // Marks with the box at (bx, by) and slot 1 at (200.5, 100.5); true when slot 1 locked.
    bool Mark(int type, int bx, int by, float slotY = 100.5f, int noHit = 0) {
        const Family& f = GetParam();
        ResetStage();
        shipType = type;
        f.slots[1].x = 200.5f;
        f.slots[1].y = slotY;
        f.slots[1].noHit = noHit;
        lockBoxX = bx;
        lockBoxY = by;
        MarkEnemyLocks();
        EXPECT_EQ(f.locks[0].locked, 0) << "a parked slot is never touched";
        EXPECT_EQ(f.locks[2].locked, 0);
        return f.locks[1].locked != 0;
    }
};

TEST_P(EnemyLock, BoxesTouchingAnEdgeLockAndOnePixelOffDoNot) {
    const Family& f = GetParam();
    const int ex = 200, ey = 100;
    struct Box {
        int type, width, height;
    };
    for (Box b : {Box{1, 640, 500}, Box{2, 300, 240}}) {
        const int midX = ex + f.left - b.width / 2;
        const int midY = ey + f.top - b.height / 2;
        // The box's right edge on the rectangle's left edge, and one pixel short of it.
        EXPECT_TRUE(Mark(b.type, ex + f.left - b.width, midY)) << b.type;
        EXPECT_FALSE(Mark(b.type, ex + f.left - b.width - 1, midY)) << b.type;
        // Its left edge on the rectangle's right edge.
        EXPECT_TRUE(Mark(b.type, ex + f.right, midY)) << b.type;
        EXPECT_FALSE(Mark(b.type, ex + f.right + 1, midY)) << b.type;
        // Its bottom edge on the rectangle's top edge; its top edge on the bottom edge.
        EXPECT_TRUE(Mark(b.type, midX, ey + f.top - b.height)) << b.type;
        EXPECT_FALSE(Mark(b.type, midX, ey + f.top - b.height - 1)) << b.type;
        EXPECT_TRUE(Mark(b.type, midX, ey + f.bottom)) << b.type;
        EXPECT_FALSE(Mark(b.type, midX, ey + f.bottom + 1)) << b.type;
    }
}

TEST_P(EnemyLock, OnlySlotsAtOrBelowMinusThirtyAndNotMarkedNoHitAreTested) {
    const Family& f = GetParam();
    // A box over everything the slot can be.
    const int bx = 200 - 100, by = -30 - 100;
    EXPECT_TRUE(Mark(2, bx, by, -30.0f));
    EXPECT_FALSE(Mark(2, bx, by, -30.5f));
    EXPECT_FALSE(Mark(2, bx, by, -30.0f, 1));
    f.slots[1].noHit = 0;
}

TEST_P(EnemyLock, OtherShipTypesMarkNothing) {
    const Family& f = GetParam();
    EXPECT_FALSE(Mark(0, 200 + f.left - 10, 100 + f.top - 10));
    EXPECT_FALSE(Mark(3, 200 + f.left - 10, 100 + f.top - 10));
}

INSTANTIATE_TEST_SUITE_P(Lockable, EnemyLock, testing::ValuesIn(kFamilies),
                         [](const testing::TestParamInfo<Family>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PlayerTest, MarkingNeverUnlocksAndTheBDriftersAreNotTested) {
    shipType = 2;
    Szak21DrifterA::locks[0].locked = 1;  // slot 0 lies parked, far from the box
    Szak21DrifterB::slots[1].x = 200;
    Szak21DrifterB::slots[1].y = 100;
    lockBoxX = 100;
    lockBoxY = 0;
    MarkEnemyLocks();
    EXPECT_EQ(Szak21DrifterA::locks[0].locked, 1);
    EXPECT_EQ(Szak21DrifterA::locks[1].locked, 0);
}

TEST_F(PlayerTest, TheSpareSettersLockOnlyTheirOwnArrays) {
    SpareLockA::SetLock(1);
    SpareLockB::SetLock(2);
    SpareLockB::SetLock(3);  // past the end: nothing
    EXPECT_EQ(SpareLockA::locks[1].locked, 1);
    EXPECT_EQ(SpareLockB::locks[2].locked, 1);
    EXPECT_EQ(SpareLockA::locks[0].locked + SpareLockB::locks[1].locked, 0);
}

// ---- Bosses ----

struct Point {
    int x, y;
};

struct Boss;
void PrintTo(const Boss& b, std::ostream* os);
struct Boss {
    const char* name;
    BossState* state;
    std::span<LockTarget> listA, listB;
    std::vector<Point> pointsA, pointsB;  // from the boss's corner
    int right, bottom;                    // the area, from x + 40, y + 40
    float guard;
};
void PrintTo(const Boss& b, std::ostream* os) {
    *os << b.name;
}

#define LISTS(n) #n, &boss##n##State, Boss##n::lockListA, Boss##n::lockListB

const std::vector<Point> kPoints2{{190, 160}, {120, 120}, {260, 120}};
const std::vector<Point> kPoints3{{200, 160}, {130, 90}, {270, 90}, {80, 110}, {320, 110}};
const std::vector<Point> kPoints4{{190, 180}, {20, 140}, {360, 140}};
const std::vector<Point> kPoints5{{160, 100}, {110, 40}, {210, 40}, {40, 110}, {280, 110}};
const std::vector<Point> kPoints6A{{200, 170}, {110, 170}, {290, 170}, {30, 110}, {370, 110},
                                   {120, 120}, {280, 120}, {80, 70},   {320, -40}};
const std::vector<Point> kPoints6B{{200, 170}, {110, 170}, {290, 170}, {30, 110}, {370, 110},
                                   {120, 120}, {280, 120}, {80, 70},   {320, 70}};
const std::vector<Point> kPoints7{{220, 120}, {150, 230}, {290, 230}, {80, 90}, {360, 90}};
const std::vector<Point> kPoints8{{220, 100}, {150, 150}, {290, 150}, {80, 70}, {360, 70}};

const Boss kBosses[] = {
    {LISTS(1),
     {{190, 150}, {190, 150}, {190, 150}},
     {{190, 150}, {190, 150}, {190, 150}},
     400,
     320,
     -10},
    {LISTS(2), kPoints2, kPoints2, 400, 340, -10},
    {LISTS(3), kPoints3, kPoints3, 420, 340, -10},
    {LISTS(4), kPoints4, kPoints4, 340, 340, -10},
    {LISTS(5), kPoints5, kPoints5, 340, 340, -10},
    {LISTS(6), kPoints6A, kPoints6B, 400, 340, 0},
    {LISTS(7), kPoints7, kPoints7, 460, 340, 0},
    {LISTS(8), kPoints8, kPoints8, 440, 340, 0},
};
#undef LISTS

class BossLock : public PlayerTest, public testing::WithParamInterface<Boss> {
  protected:
    // Marks with the box's centre at (cx, cy) and the boss at (x, y); true when every entry
    // of both lists is locked, false when none is.
    bool Mark(int cx, int cy, float x = 120.7f, float y = 30.7f, int noHit = 0) {
        const Boss& b = GetParam();
        ResetStage();
        b.state->x = x;
        b.state->y = y;
        b.state->noHit = noHit;
        lockBoxX = cx - 150;
        lockBoxY = cy - 120;
        MarkBossLocks();
        int locked = 0;
        for (const LockTarget& t : b.listA) locked += t.locked;
        for (const LockTarget& t : b.listB) locked += t.locked;
        EXPECT_TRUE(locked == 0 || locked == static_cast<int>(2 * b.listA.size())) << locked;
        return locked > 0;
    }
};

TEST_P(BossLock, TheAreaHoldsItsEdges) {
    const Boss& b = GetParam();
    const int x = 120, y = 30;
    const int midY = y + 40 + 10;
    const int midX = x + 40 + 10;
    EXPECT_TRUE(Mark(x + 40, midY));
    EXPECT_FALSE(Mark(x + 39, midY));
    EXPECT_TRUE(Mark(x + b.right, midY));
    EXPECT_FALSE(Mark(x + b.right + 1, midY));
    EXPECT_TRUE(Mark(midX, y + 40));
    EXPECT_FALSE(Mark(midX, y + 39));
    EXPECT_TRUE(Mark(midX, y + b.bottom));
    EXPECT_FALSE(Mark(midX, y + b.bottom + 1));
}

TEST_P(BossLock, ABossAboveItsGuardIsNotLocked) {
    const Boss& b = GetParam();
    EXPECT_TRUE(Mark(200, 100, 120, b.guard));
    EXPECT_FALSE(Mark(200, 100, 120, b.guard - 0.5f));
    EXPECT_FALSE(Mark(200, 100, 120, 30, 1));
    GetParam().state->noHit = 0;
}

TEST_P(BossLock, TheParkedBoxLocksNothing) {
    // The parked box's centre is (-350, 620); a boss anywhere in the field holds no such point.
    for (float x : {0.0f, 100.0f, 300.0f})
        for (float y : {0.0f, 200.0f, 400.0f}) EXPECT_FALSE(Mark(-350, 620, x, y));
    // Nor does a parked boss.
    EXPECT_FALSE(Mark(-350, 620, -500, 2550));
}

TEST_P(BossLock, ALockWritesThePointsOnTheBossWhereItStands) {
    const Boss& b = GetParam();
    ASSERT_TRUE(Mark(200, 100));
    for (size_t k = 0; k < b.listA.size(); ++k) {
        EXPECT_EQ(b.listA[k].x, 120 + b.pointsA[k].x) << k;
        EXPECT_EQ(b.listA[k].y, 30 + b.pointsA[k].y) << k;
        EXPECT_EQ(b.listB[k].x, 120 + b.pointsB[k].x) << k;
        EXPECT_EQ(b.listB[k].y, 30 + b.pointsB[k].y) << k;
    }
    // The points stay in screen space while the boss moves on.
    b.state->x += 50;
    MarkBossLocks();
    EXPECT_EQ(b.listA[0].x, 120 + b.pointsA[0].x);
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, BossLock, testing::ValuesIn(kBosses),
                         [](const testing::TestParamInfo<Boss>& info) {
                             return "Boss" + std::string(info.param.name);
                         });

TEST_F(PlayerTest, ANewLockRewritesTheWholeListExceptOnBossOne) {
    boss1State.x = 100;
    boss1State.y = 0;
    boss2State.x = 100;
    boss2State.y = 0;
    Boss1::SetLockA(0);
    Boss2::SetLockA(0);
    boss1State.x = 150;
    boss2State.x = 150;
    Boss1::SetLockA(0);  // already locked: nothing
    Boss2::SetLockA(0);
    EXPECT_EQ(Boss1::lockListA[0].x, 290);
    EXPECT_EQ(Boss2::lockListA[0].x, 290);
    Boss1::SetLockA(1);
    Boss2::SetLockA(1);
    // Boss 1 writes only the new entry; boss 2 writes all three, entry 0 too.
    EXPECT_EQ(Boss1::lockListA[0].x, 290);
    EXPECT_EQ(Boss1::lockListA[1].x, 340);
    EXPECT_EQ(Boss1::lockListA[2].x, -500);
    EXPECT_EQ(Boss2::lockListA[0].x, 340);
    EXPECT_EQ(Boss2::lockListA[2].x, 150 + 260);
    EXPECT_EQ(Boss2::lockListA[2].locked, 0);
    // List B is its own.
    EXPECT_EQ(Boss2::lockListB[0].locked, 0);
    EXPECT_EQ(Boss2::lockListB[0].x, -500);
}

}  // namespace
