// A boss's falling drops: twin drops, falling arms and falling shot groups are one kind. The
// pool is read as groups of 1 to 7 records whose timers run in step; a group is launched when
// the timers reach its fire value, falls at one speed, and each member drifts sideways at its
// own rate, flying or parked. Only the bottom of the screen (and the clear flag) ends a drop.
#pragma once

#include <array>
#include <span>

#include "bosses/common/boss_state.h"
#include "enemies/bullets/bullet_model.h"
#include "enemies/enemy_records.h"
#include "game/flow/assets.h"

namespace boss_drop {

constexpr int kMaxMembers = 7;
constexpr int kMaxGroups = 20;

// One value per member of a group.
using Row = std::array<float, kMaxMembers>;

// What a launch places besides setting its record flying.
enum class Places {
    Own,     // the launched record's x and y
    GroupX,  // every member's x, and the launched record's y: a twin pair is placed as a whole
    GroupY,  // the launched record's x, and every member's y, flying or not
    Group,   // every member's x and y, flying or not: a wall goes back into line as a whole
};

enum class Look {
    Keyed,    // colour-keyed copy of the member's cell
    Added,    // additive blit of the member's cell
    Strip,    // additive, the next frame of the strip at every Draw
    Members,  // additive, member m with cell m
};

struct Drop {
    const BossState* boss;
    int members;                       // records per group
    std::array<int, kMaxGroups> fire;  // each group's fire value; from the cycle up never comes
    int cycle;                         // a timer that reaches it goes back to wrapTo
    int wrapTo;
    Row launchX, launchY;  // member m's launch point from the boss's corner
    Places places;
    float fall;                            // px/s
    float side;                            // sideways px/s of a flying drop, + right
    Row drift;                             // member m's sideways px/s, flying or parked
    const Row* firstGroupDrift = nullptr;  // group 0's own drift, where it differs
    bool clearFlag = true;                 // parks flying drops while clearShotsFlag is 1
    bullet_model::PlayerBox box;
    Look look;
    bullet_model::Sprite sprite;         // picture, cell size, strip length for Look::Strip
    std::array<int, kMaxMembers> cells;  // member m's cell, for Keyed and Added
};

// Launch rows. A twin pair: c - d and c + d.
constexpr Row Pair(float c, float d) {
    return {c - d, c + d};
}
// Every member at the same offset.
constexpr Row Same(float v) {
    return {v, v, v, v, v, v, v};
}
// The y rows of a falling group: a column of 3, or 5 and 7 mirrored about the leading member.
constexpr Row Column(float p0, float p1, float p2) {
    return {p0, p1, p2};
}
constexpr Row Mirror(float p0, float p1, float p2) {
    return {p0, p1, p2, p1, p0};
}
constexpr Row Mirror(float p0, float p1, float p2, float p3) {
    return {p0, p1, p2, p3, p2, p1, p0};
}

// Fire values first, first + step, ... for count groups.
constexpr std::array<int, kMaxGroups> Every(int first, int step, int count) {
    std::array<int, kMaxGroups> fire{};
    for (int g = 0; g < count; ++g) fire[g] = first + g * step;
    return fire;
}

using bullet_model::PlayerBox;
using bullet_model::Sprite;

// Twin drops: pair g (records 2g, 2g + 1) falls from (x + c - d, y + e) and (x + c + d, y + e)
// on its tick; the left bullets drift by -spread px/s, the right ones by +spread.
constexpr Drop Twins(const BossState& boss, float c, float d, float e, Sprite sprite, int leftCell,
                     int rightCell, float fall, float spread, PlayerBox box, int cycle,
                     std::array<int, kMaxGroups> ticks) {
    return Drop{.boss = &boss,
                .members = 2,
                .fire = ticks,
                .cycle = cycle,
                .wrapTo = 0,
                .launchX = Pair(c, d),
                .launchY = Same(e),
                .places = Places::GroupX,
                .fall = fall,
                .side = 0,
                .drift = {-spread, spread},
                .box = box,
                .look = Look::Added,
                .sprite = sprite,
                .cells = {leftCell, rightCell}};
}

// Falling arms: one arm every 10 Schedule calls from one point. The timers run 10 to 199, so
// record k comes at 10(k + 1) and the last record's tick, 200, never comes.
constexpr Drop Arms(const BossState& boss, float dx, float dy, Sprite picture, float fall,
                    float side, PlayerBox box) {
    return Drop{.boss = &boss,
                .members = 1,
                .fire = Every(10, 10, kMaxGroups),
                .cycle = 200,
                .wrapTo = 10,
                .launchX = Same(dx),
                .launchY = Same(dy),
                .places = Places::Own,
                .fall = fall,
                .side = side,
                .drift = {},
                .box = box,
                .look = Look::Added,
                .sprite = picture,
                .cells = {}};
}

// Falling shot groups: every member leaves x + ex at its own row of the y profile. A launch
// puts every member of the group back on its row, those still flying too.
constexpr Drop Groups(const BossState& boss, int members, Look look, Sprite sprite, float ex,
                      Row profile, int cycle, std::array<int, kMaxGroups> fire, float fall,
                      float side, Row drift, PlayerBox box, bool clearFlag = true) {
    return Drop{.boss = &boss,
                .members = members,
                .fire = fire,
                .cycle = cycle,
                .wrapTo = 0,
                .launchX = Same(ex),
                .launchY = profile,
                .places = Places::GroupY,
                .fall = fall,
                .side = side,
                .drift = drift,
                .clearFlag = clearFlag,
                .box = box,
                .look = look,
                .sprite = sprite,
                .cells = {sprite.cell, sprite.cell, sprite.cell, sprite.cell, sprite.cell,
                          sprite.cell, sprite.cell}};
}

// The pictures and sideways rows the drop families share.
inline constexpr Sprite kSlantDrops{&img::VAL405, 40, 40};  // cell 3 falls straight
inline constexpr Sprite kStillShot{&img::VALL20, 20, 20};
inline constexpr Sprite kStripShot{&img::VAL20241, 20, 20, 0, 24};
inline constexpr Row kRightFan3{30, 60, 90};
inline constexpr Row kLeftFan3{-30, -60, -90};
inline constexpr Row kFan5{-100, -50, 0, 50, 100};
inline constexpr Row kNarrowFan5{-80, -40, 0, 40, 80};
inline constexpr Row kArc7{-210, -140, -70, 0, 70, 140, 210};

// The same drop with member m drawn from cells[m] (Keyed and Added).
constexpr Drop WithCells(Drop drop, std::array<int, kMaxMembers> cells) {
    drop.cells = cells;
    return drop;
}

// A fan of 5 from x + ex: the middle member lowest on the V, falling at 130 px/s and opening.
constexpr Drop Fan(const BossState& boss, Look look, Sprite sprite, float ex, int cycle,
                   std::array<int, kMaxGroups> fire) {
    return Groups(boss, 5, look, sprite, ex, Mirror(110, 133, 140), cycle, fire, 130, 0, kFan5,
                  bullet_model::kBox20);
}

// An arc of 5 from x + ex, higher up the body and slower than a fan; member m draws cell m.
constexpr Drop Arc(const BossState& boss, Look look, Sprite sprite, float ex, int cycle,
                   std::array<int, kMaxGroups> fire) {
    return WithCells(Groups(boss, 5, look, sprite, ex, Mirror(60, 83, 90), cycle, fire, 120, 0,
                            kFan5, bullet_model::kBoxCell405),
                     {0, 1, 2, 3, 4});
}

// A wall: member m leaves (x + xs[m], y + profile[m]), animated from the strip, and a launch
// puts the whole row back in place.
constexpr Drop Wall(const BossState& boss, Row xs, Row profile, int cycle,
                    std::array<int, kMaxGroups> fire, float fall, Row drift, PlayerBox box) {
    Drop drop =
        Groups(boss, 5, Look::Strip, kStripShot, 0, profile, cycle, fire, fall, 0, drift, box);
    drop.launchX = xs;
    drop.places = Places::Group;
    return drop;
}

// Advances the timers and launches the groups whose fire value they reach.
void Schedule(std::span<ShotRecord> records, const Drop& drop);
// Drifts every record, moves the flying ones, frees those below the screen, tests the ship.
void Move(std::span<ShotRecord> records, const Drop& drop);
// Every record, flying or parked: the parked ones lie outside the play field.
void Draw(std::span<ShotRecord> records, const Drop& drop);

}  // namespace boss_drop

// The operations of one drop family over its pool.
#define TOLVANE_BOSS_DROP(name, drop)                                                              \
    namespace name {                                                                               \
    static_assert(std::tuple_size_v<decltype(records)> % (drop).members == 0);                     \
    static_assert(std::tuple_size_v<decltype(records)> / (drop).members <= boss_drop::kMaxGroups); \
    void Schedule(int, int) {                                                                      \
        boss_drop::Schedule(records, drop);                                                        \
    }                                                                                              \
    void Move(int, int) {                                                                          \
        boss_drop::Move(records, drop);                                                            \
    }                                                                                              \
    void Draw(int, int) {                                                                          \
        boss_drop::Draw(records, drop);                                                            \
    }                                                                                              \
    }
