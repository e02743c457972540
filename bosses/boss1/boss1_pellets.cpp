// Boss 1's pellets: nothing in the game launches them, but the stage moves and draws them.
#include "bosses/common/boss_pellet.h"
#include "bosses/common/boss_pools.h"
#include "game/flow/assets.h"

namespace {

using boss_pellet::Pellet;

// clang-format off
//                             boss        x    y   drift per pass      fall picture
constexpr Pellet kPelletA{&boss1State, 212, 200, {-30, 30},          190, &img::VAL12};
constexpr Pellet kPelletB{&boss1State, 212, 200, {-23, 0, 23},       220, &img::VAL12};
constexpr Pellet kPelletC{&boss1State, 212, 200, {-7, 7, -20, 20},   260, &img::VAL12};
// clang-format on

}  // namespace

TOLVANE_BOSS_PELLET(Boss1PelletA, kPelletA)
TOLVANE_BOSS_PELLET(Boss1PelletB, kPelletB)
TOLVANE_BOSS_PELLET(Boss1PelletC, kPelletC)
