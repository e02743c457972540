// Boss 5's pellets, shed at level 1: boss 4's fans, every emitter 30 pixels further left.
#include "bosses/common/boss_pellet.h"
#include "bosses/common/boss_pools.h"
#include "game/flow/assets.h"

namespace {

using boss_pellet::Pellet;

// clang-format off
//                             boss        x    y   drift per pass      fall picture
constexpr Pellet kPelletA{&boss5State, 182, 200, {-15, 15},          140, &img::VAL13};
// B and C mirror each other, 30 pixels either side of x = 182, which is the x of A, D and I. Each
// x in this table is the matching boss 4 pellet's x less 30.
constexpr Pellet kPelletB{&boss5State, 152, 110, {-15, 15},          140, &img::VAL13};
constexpr Pellet kPelletC{&boss5State, 212, 110, {-15, 15},          140, &img::VAL13};
constexpr Pellet kPelletD{&boss5State, 182, 200, {-13, 0, 13},       120, &img::VAL13};
// E and F sit 50 pixels either side of 182.
constexpr Pellet kPelletE{&boss5State, 132, 150, {-13, 0, 13},       120, &img::VAL13};
constexpr Pellet kPelletF{&boss5State, 232, 150, {-13, 0, 13},       120, &img::VAL13};
// G and H sit 80 pixels either side. D to H all share the three-way drift and a fall of 120.
constexpr Pellet kPelletG{&boss5State, 102, 110, {-13, 0, 13},       120, &img::VAL13};
constexpr Pellet kPelletH{&boss5State, 262, 110, {-13, 0, 13},       120, &img::VAL13};
constexpr Pellet kPelletI{&boss5State, 182, 200, {-7, 7, -20, 20},   110, &img::VAL13};
// clang-format on

}  // namespace

TOLVANE_BOSS_PELLET(Boss5PelletA, kPelletA)
TOLVANE_BOSS_PELLET(Boss5PelletB, kPelletB)
TOLVANE_BOSS_PELLET(Boss5PelletC, kPelletC)
TOLVANE_BOSS_PELLET(Boss5PelletD, kPelletD)
TOLVANE_BOSS_PELLET(Boss5PelletE, kPelletE)
TOLVANE_BOSS_PELLET(Boss5PelletF, kPelletF)
TOLVANE_BOSS_PELLET(Boss5PelletG, kPelletG)
TOLVANE_BOSS_PELLET(Boss5PelletH, kPelletH)
TOLVANE_BOSS_PELLET(Boss5PelletI, kPelletI)
