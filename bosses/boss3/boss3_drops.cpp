// Boss 3's falling drops: twin drops, the arms it sheds at the higher levels, and the falling
// shot groups.
#include "bosses/common/boss_drop.h"
#include "bosses/common/boss_pools.h"

namespace {

using namespace boss_drop;
using bullet_model::kBox20;

constexpr std::array<int, kMaxGroups> kTicks{10, 20, 30, 40, 50, 80, 90, 100, 110, 120};
constexpr PlayerBox kTwinBox{-10, 30, 0, 30};
constexpr PlayerBox kLowArmBox{-50, 30, -80, 30};
constexpr PlayerBox kHighArmBox{-90, 30, -80, 30};

// clang-format off
//                            boss     c    d    e  picture      cells fall spread box       cycle ticks
constexpr Drop kShotA = Twins(boss3State, 210, 97,  200, kSlantDrops, 3, 3, 200, 0,   kTwinBox, 140, kTicks);
constexpr Drop kShotB = Twins(boss3State, 210, 147, 180, kSlantDrops, 3, 3, 200, 0,   kTwinBox, 140, kTicks);

//                          boss       x    y    picture                     fall side  box
constexpr Drop kArmA = Arms(boss3State, 20,  110, {&img::VALARM31, 80, 120},  150, 0,    kLowArmBox);
constexpr Drop kArmB = Arms(boss3State, 360, 110, {&img::VALARM32, 80, 120},  150, 0,    kLowArmBox);
constexpr Drop kArmC = Arms(boss3State, 38,  30,  {&img::VALARM33, 120, 120}, 150, 150,  kHighArmBox);
constexpr Drop kArmD = Arms(boss3State, 342, 30,  {&img::VALARM34, 120, 120}, 150, -150, kHighArmBox);

//                             boss  members look      picture     x    y profile              cycle fire values
//                                   fall side drift
constexpr Drop kShotC = Groups(boss3State, 5, Look::Strip, kStripShot, 220, Mirror(110, 133, 140), 360, Every(30, 30, 10),
                                     230, 0, kFan5, kBox20);
constexpr Drop kShotD = Groups(boss3State, 5, Look::Strip, kStripShot, 170, Mirror(90, 113, 120),  350, Every(30, 30, 10),
                                     90,  0, kFan5, kBox20);
constexpr Drop kShotE = Groups(boss3State, 5, Look::Strip, kStripShot, 270, Mirror(90, 113, 120),  350, Every(30, 30, 10),
                                     90,  0, kFan5, kBox20);
constexpr Drop kShotF = Groups(boss3State, 5, Look::Added, kStillShot, 140, Mirror(170, 193, 200), 900, Every(80, 80, 10),
                                     120, 0, kFan5, kBox20);
constexpr Drop kShotG = Groups(boss3State, 5, Look::Added, kStillShot, 300, Mirror(170, 193, 200), 900, Every(80, 80, 10),
                                     120, 0, kFan5, kBox20);
// clang-format on

}  // namespace

TOLVANE_BOSS_DROP(Boss3ShotA, kShotA)
TOLVANE_BOSS_DROP(Boss3ShotB, kShotB)
TOLVANE_BOSS_DROP(Boss3ArmA, kArmA)
TOLVANE_BOSS_DROP(Boss3ArmB, kArmB)
TOLVANE_BOSS_DROP(Boss3ArmC, kArmC)
TOLVANE_BOSS_DROP(Boss3ArmD, kArmD)
TOLVANE_BOSS_DROP(Boss3ShotC, kShotC)
TOLVANE_BOSS_DROP(Boss3ShotD, kShotD)
TOLVANE_BOSS_DROP(Boss3ShotE, kShotE)
TOLVANE_BOSS_DROP(Boss3ShotF, kShotF)
TOLVANE_BOSS_DROP(Boss3ShotG, kShotG)
