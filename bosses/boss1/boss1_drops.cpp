// Boss 1's falling drops: twin drops, the arms it sheds at the higher levels, and the falling
// shot groups.
#include "bosses/common/boss_drop.h"
#include "bosses/common/boss_pools.h"

namespace {

using namespace boss_drop;
using bullet_model::kBox20;
using bullet_model::kBoxCell405;

constexpr std::array<int, kMaxGroups> kTicks{10, 20, 30, 70, 80, 90, 130, 140, 150, 160};
constexpr std::array<int, kMaxGroups> kTicksE{10, 20, 30, 40, 50, 80, 90, 100, 110, 120};
constexpr PlayerBox kArmBox{-120, 30, -140, 30};

// clang-format off
//                            boss     c    d    e  picture      cells  fall spread box      cycle ticks
constexpr Drop kShotA = Twins(boss1State, 200, 80, 130, kSlantDrops, 3, 3, 280, 0,   kBoxCell405, 150, kTicks);
constexpr Drop kShotB = Twins(boss1State, 200, 80, 130, kSlantDrops, 2, 4, 250, 120, kBoxCell405, 150, kTicks);
constexpr Drop kShotE = Twins(boss1State, 210, 100, 170, kStillShot, 0, 0, 200, 0,   kBox20,      140, kTicksE);
constexpr Drop kShotF = Twins(boss1State, 210, 135, 150, kStillShot, 0, 0, 200, 0,   kBox20,      140, kTicksE);

//                          boss       x    y   picture                     fall side box
constexpr Drop kArmA = Arms(boss1State, 0,   100, {&img::VALARM11, 150, 180}, 150, 0,  kArmBox);
constexpr Drop kArmB = Arms(boss1State, 290, 100, {&img::VALARM12, 150, 180}, 150, 0,  kArmBox);

//                             boss  members look         picture           x    y profile
//                                   cycle fire values         fall side drift       box     clear flag
constexpr Drop kShotC = Groups(boss1State, 3, Look::Keyed,   kStillShot,       90,  Column(90, 113, 120),
                                     800, Every(60, 60, 10),     120, 0, kRightFan3, kBox20, false);
constexpr Drop kShotD = Groups(boss1State, 3, Look::Keyed,   kStillShot,       330, Column(90, 113, 120),
                                     800, Every(60, 60, 10),     120, 0, kLeftFan3,  kBox20, false);
constexpr Drop kShotG = Groups(boss1State, 7, Look::Members, {&img::VAL404, 40, 40}, 200, Mirror(154, 183, 194, 200),
                                     140, {25, 50, 75, 100, 125}, 200, 0, kArc7, {-10, 30, 0, 30});
constexpr Drop kShotH = Groups(boss1State, 5, Look::Added,   kStillShot,       150, Mirror(90, 113, 120),
                                     340, Every(30, 30, 10),     130, 0, kFan5,      kBox20);
constexpr Drop kShotI = Groups(boss1State, 5, Look::Added,   kStillShot,       270, Mirror(90, 113, 120),
                                     340, Every(30, 30, 10),     130, 0, kFan5,      kBox20);
// clang-format on

}  // namespace

TOLVANE_BOSS_DROP(Boss1ShotA, kShotA)
TOLVANE_BOSS_DROP(Boss1ShotB, kShotB)
TOLVANE_BOSS_DROP(Boss1ShotE, kShotE)
TOLVANE_BOSS_DROP(Boss1ShotF, kShotF)
TOLVANE_BOSS_DROP(Boss1ArmA, kArmA)
TOLVANE_BOSS_DROP(Boss1ArmB, kArmB)
TOLVANE_BOSS_DROP(Boss1ShotC, kShotC)
TOLVANE_BOSS_DROP(Boss1ShotD, kShotD)
TOLVANE_BOSS_DROP(Boss1ShotG, kShotG)
TOLVANE_BOSS_DROP(Boss1ShotH, kShotH)
TOLVANE_BOSS_DROP(Boss1ShotI, kShotI)
