// Szak54GunshipB: dives in from the upper right. Its corner blasts sit a pixel further out.
#include "enemies/szak54_gunship.h"

namespace {
void Fire() {
    Szak54GunshipBShotA::Fire(0, 0);
}
constexpr PhasePath kPath{40, 40, -1, 170, 1, 150, LayoutProfile::fieldRight, Fire};
constexpr enemy_model::Explosion kExplosion = gunship::Explosion(gunship::kWideBlasts);
}  // namespace

TOLVANE_PATH_GUNSHIP(Szak54GunshipB, LayoutProfile::fieldRight, szak54::EntryY, kPath,
                     szak54::kBody, kExplosion)
TOLVANE_FORMATION_GROUP(Szak54GunshipBShotA, Szak54GunshipB, szak54::kVShot)
