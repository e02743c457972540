// Spirals of 36: a gun that sweeps a full turn in 71 calls, one bullet every 2 calls, bullet n
// heading n * 10 degrees round from its start. The left gun starts straight left and the right
// gun straight right, both turning through straight down first. Record 0 has no count and never
// leaves. The sweep's counter lives in the gunship's slot and runs on over the whole game.
#pragma once

#include <span>

#include "enemies/bullets/timed_group.h"
#include "enemies/enemy_records.h"
#include "game/flow/assets.h"

struct Spiral {
    const ImageHandle* picture;
    float offsetX;  // the gun from the emitter's corner, 100 below its top
    float side;     // -1 the left gun, +1 the right gun
    int EnemySlot::*counter;
};

namespace spiral {

void Schedule(std::span<FanShot> records, EnemySlot& emitter, const Spiral& gun);
void Fire(std::span<FanShot> records, int i, int n, const EnemySlot& emitter, const Spiral& gun);
void Move(std::span<FanShot> records, const Spiral& gun);
void Draw(std::span<FanShot> records, const Spiral& gun);

}  // namespace spiral
