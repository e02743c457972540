/*
 * Fires, moves and draws timed aimed fans and rings. Schedule advances the group's timers and
 * calls Fire for each record of a volley that falls due. Fire aims that record at the ship from
 * the emitter. Move and Draw then work on the records alone.
 */
#include "enemies/bullets/aimed_fan.h"

#include <cmath>
#include <numbers>

#include "enemies/bullets/bullet_model.h"
#include "game/flow/assets.h"
#include "player/player.h"

namespace aimed_fan {

namespace {

constexpr float kAim = 20;  // the aim point from the ship's corner
constexpr double kPi = std::numbers::pi;
constexpr bullet_model::Sprite kSprite{&img::VAL3, 16, 16, 0, 16};

}  // namespace

void Schedule(std::span<AimedRingShot> records, const EnemySlot& emitter, const AimedFan& fan) {
    timed_group::AdvanceTimers(records, fan.wrapAt);
    timed_group::FireDue(
        records, fan.volleys, fan.bullets, [&fan](int k) { return fan.interval * (k + 1); },
        [&](int i, int first) { Fire(records, i, first, emitter, fan); });
}

void Fire(std::span<AimedRingShot> records, int i, int first, const EnemySlot& emitter,
          const AimedFan& fan) {
    AimedRingShot& record = records[i];
    if (record.active != 0) return;
    record.active = 1;
    record.x = emitter.x + fan.offsetX;
    record.y = emitter.y + fan.offsetY;
    record.startX = record.x;
    record.startY = record.y;
    record.speed = fan.speed;
    record.dx = playerX + kAim - record.x;
    record.dy = playerY + kAim - record.y;
    // A fan turns 12 degrees a bullet about the middle of its volley: with first 5, records 5 to 9
    // turn -24, -12, 0, 12 and 24 degrees. A ring turns 30 degrees times i, so record 12 lies on
    // the aim line.
    const double turn = fan.ring ? i * (2 * kPi / 12) : (i - first - 2) * (2 * kPi / 30);
    // The turn goes onto the principal angle before the half turn of the left-hand quadrants.
    const double base = record.dx == 0 ? kPi / 2 : std::atan(record.dy / record.dx);
    float angle = static_cast<float>(base + turn);
    // With dx 0 the base is pi/2: an aim point above the gun gets pi added and heads up, and one
    // below heads down.
    if ((record.dx <= 0 && record.dy <= 0) || (record.dx < 0 && record.dy > 0)) {
        angle = static_cast<float>(angle + kPi);
    }
    record.angle = angle;
}

void Move(std::span<AimedRingShot> records, const AimedFan&) {
    for (AimedRingShot& record : records) {
        if (record.active != 1) continue;
        timed_group::Advance(record);
        timed_group::LeaveOrTest(record, 16, bullet_model::kBox16);
    }
}

void Draw(std::span<AimedRingShot> records, const AimedFan&) {
    // Free records are drawn too, where they wait off the screen.
    for (AimedRingShot& record : records) bullet_model::DrawAdd(record, kSprite);
}

}  // namespace aimed_fan
