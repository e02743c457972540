// Boss 4's pellets: shed only on its hit-point bands, in a game mode that play never selects.
#include "bosses/common/boss_pellet.h"
#include "bosses/common/boss_pools.h"
#include "game/flow/assets.h"

namespace {

using boss_pellet::Pellet;

// clang-format off
//                             boss        x    y   drift per pass      fall picture
constexpr Pellet kPelletA{&boss4State, 212, 200, {-15, 15},          140, &img::VAL13};
constexpr Pellet kPelletB{&boss4State, 182, 110, {-15, 15},          140, &img::VAL13};
constexpr Pellet kPelletC{&boss4State, 242, 110, {-15, 15},          140, &img::VAL13};
constexpr Pellet kPelletD{&boss4State, 212, 200, {-13, 0, 13},       120, &img::VAL13};
constexpr Pellet kPelletE{&boss4State, 162, 150, {-13, 0, 13},       120, &img::VAL13};
constexpr Pellet kPelletF{&boss4State, 262, 150, {-13, 0, 13},       120, &img::VAL13};
constexpr Pellet kPelletG{&boss4State, 132, 110, {-13, 0, 13},       120, &img::VAL13};
constexpr Pellet kPelletH{&boss4State, 292, 110, {-13, 0, 13},       120, &img::VAL13};
constexpr Pellet kPelletI{&boss4State, 212, 200, {-7, 7, -20, 20},   110, &img::VAL13};
// clang-format on

}  // namespace

TOLVANE_BOSS_PELLET(Boss4PelletA, kPelletA)
TOLVANE_BOSS_PELLET(Boss4PelletB, kPelletB)
TOLVANE_BOSS_PELLET(Boss4PelletC, kPelletC)
TOLVANE_BOSS_PELLET(Boss4PelletD, kPelletD)
TOLVANE_BOSS_PELLET(Boss4PelletE, kPelletE)
TOLVANE_BOSS_PELLET(Boss4PelletF, kPelletF)
TOLVANE_BOSS_PELLET(Boss4PelletG, kPelletG)
TOLVANE_BOSS_PELLET(Boss4PelletH, kPelletH)
TOLVANE_BOSS_PELLET(Boss4PelletI, kPelletI)
