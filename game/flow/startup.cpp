// The one start-up step: the screen, the play field's clip, every picture but the ship sheet
// and both sounds, the default high score, and the title as the first scene.
#include <string>
#include <vector>

#include "framework/draw/kz_draw.h"
#include "framework/sound/kz_sound.h"
#include "game/flow/assets.h"
#include "game/flow/game.h"
#include "game/flow/scenes.h"
#include "game/flow/sounds.h"
#include "game/flow/watch.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"

namespace {

// Every picture sits in IMAGE/ under its own name. A failed load leaves 0 in its handle and
// keeps its slot claimed, so every later picture gets the same object number either way.
std::string PicturePath(const char* name) {
    return std::string("IMAGE/") + name + ".BMP";
}
ImageHandle LoadPicture(const char* name) {
    return kzDraw::LoadObject(PicturePath(name).c_str(), 1);
}

}  // namespace

void LoadGameAssets() {
    kzDraw::Screen(LayoutProfile::screenWidth, LayoutProfile::screenHeight, 2);
    ForgetShipSheet();
    kzDraw::SetClip(LayoutProfile::fieldLeft, LayoutProfile::fieldTop, LayoutProfile::fieldRight,
                    LayoutProfile::screenHeight);
    // Decoded on the other cores while they are taken here in turn.
    std::vector<std::string> pictures;
#define TOLVANE_NAME_PICTURE(handle, name) pictures.push_back(PicturePath(name));
#define TOLVANE_NO_SOUND(handle, path)
    TOLVANE_GAME_ASSETS(TOLVANE_NAME_PICTURE, TOLVANE_NO_SOUND)
#undef TOLVANE_NAME_PICTURE
#undef TOLVANE_NO_SOUND
    kzDraw::PrefetchPictures(pictures);
#define TOLVANE_LOAD_PICTURE(handle, name) img::handle = LoadPicture(name);
#define TOLVANE_LOAD_SOUND(handle, path) snd::handle = kzSound::LoadObject(path, 1);
    TOLVANE_GAME_ASSETS(TOLVANE_LOAD_PICTURE, TOLVANE_LOAD_SOUND)
#undef TOLVANE_LOAD_PICTURE
#undef TOLVANE_LOAD_SOUND
    kzDraw::FinishPrefetch();
    watch::ReadMusicAhead();
    hiScore = 500;
    currentScene = scene::kTitle;
    previousScene = 0;
}
