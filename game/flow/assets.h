// The handles of the game's pictures: img::MYMY is the MYMY picture.
#pragma once

#include "framework/draw/kz_draw.h"
#include "game/flow/asset_list.h"

namespace img {
#define TOLVANE_IMAGE_HANDLE(handle, name) inline ImageHandle handle = 0;
#define TOLVANE_NO_SOUND(handle, path)
TOLVANE_GAME_ASSETS(TOLVANE_IMAGE_HANDLE, TOLVANE_NO_SOUND)
#undef TOLVANE_IMAGE_HANDLE
#undef TOLVANE_NO_SOUND
}  // namespace img

// Pictures that nothing loads: they keep 0 and so name internal object 0.
inline ImageHandle boss2ImageHandle = 0;
inline ImageHandle boss8ImageHandle = 0;
inline ImageHandle layerAImage = 0, layerBImage = 0, layerCImage = 0, layerDImage = 0;
inline ImageHandle sideStripLeftImage = 0, sideStripRightImage = 0, sidePanelImage = 0;
inline ImageHandle overlayAImage = 0, overlayBImage = 0, overlayCImage = 0;
