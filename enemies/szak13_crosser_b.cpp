// Szak13CrosserB: enters at the right edge and flies level to the left.
#include "enemies/szak13_crosser.h"

namespace Szak13CrosserB {

void SpawnAll(int, int) {
    // The lock point is left as it is.
    enemy_model::SpawnFree(slots, [](EnemySlot& slot) { szak13_crosser::Enter(slot, -1); });
}
void Spawn(int, int) {}     // enters through SpawnAll only
void Schedule(int, int) {}  // not a scheduled family
void Move(int, int) {
    crosser::Move(slots, locks, -1, false);
}
void Draw(int, int) {
    crosser::Draw(slots, locks, szak13_crosser::kBody, szak13_crosser::kBlast);
}
void SetHit(int slot) {
    enemy_model::MarkHit(slots, slot);
}

}  // namespace Szak13CrosserB

TOLVANE_SZAK13_CROSSER_GROUPS(Szak13CrosserB)
