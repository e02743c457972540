// Szak6CrosserA: enters at the left edge near the top and crosses down and to the right.
#include "enemies/szak6_crosser.h"

namespace Szak6CrosserA {

void SpawnAll(int, int) {
    // The lock point is left as it is.
    enemy_model::SpawnFree(slots, [](EnemySlot& slot) { szak6_crosser::Enter(slot, 1); });
}
void Spawn(int, int) {}     // enters through SpawnAll only
void Schedule(int, int) {}  // not a scheduled family
void Move(int, int) {
    crosser::Move(slots, locks, 1, true);
}
void Draw(int, int) {
    crosser::Draw(slots, locks, szak6_crosser::kBody, szak6_crosser::kBlast);
}
void SetHit(int slot) {
    enemy_model::MarkHit(slots, slot);
}

}  // namespace Szak6CrosserA

TOLVANE_SZAK6_CROSSER_GROUPS(Szak6CrosserA)
