// Operations the player's weapons call whose own behaviour lives elsewhere and has not landed
// yet: the capsule's collection and the ship's hit handling. Each leaves this file when its own
// file arrives.
#include "player/weapons.h"

void HandlePlayerHit() {}

namespace PowerUp {
void Collect() {}
}  // namespace PowerUp
