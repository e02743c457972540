// The lockable families' setters: the lock-on marking locks a slot's point through them. The
// two spare arrays have setters of their own and no reader.
#pragma once

#include <array>

#include "enemies/enemy_pools.h"

#define TOLVANE_DECLARE_SET_LOCK(name, count) \
    namespace name {                          \
    void SetLock(int slot);                   \
    }
TOLVANE_ENEMY_LOCKS(TOLVANE_DECLARE_SET_LOCK)

namespace SpareLockA {
inline std::array<LockTarget, 3> locks;
void SetLock(int k);
}  // namespace SpareLockA
namespace SpareLockB {
inline std::array<LockTarget, 3> locks;
void SetLock(int k);
}  // namespace SpareLockB
