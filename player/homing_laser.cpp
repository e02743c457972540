// The homing lasers of level 3: each group keeps a train of segments for every slot of one
// crosser family. While a slot is alive a train leaves the ship one segment a frame, and again
// every 140 frames; a segment flies a fixed curve and then homes on its slot's lock point or
// flies straight on. The last segment of a train to reach the point hits the slot.
#include <cmath>
#include <numbers>
#include <span>

#include "enemies/aim.h"
#include "framework/effects/kz_effects.h"
#include "framework/system/kz_system.h"
#include "game/flow/assets.h"
#include "game/world/game_state.h"
#include "game/world/score.h"
#include "layout/layout_profile.h"
#include "player/player.h"

namespace {

struct Group {
    std::span<LaserSegment> segments;  // train by train
    std::span<EnemySlot> targets;      // slot t is train t's target
    std::span<LockTarget> points;
    void (*setHit)(int);
    int counter;         // its row of launch counters
    bool turnsOnLaunch;  // each launch turns the segment half a circle
};

#define TOLVANE_HOMING_TARGET(family) family::slots, family::locks, family::SetHit

// clang-format off
const Group kHomingLaserA{HomingLaserA::segments, TOLVANE_HOMING_TARGET(Szak6CrosserA),  0, true};
const Group kHomingLaserB{HomingLaserB::segments, TOLVANE_HOMING_TARGET(Szak6CrosserB),  1, false};
const Group kHomingLaserC{HomingLaserC::segments, TOLVANE_HOMING_TARGET(Szak13CrosserA), 2, false};
const Group kHomingLaserD{HomingLaserD::segments, TOLVANE_HOMING_TARGET(Szak13CrosserB), 3, false};
// clang-format on

#undef TOLVANE_HOMING_TARGET

constexpr int kCycle = 140;   // launch counts before a train leaves again
constexpr int kStrike = 300;  // points for the last segment of a train
constexpr int kSize = 20;     // the segment sprite

// The curve, whole pixels a frame while the segment's age lies in a band (edges inside); in
// the gaps between bands it stands still.
struct Band {
    float from, to;
    int dx, dy;
};
// clang-format off
constexpr Band kCurve[] = {
    { 0,  5, -6,  3},
    { 6, 10, -6,  1},
    {11, 15, -7,  0},
    {16, 20, -7, -2},
    {21, 25, -7, -7},
    {26, 30, -3, -7},
    {31, 40, -1, -7},
    {41, 45,  0, -7},
};
// clang-format on
constexpr float kAgeRate = 30;  // age units a second
constexpr float kCurveEnd = 45;

LaserSegment& SegmentOf(const Group& g, int t, int s) {
    return g.segments[static_cast<size_t>(t * kHomingSegments + s)];
}

void Park(LaserSegment& segment) {
    segment.active = 0;
    segment.x = kParkX;
    segment.y = kParkY;
}

void Spawn(const Group& g, int t, int s) {
    if (t < 0 || t >= kHomingTrains || s < 0 || s >= kHomingSegments) return;
    LaserSegment& segment = SegmentOf(g, t, s);
    if (segment.active != 0) return;
    segment.active = 1;
    segment.x = playerX + 20;
    segment.y = playerY + 10;
    segment.age = 0;
    // No other field is set: the other groups keep whatever heading the segment had.
    if (g.turnsOnLaunch) segment.angle += std::numbers::pi_v<float>;
}

void Schedule(const Group& g) {
    for (int t = 0; t < kHomingTrains; ++t) {
        if (g.targets[static_cast<size_t>(t)].active == 0) continue;
        int& count = homingLaserCounter[static_cast<size_t>(g.counter)][static_cast<size_t>(t)];
        count += 1;
        // Counted before the test, so segment 0 never leaves.
        for (int s = 0; s < kHomingSegments; ++s)
            if (count == s) Spawn(g, t, s);
        if (count >= kCycle) count = 0;
    }
}

void Fly(LaserSegment& segment, const LockTarget& point) {
    segment.age += kAgeRate * frameSeconds;
    for (const Band& band : kCurve) {
        if (segment.age < band.from || segment.age > band.to) continue;
        segment.x += static_cast<float>(band.dx);
        segment.y += static_cast<float>(band.dy);
    }
    if (segment.age < kCurveEnd) return;
    if (point.locked != 0) {
        segment.y += 10 * std::sin(segment.angle);
        segment.x += 10 * std::cos(segment.angle);
        // The new heading takes effect from the next frame.
        segment.aimDx = static_cast<float>(point.x + 20) - segment.x;
        segment.aimDy = static_cast<float>(point.y + 20) - segment.y;
        segment.angle = AimHeading(segment.aimDx, segment.aimDy);
    } else {
        segment.y += 16 * std::sin(segment.angle);
        segment.x += 10 * std::cos(segment.angle);
    }
}

bool OffField(const LaserSegment& segment) {
    return segment.x + kSize < LayoutProfile::fieldLeft || segment.x > LayoutProfile::fieldRight ||
           segment.y + kSize < 0 || segment.y > LayoutProfile::screenHeight;
}

// The square a segment strikes in: 40 pixels right and down from the lock point, edges inside.
// It is tested whether or not the point is locked, so a crosser's point parked inside the field
// still takes segments, and the last of a train still hits the slot and scores.
bool InStrikeSquare(const LaserSegment& segment, const LockTarget& point) {
    const float d = segment.x - static_cast<float>(point.x);
    const float e = segment.y - static_cast<float>(point.y);
    return 0 <= d && d <= 40 && 0 <= e && e <= 40;
}

void Move(const Group& g) {
    for (int t = 0; t < kHomingTrains; ++t) {
        const LockTarget& point = g.points[static_cast<size_t>(t)];
        for (int s = 0; s < kHomingSegments; ++s) {
            LaserSegment& segment = SegmentOf(g, t, s);
            if (segment.active != 0) Fly(segment, point);
            if (OffField(segment) || clearShotsFlag == 1) {
                Park(segment);
                segment.age = 0;
            }
            if (!InStrikeSquare(segment, point)) continue;
            Park(segment);
            if (s != kHomingSegments - 1) continue;
            g.setHit(t);
            AddScore(kStrike);
        }
    }
}

void Draw(const Group& g) {
    if (shipType != 1) return;
    for (const LaserSegment& segment : g.segments) {
        if (segment.active == 0) continue;
        kzDraw::PutAdd(static_cast<int>(segment.x), static_cast<int>(segment.y), img::KOR10, 0, 0,
                       kSize, kSize);
    }
}

}  // namespace

#define DEFINE_HOMING_LASER(name)            \
    void name::Schedule(int, int) {          \
        ::Schedule(k##name);                 \
    }                                        \
    void name::Spawn(int train, int index) { \
        ::Spawn(k##name, train, index);      \
    }                                        \
    void name::Move(int, int) {              \
        ::Move(k##name);                     \
    }                                        \
    void name::Draw(int, int) {              \
        ::Draw(k##name);                     \
    }
#define SKIP_LOCK_LASER(name, count)
TOLVANE_PLAYER_LASERS(DEFINE_HOMING_LASER, SKIP_LOCK_LASER)
