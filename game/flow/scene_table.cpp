#include "game/flow/game.h"
#include "game/flow/scenes.h"

kzSystem::GameHooks GameHooks() {
    kzSystem::GameHooks hooks;
    hooks.loadGameAssets = LoadGameAssets;
    hooks.handleKeyCommand = HandleKeyCommand;
    hooks.scenes[1] = RunTitleScene;
    return hooks;
}
