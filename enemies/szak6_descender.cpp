// Szak6Descender: a spinning craft that enters at a random point along the top and falls
// straight down, firing aimed singles.
#include "enemies/blasts.h"
#include "enemies/bullets/aimed_single.h"
#include "enemies/seeker.h"

namespace Szak6Descender {

void SpawnAll(int, int) {
    // vx is left as it is: the craft never moves sideways.
    enemy_model::SpawnFree(slots, [](EnemySlot& slot) {
        slot.x = static_cast<float>(kzRandom::Rand() % 360 + 100 + LayoutProfile::offsetX);
        slot.y = -80;
        slot.vy = static_cast<float>(kzRandom::Rand() % 80 + 40);
    });
}
void Spawn(int, int) {}     // enters through SpawnAll only
void Schedule(int, int) {}  // not a scheduled family

void Move(int, int) {
    enemy_model::MoveSlots(
        slots, [](EnemySlot& slot) { falling::Fall(slot, 0); }, falling::kBounds);
}
void Draw(int, int) {
    enemy_model::DrawSlots(slots, seeker::kBody, blasts::kE6);
}
void SetHit(int slot) {
    enemy_model::MarkHit(slots, slot);
}

}  // namespace Szak6Descender

namespace Szak6DescenderShotA {

namespace {
constexpr AimedSingle kGroup{{&img::VALL302, 30, 30}, 25, 50, 150, 50, 15};
}

void Fire(int, int) {
    aimed_single::Fire<AimedRingShot>(records, Szak6Descender::slots, kGroup);
}
void Schedule(int, int) {}  // fired by the stage script
void Move(int, int) {
    aimed_single::Move<AimedRingShot>(records, kGroup);
}
void Draw(int, int) {
    aimed_single::Draw<AimedRingShot>(records, kGroup);
}

}  // namespace Szak6DescenderShotA
