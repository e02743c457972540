// The Szak50 gunships B and C: mirror twins that fly the Szak53 path, drop a block of 4 whose
// outer bullets spread, and in the other game modes also launch two curving chains.
#pragma once

#include <array>

#include "enemies/bullets/curving_chain.h"
#include "enemies/bullets/formation.h"
#include "enemies/path_gunship.h"
#include "game/world/game_state.h"

namespace szak50 {

inline constexpr enemy_model::Body kBody{&img::SZAK50, 200, 160, false, true};
inline constexpr enemy_model::Explosion kExplosion = gunship::Explosion(gunship::kCommonBlasts);

inline constexpr std::array<FormationPoint, 4> kBlock{
    {{120, 90, 20}, {120, 120, 0}, {60, 120, 0}, {60, 90, -20}}};

// The chains leave the gunship's nose and turn longer and slower than the carrier's.
constexpr CurvingChain Chain(int side, std::array<float, 7> speeds) {
    const bool left = side < 0;
    return {side,
            85,
            10,
            speeds,
            280,
            35,
            left ? &img::VAL3017A : &img::VAL3018A,
            left ? &img::VALL3017 : &img::VALL3018};
}

inline bool ChainsOn() {
    return gameMode == 2 || gameVariant == 1;
}

inline float EntryY() {
    return path_gunship::RandomY(50, 50);
}

}  // namespace szak50

#define TOLVANE_CHAIN_GROUP(group, family, chain)           \
    namespace group {                                       \
    void Fire(int, int) {                                   \
        curving_chain::Fire(records, family::slots, chain); \
    }                                                       \
    void Schedule(int, int) {} /* fired by its gunship */   \
    void Move(int, int) {                                   \
        curving_chain::Move(records, chain);                \
    }                                                       \
    void Draw(int, int) {                                   \
        curving_chain::Draw(records, chain);                \
    }                                                       \
    }
