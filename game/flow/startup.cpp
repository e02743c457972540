// Start-up and the key commands. For now the game opens its screen and runs an empty title
// frame; Esc quits.
#include "framework/draw/kz_draw.h"
#include "game/flow/game.h"
#include "game/flow/scenes.h"
#include "layout/layout_profile.h"

void LoadGameAssets() {
    kzDraw::Screen(LayoutProfile::screenWidth, LayoutProfile::screenHeight, 2);
    kzDraw::SetClip(LayoutProfile::fieldLeft, LayoutProfile::fieldTop, LayoutProfile::fieldRight,
                    LayoutProfile::screenHeight);
    currentScene = 1;
    previousScene = 0;
}

void HandleKeyCommand(int virtualKey) {
    if (virtualKey == 0x1B) kzSystem::Shutdown();
}

void RunTitleScene() {
    kzDraw::Clear();
    kzDraw::SetVSync(1);
    kzDraw::Present();
}
