// The two normal weapons: their cadence, their three streams of shots, the motion of a shot and
// the drawing of every shot of the player with the muzzle flashes.
#include <array>

#include "framework/draw/kz_draw.h"
#include "framework/effects/kz_effects.h"
#include "framework/sound/kz_sound.h"
#include "game/flow/assets.h"
#include "game/flow/sounds.h"
#include "game/world/game_state.h"
#include "player/weapons.h"

int secondShotFlash;

namespace {

using ShotPool = std::array<PlayerShot, 78>;

// What sets the two weapons apart.
struct Weapon {
    ShotPool* pool;
    int* counter;
    int* flash;
    int sideOffset;  // the side streams start this far left and right of the ship
    int sideDrift;   // and drift outward this many pixels a frame
};

const Weapon kMain{&MainShot::shots, &mainShotCounter, &mainShotFlash, 15, 2};
const Weapon kSecond{&SecondShot::shots, &secondShotCounter, &secondShotFlash, 30, 3};

constexpr int kRise = 10;         // pixels a frame
constexpr int kSpawnAbove = 38;   // a shot starts this far above the ship's top edge
constexpr int kLeaveAbove = -60;  // a shot whose top passes this has left
constexpr int kVolleyEvery = 4;   // cadence calls per volley
constexpr int kCycle = 100;       // the counter returns to 0 here

void SpawnVolley(const Weapon& weapon, int k0, int k1, int k2) {
    ShotPool& pool = *weapon.pool;
    int x = static_cast<int>(playerX);
    int y = static_cast<int>(playerY) - kSpawnAbove;
    PlayerShot& centre = pool[static_cast<size_t>(k0)];
    // A record whose earlier shot is still in flight skips this volley.
    if (centre.active == 0) {
        *weapon.flash = 1;
        centre.x = x;
        centre.y = y;
        centre.dy = kRise;
        centre.active = 1;
        kzSound::Play(snd::SHOT, -1);
    }
    if (powerUp.spreadShot != 1) return;
    PlayerShot& left = pool[static_cast<size_t>(k1)];
    if (left.active == 0) left = PlayerShot{x - weapon.sideOffset, y, weapon.sideDrift, kRise, 1};
    PlayerShot& right = pool[static_cast<size_t>(k2)];
    if (right.active == 0) right = PlayerShot{x + weapon.sideOffset, y, weapon.sideDrift, kRise, 1};
}

void RunCadence(const Weapon& weapon) {
    int& counter = *weapon.counter;
    counter += 1;
    if (counter % kVolleyEvery == 0 && counter >= kVolleyEvery && counter <= kCycle) {
        int k = counter / kVolleyEvery;
        SpawnVolley(weapon, k, kShotStream + k, 2 * kShotStream + k);
    }
    if (counter == kCycle) counter = 0;
}

// The pictures of one weapon's streams, with their draw offset and size.
struct ShotLook {
    ImageHandle centre, left, right, flash;
    int centreOffsetX;  // the wide centre picture of the second shot is drawn 30 to the left
    int centreWidth;
};

ShotLook MainLook() {
    if (level == 3) return {img::SFLH11, img::SFLH22, img::SFLH33, img::FLHST3, 0, 60};
    return {img::SFLH1, img::SFLH2, img::SFLH3, img::FLHST, 0, 60};
}

ShotLook SecondLook() {
    return {img::FLW1_3, img::FLW2_1, img::FLW3_2, img::FLHST2, -30, 120};
}

void DrawWeapon(const Weapon& weapon, const ShotLook& look) {
    // The flash goes with the volley that left in the last frame, at the ship's place now.
    if (*weapon.flash != 0) {
        kzDraw::PutAdd(static_cast<int>(playerX) - 5, static_cast<int>(playerY) - 15, look.flash, 0,
                       0, 70, 36);
        *weapon.flash = 0;
    }
    const ShotPool& pool = *weapon.pool;
    for (int i = 0; i < static_cast<int>(pool.size()); ++i) {
        const PlayerShot& shot = pool[static_cast<size_t>(i)];
        if (shot.active == 0) continue;
        if (i < kShotStream)
            kzDraw::PutAdd(shot.x + look.centreOffsetX, shot.y, look.centre, 0, 0, look.centreWidth,
                           60);
        else if (i < 2 * kShotStream)
            kzDraw::PutAdd(shot.x, shot.y, look.left, 0, 0, 60, 60);
        else
            kzDraw::PutAdd(shot.x, shot.y, look.right, 0, 0, 60, 60);
    }
}

}  // namespace

namespace MainShot {
void Schedule(int, int) {
    RunCadence(kMain);
}
void Spawn(int k0, int k1, int k2) {
    SpawnVolley(kMain, k0, k1, k2);
}
}  // namespace MainShot

namespace SecondShot {
void Schedule(int, int) {
    RunCadence(kSecond);
}
void Spawn(int k0, int k1, int k2) {
    SpawnVolley(kSecond, k0, k1, k2);
}
}  // namespace SecondShot

void StepPlayerShot(ShotPool& pool, int index) {
    PlayerShot& shot = pool[static_cast<size_t>(index)];
    shot.y -= shot.dy;
    if (index >= 2 * kShotStream)
        shot.x += shot.dx;
    else if (index >= kShotStream)
        shot.x -= shot.dx;
    // Only flagged: a shot that has left is not parked.
    if (shot.y < kLeaveAbove) shot.active = 0;
}

void DrawPlayerShots() {
    if (shipType != 1) return;
    SpecialShot::Draw();
    DrawWeapon(kMain, MainLook());
    DrawWeapon(kSecond, SecondLook());
}
