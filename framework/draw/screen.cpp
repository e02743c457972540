// Screen set-up, release and presentation of the back surface.
#include <algorithm>

#include "framework/draw/kz_draw.h"
#include "framework/sound/kz_sound.h"
#include "framework/system/kz_input.h"
#include "framework/system/kz_system.h"
#include "framework/system/sjis_texts.h"
#include "framework/text/kz_text.h"

int screenWidth = 0, screenHeight = 0;
int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
int windowRectLeft = 0, windowRectTop = 0, windowRectRight = 0, windowRectBottom = 0;
int wipeType = 0, wipeLength = 0, wipeStep = 0, wipeDirection = 0;
int waitVBlank = 1;
int overlayOn = 0, overlayKey = 0;
int clipAnimState = 0;
int savedClipLeft = 0, savedClipTop = 0, savedClipRight = 0, savedClipBottom = 0;

namespace kzDraw {
namespace {
Surface16 back;
bool ready = false;
}  // namespace

Surface16* BackSurface() {
    return ready ? &back : nullptr;
}
bool Rgb555() {
    return false;
}

int Screen(int width, int height, int /*memType*/) {
    errorFlag = 0;
    screenWidth = width;
    screenHeight = height;
    SetClip(0, 0, width, height);
    if (!plat::SetDisplaySize(width, height)) {
        ready = false;
        return kzSystem::ShowError("kzDraw::Screen", kzText::sjis::kScreenNoMode);
    }
    back.width = width;
    back.height = height;
    back.pitch = width * 2;
    back.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    ready = true;
    windowRectLeft = windowX;
    windowRectTop = windowY;
    windowRectRight = windowX + width;
    windowRectBottom = windowY + height;
    kzSound::Init();
    kzMidi::Init();
    kzSystem::Reset();
    kzText::ListFonts();
    kzInput::InitJoystick();
    return 1;
}

void SetClip(int left, int top, int right, int bottom) {
    clipLeft = left;
    clipTop = top;
    clipRight = right;
    clipBottom = bottom;
}

void Release() {
    if (ready) {
        back.pixels.clear();
        back.pixels.shrink_to_fit();
        ready = false;
    }
    plat::MinimizeWindow();
}

void SetVSync(int on) {
    waitVBlank = on;
}

void Clear() {
    if (ready) std::fill(back.pixels.begin(), back.pixels.end(), uint16_t{0});
}

void Present() {
    if (!ready) return;
    plat::PresentFrame(back.pixels.data(), back.width, back.height, back.pitch, Rgb555(),
                       waitVBlank != 0);
}

}  // namespace kzDraw
