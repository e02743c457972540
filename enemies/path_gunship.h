// The single gunships that fly a path of phase windows: in from a side, a stop in which they
// drop their bullets, and away. The phase grows with time and starts again at 121, and the
// windows leave small gaps in which nothing moves.
#pragma once

#include "enemies/gunship.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"

struct PhasePath {
    float rate;       // phase units per second
    float entryEnd;   // entry [0, entryEnd], stop [entryEnd + 1, 70], away [71, 120]
    float side;       // +1 in from the left, -1 from the right
    float entryFall;  // px/s down while it enters
    float awayFall;   // +1 falls away at its vy, -1 climbs away
    float awaySpeed;  // px/s sideways while it goes away
    float right;      // right bound
    void (*fire)();   // every call of the stop
};

namespace path_gunship {

inline constexpr float kLeft = -100 + LayoutProfile::offsetX;

inline void Spawn(std::span<EnemySlot> slots, float x, float (*entryY)()) {
    enemy_model::SpawnFree(slots, [x, entryY](EnemySlot& slot) {
        slot.x = x;
        slot.y = entryY();
        slot.vx = 200;
        slot.vy = 280;
        slot.movePhase = 0;
    });
}

// The Szak53 and Szak50 gunships enter at a random height.
inline float RandomY(int range, int base) {
    return static_cast<float>(kzRandom::Rand() % range + base);
}

void Move(std::span<EnemySlot> slots, const PhasePath& path);

}  // namespace path_gunship

// The family operations of a path gunship; entryY is drawn only when the slot is free.
#define TOLVANE_PATH_GUNSHIP(family, entryX, entryY, path, body, explosion) \
    namespace family {                                                      \
    void Spawn(int, int) {                                                  \
        path_gunship::Spawn(slots, entryX, entryY);                         \
    }                                                                       \
    void Move(int, int) {                                                   \
        path_gunship::Move(slots, path);                                    \
    }                                                                       \
    TOLVANE_GUNSHIP_COMMON_OPS(body, explosion)                             \
    }
