/*
 * Places, drops and draws a formation of shot records laid out by one point per record. Fire and
 * Move both reach across the whole span, so launching or stepping one record moves its neighbours
 * too.
 */
#include "enemies/bullets/formation.h"

#include "framework/draw/kz_draw.h"
#include "framework/effects/kz_effects.h"
#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"
#include "player/player.h"

namespace formation {

void Fire(std::span<ShotRecord> records, const EnemySlot& emitter, const Formation& shape) {
    for (size_t i = 0; i < records.size(); ++i) {
        // Each free record found rewrites every position. With no free record nothing moves, and
        // points must hold at least one entry per record.
        if (records[i].active != 0) continue;
        records[i].active = 1;
        for (size_t j = 0; j < records.size(); ++j) {
            records[j].x = emitter.x + shape.points[j].x;
            records[j].y = emitter.y + shape.points[j].y;
        }
    }
}

void Move(std::span<ShotRecord> records, const Formation& shape) {
    for (ShotRecord& record : records) {
        if (record.active != 1) continue;
        record.vy = shape.fall;
        // This runs once per flying record: with 4 flying and a drift of 10 px/s, every record,
        // free ones included, moves 40 px/s sideways.
        for (size_t j = 0; j < records.size(); ++j) {
            records[j].x += shape.points[j].drift * frameSeconds;
        }
        record.y += record.vy * frameSeconds;
        if (record.y > LayoutProfile::screenHeight || clearShotsFlag == 1) {
            bullet_model::Free(record);
            continue;
        }
        bullet_model::TestPlayer(record.x, record.y, bullet_model::kBox20);
    }
}

void Draw(std::span<ShotRecord> records, const Formation& shape) {
    // Free records are drawn too, where they wait off the screen.
    const bullet_model::Sprite& sprite = shape.sprite;
    for (ShotRecord& record : records) {
        const int left = record.animFrame * sprite.width;
        const int x = static_cast<int>(record.x);
        const int y = static_cast<int>(record.y);
        if (shape.added) {
            kzDraw::PutAdd(x, y, *sprite.picture, left, 0, left + sprite.width, sprite.height);
        } else {
            kzDraw::Put(x, y, *sprite.picture, left, 0, left + sprite.width, sprite.height);
        }
        // The frame steps at each draw, so with 20-pixel cells frame 3 draws 60 to 80 and then
        // wraps once frames is reached.
        if (++record.animFrame >= sprite.frames) record.animFrame = 0;
    }
}

}  // namespace formation
