/*
 * Runs a falling drop family over a pool read as consecutive groups of drop.members records.
 * Schedule steps every timer and launches the members whose timer equals their group's fire value.
 * Move drifts every record and drops the flying ones, and Draw paints every record from the
 * family's sprite. A launch places the record, or with the group variants the whole group, at the
 * boss's corner plus launchX and launchY. Only Schedule sets records flying.
 */
#include "bosses/common/boss_drop.h"

#include "bosses/common/boss_body.h"
#include "framework/draw/kz_draw.h"
#include "framework/effects/kz_effects.h"
#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"
#include "player/player.h"

namespace boss_drop {

namespace {

// Record i of the group that starts at record first. A record already flying is left alone,
// but a group launch places the members it names whether they fly or not.
void Spawn(std::span<ShotRecord> records, const Drop& drop, int i, int first) {
    ShotRecord& record = records[i];
    if (record.active != 0) return;
    record.active = 1;
    const float x = drop.boss->x;
    const float y = drop.boss->y;
    // m is the member index within the group, 0 to members - 1, and picks the launch offsets.
    const int m = i - first;
    switch (drop.places) {
        case Places::Own:
            record.x = x + drop.launchX[m];
            record.y = y + drop.launchY[m];
            break;
        case Places::GroupX:
            for (int k = 0; k < drop.members; ++k) records[first + k].x = x + drop.launchX[k];
            record.y = y + drop.launchY[m];
            break;
        case Places::GroupY:
            record.x = x + drop.launchX[m];
            for (int k = 0; k < drop.members; ++k) records[first + k].y = y + drop.launchY[k];
            break;
        case Places::Group:
            for (int k = 0; k < drop.members; ++k) {
                records[first + k].x = x + drop.launchX[k];
                records[first + k].y = y + drop.launchY[k];
            }
            break;
    }
}

}  // namespace

void Schedule(std::span<ShotRecord> records, const Drop& drop) {
    for (ShotRecord& record : records) {
        // The test follows the increment, so with cycle 100 and wrapTo 0 a timer goes 99, then 0;
        // a fire value equal to wrapTo matches on the wrap step.
        if (++record.fireTimer >= drop.cycle) record.fireTimer = drop.wrapTo;
    }
    // Integer division drops tail records that would not fill a group; fire is read for groups 0
    // to groups - 1 only.
    const int groups = static_cast<int>(records.size()) / drop.members;
    for (int g = 0; g < groups; ++g) {
        const int first = g * drop.members;
        for (int i = first; i < first + drop.members; ++i) {
            // Each member tests its own timer, so a member whose timer differs from the group's
            // fire value is not launched with the rest.
            if (records[i].fireTimer == drop.fire[g]) Spawn(records, drop, i, first);
        }
    }
}

void Move(std::span<ShotRecord> records, const Drop& drop) {
    for (size_t i = 0; i < records.size(); ++i) {
        const size_t group = i / drop.members;
        // Group 0 takes firstGroupDrift when it is set; every other group uses drift.
        const Row& drift =
            group == 0 && drop.firstGroupDrift != nullptr ? *drop.firstGroupDrift : drop.drift;
        // Member index is i % members: with 5 members, record 7 is member 2 of group 1. Parked
        // records drift as well.
        records[i].x += drift[i % drop.members] * frameSeconds;
    }
    for (ShotRecord& record : records) {
        if (record.active == 0) continue;
        // vy, and vx when side is nonzero, are reset from the descriptor each frame.
        record.vy = drop.fall;
        record.y += record.vy * frameSeconds;
        if (drop.side != 0) {
            record.vx = drop.side;
            record.x += record.vx * frameSeconds;
        }
        // Leaving at a side frees nothing; with clearFlag false the clear flag is ignored.
        if (record.y > LayoutProfile::screenHeight || (drop.clearFlag && clearShotsFlag == 1)) {
            bullet_model::Free(record);
            // A freed record skips the ship test this frame.
            continue;
        }
        bullet_model::TestPlayer(record.x, record.y, drop.box);
    }
}

void Draw(std::span<ShotRecord> records, const Drop& drop) {
    const bullet_model::Sprite& sprite = drop.sprite;
    for (size_t i = 0; i < records.size(); ++i) {
        ShotRecord& record = records[i];
        const int member = static_cast<int>(i) % drop.members;
        // Strip takes the record's own animation frame, Members the member index, Keyed and Added
        // the cells table.
        const int cell = drop.look == Look::Strip     ? record.animFrame
                         : drop.look == Look::Members ? member
                                                      : drop.cells[member];
        // Cells lie side by side in one row: cell 3 of a 40 px sprite starts at x 120.
        const int left = cell * sprite.width;
        const int x = boss_body::Pixel(record.x);
        const int y = boss_body::Pixel(record.y);
        if (drop.look == Look::Keyed) {
            kzDraw::Put(x, y, *sprite.picture, left, 0, left + sprite.width, sprite.height);
        } else {
            kzDraw::PutAdd(x, y, *sprite.picture, left, 0, left + sprite.width, sprite.height);
        }
        // The frame advances after drawing and wraps at sprite.frames, so with 24 frames it counts
        // 0 to 23; parked records animate too.
        if (drop.look == Look::Strip && ++record.animFrame >= sprite.frames) record.animFrame = 0;
    }
}

}  // namespace boss_drop
