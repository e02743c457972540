// The one pass a frame that moves every live projectile of the three normal weapons and tests
// it where it now stands, after the capsule pick-up.
#include "game/world/score.h"
#include "player/weapons.h"

namespace {

// Both positions are top-left corners: a 121-pixel square around the capsule's corner.
constexpr int kPickUpReach = 60;
constexpr float kPickUpBelow = 50;  // a capsule above this cannot be collected
constexpr int kPickUpPoints = 500;

void ShotPass(std::array<PlayerShot, 78>& pool, ProjectileKind kind) {
    for (int i = 0; i < static_cast<int>(pool.size()); ++i) {
        PlayerShot& shot = pool[static_cast<size_t>(i)];
        if (shot.active == 0) continue;
        StepPlayerShot(pool, i);
        // A shot that has just left is still tested where it stands, this once.
        TestProjectileHits(kind, shot.x, shot.y, &shot.active);
    }
}

}  // namespace

void TestPowerUpPickUp() {
    if (powerUp.active == 0 || !(powerUp.y > kPickUpBelow)) return;
    int px = static_cast<int>(playerX);
    int py = static_cast<int>(playerY);
    int cx = static_cast<int>(powerUp.x);
    int cy = static_cast<int>(powerUp.y);
    if (cx - kPickUpReach <= px && px <= cx + kPickUpReach && cy - kPickUpReach <= py &&
        py <= cy + kPickUpReach) {
        PowerUp::Collect();
        AddScore(kPickUpPoints);
    }
}

void CollideShots() {
    TestPowerUpPickUp();
    ShotPass(SecondShot::shots, ProjectileKind::Second);
    ShotPass(MainShot::shots, ProjectileKind::Main);
    for (int i = 0; i < static_cast<int>(SpecialShot::slots.size()); ++i) {
        SpecialShotSlot& slot = SpecialShot::slots[static_cast<size_t>(i)];
        if (slot.active == 0) continue;
        SpecialShot::Step(i);
        TestProjectileHits(ProjectileKind::Special, slot.x, slot.y, &slot.active);
    }
}
