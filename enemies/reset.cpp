// The stage-start reset of the common enemies: every pool parked, in the list's order.
#include "enemies/enemy_pools.h"

void ResetEnemyLocks() {
#define RESET_LOCKS(name, count) \
    for (LockTarget & target : name::locks) ParkLockTarget(target);
    TOLVANE_ENEMY_LOCKS(RESET_LOCKS)
#undef RESET_LOCKS
}

void ResetEnemies() {
#define RESET_FAMILY(name, count, rule, status) name::Reset();
#define RESET_GROUP(name, kind, count, rule, status) name::Reset();
    TOLVANE_ENEMY_POOLS(RESET_FAMILY, RESET_GROUP)
#undef RESET_FAMILY
#undef RESET_GROUP
}
