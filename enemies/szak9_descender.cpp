// Szak9Descender: enters at a random point along the top and falls straight down, firing a
// column of 5 and a 3-way spread.
#include "enemies/blasts.h"
#include "enemies/bullets/column_shot.h"
#include "enemies/bullets/straight_shot.h"
#include "enemies/falling.h"
#include "framework/system/kz_random.h"

namespace Szak9Descender {

namespace {
constexpr enemy_model::Body kBody{&img::SZAK9, 80, 80, false, true};
}

void SpawnAll(int, int) {
    // vx is left as it is: the craft never moves sideways.
    enemy_model::SpawnFree(slots, [](EnemySlot& slot) {
        slot.x = static_cast<float>(kzRandom::Rand() % 360 + 100 + LayoutProfile::offsetX);
        slot.y = -80;
        slot.vy = static_cast<float>(kzRandom::Rand() % 60 + 50);
    });
}
void Spawn(int, int) {}     // enters through SpawnAll only
void Schedule(int, int) {}  // not a scheduled family

void Move(int, int) {
    enemy_model::MoveSlots(
        slots, [](EnemySlot& slot) { falling::Fall(slot, 0); }, falling::kBounds);
}
void Draw(int, int) {
    enemy_model::DrawSlots(slots, kBody, blasts::kE6);
}
void SetHit(int slot) {
    enemy_model::MarkHit(slots, slot);
}

}  // namespace Szak9Descender

namespace Szak9DescenderShotA {

namespace {
constexpr ColumnShot kGroup{{&img::VAL15L, 15, 30}, 32, 54};
}

void Fire(int, int) {
    column_shot::Fire(records, Szak9Descender::slots, kGroup);
}
void Schedule(int, int) {}  // fired by the stage script
void Move(int, int) {
    column_shot::Move(records, kGroup);
}
void Draw(int, int) {
    column_shot::Draw(records, kGroup);
}

}  // namespace Szak9DescenderShotA

// The 3-way spread: a centre shot of random speed and two slower ones drifting apart.
#define TOLVANE_SZAK9_SPREAD(group, drift, base, random)                               \
    namespace group {                                                                  \
    namespace {                                                                        \
    constexpr StraightShot kGroup{{&img::VAL13, 16, 16}, 22, 50, drift, base, random}; \
    }                                                                                  \
    void Fire(int, int) {                                                              \
        straight_shot::Fire(records, Szak9Descender::slots, kGroup);                   \
    }                                                                                  \
    void Schedule(int, int) {}                                                         \
    void Move(int, int) {                                                              \
        straight_shot::Move(records, kGroup);                                          \
    }                                                                                  \
    void Draw(int, int) {                                                              \
        straight_shot::Draw(records, kGroup);                                          \
    }                                                                                  \
    }
TOLVANE_SZAK9_SPREAD(Szak9DescenderShotB, 0, 140, 70)
TOLVANE_SZAK9_SPREAD(Szak9DescenderShotC, -20, 150, 0)
TOLVANE_SZAK9_SPREAD(Szak9DescenderShotD, 20, 150, 0)
#undef TOLVANE_SZAK9_SPREAD
