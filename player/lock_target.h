// The lock-on point a lockable enemy or a boss publishes for the player's lock-on weapons.
#pragma once

struct LockTarget {
    int x = 0;
    int y = 0;
    int locked = 0;
    int spare = 0;
};

// Where a lock point rests while nothing uses it.
inline void ParkLockTarget(LockTarget& target) {
    target = LockTarget{-500, 500, 0, 0};
}
