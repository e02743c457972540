// Boss 5's bead beams: three hooks of small beads from each side of its centre line, all three
// of a side from one point.
#include "bosses/common/boss_pools.h"
#include "bosses/common/hooked_beam_paths.h"

// clang-format off
//                  family      boss    counter x    y   picture size path   mirror
TOLVANE_HOOKED_BEAM(Boss5BeamA, boss5State, 0, 110, 140, KOR3, 20, kShort,   1)
TOLVANE_HOOKED_BEAM(Boss5BeamB, boss5State, 1, 250, 140, KOR3, 20, kShort,  -1)
TOLVANE_HOOKED_BEAM(Boss5BeamC, boss5State, 2, 110, 140, KOR3, 20, kMedium,  1)
TOLVANE_HOOKED_BEAM(Boss5BeamD, boss5State, 3, 250, 140, KOR3, 20, kMedium, -1)
TOLVANE_HOOKED_BEAM(Boss5BeamE, boss5State, 4, 110, 140, KOR3, 20, kLong,    1)
TOLVANE_HOOKED_BEAM(Boss5BeamF, boss5State, 5, 250, 140, KOR3, 20, kLong,   -1)
// clang-format on
