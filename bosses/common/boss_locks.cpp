#include "bosses/common/boss_locks.h"

namespace {

using boss_locks::Boss;
using boss_locks::Offset;

// An entry that is not locked yet is locked, and the list's points are written where the boss
// stands now; they stay there in screen space while the boss moves on.
void LockEntry(const Boss& boss, std::span<LockTarget> list, std::span<const Offset> points,
               int k) {
    if (k < 0 || k >= static_cast<int>(list.size())) return;
    if (list[static_cast<size_t>(k)].locked != 0) return;
    list[static_cast<size_t>(k)].locked = 1;
    const int x = static_cast<int>(boss.state->x);
    const int y = static_cast<int>(boss.state->y);
    for (size_t i = 0; i < list.size(); ++i) {
        if (!boss.writesAll && i != static_cast<size_t>(k)) continue;
        list[i].x = x + points[i].dx;
        list[i].y = y + points[i].dy;
    }
}

}  // namespace

#define DEFINE_BOSS_LOCKS(number, startHp, lockCount, status)           \
    void Boss##number::SetLockA(int k) {                                \
        const boss_locks::Boss& boss = boss_locks::kBosses[(number)-1]; \
        LockEntry(boss, boss.listA, boss.pointsA, k);                   \
    }                                                                   \
    void Boss##number::SetLockB(int k) {                                \
        const boss_locks::Boss& boss = boss_locks::kBosses[(number)-1]; \
        LockEntry(boss, boss.listB, boss.pointsB, k);                   \
    }
TOLVANE_BOSSES(DEFINE_BOSS_LOCKS)
