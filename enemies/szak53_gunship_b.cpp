// Szak53GunshipB: comes in from the right.
#include "enemies/szak53_gunship.h"

namespace {
// The letters run the other way from A: here ShotA is the block, and ShotB and ShotC are the
// spirals.
void Fire() {
    Szak53GunshipBShotA::Fire(0, 0);
}
// A's path with -1 as the third value; unlike Szak50GunshipC, its seventh value stays fieldRight.
constexpr PhasePath kPath{45, 50, -1, 0, -1, 250, LayoutProfile::fieldRight, Fire};
}  // namespace

// Enters at fieldRight, the same value as kPath's seventh.
TOLVANE_PATH_GUNSHIP(Szak53GunshipB, LayoutProfile::fieldRight, szak53::EntryY, kPath,
                     szak53::kBody, szak53::kExplosion)
TOLVANE_FORMATION_GROUP(Szak53GunshipBShotA, Szak53GunshipB, szak53::kBlockShot)
TOLVANE_TIMED_GROUP(Szak53GunshipBShotB, Szak53GunshipB, spiral, szak53::kLeftSpiral)
TOLVANE_TIMED_GROUP(Szak53GunshipBShotC, Szak53GunshipB, spiral, szak53::kRightSpiral)
