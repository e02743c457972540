// The ship's operations whose own behaviour has not landed yet: they do nothing, so a stage
// runs without a ship. Each leaves this file when its own file arrives.
#include "player/player.h"

#define PENDING_HOMING(name)   \
    namespace name {           \
    void Schedule(int, int) {} \
    void Move(int, int) {}     \
    }
#define PENDING_LOCK(name, count) \
    namespace name {              \
    void Fire(int, int) {}        \
    void Move(int, int) {}        \
    }
TOLVANE_PLAYER_LASERS(PENDING_HOMING, PENDING_LOCK)
