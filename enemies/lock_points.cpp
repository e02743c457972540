/*
 * Draws each lockable slot and its lock point, paired by index, so locks must hold at least as
 * many entries as slots. A hit slot draws only its explosion and parks its lock when ExplodeStep
 * reports the end.
 */
#include "enemies/lock_points.h"

namespace lock_points {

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
        // Families with drawsParked show their body while parked; DrawMarker checks the lock and
        // liveness itself.
        if (slot.active == 1 || body.drawsParked) enemy_model::DrawBody(slot, body);
        lockable::DrawMarker(slot, lock, marker.offset, marker.offset);
    }
}

}  // namespace lock_points
