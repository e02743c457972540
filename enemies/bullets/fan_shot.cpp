/*
 * Schedule advances every timer and calls Fire for each record of a fan whose count has come. Fire
 * aims a free record from the gun, Move carries it along its heading and frees it past the edges,
 * and Draw turns its picture to match.
 */
#include "enemies/bullets/fan_shot.h"

#include <numbers>

#include "enemies/aim.h"
#include "enemies/bullets/bullet_model.h"
#include "framework/effects/kz_effects.h"
#include "player/player.h"

namespace fan_shot {

namespace {
constexpr float kSpeed = 220;
constexpr float kAim = 15;  // the aim point from the ship's corner
constexpr double kSpread = 2 * std::numbers::pi / 30;
}  // namespace

void Schedule(std::span<FanShot> records, const EnemySlot& emitter, const FanWave& wave) {
    timed_group::AdvanceTimers(records, wave.wrapAt);
    // With interval 20, fan 0 leaves at 20 and fan 2 at 60; a fan whose count is wrapAt or more
    // never leaves.
    timed_group::FireDue(
        records, wave.fans, wave.bullets, [&wave](int k) { return wave.interval * (k + 1); },
        [&](int i, int first) { Fire(records, i, first, emitter, wave); });
}

void Fire(std::span<FanShot> records, int i, int first, const EnemySlot& emitter,
          const FanWave& wave) {
    FanShot& record = records[i];
    if (record.active != 0) return;
    record.active = 1;
    record.x = emitter.x + wave.offsetX;
    record.y = emitter.y + wave.offsetY;
    record.startX = record.x;
    record.startY = record.y;
    record.speed = kSpeed;
    record.dx = playerX + kAim - record.x;
    record.dy = playerY + kAim - record.y;
    // The offset is i - first - 2 steps of 12 degrees: for a fan of 5 starting at record 10,
    // records 10 to 14 turn -24, -12, 0, 12 and 24 degrees from the aim.
    record.angle = static_cast<float>(AimHeading(record.dx, record.dy) + (i - first - 2) * kSpread);
}

void Move(std::span<FanShot> records, const FanWave&) {
    for (FanShot& record : records) {
        if (record.active != 1) continue;
        timed_group::Advance(record);
        // A margin of 30 matches the 30-pixel picture, so a bullet is freed once it is wholly past
        // the left or top edge.
        timed_group::LeaveOrTest(record, 30, bullet_model::kBox30);
    }
}

void Draw(std::span<FanShot> records, const FanWave& wave) {
    for (const FanShot& record : records) {
        if (record.active != 1) continue;
        // The whole difference is truncated once; a fan's outer bullets may turn it past 0 or
        // 360, which the rotation takes as the same picture.
        const int degrees = static_cast<int>(270 - record.angle * 180 / std::numbers::pi_v<float>);
        const int x = static_cast<int>(record.x);
        const int y = static_cast<int>(record.y);
        kzDraw::PutRotate(x, y, x + 30, y + 30, degrees, *wave.picture, 0, 0, 30, 30);
    }
}

}  // namespace fan_shot
