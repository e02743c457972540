/*
 * Builds the hook table the framework's shell runs the game through: the start-up loader, the
 * key-command handler, one frame function per scene number and the three data folders. Scene
 * numbers index hooks.scenes directly, so a new scene needs its constant in scenes.h and its line
 * here.
 */
#include "game/flow/game.h"
#include "game/flow/scenes.h"

kzSystem::GameHooks GameHooks() {
    kzSystem::GameHooks hooks;
    // The loader sets currentScene to the title, so the first scene comes from it and not from
    // this table.
    hooks.loadGameAssets = LoadGameAssets;
    hooks.handleKeyCommand = HandleKeyCommand;
    hooks.scenes[scene::kTitle] = RunTitleScene;
    hooks.scenes[scene::kStage1] = RunStage1;
    hooks.scenes[scene::kStage2] = RunStage2;
    hooks.scenes[scene::kStage2Alt] = RunStage2Alt;
    hooks.scenes[scene::kStage3] = RunStage3;
    hooks.scenes[scene::kStage4] = RunStage4;
    hooks.scenes[scene::kStage4Alt] = RunStage4Alt;
    hooks.scenes[scene::kStage5] = RunStage5;
    hooks.scenes[scene::kStage5Alt] = RunStage5Alt;
    hooks.scenes[scene::kEnding] = RunEndingScene;
    hooks.scenes[scene::kLevelSelect] = RunLevelSelectScene;
    hooks.scenes[scene::kShipSelect] = RunShipSelectScene;
    // Pictures, sounds and music: every one of them is read from these.
    hooks.dataFolders[0] = "IMAGE";
    hooks.dataFolders[1] = "SOUND";
    hooks.dataFolders[2] = "MIDI";
    return hooks;
}
