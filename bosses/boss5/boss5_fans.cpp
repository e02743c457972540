// Boss 5's aimed fans: of seven from its upper emitters (A, B), of five from emitters 150
// pixels either side of its centre line (C, D).
#include "bosses/common/boss_aimed_group.h"
#include "bosses/common/boss_pools.h"

namespace {

using boss_aimed_group::Turn;

constexpr bullet_model::Sprite kStrip{&img::VAL20241, 20, 20, 0, 24};
constexpr int kFireAB[] = {30, 60, 90, 120, 150};  // 150 is the cycle itself: never reached
constexpr int kFireCD[] = {20, 40, 90, 110, 160};

// clang-format off
// boss, members, fire values, cycle, emitter x y, aim, speed, turn, picture
constexpr AimedGroup kFanA{&boss5State, 7, kFireAB, 150, 50,  80,  20, 200, Turn::Spread, kStrip};
constexpr AimedGroup kFanB{&boss5State, 7, kFireAB, 150, 210, 80,  20, 200, Turn::Spread, kStrip};
constexpr AimedGroup kFanC{&boss5State, 5, kFireCD, 200, 30,  130, 20, 150, Turn::Spread, kStrip};
constexpr AimedGroup kFanD{&boss5State, 5, kFireCD, 200, 330, 130, 20, 150, Turn::Spread, kStrip};
// clang-format on

}  // namespace

TOLVANE_BOSS_AIMED_GROUP(Boss5FanA, kFanA)
TOLVANE_BOSS_AIMED_GROUP(Boss5FanB, kFanB)
TOLVANE_BOSS_AIMED_GROUP(Boss5FanC, kFanC)
TOLVANE_BOSS_AIMED_GROUP(Boss5FanD, kFanD)
