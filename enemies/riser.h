// The risers: lockable craft that would rise from the bottom of the field. Nothing puts them
// into play, but their Move and Draw run every frame of the first stage.
#pragma once

#include <span>

#include "enemies/enemy_model.h"
#include "player/lock_target.h"

struct Riser {
    int xRandom;   // spawn x: rand() % xRandom + 100 + offsetX
    int vyRandom;  // rises at rand() % vyRandom + 120 px/s
    enemy_model::Body body;
    enemy_model::Bounds bounds;
    float parkX;       // where Move parks a slot that left
    int lockParkY;     // lock point parked at x offsetX + 290 and this y
    int lockX, lockY;  // lock point from the slot's whole corner
};

namespace riser {

void SpawnAll(std::span<EnemySlot> slots, std::span<LockTarget> locks, const Riser& family);
void Move(std::span<EnemySlot> slots, std::span<LockTarget> locks, const Riser& family);
void Draw(std::span<EnemySlot> slots, std::span<LockTarget> locks, const Riser& family);

}  // namespace riser

// A riser's operations over its own pool, lock points and numbers.
#define TOLVANE_RISER_FAMILY(name, family)     \
    namespace name {                           \
    void SpawnAll(int, int) {                  \
        riser::SpawnAll(slots, locks, family); \
    }                                          \
    void Spawn(int, int) {}                    \
    void Schedule(int, int) {}                 \
    void Move(int, int) {                      \
        riser::Move(slots, locks, family);     \
    }                                          \
    void Draw(int, int) {                      \
        riser::Draw(slots, locks, family);     \
    }                                          \
    void SetHit(int slot) {                    \
        enemy_model::MarkHit(slots, slot);     \
    }                                          \
    }
