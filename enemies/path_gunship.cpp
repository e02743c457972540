/*
 * Steps each path gunship's phase and moves it by window: sideways and down on entry, still while
 * the stop calls fire every frame, then away. MoveSlots parks any that leave the bounds.
 */
#include "enemies/path_gunship.h"

namespace path_gunship {

namespace {
constexpr float kStopEnd = 70;
constexpr float kAwayStart = 71;
constexpr float kAwayEnd = 120;
constexpr float kRestart = 121;
}  // namespace

void Move(std::span<EnemySlot> slots, const PhasePath& path) {
    const enemy_model::Bounds bounds{kLeft, path.right, -160, LayoutProfile::screenHeight};
    enemy_model::MoveSlots(
        slots,
        [&path](EnemySlot& slot) {
            // An exploding gunship flies on and keeps firing.
            slot.movePhase += path.rate * frameSeconds;
            const float phase = slot.movePhase;
            if (phase >= 0 && phase <= path.entryEnd) {
                slot.x += path.side * slot.vx * frameSeconds;
                slot.y += path.entryFall * frameSeconds;
            }
            // The gap stills it: with entryEnd 30, a phase of 30.5 matches no window.
            if (phase >= path.entryEnd + 1 && phase <= kStopEnd) {
                slot.vx = 0;
                path.fire();
            }
            if (phase >= kAwayStart && phase <= kAwayEnd) {
                // With vx now zero, the sideways speed comes from awaySpeed; awayFall's sign picks
                // falling at vy or climbing.
                slot.y += path.awayFall * slot.vy * frameSeconds;
                slot.x += path.side * path.awaySpeed * frameSeconds;
            }
            // Round again, now without sideways speed: it enters standing still.
            if (slot.movePhase >= kRestart) slot.movePhase = 0;
        },
        bounds);
}

}  // namespace path_gunship
