#include "bosses/common/boss_aimed_group.h"

#include <numbers>

#include "bosses/common/boss_shot.h"
#include "framework/effects/kz_effects.h"

namespace boss_aimed_group {

namespace {

constexpr double kPi = std::numbers::pi;

double Extra(const AimedGroup& group, int i, int first) {
    if (group.turn == Turn::Ring) return i * 2 * kPi / group.groupSize;
    const int middle = (group.groupSize - 1) / 2;
    return (i - first - middle) * 2 * kPi / 30;
}

// Launches record i if it is free; `first` is the first record of its group.
template <typename Record>
void Spawn(Record& record, int i, int first, const AimedGroup& group) {
    if (record.active != 0) return;
    record.active = 1;
    record.x = group.boss->x + group.emitX;
    record.y = group.boss->y + group.emitY;
    record.startX = record.x;
    record.startY = record.y;
    record.speed = group.speed;
    boss_shot::AimAtShip(record, group.aim, Extra(group, i, first));
}

}  // namespace

template <typename Record>
void Schedule(std::span<Record> records, const AimedGroup& group) {
    for (Record& record : records) {
        if (++record.timer >= group.cycle) record.timer = 0;
    }
    // A fire value equal to the cycle never comes round: that group stays parked.
    const int n = group.groupSize;
    for (size_t g = 0; g < group.fireValues.size(); ++g) {
        const int first = static_cast<int>(g) * n;
        for (int i = first; i < first + n && i < static_cast<int>(records.size()); ++i) {
            if (records[i].timer == group.fireValues[g]) Spawn(records[i], i, first, group);
        }
    }
}

template <typename Record>
void Move(std::span<Record> records, const AimedGroup& group) {
    for (Record& record : records) {
        if (record.active == 0) continue;
        boss_shot::Fly(record);
        if (boss_shot::HasLeft(record.x, record.y, group.margin) || clearShotsFlag == 1) {
            bullet_model::Free(record);
        }
        // A bullet that meets the ship flies on.
        bullet_model::TestPlayer(record.x, record.y, group.box);
    }
}

template <typename Record>
void Draw(std::span<Record> records, const AimedGroup& group) {
    const int size = group.turnedSize;
    for (Record& record : records) {
        if (size == 0) {
            bullet_model::DrawAdd(record, group.sprite);
            continue;
        }
        // The picture's top points along the heading; the angle may leave 0..359, which the
        // rotation takes as the same turn.
        const int degrees = static_cast<int>(record.angle * 180 / kPi);
        const int left = static_cast<int>(record.x);
        const int top = static_cast<int>(record.y);
        kzDraw::PutRotate(left, top, left + size, top + size, 270 - degrees, *group.sprite.picture,
                          0, 0, size, size);
    }
}

template void Schedule(std::span<FanShot>, const AimedGroup&);
template void Schedule(std::span<AimedRingShot>, const AimedGroup&);
template void Move(std::span<FanShot>, const AimedGroup&);
template void Move(std::span<AimedRingShot>, const AimedGroup&);
template void Draw(std::span<FanShot>, const AimedGroup&);
template void Draw(std::span<AimedRingShot>, const AimedGroup&);

}  // namespace boss_aimed_group
