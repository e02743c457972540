// Boss 4's whips: A and B from one point near its top centre, swinging out to either side; C and
// D from either side of it, turning a little less.
#include "bosses/common/boss_pools.h"
#include "bosses/common/boss_whip.h"
#include "game/flow/assets.h"

namespace {

using boss_whip::Make;

// clang-format off
//                                       boss   side   x    y  turn    link           tip
constexpr boss_whip::Whip kWhipA = Make(boss4State, -1, 205, 30, 280, &img::VAL3017A, &img::VALL3017);
constexpr boss_whip::Whip kWhipB = Make(boss4State,  1, 205, 30, 280, &img::VAL3018A, &img::VALL3018);
constexpr boss_whip::Whip kWhipC = Make(boss4State, -1, 165, 20, 320, &img::VAL3017A, &img::VALL3017);
constexpr boss_whip::Whip kWhipD = Make(boss4State,  1, 245, 20, 320, &img::VAL3018A, &img::VALL3018);
// clang-format on

}  // namespace

TOLVANE_BOSS_WHIP(Boss4WhipA, kWhipA)
TOLVANE_BOSS_WHIP(Boss4WhipB, kWhipB)
TOLVANE_BOSS_WHIP(Boss4WhipC, kWhipC)
TOLVANE_BOSS_WHIP(Boss4WhipD, kWhipD)
