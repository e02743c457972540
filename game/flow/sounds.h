// The handles of the game's two sound effects, named after their files: snd::SHOT plays
// SOUND/SHOT.WAV. A sound that failed to load holds -1, which plays nothing.
#pragma once

#include "game/flow/asset_list.h"

using SoundHandle = int;

namespace snd {
#define TOLVANE_NO_PICTURE(handle, name)
#define TOLVANE_SOUND_HANDLE(handle, path) inline SoundHandle handle = 0;
TOLVANE_GAME_ASSETS(TOLVANE_NO_PICTURE, TOLVANE_SOUND_HANDLE)
#undef TOLVANE_NO_PICTURE
#undef TOLVANE_SOUND_HANDLE
}  // namespace snd
