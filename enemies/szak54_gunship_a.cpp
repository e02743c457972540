// Szak54GunshipA: dives in from the upper left.
#include "enemies/szak54_gunship.h"

namespace {
// ShotA, the V of 6, is this family's only group.
void Fire() {
    Szak54GunshipAShotA::Fire(0, 0);
}
// Compared with the Szak53 paths, the fourth value is 170 and the fifth is +1. The B twin differs
// only in the third value.
constexpr PhasePath kPath{40, 40, 1, 170, 1, 150, LayoutProfile::fieldRight, Fire};
// The common blasts; Szak54GunshipB uses gunship::kWideBlasts.
constexpr enemy_model::Explosion kExplosion = gunship::Explosion(gunship::kCommonBlasts);
}  // namespace

// szak54::EntryY always returns -150.
TOLVANE_PATH_GUNSHIP(Szak54GunshipA, path_gunship::kLeft, szak54::EntryY, kPath, szak54::kBody,
                     kExplosion)
TOLVANE_FORMATION_GROUP(Szak54GunshipAShotA, Szak54GunshipA, szak54::kVShot)
