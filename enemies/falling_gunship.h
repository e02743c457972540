// The single gunships that enter above the field at a random x and fall straight through it at
// a random speed, their guns fired by the stage scripts on the way.
#pragma once

#include "enemies/gunship.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"

namespace falling_gunship {

// The sideways speed is drawn and kept, but nothing moves them sideways.
inline void Spawn(std::span<EnemySlot> slots, int xRange, float y) {
    enemy_model::SpawnFree(slots, [xRange, y](EnemySlot& slot) {
        slot.x = static_cast<float>(kzRandom::Rand() % xRange + 100 + LayoutProfile::offsetX);
        slot.vx = static_cast<float>(kzRandom::Rand() % 50 + 47);
        slot.vy = static_cast<float>(kzRandom::Rand() % 60 + 60);
        slot.y = y;
    });
}

inline constexpr enemy_model::Bounds kBounds{.left = 20 + LayoutProfile::offsetX,
                                             .bottom = LayoutProfile::screenHeight};

inline void Move(std::span<EnemySlot> slots) {
    enemy_model::MoveSlots(
        slots, [](EnemySlot& slot) { slot.y += slot.vy * frameSeconds; }, kBounds);
}

}  // namespace falling_gunship

// The family operations of a falling gunship.
#define TOLVANE_FALLING_GUNSHIP(family, xRange, entryY, body, explosion) \
    namespace family {                                                   \
    void Spawn(int, int) {                                               \
        falling_gunship::Spawn(slots, xRange, entryY);                   \
    }                                                                    \
    void Move(int, int) {                                                \
        falling_gunship::Move(slots);                                    \
    }                                                                    \
    TOLVANE_GUNSHIP_COMMON_OPS(body, explosion)                          \
    }
