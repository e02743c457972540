// Boss 1's volley: five groups of four single shots, each group fired at its tick of a repeating
// schedule from four emitters across the boss, every shot aimed on its own at a random speed.
// Unlike the other aimed bullets a shot that meets the ship is gone. Nothing in the game calls
// Schedule, so the pool stays parked.
#include "bosses/common/boss_pools.h"
#include "bosses/common/boss_shot.h"
#include "enemies/bullets/bullet_model.h"
#include "framework/system/kz_random.h"

namespace {

constexpr int kCycle = 630;
constexpr int kTicks[] = {100, 200, 300, 440, 500};  // of groups 0 to 4

struct Emitter {
    float x, y;
};
constexpr Emitter kEmitters[] = {{150, 100}, {270, 100}, {90, 150}, {330, 150}};
constexpr int kPerGroup = 4;

constexpr float kAim = 20;
constexpr int kSpeedBase = 180, kSpeedRandom = 30;
constexpr float kMargin = -20;
constexpr bullet_model::PlayerBox kBox = bullet_model::kBox20;
constexpr int kSize = 20;

void Launch(VolleyShot& shot, const Emitter& emitter) {
    shot.active = 1;
    shot.x = boss1State.x + emitter.x;
    shot.y = boss1State.y + emitter.y;
    const int speed = kSpeedBase + kzRandom::Rand() % kSpeedRandom;
    shot.speed = static_cast<float>(speed);
    boss_shot::AimAtShip(shot, kAim, 0);
}

bool MeetsShip(const VolleyShot& shot) {
    const float ex = shot.x - playerX;
    const float ey = shot.y - playerY;
    return kBox.left <= ex && ex <= kBox.right && kBox.top <= ey && ey <= kBox.bottom;
}

}  // namespace

namespace Boss1VolleyA {

void Schedule(int, int) {
    for (VolleyShot& shot : records) {
        if (++shot.timer >= kCycle) shot.timer = 0;
    }
    for (size_t g = 0; g < std::size(kTicks); ++g) {
        for (int j = 0; j < kPerGroup; ++j) {
            VolleyShot& shot = records[g * kPerGroup + j];
            if (shot.timer == kTicks[g] && shot.active == 0) Launch(shot, kEmitters[j]);
        }
    }
}

void Move(int, int) {
    for (VolleyShot& shot : records) {
        if (shot.active != 0) boss_shot::Fly(shot);
        if (boss_shot::HasLeft(shot.x, shot.y, kMargin) || clearShotsFlag == 1) {
            bullet_model::Free(shot);
        }
        if (playerVulnerable != 0 && MeetsShip(shot)) {
            bullet_model::Free(shot);
            playerVulnerable = 0;
        }
    }
}

void Draw(int, int) {
    for (const VolleyShot& shot : records) {
        if (shot.active == 0) continue;
        kzDraw::Put(static_cast<int>(shot.x), static_cast<int>(shot.y), img::VALL20, 0, 0, kSize,
                    kSize);
    }
}

void Aim(int, int) {}
void SpawnAll(int, int) {}
void Fire(int, int) {}

}  // namespace Boss1VolleyA
