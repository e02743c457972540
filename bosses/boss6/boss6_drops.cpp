// Boss 6's drop pairs, and its falling groups of 5: a fan, four arcs and two walls.
#include "bosses/common/boss_drop.h"
#include "bosses/common/boss_pools.h"

namespace {

using namespace boss_drop;
using bullet_model::kBox20;

constexpr std::array<int, kMaxGroups> kTicks{10, 20, 30, 40, 50, 80, 90, 100, 110, 120};
constexpr PlayerBox kTwinBox{-10, 30, 0, 30};
constexpr Sprite kArcs{&img::VAL401, 40, 40};
constexpr Row kWallLeft{76, 98, 120, 142, 164};
constexpr Row kWallRight{276, 298, 320, 342, 364};

// clang-format off
//                            boss     c    d    e  picture      cells fall spread box       cycle ticks
constexpr Drop kShotA = Twins(boss6State, 210, 100, 200, kSlantDrops, 3, 3, 200, 0,   kTwinBox, 140, kTicks);
constexpr Drop kShotB = Twins(boss6State, 210, 140, 180, kSlantDrops, 3, 3, 200, 0,   kTwinBox, 140, kTicks);

//                          boss        look         picture     x    cycle fire values
constexpr Drop kShotC = Fan(boss6State, Look::Strip, kStripShot, 220, 330, Every(30, 30, 10));
constexpr Drop kShotD = Arc(boss6State, Look::Added, kArcs,      170, 860, Every(80, 80, 10));
constexpr Drop kShotE = Arc(boss6State, Look::Added, kArcs,      250, 860, Every(80, 80, 10));
constexpr Drop kShotF = Arc(boss6State, Look::Added, kArcs,      90,  860, Every(80, 80, 10));
constexpr Drop kShotG = Arc(boss6State, Look::Added, kArcs,      330, 860, Every(80, 80, 10));

//                           boss        x           y profile          cycle fire values       fall drift                box
constexpr Drop kShotH = Wall(boss6State, kWallLeft,  Mirror(50, 73, 80), 150, Every(10, 10, 10), 180, {-200, 0, 0, 0, 200}, kBox20);
constexpr Drop kShotI = Wall(boss6State, kWallRight, Mirror(50, 73, 80), 150, Every(10, 10, 10), 180, {-100, 0, 0, 0, 100}, kBox20);
// clang-format on

}  // namespace

TOLVANE_BOSS_DROP(Boss6ShotA, kShotA)
TOLVANE_BOSS_DROP(Boss6ShotB, kShotB)
TOLVANE_BOSS_DROP(Boss6ShotC, kShotC)
TOLVANE_BOSS_DROP(Boss6ShotD, kShotD)
TOLVANE_BOSS_DROP(Boss6ShotE, kShotE)
TOLVANE_BOSS_DROP(Boss6ShotF, kShotF)
TOLVANE_BOSS_DROP(Boss6ShotG, kShotG)
TOLVANE_BOSS_DROP(Boss6ShotH, kShotH)
TOLVANE_BOSS_DROP(Boss6ShotI, kShotI)
