// Aimed fans of 5 and rings of 12 on per-bullet timers: volley k (records kB to kB+B-1) leaves
// when the common timer reaches interval * (k + 1). A fan spreads 12 degrees a bullet about the
// line to the ship; a ring's bullets lie 30 degrees apart counted over the whole group, so every
// ring has its first bullet on the aim line.
#pragma once

#include <span>

#include "enemies/bullets/timed_group.h"
#include "enemies/enemy_records.h"

struct AimedFan {
    float offsetX, offsetY;  // the gun from the emitter's corner
    float speed;             // px/s
    int wrapAt;              // the timers go back to 0 once they reach this
    int interval;
    int volleys, bullets;
    bool ring = false;
};

namespace aimed_fan {

void Schedule(std::span<AimedRingShot> records, const EnemySlot& emitter, const AimedFan& fan);
void Fire(std::span<AimedRingShot> records, int i, int first, const EnemySlot& emitter,
          const AimedFan& fan);
void Move(std::span<AimedRingShot> records, const AimedFan& fan);
void Draw(std::span<AimedRingShot> records, const AimedFan& fan);

}  // namespace aimed_fan
