// The game's entry points into the framework's shell.
#pragma once

#include "framework/system/kz_system.h"

// Sets the screen up, loads the pictures and sounds and selects the first scene.
void LoadGameAssets();
// The global key commands; runs for every key press between frames.
void HandleKeyCommand(int virtualKey);
// The scene functions by scene number, the start-up loader and the key commands.
kzSystem::GameHooks GameHooks();
