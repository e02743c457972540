// Operations the player's weapons call whose own behaviour lives elsewhere and has not landed
// yet: the hit tables against enemies and bosses, the capsule's collection and the ship's hit
// handling. Each leaves this file when its own file arrives.
#include "player/weapons.h"

void TestProjectileHits(ProjectileKind, int, int, int*) {}
void HandlePlayerHit() {}

namespace PowerUp {
void Collect() {}
}  // namespace PowerUp
