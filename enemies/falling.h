// The small families that enter at the top and fall: they leave only by the bottom of the
// screen, are parked at the usual point and draw their bodies even while parked.
#pragma once

#include "enemies/enemy_model.h"
#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"

namespace falling {

inline constexpr enemy_model::Bounds kBounds{.bottom = LayoutProfile::screenHeight};

// Straight down, and sideways by vx times side (+1 right, -1 left, 0 none).
inline void Fall(EnemySlot& slot, float side) {
    slot.y += slot.vy * frameSeconds;
    if (side != 0) slot.x += side * slot.vx * frameSeconds;
}

}  // namespace falling
