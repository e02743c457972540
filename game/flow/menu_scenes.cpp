// The title, the level and option select screen and the ship select screen.
#include <cstring>

#include "framework/draw/kz_draw.h"
#include "framework/system/kz_input.h"
#include "game/flow/assets.h"
#include "game/flow/game.h"
#include "game/flow/keys.h"
#include "game/flow/menu_pause.h"
#include "game/flow/scenes.h"
#include "game/flow/watch.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "player/player.h"

int titleFrame = 0;
ImageHandle shipImage = 0;

namespace {

constexpr int kTitleFrames = 460;  // then one black frame
constexpr int kMenuPauseMs = 20;

// The menus' full-field pictures are 440x480, centred on the field.
void PutFieldPicture(ImageHandle picture) {
    kzDraw::Put(LayoutProfile::fieldLeft, LayoutProfile::pictureTop, picture, 0, 0, 440, 480);
}

void PresentMenuFrame() {
    kzDraw::SetVSync(1);
    kzDraw::Present();
    PauseAfterFrame(kMenuPauseMs);
}

// The ship sheet takes one image slot for the whole run: every later load puts its sheet into
// that slot instead of claiming another one for each game started.
ImageHandle shipSheetSlot = 0;
const char* shipSheetHeld = nullptr;

// A failed load still claims its slot under the name, without a picture; that slot is the
// one a retry must use.
ImageHandle ClaimedEmptySlot(const char* name) {
    for (int slot = kObjectCount - 1; slot >= kFirstFreeObject; --slot) {
        const DrawObject& o = objectTable[slot];
        if (!o.surface && std::strcmp(o.name, name) == 0) return slot;
    }
    return 0;
}

ImageHandle LoadShipSheet(const char* name) {
    if (shipSheetSlot == 0) {
        shipSheetSlot = kzDraw::LoadObject(name, 1);
        if (shipSheetSlot != 0) {
            shipSheetHeld = name;
            return shipSheetSlot;
        }
        shipSheetSlot = ClaimedEmptySlot(name);
        shipSheetHeld = nullptr;
        return 0;
    }
    if (shipSheetHeld != name) {
        shipSheetHeld = nullptr;
        if (!kzDraw::SwapObject(name, shipSheetSlot, 1)) return 0;
        shipSheetHeld = name;
    }
    return shipSheetSlot;
}

constexpr char kSelectShipSheet[] = "IMAGE/MYME1.BMP";
constexpr char kShipSheet1[] = "MYME1.BMP";
constexpr char kShipSheet2[] = "MYME2.BMP";

// A game chosen on the select screen starts from a fresh game and stage state.
void StartGame(int chosenLevel) {
    ResetStage();
    ResetGame();
    level = chosenLevel;
    watch::LoadHiScoreFile();
    ChangeScene(scene::kStage1, 3, 26);
}

}  // namespace

void ForgetShipSheet() {
    shipSheetSlot = 0;
    shipSheetHeld = nullptr;
}

void RunTitleScene() {
    if (sceneEntered == 1) {
        titleFrame = 0;
        backgroundOff = 0;
        mouseControl = 0;
        keyboardControl = 1;
        effectsFlag = 1;
        noDeath = 0;
        shipType = 0;
    }
    kzDraw::Clear();
    titleFrame += 1;
    if (titleFrame >= 1 && titleFrame <= kTitleFrames) PutFieldPicture(img::TITLEC);
    if (titleFrame > kTitleFrames) titleFrame = 0;
    PresentMenuFrame();
    if (lastKey == vk::kEnter) {
        ResetGame();
        ResetStage();
        gameMode = 1;
        gameVariant = 0;
        backgroundOff = 0;
        watch::LoadHiScoreFile();
        ChangeScene(scene::kLevelSelect, 3, 26);
        lastKey = 0;
    }
}

void RunLevelSelectScene() {
    if (sceneEntered == 1) {
        shipImage = LoadShipSheet(kSelectShipSheet);
        shipType = 1;
    }
    kzDraw::Clear();
    PutFieldPicture(img::LEVEL1);
    PresentMenuFrame();
    // F1 and F2 leave lastKey set: a key still held reaches stage 1, which ignores it.
    if (lastKey == vk::kF1) StartGame(1);
    if (lastKey == vk::kF2) StartGame(3);
    if (lastKey == vk::kSpace) {
        backgroundOff = 1;
        lastKey = 0;
    }
    if (lastKey == vk::kM) {
        mouseControl = 1;
        keyboardControl = 0;
        lastKey = 0;
    }
    if (lastKey == vk::kK) {
        mouseControl = 0;
        keyboardControl = 1;
        lastKey = 0;
    }
    if (lastKey == vk::kO) {
        noDeath = 1;
        lastKey = 0;
    }
}

void RunShipSelectScene() {
    kzDraw::Clear();
    PutFieldPicture(img::LEVEL0);
    PresentMenuFrame();
    // The select screen this leads to loads its own sheet again, replacing the choice.
    if (lastKey == vk::kF5) {
        shipImage = LoadShipSheet(kShipSheet1);
        shipType = 1;
        ChangeScene(scene::kLevelSelect, 1, 26);
    }
    if (lastKey == vk::kF6) {
        shipImage = LoadShipSheet(kShipSheet2);
        shipType = 2;
        ChangeScene(scene::kLevelSelect, 1, 26);
    }
}
