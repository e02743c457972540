// The ship's globals and its whole-run tables.
#include "player/player.h"

float playerX, playerY;
float playerVX, playerVY;
int life;
int bombStock;
int bankFrame, bankStep;
int mainShotCounter, secondShotCounter, specialAttackCounter;
int mainShotEnabled, secondShotEnabled, mainShotFlash;
int specialAttackActive;
int clearShotsFlag;
int bombCounter;
// Zero marks a hit that stands, and HandlePlayerHit then runs the explosion; setting it back to 1
// undoes the hit.
int playerVulnerable;
// While playerInvulnerable is 1 the timer counts grace frames up to 249, then both are cleared.
int playerInvulnerable, playerInvulnerableTimer;
int gameOver, gameOverCountdown;
int lockBoxX, lockBoxY;
// gameOverZoom is the banner height in pixels, growing from 0 at 30 a second.
float gameOverSeconds, gameOverZoom;
int replayMode;
int replayIndex;

std::array<ReplayFrame, kReplayFrames> replayTable;
PowerUpState powerUp;
// Indexed by shipType minus 1, for ship types 1 and 2.
std::array<FlyInRecord, 2> flyInPlayers;
