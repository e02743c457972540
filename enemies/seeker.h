// The Szak6 seekers: they fall and steer toward the ship's column.
#pragma once

#include "enemies/falling.h"
#include "player/player.h"

namespace seeker {

inline constexpr enemy_model::Body kBody{&img::SZAK6, 79, 79, true, true};

// The step uses the velocity it has, then turns toward the ship at a constant sideways speed;
// right above the ship it keeps its velocity, so once there it overshoots and turns each frame.
inline void Step(EnemySlot& slot, float steer) {
    slot.y += slot.vy * frameSeconds;
    slot.x += slot.vx * frameSeconds;
    if (slot.x > playerX) slot.vx = -steer;
    if (slot.x < playerX) slot.vx = steer;
}

}  // namespace seeker
