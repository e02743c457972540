/*
 * Fires, moves and draws the ring fan waves. Schedule steps every record's timer and launches each
 * free record whose fan's count has come, Launch aims it from the emitter slot with FanHeading's
 * spread, and Move flies it along that heading until it passes a screen edge.
 */
#include "enemies/bullets/ring_fan_wave.h"

#include <cmath>
#include <numbers>

#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"
#include "player/player.h"

namespace ring_fan_wave {

namespace {

constexpr double kPi = std::numbers::pi;

// The aim's own heading with the bullet's offset added before the turn to the left half.
float FanHeading(float dx, float dy, int j, const RingFanWave& group) {
    // For j from 0 to 4 the offsets run from -2 to +2 steps, so bullet 2 lies on the aim line.
    const double offset = (j - 2) * 2 * kPi / group.spreadDivisor;
    // atan covers only the right half, -pi/2 to pi/2; a dx of 0 starts at pi/2.
    const double aim = dx == 0.0f ? kPi / 2 : std::atan(static_cast<double>(dy / dx));
    float angle = static_cast<float>(aim + offset);
    // Aims with dx < 0, or with dx 0 and dy <= 0, are turned by pi: dx -10 and dy 10 give atan(-1)
    // = -pi/4, then 3pi/4.
    if ((dx <= 0.0f && dy <= 0.0f) || (dx < 0.0f && dy > 0.0f)) {
        angle = static_cast<float>(angle + kPi);
    }
    return angle;
}

void Launch(AimedRingShot& record, int j, const EnemySlot& emitter, const RingFanWave& group) {
    record.active = 1;
    record.x = emitter.x + group.offsetX;
    record.y = emitter.y + group.offsetY;
    record.startX = record.x;
    record.startY = record.y;
    record.speed = group.speed;
    record.dx = playerX + group.aim - record.x;
    record.dy = playerY + group.aim - record.y;
    record.angle = FanHeading(record.dx, record.dy, j, group);
}

}  // namespace

void Schedule(std::span<AimedRingShot> records, std::span<const EnemySlot> emitters,
              const RingFanWave& group) {
    for (AimedRingShot& record : records) {
        if (++record.timer >= group.cycle) record.timer = 0;
    }
    for (size_t r = 0; r < records.size(); ++r) {
        AimedRingShot& record = records[r];
        const int fan = static_cast<int>(r) / kPerFan;
        // Record r is bullet r % 5 of fan r / 5: with spacing 10, record 12 is bullet 2 of fan 2
        // and leaves at 30. A fan whose count is cycle or more never leaves.
        if (record.timer != group.spacing * (fan + 1) || record.active != 0) continue;
        Launch(record, static_cast<int>(r) % kPerFan, emitters[static_cast<size_t>(group.emitter)],
               group);
    }
}

void Move(std::span<AimedRingShot> records, const RingFanWave& group) {
    for (AimedRingShot& record : records) {
        if (record.active != 1) continue;
        const double heading = record.angle;
        const double travel = static_cast<double>(record.speed) * frameSeconds;
        record.y = static_cast<float>(record.y + std::sin(heading) * travel);
        record.x = static_cast<float>(record.x + std::cos(heading) * travel);
        // The sprite's width is the margin past the left and top edges, so a bullet is freed once
        // it is wholly off the screen there.
        const float size = static_cast<float>(group.sprite.width);
        if (record.x > LayoutProfile::screenWidth || record.x < -size ||
            record.y > LayoutProfile::screenHeight || record.y < -size || clearShotsFlag == 1) {
            bullet_model::Free(record);
        }
        bullet_model::TestPlayer(record.x, record.y, bullet_model::kBox16);
    }
}

void Draw(std::span<AimedRingShot> records, const RingFanWave& group) {
    // Free records too: they wait parked off the screen.
    for (AimedRingShot& record : records) bullet_model::DrawAdd(record, group.sprite);
}

}  // namespace ring_fan_wave
