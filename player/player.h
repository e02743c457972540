// The ship and its weapons, as the game flow sees them: globals, pools and operations.
#pragma once

#include <array>

#include "bosses/common/boss_pools.h"
#include "enemies/enemy_pools.h"
#include "player/player_records.h"

// ---- Globals ----
extern float playerX, playerY;    // the ship's top-left corner
extern float playerVX, playerVY;  // pixels per second
extern int life;                  // the life gauge
extern int bombStock;
extern int bankFrame, bankStep;
extern int mainShotCounter, secondShotCounter, specialAttackCounter;
extern int mainShotEnabled, secondShotEnabled, mainShotFlash;
extern int specialAttackActive;
extern int clearShotsFlag;  // while 1 most enemy bullets park and the bomb runs
extern int bombCounter;
extern int playerVulnerable;  // 1 while the ship can be hit; enemy bullets clear it
extern int playerInvulnerable, playerInvulnerableTimer;
extern int gameOver, gameOverCountdown;
extern int lockBoxX, lockBoxY;
extern float gameOverSeconds, gameOverZoom;
extern int replayMode;   // 1 while the ship flies the recorded frames
extern int replayIndex;  // the next record of replayTable, 0 to 59999
extern int shipImage;    // the ship's sprite sheet; the select screens load it

constexpr int kReplayFrames = 60000;
extern std::array<ReplayFrame, kReplayFrames> replayTable;  // never cleared
extern PowerUpState powerUp;
extern std::array<FlyInRecord, 2> flyInPlayers;  // by ship type 1 and 2

// ---- Pools and the operations the stages call ----
namespace MainShot {
inline std::array<PlayerShot, 78> shots;
void Schedule(int = 0, int = 0);
}  // namespace MainShot
namespace SecondShot {
inline std::array<PlayerShot, 78> shots;
void Schedule(int = 0, int = 0);
}  // namespace SecondShot
namespace SpecialShot {
inline std::array<SpecialShotSlot, 200> slots;
void Schedule(int = 0, int = 0);
}  // namespace SpecialShot
namespace Bomb {
inline std::array<BombFragmentSlot, 80> fragments;  // eight waves of ten
void Draw(int = 0, int = 0);
void Schedule(int = 0, int = 0);
// Launches fragment n (0 to 79) unless it is still flying.
void Spawn(int n);
}  // namespace Bomb
namespace DeathFragment {
inline std::array<DeathFragmentSlot, 80> fragments;
void Schedule(int = 0, int = 0);
void Draw(int = 0, int = 0);
void Move(int = 0, int = 0);
}  // namespace DeathFragment
namespace PowerUp {
void Draw(int = 0, int = 0);
void Move(int = 0, int = 0);
void Spawn(int = 0, int = 0);
}  // namespace PowerUp

// The lasers, in the order a stage start resets them: homing lasers (three chains of 15
// segments), then one lock laser per lock point of its family or boss list.
// H(name)  L(name, lock points)
#define TOLVANE_PLAYER_LASERS(H, L)             \
    H(HomingLaserA)                             \
    L(LockLaserA, Szak3Riser::locks.size())     \
    L(LockLaserB, Szak4Riser::locks.size())     \
    H(HomingLaserB)                             \
    H(HomingLaserC)                             \
    H(HomingLaserD)                             \
    L(LockLaserC, Szak21DrifterA::locks.size()) \
    L(LockLaserD, Szak22DrifterA::locks.size()) \
    L(LockLaserE, Szak40RotorA::locks.size())   \
    L(LockLaserF, Szak41RotorA::locks.size())   \
    L(LockLaserG, Szak40RotorB::locks.size())   \
    L(LockLaserH, Szak41RotorB::locks.size())   \
    L(BossLockLaser1A, Boss1::lockListA.size()) \
    L(BossLockLaser1B, Boss1::lockListB.size()) \
    L(BossLockLaser2A, Boss2::lockListA.size()) \
    L(BossLockLaser2B, Boss2::lockListB.size()) \
    L(BossLockLaser3A, Boss3::lockListA.size()) \
    L(BossLockLaser3B, Boss3::lockListB.size()) \
    L(BossLockLaser4A, Boss4::lockListA.size()) \
    L(BossLockLaser4B, Boss4::lockListB.size()) \
    L(BossLockLaser5A, Boss5::lockListA.size()) \
    L(BossLockLaser5B, Boss5::lockListB.size()) \
    L(BossLockLaser6A, Boss6::lockListA.size()) \
    L(BossLockLaser6B, Boss6::lockListB.size()) \
    L(BossLockLaser7A, Boss7::lockListA.size()) \
    L(BossLockLaser7B, Boss7::lockListB.size()) \
    L(BossLockLaser8A, Boss8::lockListA.size()) \
    L(BossLockLaser8B, Boss8::lockListB.size())

constexpr int kHomingTrains = 3;     // one per slot of the target family
constexpr int kHomingSegments = 15;  // per train; the first is never launched
#define TOLVANE_DECLARE_HOMING_LASER(name)                                     \
    namespace name {                                                           \
    inline std::array<LaserSegment, kHomingTrains * kHomingSegments> segments; \
    void Schedule(int = 0, int = 0);                                           \
    void Spawn(int train, int segment);                                        \
    void Move(int = 0, int = 0);                                               \
    void Draw(int = 0, int = 0);                                               \
    }
#define TOLVANE_DECLARE_LOCK_LASER(name, count)      \
    namespace name {                                 \
    inline std::array<LaserSegment, count> segments; \
    void Fire(int = 0, int = 0);                     \
    void Move(int = 0, int = 0);                     \
    void Draw(int = 0, int = 0);                     \
    }
TOLVANE_PLAYER_LASERS(TOLVANE_DECLARE_HOMING_LASER, TOLVANE_DECLARE_LOCK_LASER)

void UpdatePlayer();
void MovePlayer();
void DrawPlayerShots();
void CollideShots();
void CollideBomb();
void ShowContinuePrompt();
void DrawGameOverBanner();
void RunGameOverTimer();
// Lock-on marking: the box on the ship, then the enemies it touches and the bosses whose
// area holds its centre.
void SetLockBox();
void MarkEnemyLocks();
void MarkBossLocks();
void ReadPlayerKeys();
// The ship's entry animation and a plain explosion sound; no scene calls either.
void FlyInPlayer();
void PlayBombSound(int = 0, int = 0);

// Stage-start resets of the player's pools.
void ResetPlayerLasers();
void ResetPlayerProjectiles();
// Every death fragment back to rest, its frame count with it.
void ResetDeathFragments();
