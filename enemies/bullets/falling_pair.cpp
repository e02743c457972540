/*
 * Runs the falling pairs each call. Schedule steps the shared timers and hands every due pair to
 * Fire, Move drops the live records and pushes spreading pairs apart, and Draw puts a 40-pixel
 * cell for every record, free or not. Fire is given the pair's first index because it places both
 * guns at once, while it sets the y of only the record being launched.
 */
#include "enemies/bullets/falling_pair.h"

#include <array>

#include "enemies/bullets/bullet_model.h"
#include "framework/draw/kz_draw.h"
#include "framework/effects/kz_effects.h"
#include "framework/system/kz_system.h"
#include "game/flow/assets.h"
#include "layout/layout_profile.h"
#include "player/player.h"

namespace falling_pair {

namespace {

// The timer wraps on reaching 150, so the last two pairs, due at 150 and 160, never leave.
constexpr int kWrap = 150;
// Pair p leaves when the common timer equals kCounts[p]: pair 3, which is records 6 and 7, leaves
// at 70.
constexpr std::array<int, 10> kCounts{10, 20, 30, 70, 80, 90, 130, 140, 150, 160};
constexpr float kGunY = 130;
constexpr float kSpread = 120;  // px/s each bullet of a spreading pair moves sideways

void DrawCell(const AimedRingShot& record, int left) {
    kzDraw::PutAdd(static_cast<int>(record.x), static_cast<int>(record.y), img::VAL405, left, 0,
                   left + 40, 40);
}

}  // namespace

void Schedule(std::span<AimedRingShot> records, const EnemySlot& emitter, const FallingPair& pair) {
    timed_group::AdvanceTimers(records, kWrap);
    timed_group::FireDue(
        records, static_cast<int>(kCounts.size()), 2, [](int p) { return kCounts[p]; },
        [&](int i, int left) { Fire(records, i, left, emitter, pair); });
}

void Fire(std::span<AimedRingShot> records, int i, int left, const EnemySlot& emitter,
          const FallingPair& pair) {
    // A record still in flight is skipped, so a pair can leave with one bullet.
    if (records[i].active != 0) return;
    records[i].active = 1;
    // Both guns are set, so a bullet of the pair still falling jumps back beside its partner.
    records[left].x = emitter.x + pair.leftX;
    records[left + 1].x = emitter.x + pair.rightX;
    // Only the launched record's y is set here; its partner gets its own y when FireDue calls Fire
    // for it on the same count.
    records[i].y = emitter.y + kGunY;
}

void Move(std::span<AimedRingShot> records, const FallingPair& pair) {
    if (pair.spreads) {
        for (size_t i = 0; i < records.size(); ++i) {
            // Every record drifts, free or flying: even (left) records move left and odd ones move
            // right, so a pair widens by 240 px/s.
            records[i].x += (i % 2 == 0 ? -kSpread : kSpread) * frameSeconds;
        }
    }
    for (AimedRingShot& record : records) {
        if (record.active != 1) continue;
        record.vy = pair.spreads ? 250 : 280;
        record.y += record.vy * frameSeconds;
        if (record.y > LayoutProfile::screenHeight || clearShotsFlag == 1) {
            bullet_model::Free(record);
            continue;
        }
        bullet_model::TestPlayer(record.x, record.y, bullet_model::kBoxCell405);
    }
}

void Draw(std::span<AimedRingShot> records, const FallingPair& pair) {
    for (size_t i = 0; i < records.size(); ++i) {
        if (!pair.spreads) {
            // A plain pair takes the cell from 120 to 160; in a spreading pair the left bullet
            // takes 80 to 120 and the right bullet 160 to 200.
            DrawCell(records[i], 120);
        } else {
            DrawCell(records[i], i % 2 == 0 ? 80 : 160);
        }
    }
}

}  // namespace falling_pair
