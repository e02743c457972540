/*
 * Advances a boss's path clock and applies each window that holds, in table order. Set places the
 * boss from the layout's horizontal offset, Move adds speed times frame time, and the two intro
 * actions draw the intro picture and then place or raise it. Overlapping windows all act in the
 * same frame, later ones after earlier ones.
 */
#include "bosses/common/boss_path.h"

#include "bosses/common/boss_body.h"
#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"

namespace boss_path {

namespace {

// The intro picture is gone once its top has passed this far above the screen.
constexpr float kIntroGoneAbove = -480;

bool Holds(const Window& w, float t) {
    // With windows from 0 to 10 and Above from 10 to 20, only the first holds at T = 10.
    const bool fromHolds = w.from == From::AtLeast ? t >= w.lo : t > w.lo;
    return fromHolds && t <= w.hi;
}

void DrawIntro(const Intro& intro) {
    kzDraw::Put(boss_body::Pixel(intro.record->x), boss_body::Pixel(intro.record->y), *intro.image,
                0, 0, intro.width, intro.height);
}

void Act(BossState& boss, const Window& w, const Intro* intro) {
    switch (w.action) {
        case Action::Set:
            boss.x = LayoutProfile::offsetX + w.a;
            boss.y = w.b;
            break;
        case Action::Move:
            boss.x += w.a * frameSeconds;
            boss.y += w.b * frameSeconds;
            break;
        case Action::IntroPlace:
            // Intro actions do nothing on a path without an intro.
            if (!intro) break;
            DrawIntro(*intro);
            intro->record->x = LayoutProfile::offsetX + intro->xFromOffset;
            intro->record->y = LayoutProfile::screenHeight;
            intro->record->riseSpeed = intro->riseSpeed;
            break;
        case Action::IntroRise: {
            if (!intro) break;
            DrawIntro(*intro);
            BossIntro& record = *intro->record;
            record.x = LayoutProfile::offsetX + intro->xFromOffset;
            record.y -= record.riseSpeed * frameSeconds;
            if (record.y < kIntroGoneAbove) ParkBossIntro(record);
            break;
        }
    }
}

}  // namespace

void Run(BossState& boss, const Path& path) {
    // The clock gains 10 units a second, so a window from 0 to 20 lasts two seconds.
    boss.pathTimer += 10 * frameSeconds;
    for (const Window& w : path.windows)
        if (Holds(w, boss.pathTimer)) Act(boss, w, path.intro);
    // The loop is tested after the windows act, so the frame that reaches loopAt still acts at
    // that T, and the next frame starts from loopTo plus one step.
    if (boss.pathTimer >= path.loopAt) boss.pathTimer = path.loopTo;
}

}  // namespace boss_path
