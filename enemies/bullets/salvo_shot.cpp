/*
 * Launches, moves and draws salvos. Fire picks the pool slice for each emitter and Launch fills
 * that slice's free records with one aim. Move flies each record along its heading and frees it
 * alone or with its salvo, and Draw either turns a still picture or plays an animated strip.
 */
#include "enemies/bullets/salvo_shot.h"

#include <cmath>

#include "enemies/aim.h"
#include "framework/system/kz_system.h"
#include "player/player.h"

namespace salvo_shot {

namespace {

constexpr size_t kLine = 5;

size_t SalvoSize(std::span<AimedChainShot> records, const SalvoShot& group) {
    // A line gives each slot a salvo of 5; a single-slot salvo is the whole pool.
    return group.emitter == kEverySlot ? kLine : records.size();
}

void Launch(std::span<AimedChainShot> salvo, const EnemySlot& emitter, const SalvoShot& group) {
    for (AimedChainShot& record : salvo) {
        if (record.active != 0) continue;
        record.active = 1;
        record.x = emitter.x + group.offsetX;
        record.y = emitter.y + group.offsetY;
        record.startX = record.x;
        record.startY = record.y;
        // A launch rewrites the speeds of the whole salvo, records in flight included.
        for (size_t j = 0; j < salvo.size(); ++j) salvo[j].speed = group.speeds[j];
        record.dx = playerX + group.aim - record.x;
        record.dy = playerY + group.aim - record.y;
        // Every free record aims from the same point at the same target, so they share one heading
        // and differ only in speed.
        record.angle = AimHeading(record.dx, record.dy);
    }
}

bool Out(const AimedChainShot& record, const SalvoShot& group) {
    return record.x + group.size < 0 || record.x > group.right || record.y + group.size < 0 ||
           record.y > LayoutProfile::screenHeight;
}

}  // namespace

void Fire(std::span<AimedChainShot> records, std::span<const EnemySlot> emitters,
          const SalvoShot& group) {
    if (group.emitter != kEverySlot) {
        Launch(records, emitters[static_cast<size_t>(group.emitter)], group);
        return;
    }
    // A slot launches only if its whole slice of 5 fits: 3 slots over 12 records launch records 0
    // to 4 and 5 to 9, and records 10 and 11 stay idle.
    for (size_t i = 0; i < emitters.size() && (i + 1) * kLine <= records.size(); ++i) {
        Launch(records.subspan(i * kLine, kLine), emitters[i], group);
    }
}

void Move(std::span<AimedChainShot> records, const SalvoShot& group) {
    const size_t size = SalvoSize(records, group);
    for (size_t r = 0; r < records.size(); ++r) {
        AimedChainShot& record = records[r];
        if (record.active == 1) {
            const double heading = record.angle;
            const double travel = static_cast<double>(record.speed) * frameSeconds;
            record.y = static_cast<float>(record.y + std::sin(heading) * travel);
            record.x = static_cast<float>(record.x + std::cos(heading) * travel);
        }
        const bool clear = group.testsClearShots && clearShotsFlag == 1;
        // r - r % size is the first record of r's salvo: with salvos of 5, record 7 checks record
        // 5. The whole salvo is only marked inactive, so it stays where it stopped.
        if (group.leavesWhole) {
            // Record 0 is the slowest: the others are further along the same line.
            if (Out(records[r - r % size], group) || clear) record.active = 0;
        } else if (Out(record, group) || clear) {
            bullet_model::Free(record);
        }
        bullet_model::TestPlayer(record.x, record.y, group.box);
    }
}

void Draw(std::span<AimedChainShot> records, const SalvoShot& group) {
    for (AimedChainShot& record : records) {
        if (group.sprite.frames == 0) {
            if (record.active == 1) {
                bullet_model::DrawTurned(record.x, record.y, record.angle, *group.sprite.picture);
            }
        } else {
            // Free records too: they wait parked off the screen, or where their salvo left it.
            bullet_model::DrawAdd(record, group.sprite);
        }
    }
}

}  // namespace salvo_shot
