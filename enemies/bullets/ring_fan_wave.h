// Fan waves on timers: every record keeps a timer that the group's Schedule advances with all
// the others, so they hold one common value; when it reaches a fan's count the fan's five free
// records leave one emitter slot, spread about the aim at the ship.
#pragma once

#include <span>

#include "enemies/bullets/bullet_model.h"
#include "enemies/enemy_records.h"

struct RingFanWave {
    bullet_model::Sprite sprite;  // animated, drawn for every record, free or not
    int emitter;                  // the slot every fan leaves
    float offsetX, offsetY;       // the launch point from the emitter's corner
    float speed;                  // px/s
    float aim;                    // the aim point is the ship's corner plus (aim, aim)
    int cycle;                    // the timers count 1 to cycle - 1, then 0
    int spacing;                  // fan f fires at the count spacing * (f + 1)
    int spreadDivisor;            // neighbouring bullets lie 2pi / spreadDivisor apart
};

namespace ring_fan_wave {

constexpr int kPerFan = 5;

void Schedule(std::span<AimedRingShot> records, std::span<const EnemySlot> emitters,
              const RingFanWave& group);
void Move(std::span<AimedRingShot> records, const RingFanWave& group);
void Draw(std::span<AimedRingShot> records, const RingFanWave& group);

}  // namespace ring_fan_wave
