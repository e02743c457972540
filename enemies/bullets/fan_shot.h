// Fan waves on per-bullet timers: F fans of B aimed bullets, fan k being records kB to kB+B-1.
// Every record keeps its own timer, but all advance together, so a fan leaves whole when the
// common count reaches its trigger; a record still flying then is skipped and the fan leaves
// thinner. The bullets are aimed at the ship and spread 12 degrees apart, the aim line on the
// fan's third bullet, so a fan of 3 has its last bullet on the aim line.
#pragma once

#include <span>

#include "enemies/bullets/timed_group.h"
#include "enemies/enemy_records.h"
#include "game/flow/assets.h"

struct FanWave {
    const ImageHandle* picture;  // a 30x30 bullet, turned along its heading
    float offsetX, offsetY;      // the gun from the emitter's corner
    int fans, bullets;
    int wrapAt;    // the timers go back to 0 once they reach this
    int interval;  // fan k leaves at interval * (k + 1)
};

namespace fan_shot {

void Schedule(std::span<FanShot> records, const EnemySlot& emitter, const FanWave& wave);
void Fire(std::span<FanShot> records, int i, int first, const EnemySlot& emitter,
          const FanWave& wave);
void Move(std::span<FanShot> records, const FanWave& wave);
void Draw(std::span<FanShot> records, const FanWave& wave);

}  // namespace fan_shot
