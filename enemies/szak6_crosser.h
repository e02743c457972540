// The Szak6 crossers: spinning craft that cross the field diagonally downward, A from the left
// and B from the right, firing aimed lines, salvos, a 3-way spread and fan waves. B's groups
// are A's in every number, with B's slots as emitters.
#pragma once

#include <array>

#include "enemies/bullets/ring_fan_wave.h"
#include "enemies/bullets/salvo_shot.h"
#include "enemies/bullets/straight_shot.h"
#include "enemies/crosser.h"
#include "enemies/group_ops.h"
#include "framework/system/kz_random.h"

namespace szak6_crosser {

using enemy_model::Debris;

inline constexpr enemy_model::Body kBody{&img::SZAK6, 79, 79, true, true};
// Without effects only the blast shows.
inline constexpr std::array kBlastSprites{
    enemy_model::MainBlast(), Debris(-4, -6, false), Debris(-1, 7, false), Debris(-7, -1, false),
    Debris(-6, 3, false),     Debris(7, 6, false),   Debris(5, -8, false)};
inline constexpr enemy_model::Explosion kBlast{kBlastSprites, 7, true, true};

// x is the entry edge; y, then vx, then vy are drawn.
inline void Enter(EnemySlot& slot, int side) {
    slot.x = crosser::EntryX(side);
    slot.y = static_cast<float>(kzRandom::Rand() % 100);
    slot.vx = static_cast<float>(100 - kzRandom::Rand() % 50);
    slot.vy = static_cast<float>(90 - kzRandom::Rand() % 50);
}

inline constexpr SalvoShot kLine{{&img::VALL301, 30, 30},
                                 salvo_shot::kEverySlot,
                                 25,
                                 25,
                                 {260, 280, 300, 320, 340},
                                 15,
                                 30,
                                 LayoutProfile::screenWidth,
                                 true,
                                 true,
                                 bullet_model::kBox30};
inline constexpr SalvoShot kSalvoB{{&img::VAL201, 20, 20, 0, 7}, 0, 30, 50,
                                   {120, 160, 200, 240},         22};
inline constexpr SalvoShot kSalvoC{{&img::VAL201, 20, 20, 0, 7}, 1, 30, 50,
                                   {120, 160, 200, 240, 280},    22};
inline constexpr StraightShot kCentre{{&img::VAL12, 16, 16}, 32, 50, 0, 100, 50};
inline constexpr StraightShot kLeft{{&img::VAL12, 16, 16}, 32, 50, -30, 100, 50};
inline constexpr StraightShot kRight{{&img::VAL12, 16, 16}, 32, 50, 30, 100, 50};
inline constexpr RingFanWave kFans{{&img::VAL1, 16, 16, 0, 16}, 0, 32, 40, 180, 20, 250, 40, 30};

}  // namespace szak6_crosser

#define TOLVANE_SZAK6_CROSSER_GROUPS(family)                                          \
    TOLVANE_FIRED_GROUP(family##ShotA, family, salvo_shot, szak6_crosser::kLine)      \
    TOLVANE_FIRED_GROUP(family##ShotB, family, salvo_shot, szak6_crosser::kSalvoB)    \
    TOLVANE_FIRED_GROUP(family##ShotC, family, salvo_shot, szak6_crosser::kSalvoC)    \
    TOLVANE_FIRED_GROUP(family##ShotD, family, straight_shot, szak6_crosser::kCentre) \
    TOLVANE_FIRED_GROUP(family##ShotE, family, straight_shot, szak6_crosser::kLeft)   \
    TOLVANE_FIRED_GROUP(family##ShotF, family, straight_shot, szak6_crosser::kRight)  \
    TOLVANE_SCHEDULED_GROUP(family##ShotG, family, ring_fan_wave, szak6_crosser::kFans)
