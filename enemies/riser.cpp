/*
 * Spawns, moves and draws one pool of rising craft, using one Riser family's numbers, with slot k
 * paired with lock point k throughout. SpawnAll puts each free slot just below the screen with a
 * random x and upward speed. Move advances the active slots and sends any slot that leaves the
 * family's bounds back to its park point. Draw shows the body and lock marker of live slots, or
 * steps the explosion of hit ones. All three index locks by slot, so locks must be at least as
 * long as slots.
 */
#include "enemies/riser.h"

#include <array>

#include "enemies/lockable.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"

namespace riser {

namespace {

// The wreck keeps its speed and goes on rising.
constexpr std::array kBlastSprites{enemy_model::MainBlast()};
constexpr enemy_model::Explosion kBlast{kBlastSprites, 7, false, true};

// A lock point outside the field's lockable area is parked once its slot is gone.
bool LockOutside(const LockTarget& target) {
    return target.x < 70 + LayoutProfile::offsetX || target.x > LayoutProfile::fieldRight ||
           target.y < -70 || target.y > LayoutProfile::screenHeight;
}

}  // namespace

void SpawnAll(std::span<EnemySlot> slots, std::span<LockTarget> locks, const Riser& family) {
    for (size_t k = 0; k < slots.size(); ++k) {
        EnemySlot& slot = slots[k];
        if (slot.active != 0) continue;
        // With xRandom 300, x falls between offsetX + 100 and offsetX + 399.
        slot.x =
            static_cast<float>(kzRandom::Rand() % family.xRandom + 100 + LayoutProfile::offsetX);
        slot.y = LayoutProfile::screenHeight;  // just below the screen, to rise from there
        slot.vx = 0;
        // The speed is negative so y shrinks each frame and the craft rises; with vyRandom 60 it
        // climbs at 120 to 179 px/s.
        slot.vy = static_cast<float>(-(kzRandom::Rand() % family.vyRandom + 120));
        slot.active = 1;
        slot.hitFlag = 0;
        slot.explodeFrame = 0;
        // The lock point starts parked and is left there until something else moves it.
        lockable::Park(locks[k], 290 + LayoutProfile::offsetX, family.lockParkY);
    }
}

void Move(std::span<EnemySlot> slots, std::span<LockTarget> locks, const Riser& family) {
    for (size_t k = 0; k < slots.size(); ++k) {
        EnemySlot& slot = slots[k];
        if (slot.active == 1) {
            slot.y += slot.vy * frameSeconds;
            // vx is zeroed at spawn, so a riser climbs straight up.
            slot.x -= slot.vx * frameSeconds;
        }
        // Every slot is tested, including parked ones, so a slot that is already parked is parked
        // again each frame.
        if (!enemy_model::Outside(slot, family.bounds)) continue;
        enemy_model::Leave(slot, {family.parkX, kParkY});
        if (LockOutside(locks[k])) {
            lockable::Park(locks[k], 290 + LayoutProfile::offsetX, family.lockParkY);
        }
    }
}

void Draw(std::span<EnemySlot> slots, std::span<LockTarget> locks, const Riser& family) {
    for (size_t k = 0; k < slots.size(); ++k) {
        EnemySlot& slot = slots[k];
        if (slot.active != 1) continue;
        if (slot.hitFlag > 0) {
            // The lock point is parked only when ExplodeStep reports true, so it stays in place
            // while the wreck is still shown.
            if (enemy_model::ExplodeStep(slot, kBlast)) {
                lockable::Park(locks[k], 290 + LayoutProfile::offsetX, family.lockParkY);
            }
            continue;
        }
        enemy_model::DrawBody(slot, family.body);
        lockable::DrawMarker(slot, locks[k], family.lockX, family.lockY);
    }
}

}  // namespace riser
