// The stage-start reset of the bosses: every state back to its start, every attack parked.
#include "bosses/common/boss_pools.h"

// Defines the eight BossState objects that the pools header declares extern, one per
// TOLVANE_BOSSES entry; the other arguments go unused.
#define DEFINE_BOSS_STATE(number, startHp, lockCount, status) BossState boss##number##State;
TOLVANE_BOSSES(DEFINE_BOSS_STATE)
#undef DEFINE_BOSS_STATE

BossIntro boss1Intro, boss5Intro, boss7Intro;

namespace {

template <typename Pool>
void ParkLocks(Pool& list) {
    for (LockTarget& target : list) ParkLockTarget(target);
}

void ResetState(BossState& state, float startHp) {
    // Only boss 1 clears its hit marks; the others keep theirs until their next Draw.
    const bool keepHitMarks = &state != &boss1State;
    // Building from a default BossState zeroes everything else: the attack counter, all 18
    // schedule counters, both timers and noHit. Only the position, hp and, outside boss 1, the two
    // hit marks carry values.
    BossState fresh;
    fresh.x = kParkX;
    fresh.y = kParkY;
    fresh.hp = startHp;
    if (keepHitMarks) {
        fresh.hitSeen = state.hitSeen;
        fresh.hitFlag = state.hitFlag;
    }
    state = fresh;
}

template <typename Pool>
void ParkExplosions(Pool& explosions) {
    for (BossExplosion& explosion : explosions) ParkBossExplosion(explosion);
}

}  // namespace

void ResetBossLocks() {
#define RESET_LOCKS(number, startHp, lockCount, status) \
    ParkLocks(Boss##number::lockListA);                 \
    ParkLocks(Boss##number::lockListB);
    // Parks both lock lists of every boss, from boss 1 to 8.
    TOLVANE_BOSSES(RESET_LOCKS)
#undef RESET_LOCKS
}

void ResetBossIntros() {
    ParkBossIntro(boss1Intro);
    ParkBossIntro(boss5Intro);
    ParkBossIntro(boss7Intro);
}

void ResetBosses() {
#define RESET_STATE(number) ResetState(boss##number##State, Boss##number::kStartHp);
#define RESET_FAMILY(name, kind, count, rule, status) name::Reset();
#define RESET_EXPLOSIONS(number)                   \
    ParkExplosions(Boss##number::smallExplosions); \
    ParkExplosions(Boss##number::bigExplosions);
    // Expands to one call per S, A and E entry, so states, families and explosions reset in
    // exactly the list's order.
    TOLVANE_BOSS_POOLS(RESET_STATE, RESET_FAMILY, RESET_EXPLOSIONS)
#undef RESET_STATE
#undef RESET_FAMILY
#undef RESET_EXPLOSIONS
}
