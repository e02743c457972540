// Columns and diagonal streams of 5: five records per emitter slot, launched from one point
// with fall speeds 140 to 220 px/s, so they string out along their path as they fly. A freed
// record goes back to the emitter on the next Fire while the other four fly on.
#pragma once

#include <span>

#include "enemies/bullets/bullet_model.h"
#include "enemies/enemy_records.h"

struct ColumnShot {
    bullet_model::Sprite sprite;
    float offsetX, offsetY;  // the launch point from the emitter's corner
    float drift = 0;         // sideways px/s of a column
    int stream = 0;          // a stream's side: +1 right, -1 left, 0 for a column
    float topMargin = 16;    // freed once y + topMargin < 0
    bullet_model::PlayerBox box = bullet_model::kBoxTall15;
};

namespace column_shot {

constexpr int kPerSlot = 5;

void Fire(std::span<ShotRecord> records, std::span<const EnemySlot> emitters,
          const ColumnShot& group);
void Move(std::span<ShotRecord> records, const ColumnShot& group);
void Draw(std::span<ShotRecord> records, const ColumnShot& group);

}  // namespace column_shot
