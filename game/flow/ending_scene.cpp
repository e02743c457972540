// The ending: the picture, then the credit lines, over the starfield, with the ship still
// flying; back to the title on its clock or on Space.
#include "framework/draw/kz_draw.h"
#include "framework/system/kz_input.h"
#include "framework/text/kz_text.h"
#include "game/flow/assets.h"
#include "game/flow/game.h"
#include "game/flow/keys.h"
#include "game/flow/menu_pause.h"
#include "game/flow/scenes.h"
#include "game/flow/watch.h"
#include "game/world/background.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "game/world/score.h"
#include "layout/layout_profile.h"
#include "player/player.h"

namespace {

constexpr float kEndingSpeed = 18.0f;  // clock units a second
constexpr int kStageFrameWrap = 100999999;
constexpr int kEndingPauseMs = 10;

constexpr const char* kEditionLabel =
    LayoutProfile::screenWidth == 800 ? "Tolvane  800x600 edition" : "Tolvane  640x480 edition";
constexpr char kRightsNotice[] = "All rights reserved.";
constexpr char kMakerCredit[] = "Made by the Tolvane team";

void BackToTitle() {
    watch::StopMusic();
    ResetStage();
}

}  // namespace

void RunEndingScene() {
    float& d = scrollDistance;
    if (sceneEntered == 1) d = 0;
    stageFrame += 1;
    if (stageFrame == 1) watch::PlayMusic(watch::kEndingMusic, 1);
    if (stageFrame >= kStageFrameWrap) stageFrame = 0;
    kzDraw::Clear();
    d += kEndingSpeed * frameSeconds;
    UpdateStarfield(80, 80);
    if (0 <= d && d <= 300)
        kzDraw::Put(LayoutProfile::offsetX + 170, 100, img::MYGOODN, 0, 0, 300, 100);
    if (301 <= d && d <= 600) {
        kzText::DebugPrint(LayoutProfile::offsetX + 200, 220, kEditionLabel);
        kzText::DebugPrint(LayoutProfile::offsetX + 200, 240, kRightsNotice);
        kzText::DebugPrint(LayoutProfile::offsetX + 200, 260, kMakerCredit);
    }
    if (0 <= d && d <= 1400) {
        DrawPlayerShots();
        UpdatePlayer();
    }
    DrawScorePanel();
    kzDraw::SetVSync(1);
    kzDraw::Present();
    PauseAfterFrame(kEndingPauseMs);
    // The ship stays under control and can fire, though nothing is left to hit.
    MovePlayer();
    if (specialAttackActive == 1) SpecialShot::Schedule();
    CollideShots();
    // The clock's end keeps the score and the ship as the last stage left them; Space starts
    // the next game from scratch. Both may run in one frame: the second change repeats the first.
    if (d > 1400) {
        BackToTitle();
        ChangeScene(scene::kTitle, 3, 60);
    }
    if (lastKey == vk::kSpace) {
        BackToTitle();
        ResetGame();
        ChangeScene(scene::kTitle, 3, 60);
    }
}
