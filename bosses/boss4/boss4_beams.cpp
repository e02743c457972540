// Boss 4's bead beams: three mirrored pairs from either side of its centre line, bigger beads
// on longer hooks.
#include "bosses/common/boss_pools.h"
#include "bosses/common/hooked_beam_paths.h"

// clang-format off
//                  family      boss    counter x    y   picture size path   mirror
TOLVANE_HOOKED_BEAM(Boss4BeamA, boss4State, 0, 135, 135, KOR4, 30, kShort,   1)
TOLVANE_HOOKED_BEAM(Boss4BeamB, boss4State, 1, 275, 135, KOR4, 30, kShort,  -1)
TOLVANE_HOOKED_BEAM(Boss4BeamC, boss4State, 2, 130, 130, KOR5, 40, kMedium,  1)
TOLVANE_HOOKED_BEAM(Boss4BeamD, boss4State, 3, 270, 130, KOR5, 40, kMedium, -1)
TOLVANE_HOOKED_BEAM(Boss4BeamE, boss4State, 4, 125, 105, KOR6, 50, kLong,    1)
TOLVANE_HOOKED_BEAM(Boss4BeamF, boss4State, 5, 265, 105, KOR6, 50, kLong,   -1)
// clang-format on
