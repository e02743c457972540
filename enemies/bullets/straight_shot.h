// Straight single shots: one record per emitter slot, launched from the slot with a fixed drift
// and a fall speed that may be drawn at each launch. A centre group with a left and a right
// group makes a 3-way spread, a wider pair more makes it 5-way.
#pragma once

#include <span>

#include "enemies/bullets/bullet_model.h"
#include "enemies/enemy_records.h"

struct StraightShot {
    bullet_model::Sprite sprite;
    float offsetX, offsetY;  // the launch point from the emitter's corner
    float vx;                // sideways drift, px/s
    int vyBase;              // fall speed px/s: vyBase, plus rand() % vyRandom when that is > 0
    int vyRandom = 0;
    bool testsClearShots = true;
    bullet_model::PlayerBox box = bullet_model::kBox16;
};

namespace straight_shot {

void Fire(std::span<ShotRecord> records, std::span<const EnemySlot> emitters,
          const StraightShot& group);
void Move(std::span<ShotRecord> records, const StraightShot& group);
void Draw(std::span<ShotRecord> records, const StraightShot& group);

}  // namespace straight_shot
