// Boss 5's falling groups: three arc volleys of five shots, each drawn with its own cell, and
// four rains of strip shots, two of them sliding to one side.
#include "bosses/common/boss_drop.h"
#include "bosses/common/boss_pools.h"

namespace {

using namespace boss_drop;
using bullet_model::kBox20;

constexpr PlayerBox kArcBox{0, 20, 0, 20};
constexpr Sprite kArcCells{&img::VAL402, 40, 40};
// An arc's first volley opens wider than the rest.
constexpr Row kFirstArc{-120, -60, 0, 60, 120};

constexpr Drop Arc(float x, Row profile, int cycle) {
    Drop arc = Groups(boss5State, 5, Look::Members, kArcCells, x, profile, cycle, Every(10, 10, 10),
                      155, 0, kFan5, kArcBox);
    arc.firstGroupDrift = &kFirstArc;
    return arc;
}

// clang-format off
//                       x    y profile            cycle
constexpr Drop kArcA = Arc(170, Mirror(90, 113, 120), 140);
constexpr Drop kArcB = Arc(110, Mirror(60, 83, 90),   150);
constexpr Drop kArcC = Arc(230, Mirror(60, 83, 90),   150);

//                            boss    members look      picture     x    y profile            cycle fire values
//                                    fall side  drift
constexpr Drop kRainA = Groups(boss5State, 5, Look::Strip, kStripShot, 160, Mirror(60, 83, 90), 150, Every(10, 10, 10),
                                     120, 100,  kFan5, kBox20);
constexpr Drop kRainB = Groups(boss5State, 5, Look::Strip, kStripShot, 200, Mirror(60, 83, 90), 150, Every(10, 10, 10),
                                     120, -100, kFan5, kBox20);
constexpr Drop kRainC = Groups(boss5State, 5, Look::Strip, kStripShot, 130, Mirror(60, 83, 90), 330, Every(30, 30, 10),
                                     120, 0,    kFan5, kBox20);
constexpr Drop kRainD = Groups(boss5State, 5, Look::Strip, kStripShot, 230, Mirror(60, 83, 90), 330, Every(30, 30, 10),
                                     120, 0,    kFan5, kBox20);
// clang-format on

}  // namespace

TOLVANE_BOSS_DROP(Boss5ArcA, kArcA)
TOLVANE_BOSS_DROP(Boss5ArcB, kArcB)
TOLVANE_BOSS_DROP(Boss5ArcC, kArcC)
TOLVANE_BOSS_DROP(Boss5RainA, kRainA)
TOLVANE_BOSS_DROP(Boss5RainB, kRainB)
TOLVANE_BOSS_DROP(Boss5RainC, kRainC)
TOLVANE_BOSS_DROP(Boss5RainD, kRainD)
