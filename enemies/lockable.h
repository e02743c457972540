// The lock points of the lockable families: parked where the lock-on weapons ignore them, and,
// while a lock holds, following the live slot with the marker drawn on it.
#pragma once

#include "enemies/enemy_records.h"
#include "framework/draw/kz_draw.h"
#include "game/flow/assets.h"
#include "player/lock_target.h"

namespace lockable {

inline void Park(LockTarget& target, int x, int y) {
    target.locked = 0;
    target.x = x;
    target.y = y;
}

// Only a locked target of a live slot moves its point; the marker is 60x60.
inline void DrawMarker(const EnemySlot& slot, LockTarget& target, int offsetX, int offsetY) {
    if (target.locked == 0 || slot.active == 0) return;
    target.x = static_cast<int>(slot.x) + offsetX;
    target.y = static_cast<int>(slot.y) + offsetY;
    kzDraw::Put(target.x, target.y, img::ROCK1, 0, 0, 60, 60);
}

}  // namespace lockable
