// The drifters: 90x90 craft that cross the field in straight diagonal lines, Szak21 down and to
// the right from the left edge, Szak22 its mirror from the right. The A and B families fill
// their free slots whenever the script calls them and publish lock points (B on A's first two);
// the C families come in one slot at a time on a timer. They fire diagonal streams of 5 and
// 5-way sets of straight shots.
#include <span>

#include "enemies/blasts.h"
#include "enemies/bullets/column_shot.h"
#include "enemies/bullets/straight_shot.h"
#include "enemies/group_ops.h"
#include "enemies/lock_points.h"
#include "enemies/slot_schedule.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"

namespace {

using enemy_model::Debris;
using enemy_model::MainBlast;
using LP = LayoutProfile;

constexpr float kLeftEdge = LP::offsetX + 10;  // the body just left of the field
constexpr float kRightEdge = LP::fieldRight;

constexpr enemy_model::Bounds kBounds{kLeftEdge, kRightEdge, -90, LP::screenHeight};
constexpr enemy_model::ParkPoint kLeftPark{LP::offsetX + 275, kParkY};
constexpr lock_points::Marker kMarker{15, 540};

constexpr enemy_model::Body kBody21{&img::SZAK21, 90, 90};
constexpr enemy_model::Body kBody22{&img::SZAK22, 90, 90};

constexpr std::array kBlastSprites{MainBlast()};
constexpr std::array kDebrisSprites{
    MainBlast(),          Debris(-4, -6, false), Debris(1, 7, false), Debris(7, -1, false),
    Debris(-6, 3, false), Debris(7, 6, false),   Debris(5, -8, false)};
// Every drifter explodes only while active; most drift on as they burn.
constexpr enemy_model::Explosion kBlast{kBlastSprites, 7, false, true};
constexpr enemy_model::Explosion kDebrisDrifting{kDebrisSprites, 7, false, true};
constexpr enemy_model::Explosion kDebrisHeld{kDebrisSprites, 7, true, true};

// The entry of the freely filled families: vx drawn before vy.
struct Entry {
    float x, y;
    int vxRandom, vxBase;
    int vyRandom, vyBase;
};
constexpr Entry kEntryA21{kLeftEdge, -90, 70, 60, 70, 70};
constexpr Entry kEntryB21{kLeftEdge, 60, 80, 70, 80, 80};
constexpr Entry kEntryA22{kRightEdge, -90, 70, 60, 70, 70};
constexpr Entry kEntryB22{kRightEdge, 60, 80, 70, 80, 80};

void SpawnFree(std::span<EnemySlot> slots, std::span<LockTarget> locks, const Entry& entry) {
    for (size_t k = 0; k < slots.size(); ++k) {
        EnemySlot& slot = slots[k];
        if (slot.active != 0) continue;
        slot.x = entry.x;
        slot.y = entry.y;
        const int vx = kzRandom::Rand() % entry.vxRandom + entry.vxBase;
        slot.vx = static_cast<float>(vx);
        const int vy = kzRandom::Rand() % entry.vyRandom + entry.vyBase;
        slot.vy = static_cast<float>(vy);
        slot.active = 1;
        slot.hitFlag = 0;
        slot.explodeFrame = 0;
        lock_points::Park(locks[k]);
    }
}

// side: +1 when vx carries the craft right, -1 for the families that subtract it.
void Drift(EnemySlot& slot, float side) {
    slot.y += slot.vy * frameSeconds;
    slot.x += side * slot.vx * frameSeconds;
}

void MoveLockable(std::span<EnemySlot> slots, std::span<LockTarget> locks, float side) {
    lock_points::MoveSlots(
        slots, locks, [side](EnemySlot& slot, int) { Drift(slot, side); }, kBounds, kLeftPark,
        kMarker);
}

// The timed families: slot k comes in at call 100 (k + 1) of a 501-call cycle.
constexpr slot_schedule::Timing kTiming{500, 100};

void SpawnTimed(EnemySlot& slot, float x, float vx) {
    if (slot.active != 0) return;
    slot.x = x;
    slot.y = 20;
    slot.vx = vx;
    slot.vy = 200;
    slot.active = 1;
    slot.hitFlag = 0;
    slot.explodeFrame = 0;
}

void MoveTimed(std::span<EnemySlot> slots) {
    enemy_model::MoveSlots(
        slots, [](EnemySlot& slot) { Drift(slot, 1); }, kBounds);
}

}  // namespace

// The locks of the B families are A's first entries: a B spawn or explosion frees them too.
#define TOLVANE_DRIFTER_FREE(family, locks, entry, side, body, blast) \
    namespace family {                                                \
    void SpawnAll(int, int) {                                         \
        SpawnFree(slots, locks, entry);                               \
    }                                                                 \
    void Spawn(int, int) {}                                           \
    void Schedule(int, int) {}                                        \
    void Move(int, int) {                                             \
        MoveLockable(slots, locks, side);                             \
    }                                                                 \
    void Draw(int, int) {                                             \
        lock_points::DrawSlots(slots, locks, body, blast, kMarker);   \
    }                                                                 \
    void SetHit(int slot) {                                           \
        enemy_model::MarkHit(slots, slot);                            \
    }                                                                 \
    }
TOLVANE_DRIFTER_FREE(Szak21DrifterA, Szak21DrifterA::locks, kEntryA21, 1, kBody21, kBlast)
TOLVANE_DRIFTER_FREE(Szak21DrifterB, std::span(Szak21DrifterA::locks).first(2), kEntryB21, 1,
                     kBody21, kDebrisDrifting)
TOLVANE_DRIFTER_FREE(Szak22DrifterA, Szak22DrifterA::locks, kEntryA22, -1, kBody22, kBlast)
TOLVANE_DRIFTER_FREE(Szak22DrifterB, std::span(Szak22DrifterA::locks).first(2), kEntryB22, -1,
                     kBody22, kDebrisHeld)
#undef TOLVANE_DRIFTER_FREE

#define TOLVANE_DRIFTER_TIMED(family, x, vx, body, blast)            \
    namespace family {                                               \
    void SpawnAll(int, int) {}                                       \
    void Spawn(int k, int) {                                         \
        SpawnTimed(slots[static_cast<size_t>(k)], x, vx);            \
    }                                                                \
    void Schedule(int, int) {                                        \
        slot_schedule::Run(slots, kTiming, [](int k) { Spawn(k); }); \
    }                                                                \
    void Move(int, int) {                                            \
        MoveTimed(slots);                                            \
    }                                                                \
    void Draw(int, int) {                                            \
        enemy_model::DrawSlots(slots, body, blast);                  \
    }                                                                \
    void SetHit(int slot) {                                          \
        enemy_model::MarkHit(slots, slot);                           \
    }                                                                \
    }
TOLVANE_DRIFTER_TIMED(Szak21DrifterC, kLeftEdge, 200, kBody21, kDebrisDrifting)
TOLVANE_DRIFTER_TIMED(Szak22DrifterC, kRightEdge, -200, kBody22, kDebrisHeld)
#undef TOLVANE_DRIFTER_TIMED

// ---- Bullets -----------------------------------------------------------------------------

namespace {

// The streams leave from the craft's leading corner, Szak22's from the second cell.
constexpr ColumnShot kStream21{{&img::VAL151L, 30, 30, 0}, 50, 50, 0, 1, 30, bullet_model::kBox30};
constexpr ColumnShot kStream22{{&img::VAL151L, 30, 30, 1}, 10, 50, 0, -1, 30, bullet_model::kBox30};

// The 5-way set: centre, inner left, inner right, outer left, outer right. The outer right
// shot leaves a little further right and reaches the ship from a little higher.
constexpr bullet_model::Sprite kSetSprite{&img::VAL13, 16, 16};
constexpr StraightShot kSet[] = {
    {kSetSprite, 37, 40, 0, 130, 0, false},
    {kSetSprite, 37, 44, -20, 130, 0, false},
    {kSetSprite, 37, 44, 20, 130, 0, false},
    {kSetSprite, 37, 30, -40, 130, 0, false},
    {kSetSprite, 42, 30, 40, 130, 0, false, {14, 30, 20, 30}},
};

}  // namespace

TOLVANE_FIRED_GROUP(Szak21DrifterAShotA, Szak21DrifterA, column_shot, kStream21)
TOLVANE_FIRED_GROUP(Szak21DrifterBShotA, Szak21DrifterB, column_shot, kStream21)
TOLVANE_FIRED_GROUP(Szak22DrifterAShotA, Szak22DrifterA, column_shot, kStream22)
TOLVANE_FIRED_GROUP(Szak22DrifterBShotA, Szak22DrifterB, column_shot, kStream22)

#define TOLVANE_DRIFTER_SET(group, family, member) \
    TOLVANE_FIRED_GROUP(group, family, straight_shot, kSet[member])
// The A and B families' sets are ShotB to ShotF, the C families' one letter earlier.
#define TOLVANE_DRIFTER_SETS(family, centre, innerLeft, innerRight, outerLeft, outerRight) \
    TOLVANE_DRIFTER_SET(centre, family, 0)                                                 \
    TOLVANE_DRIFTER_SET(innerLeft, family, 1)                                              \
    TOLVANE_DRIFTER_SET(innerRight, family, 2)                                             \
    TOLVANE_DRIFTER_SET(outerLeft, family, 3)                                              \
    TOLVANE_DRIFTER_SET(outerRight, family, 4)
TOLVANE_DRIFTER_SETS(Szak21DrifterA, Szak21DrifterAShotB, Szak21DrifterAShotC, Szak21DrifterAShotD,
                     Szak21DrifterAShotE, Szak21DrifterAShotF)
TOLVANE_DRIFTER_SETS(Szak21DrifterB, Szak21DrifterBShotB, Szak21DrifterBShotC, Szak21DrifterBShotD,
                     Szak21DrifterBShotE, Szak21DrifterBShotF)
TOLVANE_DRIFTER_SETS(Szak21DrifterC, Szak21DrifterCShotA, Szak21DrifterCShotB, Szak21DrifterCShotC,
                     Szak21DrifterCShotD, Szak21DrifterCShotE)
TOLVANE_DRIFTER_SETS(Szak22DrifterA, Szak22DrifterAShotB, Szak22DrifterAShotC, Szak22DrifterAShotD,
                     Szak22DrifterAShotE, Szak22DrifterAShotF)
TOLVANE_DRIFTER_SETS(Szak22DrifterB, Szak22DrifterBShotB, Szak22DrifterBShotC, Szak22DrifterBShotD,
                     Szak22DrifterBShotE, Szak22DrifterBShotF)
TOLVANE_DRIFTER_SETS(Szak22DrifterC, Szak22DrifterCShotA, Szak22DrifterCShotB, Szak22DrifterCShotC,
                     Szak22DrifterCShotD, Szak22DrifterCShotE)
#undef TOLVANE_DRIFTER_SETS
#undef TOLVANE_DRIFTER_SET
