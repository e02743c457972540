// Boss 8's falling groups of 5: a still fan from its middle and four arcs, all colour-keyed.
#include "bosses/common/boss_drop.h"
#include "bosses/common/boss_pools.h"

namespace {

using namespace boss_drop;

// Boss 8's arcs are drawn from the second copy of the arc picture.
constexpr Sprite kArcs{&img::VAL402_2, 40, 40};

// clang-format off
//                          boss        look         picture     x    cycle fire values
constexpr Drop kShotA = Fan(boss8State, Look::Keyed, kStillShot, 230, 230, Every(20, 20, 10));
constexpr Drop kShotB = Arc(boss8State, Look::Keyed, kArcs,      180, 660, Every(60, 60, 10));
constexpr Drop kShotC = Arc(boss8State, Look::Keyed, kArcs,      260, 660, Every(60, 60, 10));
constexpr Drop kShotD = Arc(boss8State, Look::Keyed, kArcs,      100, 660, Every(60, 60, 10));
constexpr Drop kShotE = Arc(boss8State, Look::Keyed, kArcs,      340, 660, Every(60, 60, 10));
// clang-format on

}  // namespace

TOLVANE_BOSS_DROP(Boss8ShotA, kShotA)
TOLVANE_BOSS_DROP(Boss8ShotB, kShotB)
TOLVANE_BOSS_DROP(Boss8ShotC, kShotC)
TOLVANE_BOSS_DROP(Boss8ShotD, kShotD)
TOLVANE_BOSS_DROP(Boss8ShotE, kShotE)
