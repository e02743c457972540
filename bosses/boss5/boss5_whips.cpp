// Boss 5's whips: a mirrored pair from one point near its top centre.
#include "bosses/common/boss_pools.h"
#include "bosses/common/boss_whip.h"
#include "game/flow/assets.h"

namespace {

using boss_whip::Make;

// clang-format off
//                                       boss   side   x    y  turn    link           tip
constexpr boss_whip::Whip kWhipA = Make(boss5State, -1, 175, 30, 280, &img::VAL3017A, &img::VALL3017);
constexpr boss_whip::Whip kWhipB = Make(boss5State,  1, 175, 30, 280, &img::VAL3018A, &img::VALL3018);
// clang-format on

}  // namespace

TOLVANE_BOSS_WHIP(Boss5WhipA, kWhipA)
TOLVANE_BOSS_WHIP(Boss5WhipB, kWhipB)
