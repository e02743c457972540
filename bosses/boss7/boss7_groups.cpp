// Boss 7's falling groups of 5: a fan from its middle, four arcs and two walls.
#include "bosses/common/boss_drop.h"
#include "bosses/common/boss_pools.h"

namespace {

using namespace boss_drop;
using bullet_model::kBox20;

constexpr Sprite kArcs{&img::VAL402, 40, 40};
constexpr std::array<int, kMaxGroups> kBursts{10, 20, 30, 40, 100, 110, 120, 180, 190, 200};
constexpr Row kWallLeft{76, 98, 120, 142, 164};
constexpr Row kWallRight{316, 338, 360, 382, 404};
constexpr Row kWallDrift{-100, 0, 0, 0, 100};

// clang-format off
//                          boss        look         picture     x    cycle fire values
constexpr Drop kShotG = Fan(boss7State, Look::Strip, kStripShot, 240, 230, Every(20, 20, 10));
constexpr Drop kShotH = Arc(boss7State, Look::Added, kArcs,      200, 860, Every(80, 80, 10));
constexpr Drop kShotI = Arc(boss7State, Look::Added, kArcs,      260, 860, Every(80, 80, 10));
constexpr Drop kShotJ = Arc(boss7State, Look::Added, kArcs,      110, 260, kBursts);
constexpr Drop kShotK = Arc(boss7State, Look::Added, kArcs,      350, 260, kBursts);

//                           boss        x           y profile          cycle fire values       fall drift       box
constexpr Drop kShotL = Wall(boss7State, kWallLeft,  Mirror(50, 73, 80), 150, Every(10, 10, 10), 180, kWallDrift, kBox20);
constexpr Drop kShotM = Wall(boss7State, kWallRight, Mirror(50, 73, 80), 150, Every(10, 10, 10), 180, kWallDrift, kBox20);
// clang-format on

}  // namespace

TOLVANE_BOSS_DROP(Boss7ShotG, kShotG)
TOLVANE_BOSS_DROP(Boss7ShotH, kShotH)
TOLVANE_BOSS_DROP(Boss7ShotI, kShotI)
TOLVANE_BOSS_DROP(Boss7ShotJ, kShotJ)
TOLVANE_BOSS_DROP(Boss7ShotK, kShotK)
TOLVANE_BOSS_DROP(Boss7ShotL, kShotL)
TOLVANE_BOSS_DROP(Boss7ShotM, kShotM)
