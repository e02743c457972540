// The end of the life gauge: the continue picture that freezes the stage, and after a refusal
// the growing game-over banner and the wait before the title.
#include "framework/draw/kz_draw.h"
#include "framework/system/kz_system.h"
#include "game/flow/assets.h"
#include "game/flow/scenes.h"
#include "game/flow/watch.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"
#include "player/player.h"

namespace {

// The continue picture stands at the same screen point in both programs.
constexpr int kPromptX = 220, kPromptY = 190;
constexpr int kPromptWidth = 200, kPromptHeight = 100;
// The prompt takes back the main shots of the first three streams; the rest fly on.
constexpr int kPromptParksShots = 39;

// The banner is a strip of the panel picture stretched over the field's middle.
constexpr int kBannerX = LayoutProfile::offsetX + 170;
constexpr int kBannerWidth = 300;
constexpr int kStripLeft = 81, kStripTop = 70, kStripRight = 136, kStripBottom = 80;
constexpr float kBannerGrowth = 30;  // pixels a second

constexpr int kGameOverWait = 1;  // the wait slot
constexpr int kGameOverMs = 9000;

}  // namespace

void ShowContinuePrompt() {
    if (life > 0 || continuePrompt != 0) return;
    kzDraw::Put(kPromptX, kPromptY, img::CONTINU1, 0, 0, kPromptWidth, kPromptHeight);
    continuePrompt = 1;
    paused = 1;
    playerVulnerable = 0;
    playerVX = 0;
    playerVY = 0;
    for (int i = 0; i < kPromptParksShots; ++i) {
        PlayerShot& shot = MainShot::shots[static_cast<size_t>(i)];
        shot.active = 0;
        shot.x = static_cast<int>(kParkIntX);
        shot.y = static_cast<int>(kParkIntY);
    }
}

void DrawGameOverBanner() {
    if (gameOver == 0) return;
    const int h = static_cast<int>(gameOverZoom);
    kzDraw::PutStretch(kBannerX, (LayoutProfile::screenHeight - h) / 2, img::MYMY, kStripLeft,
                       kStripTop, kStripRight, kStripBottom, kBannerWidth, h);
    gameOverZoom += kBannerGrowth * frameSeconds;
}

void RunGameOverTimer() {
    if (kzSystem::IsWaitOver(kGameOverWait) != 0) {
        currentScene = scene::kTitle;
        previousScene = 0;
        kzSystem::InitWait(kGameOverWait);
    }
    if (continueDeclined == 1 && gameOver == 0 && life <= 0) {
        gameOver = 1;
        gameOverZoom = 0;
        watch::StopMusic();
        kzSystem::SetWait(kGameOverWait, kGameOverMs);
    }
}
