// Boss 1's aimed spreads: fans of 5 (A, B) and 7 (C, D) from its centre line, 12 degrees apart,
// the middle one at the ship.
#include "bosses/common/boss_aimed_group.h"
#include "bosses/common/boss_pools.h"

namespace {

using boss_aimed_group::Turn;

constexpr bullet_model::PlayerBox kBox40{-10, 30, 0, 30};
constexpr bullet_model::Sprite kArrow{&img::VAL40L, 39, 39};
constexpr bullet_model::Sprite kStrip{&img::VAL20241, 20, 20, 0, 24};
constexpr bullet_model::Sprite kStill{&img::VALL20, 20, 20};

constexpr int kFireAB[] = {40, 80, 120, 160, 200};
constexpr int kFireC[] = {30, 60, 90, 120, 150};  // 150 is the cycle itself: never reached
constexpr int kFireD[] = {20, 40, 60, 80, 100};

// clang-format off
// boss, members, fire values, cycle, emitter x y, aim, speed, turn, picture; turned, box, margin
constexpr AimedGroup kSpreadA{&boss1State, 5, kFireAB, 260, 200, 130, 10, 220, Turn::Spread, kArrow, 39, kBox40, -40};
constexpr AimedGroup kSpreadB{&boss1State, 5, kFireAB, 260, 210, 130, 20, 220, Turn::Spread, kStrip};
constexpr AimedGroup kSpreadC{&boss1State, 7, kFireC,  150, 210, 130, 20, 200, Turn::Spread, kStill};
constexpr AimedGroup kSpreadD{&boss1State, 7, kFireD,  130, 210, 130, 20, 200, Turn::Spread, kStrip};
// clang-format on

}  // namespace

TOLVANE_BOSS_AIMED_GROUP(Boss1SpreadA, kSpreadA)
TOLVANE_BOSS_AIMED_GROUP(Boss1SpreadB, kSpreadB)
TOLVANE_BOSS_AIMED_GROUP(Boss1SpreadC, kSpreadC)
TOLVANE_BOSS_AIMED_GROUP(Boss1SpreadD, kSpreadD)
