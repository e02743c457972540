// Szak12Descender: a heavy craft that enters above the field at a random x and falls straight
// down, firing a 5-way spread of animated shots and five drifting columns of 5.
#include <array>

#include "enemies/bullets/column_shot.h"
#include "enemies/bullets/straight_shot.h"
#include "enemies/falling.h"
#include "enemies/group_ops.h"
#include "framework/system/kz_random.h"

namespace Szak12Descender {

namespace {

using enemy_model::Blit;

constexpr enemy_model::Body kBody{&img::SZAK12, 80, 100, false, true};
constexpr enemy_model::BlastSprite Blast(int x0, int y0, int ax, int ay, Blit blended) {
    return {&img::ZBAK2B, 80, x0, y0, ax, ay, blended, true};
}
// Six blasts flying apart, some half-blended.
constexpr std::array kBlastSprites{
    Blast(20, 20, 6, -1, Blit::PutAdd), Blast(20, 20, 6, 6, Blit::PutHalf),
    Blast(20, 20, -6, 4, Blit::PutAdd), Blast(20, 20, 2, -6, Blit::PutHalf),
    Blast(0, 0, 0, 0, Blit::PutAdd),    Blast(20, 20, -6, -6, Blit::PutAdd),
};
constexpr enemy_model::Explosion kBlast{kBlastSprites};
// A spawned craft never meets the left bound; a parked one does and stays parked.
constexpr enemy_model::Bounds kBounds{.left = 20 + LayoutProfile::offsetX,
                                      .bottom = LayoutProfile::screenHeight};

}  // namespace

void SpawnAll(int, int) {
    enemy_model::SpawnFree(slots, [](EnemySlot& slot) {
        slot.x = static_cast<float>(80 + LayoutProfile::offsetX + kzRandom::Rand() % 400);
        slot.y = -100;
        slot.vy = static_cast<float>(52 + kzRandom::Rand() % 68);
    });
}
void Spawn(int, int) {}     // enters through SpawnAll only
void Schedule(int, int) {}  // not a scheduled family

void Move(int, int) {
    enemy_model::MoveSlots(
        slots, [](EnemySlot& slot) { falling::Fall(slot, 0); }, kBounds);
}
void Draw(int, int) {
    enemy_model::DrawSlots(slots, kBody, kBlast);
}
void SetHit(int slot) {
    enemy_model::MarkHit(slots, slot);
}

}  // namespace Szak12Descender

namespace {
// The 5-way spread of animated shots.
constexpr StraightShot Spread(float drift) {
    return {{&img::VAL2, 16, 16, 0, 16}, 32, 70, drift, 100, 50};
}
// The columns, fanned out by their slow drifts.
constexpr ColumnShot Column(float drift) {
    return {{&img::VAL15L, 15, 30}, 32, 70, drift};
}
}  // namespace

TOLVANE_FIRED_GROUP(Szak12DescenderShotA, Szak12Descender, straight_shot, Spread(0))
TOLVANE_FIRED_GROUP(Szak12DescenderShotB, Szak12Descender, straight_shot, Spread(-30))
TOLVANE_FIRED_GROUP(Szak12DescenderShotC, Szak12Descender, straight_shot, Spread(30))
TOLVANE_FIRED_GROUP(Szak12DescenderShotD, Szak12Descender, straight_shot, Spread(-46))
TOLVANE_FIRED_GROUP(Szak12DescenderShotE, Szak12Descender, straight_shot, Spread(46))
TOLVANE_FIRED_GROUP(Szak12DescenderShotF, Szak12Descender, column_shot, Column(0))
TOLVANE_FIRED_GROUP(Szak12DescenderShotG, Szak12Descender, column_shot, Column(-8))
TOLVANE_FIRED_GROUP(Szak12DescenderShotH, Szak12Descender, column_shot, Column(8))
TOLVANE_FIRED_GROUP(Szak12DescenderShotI, Szak12Descender, column_shot, Column(-17))
TOLVANE_FIRED_GROUP(Szak12DescenderShotJ, Szak12Descender, column_shot, Column(17))
