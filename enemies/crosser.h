// The crossers: lockable craft that enter at one side of the field and cross to the other. A
// craft that leaves by the bottom keeps its lock point; one that leaves by a side parks it when
// the point lies outside the field.
#pragma once

#include <span>

#include "enemies/enemy_model.h"
#include "enemies/lockable.h"
#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"

namespace crosser {

// +1: enters at the left edge and flies right; -1: the mirror.
inline constexpr float EntryX(int side) {
    return side > 0 ? 10 + LayoutProfile::offsetX : LayoutProfile::fieldRight;
}

inline void Move(std::span<EnemySlot> slots, std::span<LockTarget> locks, int side, bool falls) {
    constexpr float kParkX = 280 + LayoutProfile::offsetX;
    for (size_t k = 0; k < slots.size(); ++k) {
        EnemySlot& slot = slots[k];
        if (slot.active == 1) {
            slot.x += static_cast<float>(side) * slot.vx * frameSeconds;
            if (falls) slot.y += slot.vy * frameSeconds;
        }
        if (slot.y > LayoutProfile::screenHeight) enemy_model::Leave(slot, {kParkX, ::kParkY});
        if (slot.x < 10 + LayoutProfile::offsetX || slot.x > LayoutProfile::fieldRight) {
            enemy_model::Leave(slot, {kParkX, ::kParkY});
            const LockTarget& target = locks[k];
            if (target.x < 30 + LayoutProfile::offsetX || target.x > LayoutProfile::fieldRight) {
                lockable::Park(locks[k], 290 + LayoutProfile::offsetX, 0);
            }
        }
    }
}

// Only a live slot explodes; the end of the explosion parks the lock point too.
inline void Draw(std::span<EnemySlot> slots, std::span<LockTarget> locks,
                 const enemy_model::Body& body, const enemy_model::Explosion& explosion) {
    for (size_t k = 0; k < slots.size(); ++k) {
        EnemySlot& slot = slots[k];
        if (slot.hitFlag > 0 && slot.active != 0) {
            if (enemy_model::ExplodeStep(slot, explosion)) {
                lockable::Park(locks[k], 290 + LayoutProfile::offsetX, 0);
            }
            continue;
        }
        if (slot.active == 0 && !body.drawsParked) continue;
        enemy_model::DrawBody(slot, body);
        lockable::DrawMarker(slot, locks[k], 10, 10);
    }
}

}  // namespace crosser
