// Boss 3's pellets: nothing in the game launches them, but stages 2 and 5 move and draw them.
#include "bosses/common/boss_pellet.h"
#include "bosses/common/boss_pools.h"
#include "game/flow/assets.h"

namespace {

using boss_pellet::Pellet;

// clang-format off
//                             boss        x    y   drift per pass      fall picture
constexpr Pellet kPelletA{&boss3State, 222, 200, {-15, 15},          140, &img::VAL12};
constexpr Pellet kPelletB{&boss3State, 222, 200, {-13, 0, 13},       120, &img::VAL12};
constexpr Pellet kPelletC{&boss3State, 172, 150, {-13, 0, 13},       120, &img::VAL12};
constexpr Pellet kPelletD{&boss3State, 272, 150, {-13, 0, 13},       120, &img::VAL12};
constexpr Pellet kPelletE{&boss3State, 142, 110, {-13, 0, 13},       120, &img::VAL12};
constexpr Pellet kPelletF{&boss3State, 302, 110, {-13, 0, 13},       120, &img::VAL12};
constexpr Pellet kPelletG{&boss3State, 222, 200, {-7, 7, -20, 20},   110, &img::VAL12};
// clang-format on

}  // namespace

TOLVANE_BOSS_PELLET(Boss3PelletA, kPelletA)
TOLVANE_BOSS_PELLET(Boss3PelletB, kPelletB)
TOLVANE_BOSS_PELLET(Boss3PelletC, kPelletC)
TOLVANE_BOSS_PELLET(Boss3PelletD, kPelletD)
TOLVANE_BOSS_PELLET(Boss3PelletE, kPelletE)
TOLVANE_BOSS_PELLET(Boss3PelletF, kPelletF)
TOLVANE_BOSS_PELLET(Boss3PelletG, kPelletG)
