// The power-up capsule: one at a time falls through the field; flying over it switches the
// spread shot on and adds bombs, more of them from the third capsule since the last death.
#include <array>

#include "framework/effects/kz_effects.h"
#include "framework/sound/kz_sound.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "game/flow/assets.h"
#include "game/flow/sounds.h"
#include "layout/layout_profile.h"
#include "player/weapons.h"

namespace {

constexpr int kSize = 60;
constexpr int kSpawnLeft = LayoutProfile::offsetX + 130;
constexpr int kSpawnRange = 320;
constexpr float kSpawnY = -60;
constexpr int kSlowestFall = 100;  // pixels a second
constexpr int kFallRange = 130;

// What a collected capsule gives, by the capsules spawned since the last death or new game.
struct Grant {
    int bombs;
    int countAfter;  // kKeepCount: unchanged
};
constexpr int kKeepCount = -1;
constexpr std::array<Grant, 3> kGrants{{
    {2, 1},  // 0: a death came between its spawn and its collection
    {1, 1},
    {1, 2},
}};
constexpr Grant kLaterGrant{2, kKeepCount};  // the third and every later one

void Park() {
    powerUp.active = 0;
    powerUp.x = kParkX;
    powerUp.y = kParkY;
}

void Apply() {
    const int count = powerUp.spawnCount;
    const Grant& grant = count >= 0 && count < static_cast<int>(kGrants.size())
                             ? kGrants[static_cast<size_t>(count)]
                             : kLaterGrant;
    powerUp.spreadShot = 1;
    bombStock += grant.bombs;
    if (grant.countAfter != kKeepCount) powerUp.spawnCount = grant.countAfter;
}

}  // namespace

namespace PowerUp {

void Spawn(int, int) {
    if (powerUp.active != 0) return;
    const int across = kzRandom::Rand() % kSpawnRange;
    powerUp.x = static_cast<float>(kSpawnLeft + across);
    powerUp.y = kSpawnY;
    const int fall = kzRandom::Rand() % kFallRange;
    powerUp.fallSpeed = static_cast<float>(kSlowestFall + fall);
    powerUp.active = 1;
    powerUp.collected = 0;
    powerUp.spawnCount += 1;
}

void Move(int, int) {
    if (powerUp.active != 0) powerUp.y += powerUp.fallSpeed * frameSeconds;
    if (powerUp.y > LayoutProfile::screenHeight) Park();
}

// The pick-up only marks the capsule: it stays active until the next Draw applies it, and
// that Draw comes before the next pick-up test, so it is taken once.
void Collect() {
    powerUp.collected = 1;
    kzSound::Play(snd::BOM, -1);
}

void Draw(int, int) {
    if (powerUp.collected > 0) {
        Apply();
        powerUp.collected = 0;
        Park();
        return;
    }
    kzDraw::PutAdd(static_cast<int>(powerUp.x), static_cast<int>(powerUp.y), img::SPOWER1, 0, 0,
                   kSize, kSize);
}

}  // namespace PowerUp
