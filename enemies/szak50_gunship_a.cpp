// Szak50GunshipA: a falling gunship without guns. No stage sends it in; the weapons still test
// its parked slot.
#include "enemies/falling_gunship.h"

namespace {
constexpr enemy_model::Body kBody{&img::SZAK50, 140, 120, false, true};
constexpr enemy_model::Explosion kExplosion = gunship::Explosion(gunship::kCommonBlasts);
}  // namespace

TOLVANE_FALLING_GUNSHIP(Szak50GunshipA, 300, -120, kBody, kExplosion)
