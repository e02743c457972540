// Boss 3's aimed rings of 20 and 30 from its centre line; E also rises from the parked boss 3
// in the alternative scene of boss 8.
#include "bosses/common/boss_aimed_group.h"
#include "bosses/common/boss_pools.h"

namespace {

using boss_aimed_group::Turn;

constexpr bullet_model::Sprite kStrip{&img::VAL20241, 20, 20, 0, 24};
constexpr int kFire30[] = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300};
constexpr int kFire10[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

// clang-format off
// D's last fire value is its cycle itself: that ring never comes round.
// boss, members, fire values, cycle, emitter x y, aim, speed, turn, picture
constexpr AimedGroup kRingA{&boss3State, 20, kFire30, 340,  220, 220, 20, 140, Turn::Ring, kStrip};
constexpr AimedGroup kRingB{&boss3State, 30, kFire30, 340,  220, 220, 20, 120, Turn::Ring, kStrip};
constexpr AimedGroup kRingC{&boss3State, 20, kFire10, 1000, 220, 220, 20, 140, Turn::Ring, kStrip};
constexpr AimedGroup kRingD{&boss3State, 30, kFire10, 100,  220, 220, 20, 120, Turn::Ring, kStrip};
constexpr AimedGroup kRingE{&boss3State, 30, kFire30, 340,  220, 180, 20, 100, Turn::Ring, kStrip};
// clang-format on

}  // namespace

TOLVANE_BOSS_AIMED_GROUP(Boss3RingA, kRingA)
TOLVANE_BOSS_AIMED_GROUP(Boss3RingB, kRingB)
TOLVANE_BOSS_AIMED_GROUP(Boss3RingC, kRingC)
TOLVANE_BOSS_AIMED_GROUP(Boss3RingD, kRingD)
TOLVANE_BOSS_AIMED_GROUP(Boss3RingE, kRingE)
