// The bomb: rings of ten large fragments burst from the ship, three frames apart, and fly out
// in whole pixels a frame, hitting whatever their corner passes. It runs only while the shots
// are being cleared, which nothing in play asks for.
#include <cmath>
#include <numbers>

#include "framework/draw/kz_draw.h"
#include "game/flow/assets.h"
#include "layout/layout_profile.h"
#include "player/weapons.h"

namespace {

constexpr int kWaveSize = 10;
constexpr int kEndCount = 48;
constexpr int kSpeed = 40;     // pixels a frame
constexpr int kFromShip = 10;  // a fragment starts this far up and left of the ship's corner
constexpr int kSize = 80;      // the fragment picture, and how far past the top or left it lives

struct Wave {
    int count;  // the bomb's frame count that launches it
    int wave;
};

// clang-format off
constexpr Wave kWaves[] = {
    {3, 1}, {6, 2}, {9, 3}, {12, 4}, {15, 5}, {18, 6}, {21, 7},
    {24, 0},
    {27, 1}, {30, 2}, {33, 3}, {36, 4}, {39, 5}, {42, 6}, {45, 7},
};
// clang-format on

void EnableShots() {
    clearShotsFlag = 0;
    mainShotEnabled = 1;
    secondShotEnabled = 1;
}

// One frame of motion; false once the fragment has left the screen.
bool Fly(BombFragmentSlot& fragment) {
    // The sine and cosine come as floats, so a quarter turn moves a whole 40 pixels.
    fragment.y += static_cast<int>(static_cast<double>(std::sin(fragment.angle)) * fragment.speed);
    fragment.x += static_cast<int>(static_cast<double>(std::cos(fragment.angle)) * fragment.speed);
    return !(fragment.x > LayoutProfile::screenWidth || fragment.x < -kSize ||
             fragment.y > LayoutProfile::screenHeight || fragment.y < -kSize);
}

}  // namespace

namespace Bomb {

void Spawn(int n) {
    if (n < 0 || n >= static_cast<int>(fragments.size())) return;
    BombFragmentSlot& fragment = fragments[static_cast<size_t>(n)];
    if (fragment.active != 0) return;
    constexpr double kPi = std::numbers::pi;
    fragment.active = 1;
    fragment.x = static_cast<int>(playerX) - kFromShip;
    fragment.y = static_cast<int>(playerY) - kFromShip;
    fragment.speed = kSpeed;
    // Each wave is a ring of ten, 36 degrees apart, the first down and to the left.
    fragment.angle = static_cast<float>(n * kPi / 5 - 3 * kPi / 8 + kPi);
}

void Schedule(int, int) {
    bombCounter += 1;
    for (const Wave& w : kWaves) {
        if (bombCounter != w.count) continue;
        for (int i = 0; i < kWaveSize; ++i) Spawn(w.wave * kWaveSize + i);
    }
    if (bombCounter == kEndCount) {
        bombCounter = 0;
        EnableShots();
        bombStock -= 1;
    }
    // Without stock the bomb ends on its first frame.
    if (bombStock <= 0) EnableShots();
}

void Draw(int, int) {
    for (const BombFragmentSlot& fragment : fragments)
        kzDraw::Put(fragment.x, fragment.y, img::FBOM1, 0, 0, kSize, kSize);
}

}  // namespace Bomb

void CollideBomb() {
    for (BombFragmentSlot& fragment : Bomb::fragments) {
        if (fragment.active == 0) continue;
        if (!Fly(fragment)) {
            fragment.active = 0;
            fragment.x = static_cast<int>(kParkIntX);
            fragment.y = static_cast<int>(kParkIntY);
            continue;
        }
        TestProjectileHits(ProjectileKind::Bomb, fragment.x, fragment.y, &fragment.active);
    }
}
