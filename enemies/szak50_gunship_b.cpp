// Szak50GunshipB: comes in from the left.
#include "enemies/szak50_gunship.h"

namespace {
// Handed to kPath as its last value. The block of 4 always drops; the chains follow only when
// szak50::ChainsOn holds, in game mode 2 or variant 1.
void Fire() {
    Szak50GunshipBShotC::Fire(0, 0);
    if (!szak50::ChainsOn()) return;
    Szak50GunshipBShotA::Fire(0, 0);
    Szak50GunshipBShotB::Fire(0, 0);
}
// The same numbers as Szak53GunshipA's path; Szak50GunshipC has -1 as the third value and kEntryX
// in place of fieldRight.
constexpr PhasePath kPath{45, 50, 1, 0, -1, 250, LayoutProfile::fieldRight, Fire};
// The second value is 150 here and 140 in Szak50GunshipC; the blocks are otherwise equal.
constexpr Formation kBlockShot{szak50::kBlock, 150, {&img::VAL20241, 20, 20, 0, 24}, true};
// Rising by 8, 7, 6, 4, 3 and 2; Szak50GunshipC's values are these plus 100.
constexpr std::array<float, 7> kSpeeds{163, 171, 178, 184, 188, 191, 193};
// szak50::Chain picks the left images for side -1 and the right ones for +1.
constexpr CurvingChain kCurlsLeft = szak50::Chain(-1, kSpeeds);
constexpr CurvingChain kCurlsRight = szak50::Chain(1, kSpeeds);
}  // namespace

// The chain groups below fire from Szak50GunshipB::slots.
TOLVANE_PATH_GUNSHIP(Szak50GunshipB, path_gunship::kLeft, szak50::EntryY, kPath, szak50::kBody,
                     szak50::kExplosion)
TOLVANE_FORMATION_GROUP(Szak50GunshipBShotC, Szak50GunshipB, kBlockShot)
TOLVANE_CHAIN_GROUP(Szak50GunshipBShotA, Szak50GunshipB, kCurlsLeft)
TOLVANE_CHAIN_GROUP(Szak50GunshipBShotB, Szak50GunshipB, kCurlsRight)
