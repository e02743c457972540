// The Szak53 gunships A and B: mirror twins that come in level from either side, stop to drop
// a block of 4 and climb away, while two spiral guns on each sweep on the stage script's calls.
#pragma once

#include <array>

#include "enemies/bullets/formation.h"
#include "enemies/bullets/spiral.h"
#include "enemies/path_gunship.h"

namespace szak53 {

inline constexpr enemy_model::Body kBody{&img::SZAK53, 200, 160, false, true};
inline constexpr enemy_model::Explosion kExplosion = gunship::Explosion(gunship::kCommonBlasts);

inline constexpr std::array<FormationPoint, 4> kBlock{
    {{120, 90, 0}, {120, 120, 0}, {60, 120, 0}, {60, 90, 0}}};
inline constexpr Formation kBlockShot{kBlock, 140, {&img::VAL20241, 20, 20, 0, 24}, true};

inline constexpr Spiral kLeftSpiral{&img::VALL3013, 35, -1, &EnemySlot::fireCounterA};
inline constexpr Spiral kRightSpiral{&img::VALL3014, 135, 1, &EnemySlot::fireCounterB};

inline float EntryY() {
    return path_gunship::RandomY(60, 100);
}

}  // namespace szak53
