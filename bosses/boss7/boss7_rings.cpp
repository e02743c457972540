// Boss 7's aimed rings of 12, from emitters left and right of its middle.
#include "bosses/common/boss_aimed_group.h"
#include "bosses/common/boss_pools.h"

namespace {

using boss_aimed_group::Turn;

constexpr bullet_model::Sprite kStrip{&img::VAL20241, 20, 20, 0, 24};
constexpr int kFire[] = {30, 50, 90, 110, 130, 150};

// clang-format off
// boss, members, fire values, cycle, emitter x y, aim, speed, turn, picture
constexpr AimedGroup kRingA{&boss7State, 12, kFire, 200, 140, 130, 20, 140, Turn::Ring, kStrip};
constexpr AimedGroup kRingB{&boss7State, 12, kFire, 200, 340, 130, 20, 140, Turn::Ring, kStrip};
// clang-format on

}  // namespace

TOLVANE_BOSS_AIMED_GROUP(Boss7RingA, kRingA)
TOLVANE_BOSS_AIMED_GROUP(Boss7RingB, kRingB)
