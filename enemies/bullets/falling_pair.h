// Falling pairs: ten pairs of bullets that drop from two guns 80 pixels apart, pair p being
// records 2p (left) and 2p + 1 (right). The pairs leave on a common timer at fixed counts; a
// spreading pair opens sideways as it falls.
#pragma once

#include <span>

#include "enemies/bullets/timed_group.h"
#include "enemies/enemy_records.h"

struct FallingPair {
    float leftX, rightX;  // the guns from the emitter's corner, both 130 below its top
    bool spreads;
};

namespace falling_pair {

void Schedule(std::span<AimedRingShot> records, const EnemySlot& emitter, const FallingPair& pair);
void Fire(std::span<AimedRingShot> records, int i, int left, const EnemySlot& emitter,
          const FallingPair& pair);
void Move(std::span<AimedRingShot> records, const FallingPair& pair);
void Draw(std::span<AimedRingShot> records, const FallingPair& pair);

}  // namespace falling_pair
