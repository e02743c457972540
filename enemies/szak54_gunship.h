// The Szak54 gunships A and B: mirror twins that dive in from the top corners, stop to drop a
// V of 6 that opens as it falls, and fall away to the far side.
#pragma once

#include <array>

#include "enemies/bullets/formation.h"
#include "enemies/path_gunship.h"

namespace szak54 {

inline constexpr enemy_model::Body kBody{&img::SZAK54, 200, 160, false, true};

inline constexpr std::array<FormationPoint, 6> kV{
    {{120, 60, 28}, {120, 105, 14}, {120, 120, 0}, {60, 120, 0}, {60, 105, -14}, {60, 60, -28}}};
inline constexpr Formation kVShot{kV, 150, {&img::VAL20241, 20, 20, 0, 24}, true};

inline float EntryY() {
    return -150;
}

}  // namespace szak54
