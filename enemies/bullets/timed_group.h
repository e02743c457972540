// What the groups that fire on timers share: every record keeps its own timer, all advanced
// together, and a volley (a fan, pair or ring of consecutive records) leaves when the common
// count reaches its trigger; a record still flying then is skipped. Also the aimed bullets'
// flight along a heading fixed at launch, and their bounds.
#pragma once

#include <cmath>
#include <span>

#include "enemies/bullets/bullet_model.h"
#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"
#include "player/player.h"

namespace timed_group {

// Every timer one on; a timer that reaches wrapAt starts again from 0.
template <typename Record>
void AdvanceTimers(std::span<Record> records, int wrapAt) {
    for (Record& record : records) {
        if (++record.timer >= wrapAt) record.timer = 0;
    }
}

// Volley k is records k * size to k * size + size - 1 and leaves at trigger(k); fire(i, first).
template <typename Record, typename Trigger, typename Fire>
void FireDue(std::span<Record> records, int volleys, int size, Trigger trigger, Fire fire) {
    for (int k = 0; k < volleys; ++k) {
        const int first = k * size;
        for (int i = first; i < first + size; ++i) {
            if (records[i].timer == trigger(k)) fire(i, first);
        }
    }
}

// One step along the heading (side -1 flies against it), y first as the game does it.
template <typename Record>
void Advance(Record& record, float side = 1) {
    const double heading = record.angle;
    const double step = static_cast<double>(side) * record.speed * frameSeconds;
    record.y = static_cast<float>(record.y + std::sin(heading) * step);
    record.x = static_cast<float>(record.x + std::cos(heading) * step);
}

// Frees a bullet past the screen's edges (margin beyond the left and the top) or while the
// shots are cleared; a bullet still in flight is tested against the ship.
template <typename Record>
void LeaveOrTest(Record& record, float margin, const bullet_model::PlayerBox& box) {
    if (record.x > LayoutProfile::screenWidth || record.x < -margin ||
        record.y > LayoutProfile::screenHeight || record.y < -margin || clearShotsFlag == 1) {
        bullet_model::Free(record);
        return;
    }
    bullet_model::TestPlayer(record.x, record.y, box);
}

}  // namespace timed_group

// The four operations of a timed group fired from its family's one slot, over `kind`'s
// functions and the group's row `def`.
#define TOLVANE_TIMED_GROUP(group, family, kind, def)         \
    namespace group {                                         \
    void Fire(int i, int first) {                             \
        kind::Fire(records, i, first, family::slots[0], def); \
    }                                                         \
    void Schedule(int, int) {                                 \
        kind::Schedule(records, family::slots[0], def);       \
    }                                                         \
    void Move(int, int) {                                     \
        kind::Move(records, def);                             \
    }                                                         \
    void Draw(int, int) {                                     \
        kind::Draw(records, def);                             \
    }                                                         \
    }
