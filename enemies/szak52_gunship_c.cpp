// Szak52GunshipC: the falling Szak52 gunship, with falling pairs, aimed fans of 5 and aimed
// rings of 12.
#include "enemies/bullets/aimed_fan.h"
#include "enemies/bullets/falling_pair.h"
#include "enemies/falling_gunship.h"

namespace {

constexpr enemy_model::Body kBody{&img::SZAK52, 200, 160, false, true};
constexpr enemy_model::Explosion kExplosion = gunship::Explosion(gunship::kCommonBlasts);

constexpr FallingPair kPairs{40, 120, false};
constexpr FallingPair kSpreadingPairs{40, 120, true};
// gun, speed, wrap, interval: 5 fans of 5, one every 70 calls
constexpr AimedFan kFan{92, 70, 130, 430, 70, 5, 5};
// 10 rings of 12, one every 60 calls
constexpr AimedFan kRing{92, 32, 150, 660, 60, 10, 12, true};

}  // namespace

TOLVANE_FALLING_GUNSHIP(Szak52GunshipC, 240, -160, kBody, kExplosion)
TOLVANE_TIMED_GROUP(Szak52GunshipCShotA, Szak52GunshipC, falling_pair, kPairs)
TOLVANE_TIMED_GROUP(Szak52GunshipCShotB, Szak52GunshipC, falling_pair, kSpreadingPairs)
TOLVANE_TIMED_GROUP(Szak52GunshipCShotC, Szak52GunshipC, aimed_fan, kFan)
TOLVANE_TIMED_GROUP(Szak52GunshipCShotD, Szak52GunshipC, aimed_fan, kRing)
