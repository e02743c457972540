/*
 * Fires, moves and draws five-record columns, one column per emitter slot. Fire sends every free
 * record of a slot from the launch point and then resets the whole column's speeds. Move flies the
 * active records and parks those that leave vertically. Draw adds only the active ones.
 */
#include "enemies/bullets/column_shot.h"

#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"
#include "player/player.h"

namespace column_shot {

namespace {

// Record j of a slot falls at 140 + 20j px/s.
float Speed(int j) {
    return static_cast<float>(140 + 20 * j);
}

}  // namespace

void Fire(std::span<ShotRecord> records, std::span<const EnemySlot> emitters,
          const ColumnShot& group) {
    // Only slots whose full block of five records fits are served.
    for (size_t i = 0; i < emitters.size() && (i + 1) * kPerSlot <= records.size(); ++i) {
        std::span<ShotRecord> column = records.subspan(i * kPerSlot, kPerSlot);
        bool launched = false;
        for (ShotRecord& record : column) {
            if (record.active != 0) continue;
            record.active = 1;
            record.x = emitters[i].x + group.offsetX;
            record.y = emitters[i].y + group.offsetY;
            record.vx = group.drift;
            launched = true;
        }
        if (!launched) continue;
        // A launch rewrites the speeds of all five, those in flight included.
        for (int j = 0; j < kPerSlot; ++j) {
            column[j].vy = Speed(j);
            // A stream moves as fast sideways as down, at 45 degrees: with stream -1, record 2
            // gets vx -180 and vy 180.
            if (group.stream != 0) column[j].vx = static_cast<float>(group.stream) * Speed(j);
        }
    }
}

void Move(std::span<ShotRecord> records, const ColumnShot& group) {
    for (ShotRecord& record : records) {
        if (record.active == 1) {
            record.x += record.vx * frameSeconds;
            record.y += record.vy * frameSeconds;
        }
        // There is no sideways bound: a record is freed only by its height or the clear flag.
        if (record.y + group.topMargin < 0 || record.y > LayoutProfile::screenHeight ||
            clearShotsFlag == 1) {
            bullet_model::Free(record);
        }
        bullet_model::TestPlayer(record.x, record.y, group.box);
    }
}

void Draw(std::span<ShotRecord> records, const ColumnShot& group) {
    for (ShotRecord& record : records) {
        if (record.active == 1) bullet_model::DrawAdd(record, group.sprite);
    }
}

}  // namespace column_shot
