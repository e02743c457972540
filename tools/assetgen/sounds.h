// The sound effects, as whole WAV files.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

std::vector<uint8_t> MakeShotSound();  // SOUND/SHOT.WAV
std::vector<uint8_t> MakeBombSound();  // SOUND/BOM.WAV

}  // namespace assetgen
