// Szak10Carrier: a large carrier with a flickering exhaust that falls through the field at a
// random x, firing two curving chains that bend toward each other and a column of 5.
#include <array>

#include "enemies/bullets/column_shot.h"
#include "enemies/bullets/curving_chain.h"
#include "enemies/falling.h"
#include "enemies/group_ops.h"
#include "framework/draw/kz_draw.h"
#include "framework/system/kz_random.h"

namespace Szak10Carrier {

namespace {

using enemy_model::Blit;

constexpr enemy_model::Body kBody{&img::SZAK10, 70, 80};
constexpr int kFlameCells = 20;  // 20x70 each

// A big blast: the main cell and four more flying apart, over ten frames.
constexpr enemy_model::BlastSprite Blast(int x0, int y0, int ax, int ay, Blit blended) {
    return {&img::ZBAK3B, 80, x0, y0, ax, ay, blended, true};
}
constexpr std::array kBlastSprites{
    Blast(0, 0, 0, 0, Blit::PutAdd),    Blast(20, 20, -6, -6, Blit::PutHalf),
    Blast(20, 20, 6, 2, Blit::PutAdd),  Blast(20, 20, -6, 6, Blit::PutAdd),
    Blast(20, 20, 1, -6, Blit::PutAdd),
};
constexpr enemy_model::Explosion kBlast{kBlastSprites, 9};

void DrawFlame(EnemySlot& slot) {
    const int x = static_cast<int>(slot.x) + 25;
    const int y = static_cast<int>(slot.y) - 55;
    const int left = slot.flameFrame * 20;
    kzDraw::Put(x, y, img::ZFIRE1, left, 0, left + 20, 70);
    if (++slot.flameFrame >= kFlameCells) slot.flameFrame = 0;
}

}  // namespace

void SpawnAll(int, int) {
    // vx is left as it is: the carrier never moves sideways.
    enemy_model::SpawnFree(slots, [](EnemySlot& slot) {
        slot.x = static_cast<float>(kzRandom::Rand() % 310 + 130 + LayoutProfile::offsetX);
        slot.y = -80;
        slot.vy = static_cast<float>(kzRandom::Rand() % 60 + 70);
        slot.flameFrame = 0;
    });
}
void Spawn(int, int) {}     // enters through SpawnAll only
void Schedule(int, int) {}  // not a scheduled family

void Move(int, int) {
    enemy_model::MoveSlots(
        slots, [](EnemySlot& slot) { falling::Fall(slot, 0); }, falling::kBounds);
}

// Parked slots draw too, off the screen.
void Draw(int, int) {
    for (EnemySlot& slot : slots) {
        if (slot.hitFlag > 0) {
            enemy_model::ExplodeStep(slot, kBlast);
            continue;
        }
        enemy_model::DrawBody(slot, kBody);
        DrawFlame(slot);
    }
}
void SetHit(int slot) {
    enemy_model::MarkHit(slots, slot);
}

}  // namespace Szak10Carrier

namespace {
constexpr ColumnShot kColumn{{&img::VAL15L, 15, 30}, 27, 66};
// The two chains, mirror images: one sets off to the left, the other to the right.
constexpr CurvingChain Chain(int side, const ImageHandle* picture) {
    return {side, 20, 20, {223, 231, 238, 244, 248, 251, 253}, 320, 17, picture, picture};
}
constexpr CurvingChain kChainA = Chain(-1, &img::VALL3015);
constexpr CurvingChain kChainB = Chain(1, &img::VALL3016);
}  // namespace

TOLVANE_FIRED_GROUP(Szak10CarrierShotA, Szak10Carrier, curving_chain, kChainA)
TOLVANE_FIRED_GROUP(Szak10CarrierShotB, Szak10Carrier, curving_chain, kChainB)
TOLVANE_FIRED_GROUP(Szak10CarrierShotC, Szak10Carrier, column_shot, kColumn)
