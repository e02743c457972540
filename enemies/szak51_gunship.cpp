// Szak51Gunship: the large falling gunship, with fans from its nose and side guns, falling
// pairs and aimed fans of 5.
#include "enemies/bullets/aimed_fan.h"
#include "enemies/bullets/falling_pair.h"
#include "enemies/bullets/fan_shot.h"
#include "enemies/falling_gunship.h"

namespace {

using gunship::k3;
constexpr enemy_model::Body kBody{&img::SZAK51, 240, 220, false, true};
constexpr auto kBlasts =
    gunship::Blasts(gunship::About({k3, k3, k3, k3, k3, k3, k3, k3}), gunship::Blit::PutAdd);
constexpr enemy_model::Explosion kExplosion = gunship::Explosion(kBlasts);

// Its fans are the Szak52 gunships' fans from guns of its own.
constexpr FanWave kNose{&img::VALL302, 105, 130, 5, 5, 260, 40};
constexpr FanWave kLeftGun{&img::VALL301, 25, 130, 5, 3, 101, 20};
constexpr FanWave kRightGun{&img::VALL301, 185, 130, 5, 3, 101, 20};

constexpr FallingPair kPairs{60, 140, false};
constexpr FallingPair kSpreadingPairs{60, 140, true};

// gun, speed, wrap, interval, 5 fans of 5
constexpr AimedFan kNoseFan{112, 70, 150, 370, 60, 5, 5};
constexpr AimedFan kLeftFan{2, 70, 160, 370, 60, 5, 5};
constexpr AimedFan kRightFan{222, 70, 160, 370, 60, 5, 5};

}  // namespace

TOLVANE_FALLING_GUNSHIP(Szak51Gunship, 200, -220, kBody, kExplosion)
TOLVANE_TIMED_GROUP(Szak51GunshipShotA, Szak51Gunship, fan_shot, kNose)
TOLVANE_TIMED_GROUP(Szak51GunshipShotB, Szak51Gunship, fan_shot, kLeftGun)
TOLVANE_TIMED_GROUP(Szak51GunshipShotC, Szak51Gunship, fan_shot, kRightGun)
TOLVANE_TIMED_GROUP(Szak51GunshipShotD, Szak51Gunship, falling_pair, kPairs)
TOLVANE_TIMED_GROUP(Szak51GunshipShotE, Szak51Gunship, falling_pair, kSpreadingPairs)
TOLVANE_TIMED_GROUP(Szak51GunshipShotF, Szak51Gunship, aimed_fan, kNoseFan)
TOLVANE_TIMED_GROUP(Szak51GunshipShotG, Szak51Gunship, aimed_fan, kLeftFan)
TOLVANE_TIMED_GROUP(Szak51GunshipShotH, Szak51Gunship, aimed_fan, kRightFan)
