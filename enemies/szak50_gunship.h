// The Szak50 gunships B and C: mirror twins that fly the Szak53 path, drop a block of 4 whose
// outer bullets spread, and in the other game modes also launch two curving chains.
#pragma once

#include <array>

#include "enemies/bullets/formation.h"
#include "enemies/path_gunship.h"
#include "game/world/game_state.h"

namespace szak50 {

inline constexpr enemy_model::Body kBody{&img::SZAK50, 200, 160, false, true};
inline constexpr enemy_model::Explosion kExplosion = gunship::Explosion(gunship::kCommonBlasts);

inline constexpr std::array<FormationPoint, 4> kBlock{
    {{120, 90, 20}, {120, 120, 0}, {60, 120, 0}, {60, 90, -20}}};

inline bool ChainsOn() {
    return gameMode == 2 || gameVariant == 1;
}

inline float EntryY() {
    return path_gunship::RandomY(50, 50);
}

}  // namespace szak50
