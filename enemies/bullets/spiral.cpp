/*
 * Schedule steps the gunship's own counter and fires record n when that counter reaches 2n. Move
 * flies each shot mirrored by side, and Draw turns the picture by side.
 */
#include "enemies/bullets/spiral.h"

#include <numbers>

#include "enemies/bullets/bullet_model.h"
#include "framework/effects/kz_effects.h"

namespace spiral {

namespace {
constexpr int kCycleEnd = 70;  // the counter runs 0 to 70
constexpr float kSpeed = 110;
constexpr float kGunY = 100;
constexpr double kStep = 2 * std::numbers::pi / 36;
}  // namespace

void Schedule(std::span<FanShot> records, EnemySlot& emitter, const Spiral& gun) {
    int& counter = emitter.*gun.counter;
    // The counter runs from 0 to 70, so a sweep takes 71 calls; counts 2 to 70 fire records 1 to
    // 35, so the pool needs at least 36 records.
    if (++counter > kCycleEnd) counter = 0;
    for (int n = 1; n <= 35; ++n) {
        if (counter == 2 * n) Fire(records, n, n, emitter, gun);
    }
}

void Fire(std::span<FanShot> records, int i, int n, const EnemySlot& emitter, const Spiral& gun) {
    FanShot& record = records[i];
    if (record.active != 0) return;
    record.active = 1;
    record.speed = kSpeed;
    record.x = emitter.x + gun.offsetX;
    record.y = emitter.y + kGunY;
    // With side +1, record 9 heads at 9 * 10 = 90 degrees; with side -1, it heads at -90.
    record.angle = static_cast<float>(gun.side * n * kStep);
}

void Move(std::span<FanShot> records, const Spiral& gun) {
    for (FanShot& record : records) {
        if (record.active != 1) continue;
        // The left gun flies against its heading, which turns the other way: mirrored sweeps.
        timed_group::Advance(record, gun.side);
        timed_group::LeaveOrTest(record, 30, bullet_model::kBox30);
    }
}

void Draw(std::span<FanShot> records, const Spiral& gun) {
    // Free records are drawn too, where they wait off the screen.
    const float turn = gun.side < 0 ? 0.0f : 360.0f;
    for (const FanShot& record : records) {
        // For the right gun, record 9 draws at 360 - 90 = 270; for the left gun, at 0 - (-90) =
        // 90.
        const int degrees = static_cast<int>(turn - record.angle * 180 / std::numbers::pi_v<float>);
        const int x = static_cast<int>(record.x);
        const int y = static_cast<int>(record.y);
        kzDraw::PutRotate(x, y, x + 30, y + 30, degrees, *gun.picture, 0, 0, 30, 30);
    }
}

}  // namespace spiral
