// The explosions the small families share: the main blast, with or without debris that flies
// apart as the frames go by.
#pragma once

#include <array>

#include "enemies/enemy_model.h"

namespace blasts {

using enemy_model::Blit;
using enemy_model::Debris;
using enemy_model::MainBlast;

inline constexpr std::array kE1Sprites{MainBlast()};
inline constexpr std::array kE3Sprites{MainBlast(), Debris(-5, -5), Debris(6, 6), Debris(-6, 4)};
inline constexpr std::array kE5Sprites{MainBlast(),   Debris(-4, -6), Debris(6, 5),
                                       Debris(-6, 3), Debris(6, -6),  Debris(5, -5)};
// The half-blended blast with debris; without effects only the blast shows.
inline constexpr std::array kE6Sprites{
    MainBlast(Blit::PutHalf), Debris(-4, -6, false), Debris(1, 7, false), Debris(7, -1, false),
    Debris(-6, 3, false),     Debris(-7, -6, false), Debris(5, -8, false)};

inline constexpr enemy_model::Explosion kE1{kE1Sprites};
inline constexpr enemy_model::Explosion kE3{kE3Sprites};
inline constexpr enemy_model::Explosion kE5{kE5Sprites};
inline constexpr enemy_model::Explosion kE6{kE6Sprites};

}  // namespace blasts
