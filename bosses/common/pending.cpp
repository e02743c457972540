// Operations of the bosses and attack families whose own behaviour has not landed yet: they do
// nothing. A family that gets its own file turns its row in the pool list from P to R.
#include "bosses/common/boss_pools.h"

#define PENDING_BOSS_R(number)
#define PENDING_BOSS_P(number) \
    namespace Boss##number {   \
        void Move(int, int) {} \
        void Draw(int, int) {} \
        void Die(int, int) {}  \
        void SetHit(int) {}    \
    }
#define PENDING_BOSS(number, startHp, lockCount, status) PENDING_BOSS_##status(number)
TOLVANE_BOSSES(PENDING_BOSS)

#define PENDING_FAMILY_R(name)
#define PENDING_FAMILY_P(name) \
    namespace name {           \
    void Aim(int, int) {}      \
    void Schedule(int, int) {} \
    void SpawnAll(int, int) {} \
    void Fire(int, int) {}     \
    void Move(int, int) {}     \
    void Draw(int, int) {}     \
    }
#define PENDING_FAMILY(name, kind, count, rule, status) PENDING_FAMILY_##status(name)
#define PENDING_NOTHING(number)

TOLVANE_BOSS_POOLS(PENDING_NOTHING, PENDING_FAMILY, PENDING_NOTHING)
