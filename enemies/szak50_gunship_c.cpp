// Szak50GunshipC: comes in from the right, from 20 pixels further out than its twin, and its
// block falls a little slower.
#include "enemies/szak50_gunship.h"

namespace {
constexpr float kEntryX = 560 + LayoutProfile::offsetX;  // its right bound too
void Fire() {
    Szak50GunshipCShotC::Fire(0, 0);
    if (!szak50::ChainsOn()) return;
    Szak50GunshipCShotA::Fire(0, 0);
    Szak50GunshipCShotB::Fire(0, 0);
}
constexpr PhasePath kPath{45, 50, -1, 0, -1, 250, kEntryX, Fire};
constexpr Formation kBlockShot{szak50::kBlock, 140, {&img::VAL20241, 20, 20, 0, 24}, true};
constexpr std::array<float, 7> kSpeeds{263, 271, 278, 284, 288, 291, 293};
constexpr CurvingChain kCurlsLeft = szak50::Chain(-1, kSpeeds);
constexpr CurvingChain kCurlsRight = szak50::Chain(1, kSpeeds);
}  // namespace

TOLVANE_PATH_GUNSHIP(Szak50GunshipC, kEntryX, szak50::EntryY, kPath, szak50::kBody,
                     szak50::kExplosion)
TOLVANE_FORMATION_GROUP(Szak50GunshipCShotC, Szak50GunshipC, kBlockShot)
TOLVANE_CHAIN_GROUP(Szak50GunshipCShotA, Szak50GunshipC, kCurlsLeft)
TOLVANE_CHAIN_GROUP(Szak50GunshipCShotB, Szak50GunshipC, kCurlsRight)
