// The scheduled families bring their slots in one at a time: every call advances all the
// slots' timers together, and a slot is offered to Spawn when its timer reaches its own count.
#pragma once

#include <span>

#include "enemies/enemy_records.h"

namespace slot_schedule {

struct Timing {
    int wrapAbove;  // a timer that passes it starts again from 0
    int every;      // slot k is offered at every * (k + 1)
};

template <typename Spawn>
void Run(std::span<EnemySlot> slots, const Timing& timing, Spawn spawn) {
    for (EnemySlot& slot : slots) {
        if (++slot.spawnTimer > timing.wrapAbove) slot.spawnTimer = 0;
    }
    // Spawn may clear a timer, so each is read again as its turn comes.
    for (int k = 0; k < static_cast<int>(slots.size()); ++k) {
        if (slots[k].spawnTimer == timing.every * (k + 1)) spawn(k);
    }
}

}  // namespace slot_schedule
