/*
 * Launches, moves and draws a pellet family. SpawnAll sets every free record flying from one point
 * on the boss, and Move drifts every record and drops the flying ones. Draw paints every record,
 * parked or not, as a 16x16 picture. A record is freed once it falls below the screen, or any
 * frame while clearShotsFlag is 1.
 */
#include "bosses/common/boss_pellet.h"

#include "bosses/common/boss_body.h"
#include "framework/draw/kz_draw.h"
#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"
#include "player/player.h"

namespace boss_pellet {

namespace {
constexpr int kSize = 16;
}

void SpawnAll(std::span<ShotRecord> records, const Pellet& pellet) {
    for (ShotRecord& record : records) {
        if (record.active != 0) continue;
        record.active = 1;
        record.x = pellet.boss->x + pellet.launchX;
        record.y = pellet.boss->y + pellet.launchY;
    }
}

void Move(std::span<ShotRecord> records, const Pellet& pellet) {
    for (ShotRecord& record : records) {
        // The whole pool drifts once in every record's pass, parked records too.
        for (size_t r = 0; r < records.size(); ++r) {
            // With 3 records and driftPerPass {-20, 0, 20}, record 0 moves 3 × -20 × frameSeconds
            // each frame.
            records[r].x += pellet.driftPerPass[r] * frameSeconds;
        }
        // Parked records drift but neither fall nor take the ship test.
        if (record.active == 0) continue;
        record.vy = pellet.fall;
        record.y += record.vy * frameSeconds;
        if (record.y > LayoutProfile::screenHeight || clearShotsFlag == 1) {
            bullet_model::Free(record);
            // A freed record skips the ship test this frame.
            continue;
        }
        bullet_model::TestPlayer(record.x, record.y, bullet_model::kBox16);
    }
}

void Draw(std::span<ShotRecord> records, const Pellet& pellet) {
    for (const ShotRecord& record : records) {
        kzDraw::Put(boss_body::Pixel(record.x), boss_body::Pixel(record.y), *pellet.picture, 0, 0,
                    kSize, kSize);
    }
}

}  // namespace boss_pellet
