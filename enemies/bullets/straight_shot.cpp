/*
 * Launches one straight shot per emitter slot, moves the live ones at their fixed speeds, frees
 * any that leave through the top or bottom, and draws only the live ones.
 */
#include "enemies/bullets/straight_shot.h"

#include <algorithm>

#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"
#include "player/player.h"

namespace straight_shot {

void Fire(std::span<ShotRecord> records, std::span<const EnemySlot> emitters,
          const StraightShot& group) {
    // Record i pairs with emitter i; records or slots beyond the shorter span go unused.
    const size_t count = std::min(records.size(), emitters.size());
    for (size_t i = 0; i < count; ++i) {
        ShotRecord& record = records[i];
        if (record.active != 0) continue;
        record.active = 1;
        record.x = emitters[i].x + group.offsetX;
        record.y = emitters[i].y + group.offsetY;
        record.vx = group.vx;
        int vy = group.vyBase;
        // A vyRandom of 0 skips the draw, so the fall is exactly vyBase and the modulo never
        // divides by zero.
        if (group.vyRandom > 0) vy += kzRandom::Rand() % group.vyRandom;
        record.vy = static_cast<float>(vy);
    }
}

void Move(std::span<ShotRecord> records, const StraightShot& group) {
    for (ShotRecord& record : records) {
        if (record.active == 1) {
            record.x += record.vx * frameSeconds;
            record.y += record.vy * frameSeconds;
        }
        // Only the fall is bounded; a shot may drift past either side.
        if (record.y + 16 < 0 || record.y > LayoutProfile::screenHeight ||
            (group.testsClearShots && clearShotsFlag == 1)) {
            bullet_model::Free(record);
        }
        bullet_model::TestPlayer(record.x, record.y, group.box);
    }
}

void Draw(std::span<ShotRecord> records, const StraightShot& group) {
    for (ShotRecord& record : records) {
        if (record.active == 1) bullet_model::DrawAdd(record, group.sprite);
    }
}

}  // namespace straight_shot
