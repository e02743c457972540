// Szak1DescenderB: enters at a fixed point on the right of the field, falls and drifts a little
// toward the middle, and fires aimed singles at the ship.
#include "enemies/blasts.h"
#include "enemies/bullets/aimed_single.h"
#include "enemies/falling.h"

namespace Szak1DescenderB {

namespace {
constexpr enemy_model::Body kBody{&img::SZAK1, 60, 60, false, true};
}

void SpawnAll(int, int) {
    // Every free slot enters at the same point; only the speeds tell them apart.
    enemy_model::SpawnFree(slots, [](EnemySlot& slot) {
        slot.x = LayoutProfile::offsetX + 440;
        slot.y = -60;
        slot.vx = static_cast<float>(kzRandom::Rand() % 10);
        slot.vy = static_cast<float>(kzRandom::Rand() % 180 + 60);
    });
}
void Spawn(int, int) {}     // enters through SpawnAll only
void Schedule(int, int) {}  // not a scheduled family

void Move(int, int) {
    enemy_model::MoveSlots(
        slots, [](EnemySlot& slot) { falling::Fall(slot, -1); }, falling::kBounds);
}
void Draw(int, int) {
    enemy_model::DrawSlots(slots, kBody, blasts::kE1);
}
void SetHit(int slot) {
    enemy_model::MarkHit(slots, slot);
}

}  // namespace Szak1DescenderB

namespace Szak1DescenderBShotA {

namespace {
constexpr AimedSingle kGroup{{&img::VALL302, 30, 30}, 15, 50, 100, 100, 15};
}

void Fire(int, int) {
    aimed_single::Fire<AimedRingShot>(records, Szak1DescenderB::slots, kGroup);
}
void Schedule(int, int) {}  // fired by the stage script
void Move(int, int) {
    aimed_single::Move<AimedRingShot>(records, kGroup);
}
void Draw(int, int) {
    aimed_single::Draw<AimedRingShot>(records, kGroup);
}

}  // namespace Szak1DescenderBShotA
