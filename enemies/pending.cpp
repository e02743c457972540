// Operations of the families and groups whose own behaviour has not landed yet: they do
// nothing but mark a hit, so a stage runs with empty skies and the weapons still find them. A
// family that gets its own file turns its row in the pool list from P to R, and its operations then
// come from that file.
#include "enemies/enemy_model.h"
#include "enemies/enemy_pools.h"

#define PENDING_FAMILY_R(name)
#define PENDING_FAMILY_P(name)             \
    namespace name {                       \
    void SpawnAll(int, int) {}             \
    void Spawn(int, int) {}                \
    void Schedule(int, int) {}             \
    void Move(int, int) {}                 \
    void Draw(int, int) {}                 \
    void SetHit(int slot) {                \
        enemy_model::MarkHit(slots, slot); \
    }                                      \
    }
#define PENDING_GROUP_R(name)
#define PENDING_GROUP_P(name)  \
    namespace name {           \
    void Fire(int, int) {}     \
    void Schedule(int, int) {} \
    void Move(int, int) {}     \
    void Draw(int, int) {}     \
    }

#define PENDING_FAMILY(name, count, rule, status) PENDING_FAMILY_##status(name)
#define PENDING_GROUP(name, kind, count, rule, status) PENDING_GROUP_##status(name)

TOLVANE_ENEMY_POOLS(PENDING_FAMILY, PENDING_GROUP)
