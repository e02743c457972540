// The ship's controls and normal weapons as the player's own files share them: the key states,
// the shot streams, the special attack and the hooks of the projectile pass.
#pragma once

#include "framework/system/kz_input.h"
#include "player/player.h"

// ---- Ship control ----
// Edge states of the eight keys the ship reads, once a frame.
extern KeyState keyStateLeft, keyStateRight, keyStateUp, keyStateDown;
extern KeyState keyStateZ, keyStateX, keyStateShift, keyStateCtrl;
// All eight as if never pressed.
void ReleaseShipKeys();

// The virtual keys the ship reads.
namespace vk {
constexpr int kLeft = 0x25;
constexpr int kUp = 0x26;
constexpr int kRight = 0x27;
constexpr int kDown = 0x28;
constexpr int kShift = 0x10;
constexpr int kCtrl = 0x11;
constexpr int kZ = 'Z';
constexpr int kX = 'X';
}  // namespace vk

// Speed of the ship in pixels per second by ship type; 0 for a type that cannot move.
float ShipSpeed(int type);
void ReadPlayerJoystick();
// Draws the ship at its place and, under mouse control, moves it to the cursor.
void DrawShip();
// The same stores from every input that starts the special attack.
void StartSpecialAttack();

// ---- Replay ----
void RecordReplayFrame();
void PlayReplayFrame();

// ---- Main and second shots ----
extern int secondShotFlash;  // cleared only by drawing

constexpr int kShotStream = 26;  // records per stream: centre, left, right

namespace MainShot {
void Spawn(int k0, int k1, int k2);
}
namespace SecondShot {
void Spawn(int k0, int k1, int k2);
}
// One frame of motion of record `index` of a shot pool; it ends once it has left the top.
void StepPlayerShot(std::array<PlayerShot, 78>& pool, int index);

// ---- Special attack ----
constexpr int kSpecialGroup = 50;  // records per group
namespace SpecialShot {
void Spawn(int k0, int k1, int k2, int k3);
void Step(int index);
void Draw();
}  // namespace SpecialShot

// ---- Projectile pass ----
enum class ProjectileKind { Second, Main, Special, Bomb };
// The hit tests of one projectile point against every enemy slot and boss. A main or second
// shot that hits a boss is removed through `active`; a special shot and a bomb fragment fly on.
// A fragment hits as a main shot does.
void TestProjectileHits(ProjectileKind kind, int px, int py, int* active);
// The capsule pick-up, the first step of the pass.
void TestPowerUpPickUp();
namespace PowerUp {
void Collect();
}
// The ship's hit, death and revival handling that follows its drawing.
void HandlePlayerHit();
