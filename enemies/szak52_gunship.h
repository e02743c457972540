// The Szak52 gunships A and B: mirror twins that cross the field at 45 degrees, each with a fan
// of 5 from its nose, fans of 3 from its two side guns and a 5-way spread of straight shots.
#pragma once

#include "enemies/bullets/fan_shot.h"
#include "enemies/bullets/straight_shot.h"
#include "enemies/falling.h"
#include "enemies/gunship.h"
#include "framework/system/kz_random.h"

namespace szak52 {

inline constexpr enemy_model::Body kBody{&img::SZAK52, 200, 160, false, true};

inline void Spawn(std::span<EnemySlot> slots, float x) {
    enemy_model::SpawnFree(slots, [x](EnemySlot& slot) {
        slot.x = x;
        slot.y = -160;
        slot.vy = static_cast<float>(kzRandom::Rand() % 80 + 80);
    });
}
// side: +1 from the upper left toward the lower right, -1 the other way.
inline void Move(std::span<EnemySlot> slots, float side) {
    // Only the fall speed is read: the gunship goes sideways as fast as it falls.
    enemy_model::MoveSlots(
        slots,
        [side](EnemySlot& slot) {
            slot.y += slot.vy * frameSeconds;
            slot.x += side * slot.vy * frameSeconds;
        },
        falling::kBounds);
}

// The nose fans of 5 leave 40 calls apart with 100 calls' rest after the fifth; the side fans
// of 3 leave 20 apart, and their timers wrap once they pass 100.
inline constexpr FanWave kNose{&img::VALL302, 85, 120, 5, 5, 260, 40};
inline constexpr FanWave kLeftGun{&img::VALL301, 5, 120, 5, 3, 101, 20};
inline constexpr FanWave kRightGun{&img::VALL301, 165, 120, 5, 3, 101, 20};

// The 5-way spread: fall and drift of the centre, inner and outer shots.
constexpr StraightShot Straight(float drift, int fall) {
    return {{&img::VAL11, 16, 16}, 112, 50, drift, fall, 0, false, bullet_model::kBox16};
}
inline constexpr StraightShot kShotD = Straight(0, 110);
inline constexpr StraightShot kShotE = Straight(-10, 105);
inline constexpr StraightShot kShotF = Straight(10, 105);
inline constexpr StraightShot kShotG = Straight(-20, 96);
inline constexpr StraightShot kShotH = Straight(20, 96);

}  // namespace szak52

// A straight shot group of one record, fired from its family's slot.
#define TOLVANE_STRAIGHT_GROUP(group, family, shot)            \
    namespace group {                                          \
    void Fire(int, int) {                                      \
        straight_shot::Fire(records, family::slots, shot);     \
    }                                                          \
    void Schedule(int, int) {} /* fired by the stage script */ \
    void Move(int, int) {                                      \
        straight_shot::Move(records, shot);                    \
    }                                                          \
    void Draw(int, int) {                                      \
        straight_shot::Draw(records, shot);                    \
    }                                                          \
    }

// The eight groups of one twin.
#define TOLVANE_SZAK52_GROUPS(family)                                       \
    TOLVANE_TIMED_GROUP(family##ShotA, family, fan_shot, szak52::kNose)     \
    TOLVANE_TIMED_GROUP(family##ShotB, family, fan_shot, szak52::kLeftGun)  \
    TOLVANE_TIMED_GROUP(family##ShotC, family, fan_shot, szak52::kRightGun) \
    TOLVANE_STRAIGHT_GROUP(family##ShotD, family, szak52::kShotD)           \
    TOLVANE_STRAIGHT_GROUP(family##ShotE, family, szak52::kShotE)           \
    TOLVANE_STRAIGHT_GROUP(family##ShotF, family, szak52::kShotF)           \
    TOLVANE_STRAIGHT_GROUP(family##ShotG, family, szak52::kShotG)           \
    TOLVANE_STRAIGHT_GROUP(family##ShotH, family, szak52::kShotH)

// A twin: its entry x, its side (+1 toward the lower right) and the strip of its seventh blast;
// its blasts are drawn plain.
#define TOLVANE_SZAK52(family, entryX, side, seventh)                               \
    namespace family {                                                              \
    namespace {                                                                     \
    using gunship::k2;                                                              \
    using gunship::k3;                                                              \
    constexpr auto kBlasts = gunship::Blasts(                                       \
        gunship::About({k2, k3, k2, k2, k2, k2, seventh, k3}), gunship::Blit::Put); \
    constexpr enemy_model::Explosion kExplosion = gunship::Explosion(kBlasts);      \
    }                                                                               \
    void Spawn(int, int) {                                                          \
        szak52::Spawn(slots, entryX);                                               \
    }                                                                               \
    void Move(int, int) {                                                           \
        szak52::Move(slots, side);                                                  \
    }                                                                               \
    TOLVANE_GUNSHIP_COMMON_OPS(szak52::kBody, kExplosion)                           \
    }                                                                               \
    TOLVANE_SZAK52_GROUPS(family)
