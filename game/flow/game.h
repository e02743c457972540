// The game's entry points into the framework's shell, and the scene change every scene and
// boss uses.
#pragma once

#include "framework/system/kz_system.h"

// Sets the screen up, loads the pictures and sounds and selects the first scene.
void LoadGameAssets();
// The global key commands; runs for every key press between frames.
void HandleKeyCommand(int virtualKey);
// Moves to another scene with a screen wipe. Type 0 wipes forward into the scene; any other
// type shows the new scene at once under a reverse wipe of `length` frames over the last frame
// (type 13 draws no wipe). The caller's frame goes on; the new scene runs from the next frame.
void ChangeScene(int scene, int type, int length);
// The scene functions by scene number, the start-up loader and the key commands.
kzSystem::GameHooks GameHooks();
