#include "enemies/lock_setters.h"

#include <span>

namespace {

// Locks without looking at the slot; an index outside the points locks nothing.
void Lock(std::span<LockTarget> locks, int k) {
    if (k < 0 || k >= static_cast<int>(locks.size())) return;
    locks[static_cast<size_t>(k)].locked = 1;
}

}  // namespace

#define DEFINE_SET_LOCK(name, count) \
    void name::SetLock(int slot) {   \
        Lock(name::locks, slot);     \
    }
TOLVANE_ENEMY_LOCKS(DEFINE_SET_LOCK)
DEFINE_SET_LOCK(SpareLockA, 3)
DEFINE_SET_LOCK(SpareLockB, 3)
