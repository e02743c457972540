// Boss 6's lightning lasers: three pairs of beams from two emitters under its middle, each
// beam aimed at the ship and turned off it by a multiple of 12 degrees, the left one clockwise
// and the right one the other way, so that the two beams of a pair cross below the boss.
#include <numbers>

#include "bosses/common/boss_pools.h"
#include "bosses/common/lightning.h"

namespace {

using lightning::Segment;

constexpr double kStep = 2 * 2 * std::numbers::pi / 60;  // 12 degrees
constexpr float kSpeeds[] = {260, 280, 300, 320, 340, 360};

// clang-format off
//                                 pen green
constexpr Segment kSegments[] = {{5, 230},
                                 {6, 220},
                                 {7, 210},
                                 {8, 200},
                                 {9, 230}};
// clang-format on

constexpr lightning::Lightning kBeam{
    .segments = kSegments, .red = 250, .blue = 5, .passes = 6, .flicker = 100};

constexpr ChainShot Laser(float emitX, int n) {
    return ChainShot{.boss = &boss6State,
                     .emitX = emitX,
                     .emitY = 150,
                     .aim = 25,
                     .extra = n * kStep,
                     .speeds = kSpeeds,
                     .sprite = {},
                     .box = bullet_model::kBox20,
                     .margin = -20};
}

// clang-format off
//                                  emitter turn
constexpr ChainShot kLaserA = Laser(205,    -1);
constexpr ChainShot kLaserB = Laser(245,     1);
constexpr ChainShot kLaserC = Laser(205,    -2);
constexpr ChainShot kLaserD = Laser(245,     2);
constexpr ChainShot kLaserE = Laser(205,    -3);
constexpr ChainShot kLaserF = Laser(245,     3);
// clang-format on

}  // namespace

TOLVANE_BOSS_LIGHTNING(Boss6LaserA, kLaserA, kBeam)
TOLVANE_BOSS_LIGHTNING(Boss6LaserB, kLaserB, kBeam)
TOLVANE_BOSS_LIGHTNING(Boss6LaserC, kLaserC, kBeam)
TOLVANE_BOSS_LIGHTNING(Boss6LaserD, kLaserD, kBeam)
TOLVANE_BOSS_LIGHTNING(Boss6LaserE, kLaserE, kBeam)
TOLVANE_BOSS_LIGHTNING(Boss6LaserF, kLaserF, kBeam)
