// What a hit does to the ship: fifty frames of explosion in five rings of fragments, the life
// it costs, and the grace that follows before the ship can be hit again.
#include <array>
#include <cmath>
#include <numbers>

#include "framework/effects/kz_effects.h"
#include "framework/sound/kz_sound.h"
#include "framework/system/kz_system.h"
#include "game/flow/assets.h"
#include "game/flow/sounds.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"
#include "player/weapons.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

constexpr int kExplosionFrames = 50;  // then the grace begins
constexpr int kGraceFrames = 249;     // counted only in frames without a hit
constexpr int kRing = 16;             // fragments a ring, 22.5 degrees apart
// The frame counts at which rings 0 to 4 leave; the last one costs the life.
constexpr std::array<int, 5> kRingLaunch{1, 10, 20, 30, 40};
constexpr int kLifeRing = 4;
constexpr float kFragmentSpeed = 280;  // pixels a second
// Every ring's first fragment points from the ship's corner toward this screen point.
constexpr float kAimPoint = 20;

constexpr int kCell = 60;  // explosion cells, 8 by 2
constexpr int kOffLeft = -60, kOffTop = -60;

// The direction from (x, y) to the aim point, as the game reckons it (not atan2).
float RingHeading(float x, float y) {
    const float dx = kAimPoint - x;
    const float dy = kAimPoint - y;
    if (dx == 0) return dy > 0 ? kPi / 2 : 3 * kPi / 2;
    float heading = std::atan(dy / dx);
    if (dx < 0) heading += kPi;
    return heading;
}

void Launch(DeathFragmentSlot& fragment, int index) {
    fragment.active = 1;
    fragment.x = playerX;
    fragment.y = playerY;
    fragment.speed = kFragmentSpeed;
    fragment.angle = RingHeading(fragment.x, fragment.y) + static_cast<float>(index) * kPi / 8;
}

void Park(DeathFragmentSlot& fragment) {
    fragment.active = 0;
    fragment.x = kParkX;
    fragment.y = kParkY;
}

// Row 0 columns 0 to 7, then row 1 columns 1 to 7: fifteen cells.
void StepCell(DeathFragmentSlot& f) {
    f.animCounter += 1;
    if (f.animCounter <= 7) {
        f.animColumn += 1;
        f.animRow = 0;
    }
    if (f.animCounter == 8) f.animColumn = 0;
    if (f.animCounter >= 8 && f.animCounter <= 14) {
        f.animColumn += 1;
        f.animRow = 1;
    }
    if (f.animCounter >= 15) f.animColumn = f.animRow = f.animCounter = 0;
}

}  // namespace

namespace DeathFragment {

void Schedule(int, int) {
    for (DeathFragmentSlot& fragment : fragments) fragment.frameCount += 1;
    const int count = fragments[0].frameCount;
    if (count == kExplosionFrames) {
        playerVulnerable = 1;
        playerInvulnerable = 1;
    }
    for (int ring = 0; ring < static_cast<int>(kRingLaunch.size()); ++ring) {
        if (kRingLaunch[static_cast<size_t>(ring)] != count) continue;
        for (int i = ring * kRing; i < (ring + 1) * kRing; ++i) {
            DeathFragmentSlot& fragment = fragments[static_cast<size_t>(i)];
            if (fragment.active != 0) continue;
            Launch(fragment, i);
            if (ring == kLifeRing) life -= 1;
        }
    }
}

void Draw(int, int) {
    // Parked fragments lie outside the clip and show nothing, but their cells still turn.
    for (DeathFragmentSlot& f : fragments) {
        const int left = kCell * f.animColumn;
        const int top = kCell * f.animRow;
        kzDraw::PutAdd(static_cast<int>(f.x), static_cast<int>(f.y), img::GFBAK1, left, top,
                       left + kCell, top + kCell);
        StepCell(f);
    }
}

void Move(int, int) {
    for (DeathFragmentSlot& f : fragments) {
        if (f.active == 0) continue;
        f.y += std::sin(f.angle) * f.speed * frameSeconds;
        f.x += std::cos(f.angle) * f.speed * frameSeconds;
        if (f.x > LayoutProfile::screenWidth || f.x < kOffLeft ||
            f.y > LayoutProfile::screenHeight || f.y < kOffTop)
            Park(f);
    }
}

}  // namespace DeathFragment

void HandlePlayerHit() {
    if (playerVulnerable != 0) {
        if (playerInvulnerable == 0) return;
        playerInvulnerableTimer += 1;
        if (playerInvulnerableTimer >= kGraceFrames) {
            playerInvulnerableTimer = 0;
            playerVulnerable = 1;
            playerInvulnerable = 0;
            ResetDeathFragments();
        }
        return;
    }
    // A hit in the grace is undone without counting the frame.
    if (playerInvulnerable == 1) {
        playerVulnerable = 1;
        return;
    }
    // Without deaths the hit stands: no bullet tests the ship again until the stage resets.
    if (noDeath == 1) return;
    DeathFragment::Schedule();
    DeathFragment::Draw();
    DeathFragment::Move();
    kzSound::Play(snd::BOM, -1);
    powerUp.spreadShot = 0;
    powerUp.spawnCount = 0;
}

void PlayBombSound(int, int) {
    kzSound::Play(snd::BOM, -1);
}
