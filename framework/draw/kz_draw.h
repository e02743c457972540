// kzDraw: the screen, its back surface and the presentation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A 16-bit picture in memory the framework owns. pitch is in bytes.
struct Surface16 {
    std::vector<uint16_t> pixels;
    int width = 0;
    int height = 0;
    int pitch = 0;
    uint16_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * (pitch / 2); }
    const uint16_t* Row(int y) const {
        return pixels.data() + static_cast<size_t>(y) * (pitch / 2);
    }
};

// ---- Screen ----
extern int screenWidth, screenHeight;
extern int clipLeft, clipTop, clipRight, clipBottom;  // right and bottom exclusive
extern int windowRectLeft, windowRectTop, windowRectRight, windowRectBottom;

// ---- Wipes and overlay ----
extern int wipeType, wipeLength, wipeStep, wipeDirection;
extern int waitVBlank;
extern int overlayOn, overlayKey;

// ---- Clip-rectangle animation ----
extern int clipAnimState;
extern int savedClipLeft, savedClipTop, savedClipRight, savedClipBottom;

namespace kzDraw {

int Screen(int width, int height, int memType);
void SetClip(int left, int top, int right, int bottom);
void Release();
void Present();
void SetVSync(int on);
void Clear();
// The back surface every drawing operation targets; null before Screen and after Release.
Surface16* BackSurface();
// True when 5-5-5 rather than 5-6-5 pixels are in use.
bool Rgb555();

}  // namespace kzDraw
