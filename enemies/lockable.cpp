/*
 * Draws each lockable slot, paired with its lock by index. While a lock holds on a live slot, the
 * lock point moves to the slot's corner plus the marker offset, and the 60x60 marker is drawn
 * there.
 */
#include "enemies/lockable.h"

#include "framework/draw/kz_draw.h"
#include "game/flow/assets.h"

namespace lockable {

void DrawSlots(std::span<EnemySlot> slots, std::span<LockTarget> locks,
               const enemy_model::Body& body, const enemy_model::Explosion& explosion,
               const Marker& marker) {
    for (size_t k = 0; k < slots.size(); ++k) {
        EnemySlot& slot = slots[k];
        LockTarget& lock = locks[k];
        if (slot.hitFlag > 0 && (!explosion.needsActive || slot.active == 1)) {
            if (enemy_model::ExplodeStep(slot, explosion)) Park(lock);
            continue;
        }
        if (slot.active == 1 || body.drawsParked) enemy_model::DrawBody(slot, body);
        // An unlocked point, or one whose slot is parked, keeps its last position until Park or a
        // later lock moves it.
        if (lock.locked == 0 || slot.active != 1) continue;
        lock.x = static_cast<int>(slot.x) + marker.offset;
        lock.y = static_cast<int>(slot.y) + marker.offset;
        kzDraw::Put(lock.x, lock.y, img::ROCK1, 0, 0, 60, 60);
    }
}

}  // namespace lockable
