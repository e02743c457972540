// Boss 4's rains: falling groups of 5 that open as they fall, some sliding to one side. B and C
// are never scheduled; their parked shots still turn their strip.
#include "bosses/common/boss_drop.h"
#include "bosses/common/boss_pools.h"

namespace {

using namespace boss_drop;
using bullet_model::kBox20;

constexpr std::array<int, kMaxGroups> kFireA{10, 20, 30, 40, 50, 80, 90, 100, 120, 130};
constexpr std::array<int, kMaxGroups> kFireBC{10, 20, 30, 40, 50, 80, 90, 100, 110, 120};
constexpr std::array<int, kMaxGroups> kFireDE{10, 20, 30, 60, 70, 80, 110, 120, 130, 140};

// clang-format off
//                            boss    members look      picture     x    y profile            cycle fire values
//                                    fall side drift
constexpr Drop kRainA = Groups(boss4State, 5, Look::Added, kStillShot, 210, Mirror(60, 83, 90), 150, kFireA,
                                     210, 0,   kFan5, kBox20);
constexpr Drop kRainB = Groups(boss4State, 5, Look::Strip, kStripShot, 180, Mirror(30, 53, 60), 140, kFireBC,
                                     250, 30,  kFan5, kBox20);
constexpr Drop kRainC = Groups(boss4State, 5, Look::Strip, kStripShot, 240, Mirror(30, 53, 60), 140, kFireBC,
                                     250, -30, kFan5, kBox20);
constexpr Drop kRainD = Groups(boss4State, 5, Look::Added, kStillShot, 150, Mirror(60, 83, 90), 170, kFireDE,
                                     110, 90,  kFan5, kBox20);
constexpr Drop kRainE = Groups(boss4State, 5, Look::Added, kStillShot, 270, Mirror(60, 83, 90), 170, kFireDE,
                                     110, -90, kFan5, kBox20);
constexpr Drop kRainF = Groups(boss4State, 5, Look::Added, kStillShot, 90,  Mirror(30, 53, 60), 720, Every(60, 60, 10),
                                     280, 0,   kFan5, kBox20);
constexpr Drop kRainG = Groups(boss4State, 5, Look::Added, kStillShot, 330, Mirror(30, 53, 60), 720, Every(60, 60, 10),
                                     280, 0,   kFan5, kBox20);
// clang-format on

}  // namespace

TOLVANE_BOSS_DROP(Boss4RainA, kRainA)
TOLVANE_BOSS_DROP(Boss4RainB, kRainB)
TOLVANE_BOSS_DROP(Boss4RainC, kRainC)
TOLVANE_BOSS_DROP(Boss4RainD, kRainD)
TOLVANE_BOSS_DROP(Boss4RainE, kRainE)
TOLVANE_BOSS_DROP(Boss4RainF, kRainF)
TOLVANE_BOSS_DROP(Boss4RainG, kRainG)
