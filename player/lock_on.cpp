// Lock-on marking: the lock box placed on the ship, the lockable families' slots that it
// touches and the bosses whose area holds its centre. Nothing here ever unlocks a point.
#include <span>

#include "bosses/common/boss_locks.h"
#include "enemies/lock_setters.h"
#include "game/world/game_state.h"
#include "player/player.h"

namespace {

// The box from the ship's truncated corner, and its size when it marks enemies.
struct LockBox {
    int fromX, fromY;
    int width, height;
};
constexpr LockBox kWideBox{-290, -500, 640, 500};    // ship type 1
constexpr LockBox kNarrowBox{-120, -270, 300, 240};  // ship type 2; the bosses' box for all

// The box a ship type marks enemies with; none for a type that never places it.
const LockBox* BoxOf(int type) {
    if (type == 1) return &kWideBox;
    if (type == 2) return &kNarrowBox;
    return nullptr;
}

// The part of a slot that the box must touch, from the slot's truncated corner.
struct Reference {
    int left, right, top, bottom;
};

struct Lockable {
    std::span<EnemySlot> slots;
    void (*setLock)(int);
    Reference reference;
};

constexpr float kSlotGuard = -30;  // a slot above this y is not marked

#define TOLVANE_LOCKABLE(name) name::slots, name::SetLock

// clang-format off
constexpr Lockable kLockables[] = {
    // family                             reference x    reference y
    {TOLVANE_LOCKABLE(Szak3Riser),       {20, 60,       40, 60}},
    {TOLVANE_LOCKABLE(Szak4Riser),       {40, 60,       60, 60}},
    {TOLVANE_LOCKABLE(Szak6CrosserA),    {20, 60,       20, 60}},
    {TOLVANE_LOCKABLE(Szak6CrosserB),    {20, 60,       20, 60}},
    {TOLVANE_LOCKABLE(Szak13CrosserA),   {20, 60,        0, 60}},
    {TOLVANE_LOCKABLE(Szak13CrosserB),   {20, 60,        0, 60}},
    {TOLVANE_LOCKABLE(Szak21DrifterA),   {30, 60,       30, 60}},
    {TOLVANE_LOCKABLE(Szak22DrifterA),   {30, 60,       30, 60}},
    {TOLVANE_LOCKABLE(Szak40RotorA),     {40, 80,       40, 80}},
    {TOLVANE_LOCKABLE(Szak41RotorA),     {40, 80,       40, 80}},
    {TOLVANE_LOCKABLE(Szak40RotorB),     {40, 80,       40, 80}},
    {TOLVANE_LOCKABLE(Szak41RotorB),     {40, 80,       40, 80}},
};
// clang-format on

#undef TOLVANE_LOCKABLE

}  // namespace

void SetLockBox() {
    if (playerVulnerable == 0) return;
    const LockBox* box = BoxOf(shipType);
    if (!box) return;
    lockBoxX = static_cast<int>(playerX) + box->fromX;
    lockBoxY = static_cast<int>(playerY) + box->fromY;
}

void MarkEnemyLocks() {
    // Other ship types never place the box, so they mark nothing.
    const LockBox* box = BoxOf(shipType);
    if (!box) return;
    const int bx = lockBoxX;
    const int by = lockBoxY;
    for (const Lockable& family : kLockables) {
        for (size_t k = 0; k < family.slots.size(); ++k) {
            const EnemySlot& slot = family.slots[k];
            if (slot.noHit != 0 || slot.y < kSlotGuard) continue;
            const int ex = static_cast<int>(slot.x);
            const int ey = static_cast<int>(slot.y);
            const Reference& r = family.reference;
            // The box and the reference rectangle overlap, edges included.
            if (bx >= ex + r.left - box->width && bx <= ex + r.right &&
                by >= ey + r.top - box->height && by <= ey + r.bottom) {
                family.setLock(static_cast<int>(k));
            }
        }
    }
}

void MarkBossLocks() {
    const int cx = lockBoxX + kNarrowBox.width / 2;
    const int cy = lockBoxY + kNarrowBox.height / 2;
    for (const boss_locks::Boss& boss : boss_locks::kBosses) {
        const BossState& state = *boss.state;
        const int x = static_cast<int>(state.x);
        const int y = static_cast<int>(state.y);
        // The test does not depend on the entry, so one pass locks every entry of both lists.
        for (size_t k = 0; k < boss.listA.size(); ++k) {
            if (state.noHit != 0 || state.y < boss.guard) continue;
            if (cx <= x + boss.areaRight && cx >= x + boss_locks::kAreaFrom &&
                cy <= y + boss.areaBottom && cy >= y + boss_locks::kAreaFrom) {
                boss.setLockA(static_cast<int>(k));
                boss.setLockB(static_cast<int>(k));
            }
        }
    }
}
