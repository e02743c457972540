// Szak60Gunship: a heavy gunship that sinks down the field in steps and drops a closing V of 6
// at every stop. It takes 25 projectile-frames before a hit counts. No stage sends it in; the
// alternative scenes move and draw its V.
#include <array>

#include "enemies/bullets/formation.h"
#include "enemies/gunship.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"

namespace {

constexpr enemy_model::Body kBody{&img::SZAK60, 300, 300, false, true};

// Two rings of blasts, the second moved down and right over its 300x300 body.
constexpr std::array<gunship::BlastAt, 16> Rings() {
    const auto ring = gunship::About(gunship::kCommonStrips, 1);
    std::array<gunship::BlastAt, 16> blasts{};
    for (int i = 0; i < 8; ++i) {
        blasts[i] = ring[i];
        blasts[i + 8] = {ring[i].strip, ring[i].x + 100, ring[i].y + 100};
    }
    return blasts;
}
constexpr auto kBlasts = gunship::Blasts(Rings(), gunship::Blit::Put);
constexpr enemy_model::Explosion kExplosion = gunship::Explosion(kBlasts);

constexpr enemy_model::Bounds kBounds{-200 + LayoutProfile::offsetX, LayoutProfile::fieldRight,
                                      -300, LayoutProfile::screenHeight};

constexpr std::array<FormationPoint, 6> kV{
    {{240, 60, -28}, {240, 105, -14}, {240, 120, 0}, {40, 120, 0}, {40, 105, 14}, {40, 60, 28}}};
constexpr Formation kVShot{kV, 180, {&img::VAL201, 20, 20, 0, 7}, false};

// Counted in calls: sink fast, stop and fire, sink slowly, then round again from call 8.
void Step(EnemySlot& slot) {
    const int call = ++slot.moveCounter;
    if (call <= 20) {
        slot.y += 130 * frameSeconds;
    } else if (call <= 50) {
        slot.vx = 0;
        Szak60GunshipShotA::Fire(0, 0);
    } else if (call <= 60) {
        slot.y += 60 * frameSeconds;
    } else {
        slot.moveCounter = 8;
    }
}

}  // namespace

namespace Szak60Gunship {

void Spawn(int, int) {
    enemy_model::SpawnFree(slots, [](EnemySlot& slot) {
        slot.x = static_cast<float>(kzRandom::Rand() % 140 + 100 + LayoutProfile::offsetX);
        slot.y = -300;
        slot.vx = 80;
        slot.vy = 80;
        slot.moveCounter = 0;
        slot.hitCount = 0;
    });
}
void Move(int, int) {
    enemy_model::MoveSlots(slots, Step, kBounds);
}
TOLVANE_GUNSHIP_COMMON_OPS(kBody, kExplosion)

}  // namespace Szak60Gunship

TOLVANE_FORMATION_GROUP(Szak60GunshipShotA, Szak60Gunship, kVShot)
