// The scene change with its wipe, and the key commands that work in every scene.
#include "framework/draw/kz_draw.h"
#include "framework/system/kz_input.h"
#include "game/flow/game.h"
#include "game/flow/keys.h"
#include "game/flow/scenes.h"
#include "game/flow/watch.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "player/player.h"

namespace {
// The internal object that keeps the last frame for a reverse wipe to break up.
constexpr int kWipeCaptureObject = 1;
// A reverse wipe of this type draws nothing, so the last frame is not worth keeping.
constexpr int kWipeTypeNone = 13;

// A change without a wipe: the new scene's entry frame is the next frame that runs.
void GoDirect(int scene) {
    currentScene = scene;
    previousScene = 0;
}
}  // namespace

void ChangeScene(int scene, int type, int length) {
    wipeType = type;
    wipeLength = length;
    if (type == 0) {
        // The current scene stays until the forward wipe has run its course.
        pendingScene = scene;
        kzDraw::StartWipe();
        return;
    }
    if (type != kWipeTypeNone) kzDraw::Capture(kWipeCaptureObject, 0, 0, screenWidth, screenHeight);
    currentScene = scene;
    previousScene = 0;
    wipeStep = length;
    wipeDirection = -1;
}

void HandleKeyCommand(int virtualKey) {
    if (overlayOn) {
        overlayKey = virtualKey;
    } else {
        lastKey = virtualKey;
        waitKey = virtualKey;
    }
    switch (virtualKey) {
        case vk::kEscape:
            watch::StopMusic();
            watch::SaveHiScoreFile();
            kzSystem::Shutdown();
            break;
        case vk::kR:
            // The recorded replay from stage 1; the stage starts its own music.
            ResetGame();
            ResetStage();
            replayMode = 1;
            keyboardControl = 1;
            mouseControl = 0;
            level = 1;
            GoDirect(scene::kStage1);
            break;
        case vk::kS:
            if (continuePrompt == 0) paused = 1 - paused;
            break;
        case vk::kT:
            // Nothing is reset here: the title's entry and the next game start do that.
            watch::StopMusic();
            backgroundOff = 0;
            mouseControl = 0;
            keyboardControl = 1;
            effectsFlag = 1;
            noDeath = 0;
            shipType = 0;
            GoDirect(scene::kTitle);
            break;
        default:
            break;
    }
}
