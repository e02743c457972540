// The lockable families publish one lock point per slot for the lock-on weapons. Nothing in
// play locks them, so the marker never shows, but the points are kept as the weapons expect.
#pragma once

#include <span>

#include "enemies/enemy_model.h"
#include "enemies/lockable.h"
#include "layout/layout_profile.h"
#include "player/lock_target.h"

namespace lock_points {

// Where a lock point waits while its slot is free.
inline void Park(LockTarget& lock) {
    lockable::Park(lock, LayoutProfile::offsetX + 290, 0);
}

// A slot that left keeps its lock only while the point is still over the field; right is the
// window's right edge from offsetX, edges inside.
inline void ReleaseOutside(LockTarget& lock, int right) {
    if (lock.x < LayoutProfile::offsetX + 70 || lock.x > LayoutProfile::offsetX + right ||
        lock.y < -70 || lock.y > LayoutProfile::screenHeight) {
        Park(lock);
    }
}

struct Marker {
    int offset;  // the lock point from the slot's corner, both axes
    int right;   // the release window's right edge from offsetX
};

// Moves every live slot with step; a slot outside the bounds is parked and its lock released
// when its point lies off the field.
template <typename Step>
void MoveSlots(std::span<EnemySlot> slots, std::span<LockTarget> locks, Step step,
               const enemy_model::Bounds& bounds, enemy_model::ParkPoint park,
               const Marker& marker) {
    for (size_t k = 0; k < slots.size(); ++k) {
        EnemySlot& slot = slots[k];
        if (slot.active != 0) step(slot, static_cast<int>(k));
        if (!enemy_model::Outside(slot, bounds)) continue;
        enemy_model::Leave(slot, park);
        ReleaseOutside(locks[k], marker.right);
    }
}

// The explosion or the body, then the lock marker over a locked live slot; the end of an
// explosion frees the lock too.
void DrawSlots(std::span<EnemySlot> slots, std::span<LockTarget> locks,
               const enemy_model::Body& body, const enemy_model::Explosion& explosion,
               const Marker& marker);

}  // namespace lock_points
