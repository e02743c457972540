// Start-up and the key commands. For now the game opens its screen, loads its pictures and runs
// an empty title frame; Esc saves the high score and quits.
#include <string>

#include "framework/draw/kz_draw.h"
#include "game/flow/assets.h"
#include "game/flow/game.h"
#include "game/flow/scenes.h"
#include "game/world/game_state.h"
#include "game/world/score.h"
#include "layout/layout_profile.h"

void LoadGameAssets() {
    kzDraw::Screen(LayoutProfile::screenWidth, LayoutProfile::screenHeight, 2);
    kzDraw::SetClip(LayoutProfile::fieldLeft, LayoutProfile::fieldTop, LayoutProfile::fieldRight,
                    LayoutProfile::screenHeight);
    // Every handle takes the loader's result, a failed load included (it then names object 0).
#define LOAD_PICTURE(handle, name) \
    img::handle = kzDraw::LoadObject((std::string("IMAGE/") + name + ".BMP").c_str(), 1);
#define LOAD_SOUND(handle, path)
    TOLVANE_GAME_ASSETS(LOAD_PICTURE, LOAD_SOUND)
#undef LOAD_PICTURE
#undef LOAD_SOUND
    hiScore = 500;
    currentScene = 1;
    previousScene = 0;
}

void HandleKeyCommand(int virtualKey) {
    if (virtualKey == 0x1B) {
        SaveHiScore();
        kzSystem::Shutdown();
    }
}

void RunTitleScene() {
    kzDraw::Clear();
    kzDraw::SetVSync(1);
    kzDraw::Present();
}
