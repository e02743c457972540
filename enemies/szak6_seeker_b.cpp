// Szak6SeekerB: a spinning craft that enters at a random point along the top, falls and steers
// toward the ship's column, firing aimed singles.
#include "enemies/blasts.h"
#include "enemies/bullets/aimed_single.h"
#include "enemies/seeker.h"

namespace Szak6SeekerB {

void SpawnAll(int, int) {
    enemy_model::SpawnFree(slots, [](EnemySlot& slot) {
        slot.x = static_cast<float>(kzRandom::Rand() % 360 + 100 + LayoutProfile::offsetX);
        slot.y = -80;
        slot.vx = static_cast<float>(kzRandom::Rand() % 10);
        slot.vy = static_cast<float>(kzRandom::Rand() % 80 + 140);
    });
}
void Spawn(int, int) {}     // enters through SpawnAll only
void Schedule(int, int) {}  // not a scheduled family

void Move(int, int) {
    enemy_model::MoveSlots(
        slots, [](EnemySlot& slot) { seeker::Step(slot, 55); }, falling::kBounds);
}
void Draw(int, int) {
    enemy_model::DrawSlots(slots, seeker::kBody, blasts::kE5);
}
void SetHit(int slot) {
    enemy_model::MarkHit(slots, slot);
}

}  // namespace Szak6SeekerB

namespace Szak6SeekerBShotA {

namespace {
constexpr AimedSingle kGroup{{&img::VALL302, 30, 30}, 25, 50, 140, 50, 15};
}

void Fire(int, int) {
    aimed_single::Fire<AimedRingShot>(records, Szak6SeekerB::slots, kGroup);
}
void Schedule(int, int) {}  // fired by the stage script
void Move(int, int) {
    aimed_single::Move<AimedRingShot>(records, kGroup);
}
void Draw(int, int) {
    aimed_single::Draw<AimedRingShot>(records, kGroup);
}

}  // namespace Szak6SeekerBShotA
