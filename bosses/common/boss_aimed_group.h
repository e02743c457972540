// Aimed groups: spreads, fans and rings. A pool is read as groups of n records; every record
// keeps a schedule timer, all of a pool's timers advance together, and a group is launched
// whole when the timers reach its fire value. Every member leaves the same emitter at the same
// speed, on the heading toward the ship turned by its own angle: a spread or fan turns member k
// by (k - middle) x 12 degrees, a ring turns record i by i x 360/n degrees.
#pragma once

#include <span>

#include "bosses/common/boss_state.h"
#include "enemies/bullets/bullet_model.h"
#include "enemies/enemy_records.h"

namespace boss_aimed_group {
enum class Turn { Spread, Ring };
}

struct AimedGroup {
    const BossState* boss;
    int groupSize;                    // n
    std::span<const int> fireValues;  // of groups 0, 1, ...; the pool holds one group each
    int cycle;                        // the timers go back to 0 on reaching it
    float emitX, emitY;               // the launch point from the boss's corner
    float aim;                        // the aim point is the ship's corner plus (aim, aim)
    float speed;                      // px/s
    boss_aimed_group::Turn turn;
    bullet_model::Sprite sprite;  // additive, a fixed cell or an animated strip ...
    int turnedSize = 0;           // ... unless this is above 0: a square picture turned
    bullet_model::PlayerBox box = bullet_model::kBox20;
    float margin = -20;  // left and top leave bound
};

namespace boss_aimed_group {

// One Schedule call: every timer advances, and each group whose fire value has come launches
// its free members.
template <typename Record>
void Schedule(std::span<Record> records, const AimedGroup& group);
template <typename Record>
void Move(std::span<Record> records, const AimedGroup& group);
template <typename Record>
void Draw(std::span<Record> records, const AimedGroup& group);

}  // namespace boss_aimed_group

// A group family's three operations over its pool and its descriptor.
#define TOLVANE_BOSS_AIMED_GROUP(name, group)               \
    namespace name {                                        \
    using Record = decltype(records)::value_type;           \
    void Schedule(int, int) {                               \
        boss_aimed_group::Schedule<Record>(records, group); \
    }                                                       \
    void Move(int, int) {                                   \
        boss_aimed_group::Move<Record>(records, group);     \
    }                                                       \
    void Draw(int, int) {                                   \
        boss_aimed_group::Draw<Record>(records, group);     \
    }                                                       \
    void Aim(int, int) {}                                   \
    void SpawnAll(int, int) {}                              \
    void Fire(int, int) {}                                  \
    }
