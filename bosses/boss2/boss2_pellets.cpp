// Boss 2's pellets, shed while the game mode is not the usual one.
#include "bosses/common/boss_pellet.h"
#include "bosses/common/boss_pools.h"
#include "game/flow/assets.h"

namespace {

using boss_pellet::Pellet;

// clang-format off
//                             boss        x    y   drift per pass      fall picture
constexpr Pellet kPelletA{&boss2State, 212, 200, {-20, 20},          140, &img::VAL12};
constexpr Pellet kPelletB{&boss2State, 212, 200, {-33, 0, 33},       220, &img::VAL12};
constexpr Pellet kPelletC{&boss2State, 182, 150, {-23, 0, 23},       220, &img::VAL12};
constexpr Pellet kPelletD{&boss2State, 282, 150, {-23, 0, 23},       220, &img::VAL12};
constexpr Pellet kPelletE{&boss2State, 232, 200, {-17, 17, -30, 30}, 210, &img::VAL12};
// clang-format on

}  // namespace

TOLVANE_BOSS_PELLET(Boss2PelletA, kPelletA)
TOLVANE_BOSS_PELLET(Boss2PelletB, kPelletB)
TOLVANE_BOSS_PELLET(Boss2PelletC, kPelletC)
TOLVANE_BOSS_PELLET(Boss2PelletD, kPelletD)
TOLVANE_BOSS_PELLET(Boss2PelletE, kPelletE)
