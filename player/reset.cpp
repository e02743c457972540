// The stage-start reset of the ship's projectiles and lasers.
#include <numbers>

#include "player/player.h"

namespace {

// Three degrees in radians, negated: -3 × π / 180 ≈ -0.0524.
constexpr float kMinusThreeDegrees = -3.0f * std::numbers::pi_v<float> / 180.0f;

// Each segment is reset to its default first, so no field from the last stage survives, and then
// gets the park point and the default angle.
template <typename Pool>
void ParkSegments(Pool& segments) {
    for (LaserSegment& segment : segments) {
        segment = LaserSegment{};
        segment.x = kParkX;
        segment.y = kParkY;
        segment.angle = kMinusThreeDegrees;
    }
}

// Shots keep their direction; only their place and flag change.
template <typename Pool>
void ParkShots(Pool& shots) {
    // Integer park point, because shot coordinates are ints.
    for (PlayerShot& shot : shots) {
        shot.x = static_cast<int>(kParkIntX);
        shot.y = static_cast<int>(kParkIntY);
        shot.active = 0;
    }
}

}  // namespace

void ResetPlayerLasers() {
// Both macro forms park a laser's whole segment pool the same way; the lock form's count is not
// needed, since the loop walks the pool itself.
#define RESET_HOMING(name) ParkSegments(name::segments);
#define RESET_LOCK(name, count) ParkSegments(name::segments);
    TOLVANE_PLAYER_LASERS(RESET_HOMING, RESET_LOCK)
#undef RESET_HOMING
#undef RESET_LOCK
}

void ResetDeathFragments() {
    for (DeathFragmentSlot& fragment : DeathFragment::fragments) {
        fragment = DeathFragmentSlot{};
        fragment.x = kParkX;
        fragment.y = kParkY;
        fragment.angle = kMinusThreeDegrees;
    }
}

void ResetPlayerProjectiles() {
    ResetDeathFragments();
    // Bomb fragments take the integer park point, as shots do.
    for (BombFragmentSlot& fragment : Bomb::fragments) {
        fragment = BombFragmentSlot{};
        fragment.x = static_cast<int>(kParkIntX);
        fragment.y = static_cast<int>(kParkIntY);
        fragment.angle = kMinusThreeDegrees;
    }
    ParkShots(SecondShot::shots);
    ParkShots(MainShot::shots);
    for (SpecialShotSlot& slot : SpecialShot::slots) {
        // Brace order sets the first two members to the park point and zeroes the other two.
        slot = SpecialShotSlot{static_cast<int>(kParkIntX), static_cast<int>(kParkIntY), 0, 0};
    }
}
