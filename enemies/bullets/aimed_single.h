// Aimed singles: one record per emitter slot, launched from the slot toward the ship with a
// speed drawn at each launch. The heading is fixed at launch; the ship may move away.
#pragma once

#include <cmath>
#include <span>

#include "enemies/aim.h"
#include "enemies/bullets/bullet_model.h"
#include "enemies/enemy_records.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"
#include "player/player.h"

struct AimedSingle {
    bullet_model::Sprite sprite;  // frames 0: a 30x30 picture turned along the heading
    float offsetX, offsetY;       // the launch point from the emitter's corner
    int speedBase;                // px/s: speedBase + rand() % speedRandom
    int speedRandom;
    float aim;                                 // the aim point is the ship's corner plus (aim, aim)
    float size = 30;                           // freed once x + size < 0 or y + size < 0
    float right = LayoutProfile::screenWidth;  // freed once x passes it
    bool testsClearShots = true;
    bullet_model::PlayerBox box = bullet_model::kBox30;
};

namespace aimed_single {

template <typename Record>
void Fire(std::span<Record> records, std::span<const EnemySlot> emitters,
          const AimedSingle& group) {
    for (size_t i = 0; i < records.size() && i < emitters.size(); ++i) {
        Record& record = records[i];
        if (record.active != 0) continue;
        record.active = 1;
        record.x = emitters[i].x + group.offsetX;
        record.y = emitters[i].y + group.offsetY;
        record.startX = record.x;
        record.startY = record.y;
        const int speed = kzRandom::Rand() % group.speedRandom + group.speedBase;
        record.speed = static_cast<float>(speed);
        record.dx = playerX + group.aim - record.x;
        record.dy = playerY + group.aim - record.y;
        record.angle = AimHeading(record.dx, record.dy);
    }
}

template <typename Record>
void Move(std::span<Record> records, const AimedSingle& group) {
    for (Record& record : records) {
        if (record.active == 1) {
            const double heading = record.angle;
            record.x =
                static_cast<float>(record.x + std::cos(heading) * record.speed * frameSeconds);
            record.y =
                static_cast<float>(record.y + std::sin(heading) * record.speed * frameSeconds);
        }
        if (record.x + group.size < 0 || record.x > group.right || record.y + group.size < 0 ||
            record.y > LayoutProfile::screenHeight ||
            (group.testsClearShots && clearShotsFlag == 1)) {
            bullet_model::Free(record);
        }
        bullet_model::TestPlayer(record.x, record.y, group.box);
    }
}

template <typename Record>
void Draw(std::span<Record> records, const AimedSingle& group) {
    for (Record& record : records) {
        if (record.active != 1) continue;
        if (group.sprite.frames == 0) {
            bullet_model::DrawTurned(record.x, record.y, record.angle, *group.sprite.picture);
        } else {
            bullet_model::DrawAdd(record, group.sprite);
        }
    }
}

}  // namespace aimed_single
