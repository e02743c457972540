// The Szak13 crossers: craft that fly level across the upper field, A from the left and B from
// the right, firing aimed singles, salvos and a 3-way spread. B's groups are A's in every
// number, with B's slots as emitters.
#pragma once

#include <array>

#include "enemies/bullets/aimed_single.h"
#include "enemies/bullets/salvo_shot.h"
#include "enemies/bullets/straight_shot.h"
#include "enemies/szak6_crosser.h"

namespace szak13_crosser {

using enemy_model::Blit;

inline constexpr enemy_model::Body kBody{&img::SZAK13, 80, 60};
inline constexpr enemy_model::BlastSprite Blast(int x0, int y0, int ax, int ay) {
    return {&img::ZBAK3B, 80, x0, y0, ax, ay, Blit::PutAdd, false};
}
// Five big blasts with effects, one small plain one without.
inline constexpr std::array kBlastSprites{
    Blast(0, 0, 0, 0),    Blast(20, 20, -6, -6),
    Blast(20, 20, 6, 2),  Blast(20, 20, -6, 6),
    Blast(20, 20, 1, -6), enemy_model::BlastSprite{&img::ZBAK2B, 80, 0, 0, 0, 0, Blit::None, true}};
inline constexpr enemy_model::Explosion kBlast{kBlastSprites, 7, true, true};

// x is the entry edge; y, then vx are drawn. The craft keeps its y.
inline void Enter(EnemySlot& slot, int side) {
    slot.x = crosser::EntryX(side);
    slot.y = static_cast<float>(kzRandom::Rand() % 200);
    slot.vx = static_cast<float>(50 + kzRandom::Rand() % 50);
}

inline constexpr AimedSingle kAimed{{&img::VALL302, 30, 30}, 25, 30, 150, 50, 15};
inline constexpr SalvoShot kSalvoB{{&img::VAL201, 20, 20, 0, 7}, 0, 30, 40,
                                   {120, 160, 200, 240},         22};
inline constexpr SalvoShot kSalvoC{{&img::VAL201, 20, 20, 0, 7}, 1, 30, 40,
                                   {120, 160, 200, 240, 280},    22};
inline constexpr StraightShot kCentre{{&img::VAL13, 16, 16}, 32, 50, 0, 100, 30};
inline constexpr StraightShot kLeft{{&img::VAL13, 16, 16}, 32, 50, -30, 100, 30};
inline constexpr StraightShot kRight{{&img::VAL13, 16, 16}, 32, 50, 30, 100, 30};

}  // namespace szak13_crosser

#define TOLVANE_SZAK13_CROSSER_GROUPS(family)                                                   \
    namespace family##ShotA {                                                                   \
        void Fire(int, int) {                                                                   \
            aimed_single::Fire<AimedChainShot>(records, family::slots, szak13_crosser::kAimed); \
        }                                                                                       \
        void Schedule(int, int) {}                                                              \
        void Move(int, int) {                                                                   \
            aimed_single::Move<AimedChainShot>(records, szak13_crosser::kAimed);                \
        }                                                                                       \
        void Draw(int, int) {                                                                   \
            aimed_single::Draw<AimedChainShot>(records, szak13_crosser::kAimed);                \
        }                                                                                       \
    }                                                                                           \
    TOLVANE_FIRED_GROUP(family##ShotB, family, salvo_shot, szak13_crosser::kSalvoB)             \
    TOLVANE_FIRED_GROUP(family##ShotC, family, salvo_shot, szak13_crosser::kSalvoC)             \
    TOLVANE_FIRED_GROUP(family##ShotD, family, straight_shot, szak13_crosser::kCentre)          \
    TOLVANE_FIRED_GROUP(family##ShotE, family, straight_shot, szak13_crosser::kLeft)            \
    TOLVANE_FIRED_GROUP(family##ShotF, family, straight_shot, szak13_crosser::kRight)
