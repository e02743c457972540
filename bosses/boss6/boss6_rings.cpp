// Boss 6's aimed rings of 30 from below its middle, ten to a cycle.
#include "bosses/common/boss_aimed_group.h"
#include "bosses/common/boss_pools.h"

namespace {

using boss_aimed_group::Turn;

constexpr bullet_model::Sprite kStrip{&img::VAL20241, 20, 20, 0, 24};
constexpr int kFire[] = {30, 60, 120, 150, 180, 210, 240, 300, 330, 360};

// boss, members, fire values, cycle, emitter x y, aim, speed, turn, picture
constexpr AimedGroup kRing{&boss6State, 30, kFire, 390, 220, 190, 20, 100, Turn::Ring, kStrip};

}  // namespace

TOLVANE_BOSS_AIMED_GROUP(Boss6RingA, kRing)
