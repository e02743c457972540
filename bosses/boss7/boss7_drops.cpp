// Boss 7's drop pairs, and the triplets that fan out to one side from its left and right.
#include "bosses/common/boss_drop.h"
#include "bosses/common/boss_pools.h"

namespace {

using namespace boss_drop;
using bullet_model::kBoxCell405;

constexpr std::array<int, kMaxGroups> kTicks{10, 20, 30, 40, 50, 80, 90, 100, 110, 120};
// The last two pairs' ticks lie past the cycle: they never come.
constexpr std::array<int, kMaxGroups> kTicksE{10, 20, 30, 70, 80, 90, 130, 140, 150, 150};
constexpr std::array<int, kMaxGroups> kTriplets{20, 40, 60, 80, 100, 140, 160, 180, 200, 220};
constexpr PlayerBox kTwinBox{-10, 30, 0, 30};

// clang-format off
//                            boss     c    d    e  picture      cells fall spread box          cycle ticks
constexpr Drop kShotC = Twins(boss7State, 230, 140, 180, kSlantDrops, 3, 3, 200, 0,   kTwinBox,    140, kTicks);
constexpr Drop kShotD = Twins(boss7State, 230, 170, 160, kSlantDrops, 3, 3, 200, 0,   kTwinBox,    140, kTicks);
constexpr Drop kShotE = Twins(boss7State, 230, 80,  130, kSlantDrops, 3, 3, 280, 0,   kBoxCell405, 150, kTicksE);
constexpr Drop kShotF = Twins(boss7State, 230, 80,  130, kSlantDrops, 2, 4, 250, 120, kBoxCell405, 150, kTicksE);

//                                       boss  members look   picture     x    y profile
//                                       cycle fire     fall side drift             box           cells
constexpr Drop kShotA = WithCells(Groups(boss7State, 3, Look::Keyed, kSlantDrops, 110, Column(90, 113, 120),
                                         230, kTriplets, 190, 0, {30, 105, 165},    kBoxCell405), {4, 5, 6});
constexpr Drop kShotB = WithCells(Groups(boss7State, 3, Look::Keyed, kSlantDrops, 350, Column(90, 113, 120),
                                         230, kTriplets, 190, 0, {-30, -105, -165}, kBoxCell405), {2, 1, 0});
// clang-format on

}  // namespace

TOLVANE_BOSS_DROP(Boss7ShotA, kShotA)
TOLVANE_BOSS_DROP(Boss7ShotB, kShotB)
TOLVANE_BOSS_DROP(Boss7ShotC, kShotC)
TOLVANE_BOSS_DROP(Boss7ShotD, kShotD)
TOLVANE_BOSS_DROP(Boss7ShotE, kShotE)
TOLVANE_BOSS_DROP(Boss7ShotF, kShotF)
