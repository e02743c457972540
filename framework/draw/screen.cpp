// Screen set-up, restore and release.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/draw/draw_internal.h"
#include "framework/draw/kz_draw.h"
#include "framework/draw/pixel_format.h"
#include "framework/sound/kz_sound.h"
#include "framework/system/kz_input.h"
#include "framework/system/kz_system.h"
#include "framework/system/sjis_texts.h"
#include "framework/text/kz_text.h"

int screenWidth = 0, screenHeight = 0;
int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
int windowRectLeft = 0, windowRectTop = 0, windowRectRight = 0, windowRectBottom = 0;
int displayDepth = 16, fallbackDepth1 = 0, fallbackDepth2 = 0;
int hardware3D = 0;
int canStretch = 0;
int clipAnimState = 0;
int savedClipLeft = 0, savedClipTop = 0, savedClipRight = 0, savedClipBottom = 0;

namespace kzDraw {
namespace {

std::unique_ptr<Surface16> back;
bool useRgb555 = false;

void EmptySlot(DrawObject& o) {
    o.surface.reset();
    o.name[0] = '\0';
    o.fromPack = 0;
    o.restoreMemType = 2;
    o.colorKey = 0;
    o.width = 0;
    o.height = 0;
}

}  // namespace

Surface16* BackSurface() {
    return back.get();
}
bool Rgb555() {
    return useRgb555;
}
void SetRgb555ForTests(bool on) {
    useRgb555 = on;
}

void SetClip(int left, int top, int right, int bottom) {
    clipLeft = left;
    clipTop = top;
    clipRight = right;
    clipBottom = bottom;
}

void SetDisplayDepths(int depth, int fallback1, int fallback2) {
    displayDepth = depth;
    fallbackDepth1 = fallback1;
    fallbackDepth2 = fallback2;
}

// Our display always shows 16-bit pictures.
int ScreenDepth() {
    return 16;
}

int Screen(int width, int height, int /*memType: every surface is plain memory here*/) {
    errorFlag = 0;
    constexpr const char* kContext = "kzDraw::Screen";

    // A size no surface can have is refused before the display is asked, so that both
    // platforms answer it alike. Both refusals leave the screen, its size and clip as they were.
    if (!internal::SurfaceSizeOk(width, height))
        return kzSystem::ShowError(kContext, kzText::sjis::kScreenNoBack);
    // The display shows our pictures at this size; the desktop's own mode is never changed.
    if (!plat::SetDisplaySize(width, height))
        return kzSystem::ShowError(kContext, kzText::sjis::kScreenNoMode);
    back.reset();
    screenWidth = width;
    screenHeight = height;
    SetClip(0, 0, width, height);
    back = internal::MakeSurface(width, height);
    if (!back) return kzSystem::ShowError(kContext, kzText::sjis::kScreenNoBack);

    // The pixel format comes first here: keying the internal objects needs it.
    if (useRgb555)
        BuildPixelFormat(0x7C00, 0x03E0, 0x001F);
    else
        BuildPixelFormat(0xF800, 0x07E0, 0x001F);

    static const char* const kNames[4] = {
        kzText::sjis::kInternalObject1, kzText::sjis::kInternalObject2,
        kzText::sjis::kInternalObject3, kzText::sjis::kInternalObject4};
    static const char* const kFailures[4] = {
        kzText::sjis::kScreenNoBufferSprite, kzText::sjis::kScreenNoScreenSprite,
        kzText::sjis::kScreenNoFontSprite, kzText::sjis::kScreenNoFontBufferSprite};
    for (int slot = 0; slot < kFirstFreeObject; ++slot) {
        DrawObject& o = objectTable[slot];
        EmptySlot(o);
        o.surface = internal::MakeSurface(width, height);
        if (!o.surface) return kzSystem::ShowError(kContext, kFailures[slot]);
        SetSurfaceKey(*o.surface, 0);
        std::snprintf(o.name, sizeof o.name, "%s", kNames[slot]);
        o.width = static_cast<uint16_t>(width);
        o.height = static_cast<uint16_t>(height);
    }

    // Software stretching is always there.
    hardware3D = 0;
    canStretch = 1;

    if (ScreenDepth() == 16)
        BuildBlendTables();
    else
        ClearBlendTables();

    for (int slot = kFirstFreeObject; slot < kObjectCount; ++slot) EmptySlot(objectTable[slot]);

    overlayPage = 0;
    overlayTiles = 0;
    windowRectLeft = windowX;
    windowRectTop = windowY;
    windowRectRight = windowX + width;
    windowRectBottom = windowY + height;

    kzSound::Init();
    kzSound::ResetSlots();
    kzMidi::Init();
    kzSystem::Reset();
    kzText::ListFonts();
    kzInput::InitJoystick();
    return 1;
}

void MarkLostForTests(ImageHandle image) {
    if (image == -1) {
        if (back) back->lost = true;
        return;
    }
    if (Surface16* s = ObjectSurface(image)) s->lost = true;
}

bool IsLostForTests(ImageHandle image) {
    if (image == -1) return back && back->lost;
    const Surface16* s = ObjectSurface(image);
    return s && s->lost;
}

void Restore() {
    if (back) back->lost = false;
    for (int slot = 0; slot < kFirstFreeObject; ++slot)
        if (Surface16* s = objectTable[slot].surface.get()) s->lost = false;
    for (int slot = kFirstFreeObject; slot < kObjectCount; ++slot) {
        DrawObject& o = objectTable[slot];
        if (o.name[0] == '\0' || !o.surface || !o.surface->lost) continue;
        o.surface->lost = false;
        // A restored surface has lost its pixels; only loaded pictures can be brought back.
        std::fill(o.surface->pixels.begin(), o.surface->pixels.end(), uint16_t{0});
        if (std::strcmp(o.name, "*") == 0) continue;
        SetColorKey(static_cast<uint32_t>(o.colorKey));
        char name[sizeof o.name];
        std::memcpy(name, o.name, sizeof name);
        if (o.fromPack == 1)
            SwapPack(name, slot, o.restoreMemType);
        else
            SwapObject(name, slot, o.restoreMemType);
    }
}

void Release() {
    if (back) {
        for (DrawObject& o : objectTable)
            if (o.surface) EmptySlot(o);
        back.reset();
    }
    plat::MinimizeWindow();
}

void Clear() {
    if (!back) return;
    // Row by row: a surface's rows may be followed by memory that is not its picture.
    for (int y = 0; y < back->height; ++y) std::fill_n(back->Row(y), back->width, uint16_t{0});
}

void SetVSync(int on) {
    waitVBlank = on;
}

}  // namespace kzDraw
