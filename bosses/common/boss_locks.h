// The bosses' lock lists: where each entry's point lies on the boss, the area in which the lock
// box's centre locks the boss, and the setters that lock an entry and place the points.
#pragma once

#include <array>
#include <span>

#include "bosses/common/boss_pools.h"

#define TOLVANE_DECLARE_BOSS_LOCKS(number, startHp, lockCount, status) \
    namespace Boss##number {                                           \
        void SetLockA(int k);                                          \
        void SetLockB(int k);                                          \
    }
TOLVANE_BOSSES(TOLVANE_DECLARE_BOSS_LOCKS)

namespace boss_locks {

// A point from the boss's truncated top-left corner.
struct Offset {
    int dx, dy;
};

struct Boss {
    BossState* state;
    std::span<LockTarget> listA, listB;
    std::span<const Offset> pointsA, pointsB;  // entry by entry
    bool writesAll;             // a new lock writes every entry's point, not the new entry's alone
    int areaRight, areaBottom;  // the area runs from (x + 40, y + 40) to these, edges inside
    float guard;                // a boss above this y is not locked
    void (*setLockA)(int);
    void (*setLockB)(int);
};

// clang-format off
inline constexpr Offset kPoints1[] = {{190, 150}, {190, 150}, {190, 150}};
inline constexpr Offset kPoints2[] = {{190, 160}, {120, 120}, {260, 120}};
inline constexpr Offset kPoints3[] = {{200, 160}, {130, 90}, {270, 90}, {80, 110}, {320, 110}};
inline constexpr Offset kPoints4[] = {{190, 180}, {20, 140}, {360, 140}};
inline constexpr Offset kPoints5[] = {{160, 100}, {110, 40}, {210, 40}, {40, 110}, {280, 110}};
inline constexpr Offset kPoints6A[] = {{200, 170}, {110, 170}, {290, 170}, {30, 110}, {370, 110},
                                       {120, 120}, {280, 120}, {80, 70}, {320, -40}};
inline constexpr Offset kPoints6B[] = {{200, 170}, {110, 170}, {290, 170}, {30, 110}, {370, 110},
                                       {120, 120}, {280, 120}, {80, 70}, {320, 70}};
inline constexpr Offset kPoints7[] = {{220, 120}, {150, 230}, {290, 230}, {80, 90}, {360, 90}};
inline constexpr Offset kPoints8[] = {{220, 100}, {150, 150}, {290, 150}, {80, 70}, {360, 70}};

#define TOLVANE_BOSS_LOCKS(n) \
    &boss##n##State, Boss##n::lockListA, Boss##n::lockListB
#define TOLVANE_BOSS_SETTERS(n) Boss##n::SetLockA, Boss##n::SetLockB

inline constexpr Boss kBosses[] = {
    // boss                  points A   points B   writes all  area right, bottom  guard
    {TOLVANE_BOSS_LOCKS(1),  kPoints1,  kPoints1,  false,      400, 320,           -10, TOLVANE_BOSS_SETTERS(1)},
    {TOLVANE_BOSS_LOCKS(2),  kPoints2,  kPoints2,  true,       400, 340,           -10, TOLVANE_BOSS_SETTERS(2)},
    {TOLVANE_BOSS_LOCKS(3),  kPoints3,  kPoints3,  true,       420, 340,           -10, TOLVANE_BOSS_SETTERS(3)},
    {TOLVANE_BOSS_LOCKS(4),  kPoints4,  kPoints4,  true,       340, 340,           -10, TOLVANE_BOSS_SETTERS(4)},
    {TOLVANE_BOSS_LOCKS(5),  kPoints5,  kPoints5,  true,       340, 340,           -10, TOLVANE_BOSS_SETTERS(5)},
    {TOLVANE_BOSS_LOCKS(6),  kPoints6A, kPoints6B, true,       400, 340,             0, TOLVANE_BOSS_SETTERS(6)},
    {TOLVANE_BOSS_LOCKS(7),  kPoints7,  kPoints7,  true,       460, 340,             0, TOLVANE_BOSS_SETTERS(7)},
    {TOLVANE_BOSS_LOCKS(8),  kPoints8,  kPoints8,  true,       440, 340,             0, TOLVANE_BOSS_SETTERS(8)},
};
// clang-format on

#undef TOLVANE_BOSS_LOCKS
#undef TOLVANE_BOSS_SETTERS

inline constexpr int kAreaFrom = 40;  // the area's left and top from the boss's corner

// Every list has a point for each of its entries.
constexpr bool PointsMatchLists() {
    for (const Boss& boss : kBosses) {
        if (boss.pointsA.size() != boss.listA.size()) return false;
        if (boss.pointsB.size() != boss.listB.size()) return false;
    }
    return true;
}
static_assert(PointsMatchLists());

}  // namespace boss_locks
