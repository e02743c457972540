// What the bosses' aimed bullets share: the launch toward the ship, the flight along the heading
// and the leave test against the screen with its margin on the left and at the top.
#pragma once

#include <cmath>

#include "enemies/aim.h"
#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"
#include "player/player.h"

namespace boss_shot {

// dx and dy from the record's launch point to the ship's corner plus (aim, aim), and the
// heading along them, turned by `extra` radians.
template <typename Record>
void AimAtShip(Record& record, float aim, double extra) {
    record.dx = playerX + aim - record.x;
    record.dy = playerY + aim - record.y;
    record.angle = AimHeading(record.dx, record.dy, extra);
}

template <typename Record>
void Fly(Record& record) {
    const double heading = record.angle;
    record.y = static_cast<float>(record.y + std::sin(heading) * record.speed * frameSeconds);
    record.x = static_cast<float>(record.x + std::cos(heading) * record.speed * frameSeconds);
}

// The screen's right and bottom edges, or the margin on the left and at the top; a bullet on
// an edge is still in.
inline bool HasLeft(float x, float y, float margin) {
    return x < margin || x > LayoutProfile::screenWidth || y < margin ||
           y > LayoutProfile::screenHeight;
}

}  // namespace boss_shot
