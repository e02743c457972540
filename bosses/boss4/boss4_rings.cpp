// Boss 4's aimed rings of 12, from emitters 100 pixels either side of its centre line. Nothing
// in the game schedules them, so their pools stay parked.
#include "bosses/common/boss_aimed_group.h"
#include "bosses/common/boss_pools.h"

namespace {

using boss_aimed_group::Turn;

constexpr bullet_model::Sprite kStrip{&img::VAL20241, 20, 20, 0, 24};
constexpr int kFire[] = {30, 60, 90, 120, 150, 180};

// clang-format off
// boss, members, fire values, cycle, emitter x y, aim, speed, turn, picture
constexpr AimedGroup kRingA{&boss4State, 12, kFire, 250, 110, 130, 20, 140, Turn::Ring, kStrip};
constexpr AimedGroup kRingB{&boss4State, 12, kFire, 250, 310, 130, 20, 140, Turn::Ring, kStrip};
// clang-format on

}  // namespace

TOLVANE_BOSS_AIMED_GROUP(Boss4RingA, kRingA)
TOLVANE_BOSS_AIMED_GROUP(Boss4RingB, kRingB)
