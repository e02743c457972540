// Boss 2's falling shot groups, fans of 5 that open as they fall; some also slide sideways.
#include "bosses/common/boss_drop.h"
#include "bosses/common/boss_pools.h"

namespace {

using namespace boss_drop;
using bullet_model::kBox20;

constexpr std::array<int, kMaxGroups> kPaired{10, 20, 30, 60, 70, 80, 110, 120, 130, 140};

// clang-format off
//                             boss  members look      picture     x    y profile              cycle fire values
//                                   fall side drift
constexpr Drop kShotA = Groups(boss2State, 5, Look::Added, kStillShot, 210, Mirror(170, 193, 200), 340, Every(30, 30, 10),
                                     176, 0,   kNarrowFan5, kBox20);
constexpr Drop kShotB = Groups(boss2State, 5, Look::Added, kStillShot, 150, Mirror(90, 113, 120),  170, kPaired,
                                     100, 90,  kFan5,       kBox20);
constexpr Drop kShotC = Groups(boss2State, 5, Look::Added, kStillShot, 270, Mirror(90, 113, 120),  170, kPaired,
                                     100, -90, kFan5,       kBox20);
constexpr Drop kShotD = Groups(boss2State, 5, Look::Added, kStillShot, 90,  Mirror(50, 73, 80),    370, Every(30, 30, 10),
                                     180, 45,  kFan5,       kBox20);
constexpr Drop kShotE = Groups(boss2State, 5, Look::Added, kStillShot, 330, Mirror(50, 73, 80),    370, Every(30, 30, 10),
                                     180, -45, kFan5,       kBox20);
// clang-format on

}  // namespace

TOLVANE_BOSS_DROP(Boss2ShotA, kShotA)
TOLVANE_BOSS_DROP(Boss2ShotB, kShotB)
TOLVANE_BOSS_DROP(Boss2ShotC, kShotC)
TOLVANE_BOSS_DROP(Boss2ShotD, kShotD)
TOLVANE_BOSS_DROP(Boss2ShotE, kShotE)
