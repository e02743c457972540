// The heading every aimed enemy bullet, boss attack and player laser takes toward its aim point.
#pragma once

#include <cmath>
#include <numbers>

// Heading in radians (0 = right, pi/2 = down) from a launch point to an aim point that lies
// (dx, dy) away. Not atan2: a launch point exactly on the aim point heads straight up (3pi/2),
// where atan2 would give 0, and the game's bullets rely on that. The bosses' fans and rings
// turn a member by `extra` radians (clockwise on the screen), added before the left side's
// half-turn; the result is not brought back into any range. The arithmetic is double, each
// step kept in a float, as the game stores it.
inline float AimHeading(float dx, float dy, double extra = 0) {
    constexpr double kPi = std::numbers::pi;
    float angle = dx == 0.0f ? static_cast<float>(kPi / 2)
                             : static_cast<float>(std::atan(static_cast<double>(dy / dx)));
    angle = static_cast<float>(angle + extra);
    if ((dx <= 0.0f && dy <= 0.0f) || (dx < 0.0f && dy > 0.0f)) {
        angle = static_cast<float>(angle + kPi);
    }
    return angle;
}
