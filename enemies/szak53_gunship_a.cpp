// Szak53GunshipA: comes in from the left.
#include "enemies/szak53_gunship.h"

namespace {
// Fires only the block; the spiral groups ShotA and ShotB are not called from here.
void Fire() {
    Szak53GunshipAShotC::Fire(0, 0);
}
// Identical to the Szak50GunshipB path; Szak53GunshipB's path differs only in the third value, -1.
constexpr PhasePath kPath{45, 50, 1, 0, -1, 250, LayoutProfile::fieldRight, Fire};
}  // namespace

// Enters at path_gunship::kLeft, with y from szak53::EntryY, which is RandomY(60, 100).
TOLVANE_PATH_GUNSHIP(Szak53GunshipA, path_gunship::kLeft, szak53::EntryY, kPath, szak53::kBody,
                     szak53::kExplosion)
TOLVANE_TIMED_GROUP(Szak53GunshipAShotA, Szak53GunshipA, spiral, szak53::kLeftSpiral)
TOLVANE_TIMED_GROUP(Szak53GunshipAShotB, Szak53GunshipA, spiral, szak53::kRightSpiral)
TOLVANE_FORMATION_GROUP(Szak53GunshipAShotC, Szak53GunshipA, szak53::kBlockShot)
