#include "game/world/reset.h"

#include <ctime>

#include "bosses/common/boss_pools.h"
#include "enemies/enemy_pools.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "game/world/background.h"
#include "game/world/boss_parade.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"
#include "player/player.h"

int64_t GameClockSeconds() {
    // The framework tells the local date and time; turned back into calendar seconds.
    std::tm local{};
    char weekday[3] = {};
    kzSystem::GetDate(&local.tm_year, &local.tm_mon, &local.tm_mday, weekday);
    kzSystem::GetTimeOfDay(&local.tm_hour, &local.tm_min, &local.tm_sec);
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}

namespace {

void ParkPowerUp() {
    powerUp.x = -500;
    powerUp.y = 2550;
    powerUp.fallSpeed = 0;
    powerUp.active = 0;
    powerUp.collected = 0;
}

}  // namespace

void ResetGame() {
    LayOutBackgrounds();
    replayMode = 0;
    level = 0;
    replayIndex = 0;
    score = 0;
    bombStock = 5;
    life = 999;
    playerX = LayoutProfile::playerStartX;
    playerY = LayoutProfile::playerStartY;
    ParkPowerUp();
    powerUp.spreadShot = 0;
    powerUp.secondFlag = 0;
    powerUp.spawnCount = 0;
    for (FlyInRecord& flyIn : flyInPlayers) flyIn = FlyInRecord{0, 0, -500, 2550};
    // A wait left over from an earlier game over must not send the new game to the title.
    kzSystem::InitWait(1);
}

void ResetStage() {
    kzRandom::Seed(static_cast<uint32_t>(GameClockSeconds()));

    ParkPowerUp();
    for (auto& counters : homingLaserCounter) counters.fill(0);
    stageFrame = 0;
    playerVX = 0;
    playerVY = 0;
    mainShotCounter = 0;
    specialAttackCounter = 0;
    secondShotCounter = 0;
    playerInvulnerable = 0;
    playerInvulnerableTimer = 0;
    bankFrame = 3;
    bankStep = 0;
    mainShotEnabled = 1;
    secondShotEnabled = 1;
    clearShotsFlag = 0;
    bombCounter = 0;
    specialAttackActive = 0;
    gameOverCountdown = 800;
    scrollDistance = 0;
    playerVulnerable = 1;
    mainShotFlash = 0;
    gameOver = 0;
    paused = 0;
    continuePrompt = 0;
    continueDeclined = 0;
    // A game-over wait left running when a boss dies under the banner would send the next
    // stage to the title after its continue was answered Y.
    kzSystem::InitWait(1);
    lockBoxX = -500;
    lockBoxY = 500;

    ResetEnemyLocks();
    ResetBossLocks();
    ResetPlayerLasers();
    ResetPlayerProjectiles();
    BossParade::Reset();
    ResetEnemies();
    ResetBossIntros();
    ResetBosses();
    ResetStarfield();
}
