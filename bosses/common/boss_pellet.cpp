#include "bosses/common/boss_pellet.h"

#include "framework/draw/kz_draw.h"
#include "framework/draw/to_pixel.h"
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

namespace {

// Parked records drift too.
void DriftAll(std::span<ShotRecord> records, const Pellet& pellet) {
    for (size_t r = 0; r < records.size(); ++r) records[r].x += pellet.drift[r] * frameSeconds;
}

}  // namespace

void Move(std::span<ShotRecord> records, const Pellet& pellet) {
    if (pellet.when == Drift::OnceAFrame) DriftAll(records, pellet);
    for (ShotRecord& record : records) {
        if (pellet.when == Drift::EveryPass) DriftAll(records, pellet);
        if (record.active == 0) continue;
        record.vy = pellet.fall;
        record.y += record.vy * frameSeconds;
        if (record.y > LayoutProfile::screenHeight || clearShotsFlag == 1) {
            bullet_model::Free(record);
            continue;
        }
        bullet_model::TestPlayer(record.x, record.y, bullet_model::kBox16);
    }
}

void Draw(std::span<ShotRecord> records, const Pellet& pellet) {
    for (ShotRecord& record : records) {
        const int left = pellet.frames == 0 ? 0 : kSize * record.animFrame;
        kzDraw::Put(kzDraw::ToPixel(record.x), kzDraw::ToPixel(record.y), *pellet.picture, left, 0,
                    left + kSize, kSize);
        if (pellet.frames != 0 && ++record.animFrame >= pellet.frames) record.animFrame = 0;
    }
}

}  // namespace boss_pellet
