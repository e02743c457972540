// Boss 4's aimed fans of three, from emitters 150 pixels either side of its centre line.
#include "bosses/common/boss_aimed_group.h"
#include "bosses/common/boss_pools.h"

namespace {

using boss_aimed_group::Turn;

constexpr bullet_model::Sprite kStrip{&img::VAL20241, 20, 20, 0, 24};
constexpr int kFire[] = {20, 40, 90, 110, 160};

// clang-format off
// boss, members, fire values, cycle, emitter x y, aim, speed, turn, picture
constexpr AimedGroup kFanA{&boss4State, 3, kFire, 200, 60,  100, 20, 150, Turn::Spread, kStrip};
constexpr AimedGroup kFanB{&boss4State, 3, kFire, 200, 360, 100, 20, 150, Turn::Spread, kStrip};
// clang-format on

}  // namespace

TOLVANE_BOSS_AIMED_GROUP(Boss4FanA, kFanA)
TOLVANE_BOSS_AIMED_GROUP(Boss4FanB, kFanB)
