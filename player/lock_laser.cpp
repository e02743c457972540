// The lock lasers: one laser per lock point of a lockable family or of a boss's list. Fire
// launches a laser from the ship at every locked point on the screen whose laser is idle; the
// laser aims anew every frame while its point is on the screen, and on arrival it unlocks the
// point, hits the enemy or the boss and scores. Every group is a row of one table.
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>

#include "bosses/common/boss_pools.h"
#include "enemies/aim.h"
#include "framework/draw/kz_draw.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "game/flow/assets.h"
#include "game/world/game_state.h"
#include "game/world/score.h"
#include "layout/layout_profile.h"
#include "player/player.h"

namespace {

// What a flying laser looks like for a ship type.
enum class Show { Nothing, Sprite, Bolt };

// The early drift while a launched laser's age is low. PerLaser: lasers 0 and 1 to the left,
// laser 2 to the right, before the aim; Left and Right: after the aim, the group's way.
enum class Drift { None, PerLaser, Left, Right };

constexpr float kByShip = 0;  // 600 pixels a second for ship type 1, 700 for 2, others keep

struct Group {
    const char* name;
    std::span<LaserSegment> lasers;  // laser k flies at point k
    std::span<LockTarget> points;
    float startX, startY;  // from the ship's corner
    float speed;           // pixels a second, or kByShip
    int edge;              // the on-screen test and the right bound lie this far past the field
    int strikeTop;         // the strike window's top below the point
    bool setsAge, setsLaunch;
    Drift drift;
    void (*setHit)(int);
    BossState* boss;           // null for a family, whose slot k is hit
    float hpLoss;              // a boss's hit points per second of frame time, per strike
    std::array<Show, 3> show;  // ship type 1, ship type 2, any other
};

constexpr std::array<Show, 3> kSpriteBolt{Show::Sprite, Show::Bolt, Show::Nothing};
constexpr std::array<Show, 3> kSprite1{Show::Sprite, Show::Nothing, Show::Nothing};
constexpr std::array<Show, 3> kSprite2{Show::Nothing, Show::Sprite, Show::Nothing};
constexpr std::array<Show, 3> kBolt1{Show::Bolt, Show::Nothing, Show::Nothing};
constexpr std::array<Show, 3> kBoltAll{Show::Bolt, Show::Bolt, Show::Bolt};
constexpr std::array<Show, 3> kNone{Show::Nothing, Show::Nothing, Show::Nothing};

#define TOLVANE_ON_FAMILY(group, family) #group, group::segments, family::locks
#define TOLVANE_FAMILY_HIT(family) family::SetHit, nullptr, 0
#define TOLVANE_ON_BOSS(n, list) \
    "BossLockLaser" #n #list, BossLockLaser##n##list::segments, Boss##n::lockList##list
#define TOLVANE_BOSS_HIT(n) Boss##n::SetHit, &boss##n##State

constexpr Drift kPer = Drift::PerLaser;
constexpr Drift kLeft = Drift::Left;
constexpr Drift kRight = Drift::Right;
constexpr Drift kNo = Drift::None;

// clang-format off
constexpr Group kGroups[] = {
    // group, points                           start x  y   speed    edge  strike  age    launch  drift                                  loss  show
    {TOLVANE_ON_FAMILY(LockLaserA, Szak3Riser),     20, 10, kByShip, 0,    20,     true,  true,   kPer,   TOLVANE_FAMILY_HIT(Szak3Riser),       kSpriteBolt},
    {TOLVANE_ON_FAMILY(LockLaserB, Szak4Riser),     20, 10, kByShip, 0,    20,     true,  true,   kPer,   TOLVANE_FAMILY_HIT(Szak4Riser),       kSpriteBolt},
    {TOLVANE_ON_FAMILY(LockLaserC, Szak21DrifterA), 20, 10, kByShip, 0,    20,     true,  true,   kPer,   TOLVANE_FAMILY_HIT(Szak21DrifterA),   kSpriteBolt},
    {TOLVANE_ON_FAMILY(LockLaserD, Szak22DrifterA), 20, 10, kByShip, 0,    20,     true,  true,   kPer,   TOLVANE_FAMILY_HIT(Szak22DrifterA),   kSpriteBolt},
    {TOLVANE_ON_FAMILY(LockLaserE, Szak40RotorA),   20, 10, 750,     0,    20,     false, false,  kNo,    TOLVANE_FAMILY_HIT(Szak40RotorA),     kSpriteBolt},
    {TOLVANE_ON_FAMILY(LockLaserF, Szak41RotorA),   20,  9, 750,     1,    21,     false, false,  kNo,    TOLVANE_FAMILY_HIT(Szak41RotorA),     kSpriteBolt},
    {TOLVANE_ON_FAMILY(LockLaserG, Szak40RotorB),   20,  9, 750,     2,    22,     false, false,  kNo,    TOLVANE_FAMILY_HIT(Szak40RotorB),     kSpriteBolt},
    {TOLVANE_ON_FAMILY(LockLaserH, Szak41RotorB),   20,  8, 750,     3,    23,     false, false,  kNo,    TOLVANE_FAMILY_HIT(Szak41RotorB),     kSpriteBolt},
    {TOLVANE_ON_BOSS(1, A),                         15, 10, 600,     0,    20,     true,  true,   kLeft,  TOLVANE_BOSS_HIT(1),            100,  kSpriteBolt},
    {TOLVANE_ON_BOSS(1, B),                         25, 10, 600,     0,    20,     true,  false,  kRight, TOLVANE_BOSS_HIT(1),            100,  kSprite1},
    {TOLVANE_ON_BOSS(2, A),                        -20, 10, 600,     0,    20,     true,  true,   kLeft,  TOLVANE_BOSS_HIT(2),            150,  kSpriteBolt},
    {TOLVANE_ON_BOSS(2, B),                         60, 10, 600,     0,    20,     true,  false,  kLeft,  TOLVANE_BOSS_HIT(2),            150,  kSprite1},
    {TOLVANE_ON_BOSS(3, A),                        -20, 10, 600,     0,    20,     false, false,  kNo,    TOLVANE_BOSS_HIT(3),            150,  kSpriteBolt},
    {TOLVANE_ON_BOSS(3, B),                         60, 10, 600,     0,    20,     false, false,  kNo,    TOLVANE_BOSS_HIT(3),            150,  kSprite1},
    {TOLVANE_ON_BOSS(4, A),                        -20, 10, 600,     0,    20,     true,  true,   kLeft,  TOLVANE_BOSS_HIT(4),            150,  kSpriteBolt},
    {TOLVANE_ON_BOSS(4, B),                         60, 10, 600,     0,    20,     true,  false,  kRight, TOLVANE_BOSS_HIT(4),            150,  kSprite2},
    {TOLVANE_ON_BOSS(5, A),                        -20, 10, 600,     0,    20,     false, false,  kNo,    TOLVANE_BOSS_HIT(5),            150,  kSpriteBolt},
    {TOLVANE_ON_BOSS(5, B),                         60, 10, 600,     0,    20,     false, false,  kNo,    TOLVANE_BOSS_HIT(5),            150,  kSprite1},
    {TOLVANE_ON_BOSS(6, A),                        -20, 10, 600,     0,    20,     false, false,  kNo,    TOLVANE_BOSS_HIT(6),            150,  kSpriteBolt},
    {TOLVANE_ON_BOSS(6, B),                         60, 10, 600,     0,    20,     false, false,  kNo,    TOLVANE_BOSS_HIT(6),            150,  kSprite1},
    {TOLVANE_ON_BOSS(7, A),                        -20, 10, 600,     0,    20,     true,  true,   kLeft,  TOLVANE_BOSS_HIT(7),            150,  kBolt1},
    {TOLVANE_ON_BOSS(7, B),                         60, 10, 600,     0,    20,     true,  false,  kRight, TOLVANE_BOSS_HIT(7),            150,  kNone},
    {TOLVANE_ON_BOSS(8, A),                        -20, 10, 600,     0,    20,     false, false,  kNo,    TOLVANE_BOSS_HIT(8),            150,  kBoltAll},
    {TOLVANE_ON_BOSS(8, B),                         60, 10, 600,     0,    20,     false, false,  kNo,    TOLVANE_BOSS_HIT(8),            150,  kNone},
};
// clang-format on

#undef TOLVANE_ON_FAMILY
#undef TOLVANE_FAMILY_HIT
#undef TOLVANE_ON_BOSS
#undef TOLVANE_BOSS_HIT

// The groups' operations find their row by their place in the laser list.
enum Row {
#define ROW_OF_HOMING(name)
#define ROW_OF_LOCK(name, count) k##name,
    TOLVANE_PLAYER_LASERS(ROW_OF_HOMING, ROW_OF_LOCK)
#undef ROW_OF_HOMING
#undef ROW_OF_LOCK
        kRows
};
static_assert(static_cast<size_t>(kRows) == std::size(kGroups));

constexpr int kStrike = 300;      // points
constexpr int kStrikeRight = 30;  // the strike window: x from 10 to 30, y from its top to 30
constexpr int kStrikeLeft = 10;
constexpr int kAimFrom = 20;              // the laser aims at the point plus this on both axes
constexpr int kWidth = 20, kHeight = 60;  // the sprite
constexpr int kReach = 20;  // a laser stays while its left or top edge is this close to the field
constexpr float kFamilyDriftAge = 30, kBossDriftAge = 60;
constexpr float kDriftOver = 300;  // an age that ends the drift for the rest of the flight
constexpr float kAgeRate = 260;    // age units a second

bool OnScreen(const Group& g, const LockTarget& point) {
    return LayoutProfile::offsetX < point.x && point.x < LayoutProfile::fieldRight + g.edge &&
           0 < point.y && point.y < LayoutProfile::screenHeight;
}

void Park(LaserSegment& laser) {
    laser.active = 0;
    laser.x = kParkX;
    laser.y = kParkY;
}

void Fire(const Group& g) {
    for (size_t k = 0; k < g.lasers.size(); ++k) {
        LaserSegment& laser = g.lasers[k];
        const LockTarget& point = g.points[k];
        if (!OnScreen(g, point) || laser.active != 0 || point.locked == 0) continue;
        laser.active = 1;
        laser.x = playerX + g.startX;
        laser.y = playerY + g.startY;
        if (g.speed != kByShip) {
            laser.speed = g.speed;
            if (g.setsAge) laser.age = 0;
        } else if (shipType == 1 || shipType == 2) {
            laser.speed = shipType == 1 ? 600.0f : 700.0f;
            laser.age = 0;
        }
        // The heading itself is aimed by the laser's first move.
        if (g.setsLaunch) {
            laser.launchDx = static_cast<float>(point.x + kAimFrom) - laser.x;
            laser.launchDy = static_cast<float>(point.y + kAimFrom) - laser.y;
        }
    }
}

void Aim(LaserSegment& laser, const LockTarget& point) {
    laser.aimDx = static_cast<float>(point.x + kAimFrom) - laser.x;
    laser.aimDy = static_cast<float>(point.y + kAimFrom) - laser.y;
    laser.angle = AimHeading(laser.aimDx, laser.aimDy);
}

// A family laser drifts aside and down in its own pass, once a frame, before it aims.
void DriftPerLaser(LaserSegment& laser, size_t k) {
    laser.age += kAgeRate * frameSeconds;
    const float step = laser.speed * frameSeconds;
    if (laser.age <= kFamilyDriftAge) {
        laser.x += (k == 2 ? step : -step) / 2;
        laser.y += step / 10;
    }
    if (laser.age > kFamilyDriftAge) laser.age = kDriftOver;
}

// A boss laser drifts after it has aimed.
void DriftAside(LaserSegment& laser, float side) {
    laser.age += kAgeRate * frameSeconds;
    const float step = laser.speed * frameSeconds;
    if (laser.age <= kBossDriftAge) {
        laser.x += side * step;
        laser.y += 0.8f * step;
    }
    if (laser.age > kBossDriftAge) laser.age = kDriftOver;
}

void Fly(const Group& g, LaserSegment& laser, const LockTarget& point, size_t k) {
    if (OnScreen(g, point)) {
        if (g.drift == Drift::PerLaser) DriftPerLaser(laser, k);
        Aim(laser, point);
        if (g.drift == Drift::Left) DriftAside(laser, -1);
        if (g.drift == Drift::Right) DriftAside(laser, 1);
    }
    // A laser whose point is off the screen keeps its heading.
    const float step = laser.speed * frameSeconds;
    laser.y += std::sin(laser.angle) * step;
    laser.x += std::cos(laser.angle) * step;
}

bool OffField(const Group& g, const LaserSegment& laser) {
    return laser.x + kReach < LayoutProfile::fieldLeft ||
           laser.x > LayoutProfile::fieldRight + g.edge || laser.y + kReach < 0 ||
           laser.y > LayoutProfile::screenHeight;
}

bool InStrikeWindow(const Group& g, const LaserSegment& laser, const LockTarget& point) {
    const float d = laser.x - static_cast<float>(point.x);
    const float e = laser.y - static_cast<float>(point.y);
    return kStrikeLeft <= d && d <= kStrikeRight && static_cast<float>(g.strikeTop) <= e &&
           e <= kStrikeRight;
}

void Strike(const Group& g, LaserSegment& laser, LockTarget& point, size_t k) {
    Park(laser);
    ParkLockTarget(point);
    if (!g.boss) {
        g.setHit(static_cast<int>(k));
        AddScore(kStrike);
        return;
    }
    g.setHit(0);
    AddScore(kStrike);
    g.boss->hp -= g.hpLoss * frameSeconds;
}

void Move(const Group& g) {
    for (size_t k = 0; k < g.lasers.size(); ++k) {
        LaserSegment& laser = g.lasers[k];
        LockTarget& point = g.points[k];
        if (laser.active != 0) Fly(g, laser, point, k);
        // Leaving does not unlock the point: a point still on the screen gets a new laser.
        if (OffField(g, laser) || clearShotsFlag == 1) Park(laser);
        if (laser.active != 0 && InStrikeWindow(g, laser, point)) Strike(g, laser, point, k);
    }
}

// A lightning bolt of seven lines from the ship to the point, along the launch vector.
void DrawBolt(const LaserSegment& laser, const LockTarget& point) {
    const int a = kzRandom::Rand();
    const int b = kzRandom::Rand();
    const int g = kzRandom::Rand();
    const int h = kzRandom::Rand();
    const int sx = static_cast<int>(playerX) + 27 + a % 5 - b % 5;
    const int sy = static_cast<int>(playerY) + 40;
    const int w = static_cast<int>(laser.launchDx);
    const int t = static_cast<int>(laser.launchDy);
    const int x1 = sx + (2 * w) / 9 + (3 * w) / 9;
    const int x2 = x1 + (3 * w) / 9;
    const int x3 = x2 + w / 9;
    const int y1 = sy + t / 9;
    const int y2 = y1 + t / 9;
    const int y3 = y2 + (2 * t) / 9;
    const int y4 = y3 + (2 * t) / 9;
    const int y5 = y4 + (2 * t) / 9;
    const uint32_t first = Rgb(0, 155 - g % 100, 255);
    const uint32_t rest = Rgb(0, 155 - g % 100, 255 - h % 100);
    kzDraw::Line(sx, sy, x1, sy, first, 7);
    kzDraw::Line(x1, sy, x2, y1, rest, 6);
    kzDraw::Line(x2, y1, x3, y2, rest, 5);
    kzDraw::Line(x3, y2, x3, y3, rest, 4);
    kzDraw::Line(x3, y3, x2, y4, rest, 3);
    kzDraw::Line(x2, y4, x2, y5, rest, 2);
    kzDraw::Line(x2, y5, point.x + 29, point.y + 29, rest, 2);
}

void Draw(const Group& g) {
    const size_t type = shipType == 1 ? 0 : shipType == 2 ? 1 : 2;
    for (size_t k = 0; k < g.lasers.size(); ++k) {
        const LaserSegment& laser = g.lasers[k];
        if (laser.active == 0) continue;
        switch (g.show[type]) {
            case Show::Nothing:
                break;
            case Show::Sprite:
                kzDraw::Put(static_cast<int>(laser.x), static_cast<int>(laser.y), img::FLZ01_l, 0,
                            0, kWidth, kHeight);
                break;
            case Show::Bolt:
                DrawBolt(laser, g.points[k]);
                break;
        }
    }
}

}  // namespace

#define DEFINE_LOCK_LASER(group, count)                                \
    static_assert(std::string_view(kGroups[k##group].name) == #group); \
    void group::Fire(int, int) {                                       \
        ::Fire(kGroups[k##group]);                                     \
    }                                                                  \
    void group::Move(int, int) {                                       \
        ::Move(kGroups[k##group]);                                     \
    }                                                                  \
    void group::Draw(int, int) {                                       \
        ::Draw(kGroups[k##group]);                                     \
    }
#define SKIP_HOMING_LASER(group)
TOLVANE_PLAYER_LASERS(SKIP_HOMING_LASER, DEFINE_LOCK_LASER)
