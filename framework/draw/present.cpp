// The end of every frame: the running wipe, the overlay, and the frame shown on the display.
// Also the 24-bit screenshot writer.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/draw/draw_internal.h"
#include "framework/draw/kz_draw.h"
#include "framework/draw/pixel_format.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"

int wipeType = 0, wipeLength = 0, wipeStep = 0, wipeDirection = 0;
ImageHandle wipeTileImage = 0;
int waitVBlank = 1;
int overlayOn = 0, overlayKey = 0;
ImageHandle overlayPage = 0, overlayTiles = 0;
int overlayPageHeight = 0;
float overlayScroll = 0, overlayTileX = 0, overlayTileY = 0;

namespace kzDraw {
namespace {

constexpr ImageHandle kCaptured = 1;

// A position or edge worked out in 64 bits, held to the int range: a value beyond it lies off
// every surface, as the held one does.
int Held(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}

// A float truncated toward zero and held to the int range (a NaN gives 0).
int HeldWhole(float v) {
    if (!(v > -2147483648.0f)) return v != v ? 0 : INT_MIN;
    if (!(v < 2147483648.0f)) return INT_MAX;
    return static_cast<int>(v);
}

// A jittered x of wipe types 3 and 4: between -(L - s + 1) and L - s.
int Jitter(int64_t range) {
    const int r = kzRandom::Rand();
    return Held(r % (2 * range + 2) - (range + 1));
}

void DrawWipe(int type, int s) {
    // Worked in 64 bits: a length or step anywhere in the int range must not overflow.
    const int W = screenWidth, H = screenHeight, L = wipeLength;
    const int64_t k = int64_t{L} - s + 1;
    if (type == 0) {
        // A fixed 640 x 480 grid of tile frame s - 1, whatever the screen size.
        const int64_t tile = 64 * (int64_t{s} - 1);
        for (int c = 0; c < 10; ++c)
            for (int r = 0; r < 10; ++r)
                Put(64 * c, 48 * r, wipeTileImage, Held(tile), 0, Held(tile + 64), 48);
        return;
    }
    if (type < 1 || type > 12) return;
    // These redraws divide by the length and need 1 <= s <= L for their jitter; anything else
    // draws nothing and only runs the steps.
    if (L < 1) return;
    if ((type == 3 || type == 4) && 2 * (int64_t{L} - s) + 2 <= 0) return;
    switch (type) {
        case 1:
            for (int y = 0; y < H; ++y)
                if (y % s != 0) PutOpaque(0, y, kCaptured, 0, y, W, y + 1);
            break;
        case 2:
            for (int y = 0; y < H; y += L)
                PutOpaque(0, y, kCaptured, 0, y, W, Held(int64_t{y} + s + 1));
            break;
        case 3:
            for (int y = 0; y < H; ++y) {
                if (y % s == 0) continue;
                const int x = Jitter(int64_t{L} - s);
                PutOpaque(x, y, kCaptured, 0, y, W, y + 1);
            }
            break;
        case 4:
            for (int y = 0; y < H; y += L) {
                const int x = Jitter(int64_t{L} - s);
                PutOpaque(x, y, kCaptured, 0, y, W, Held(int64_t{y} + s + 1));
            }
            break;
        case 5:
            PutOpaque(0, Held(-(H / L) * k), kCaptured, 0, 0, W, H);
            break;
        case 6:
            PutOpaque(0, Held((H / L) * k), kCaptured, 0, 0, W, H);
            break;
        case 7:
            PutOpaque(Held(-(W / L) * k), 0, kCaptured, 0, 0, W, H);
            break;
        case 8:
            PutOpaque(Held((W / L) * k), 0, kCaptured, 0, 0, W, H);
            break;
        case 9:
            PutOpaque(0, Held(-((H / 2) / L) * k), kCaptured, 0, 0, W, H / 2);
            PutOpaque(0, Held(H / 2 + ((H / 2) / L) * k), kCaptured, 0, H / 2, W, H);
            break;
        case 10:
            PutOpaque(Held(-((W / 2) / L) * k), 0, kCaptured, 0, 0, W / 2, H);
            PutOpaque(Held(W / 2 + ((W / 2) / L) * k), 0, kCaptured, W / 2, 0, W, H);
            break;
        case 11:
            PutOpaque(0, 0, kCaptured, 0, 0, Held(int64_t{W / L} * s), H);
            break;
        case 12:
            PutOpaque(Held((W / L) * k), 0, kCaptured, Held((W / L) * k), 0, W, H);
            break;
        default:
            break;
    }
}

void DrawOverlay() {
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j)
            Put(Held(64 * i + int64_t{HeldWhole(overlayTileX)}),
                Held(48 * j + int64_t{HeldWhole(overlayTileY)}), overlayTiles, 0, 0, 64, 48);
    overlayTileX -= 10 * frameSeconds;
    overlayTileY -= 10 * frameSeconds;
    if (overlayTileX <= -64) overlayTileX += 64;
    if (overlayTileY <= -48) overlayTileY += 48;
    // The page offset and the clip's size in 64 bits: a clip at the int limits or a page offset
    // of any size (a NaN reads as 0) must not overflow.
    const int64_t t = HeldWhole(overlayScroll);
    const int64_t clipW = int64_t{clipRight} - clipLeft, clipH = int64_t{clipBottom} - clipTop;
    Put(clipLeft, clipTop, overlayPage, 0, static_cast<int>(t), Held(clipW), Held(t + clipH));
    switch (overlayKey) {
        case 38:
            overlayScroll -= 100 * frameSeconds;
            break;
        case 37:
            overlayScroll -= 300 * frameSeconds;
            break;
        case 40:
            overlayScroll += 100 * frameSeconds;
            break;
        case 39:
            overlayScroll += 300 * frameSeconds;
            break;
        default:
            break;
    }
    if (overlayScroll < 0) overlayScroll = 0;
    const float last = static_cast<float>(overlayPageHeight - clipH);
    if (overlayScroll > last) overlayScroll = last;
    // A page shorter than the clip rectangle would leave the scroll negative.
    if (overlayScroll < 0) overlayScroll = 0;
}

void PutU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

}  // namespace

void Present() {
    Surface16* back = BackSurface();
    if (wipeStep != 0) {
        if (back) DrawWipe(wipeType, wipeStep);
        // A step carried past the int range ends the wipe rather than overflowing.
        const int64_t next = int64_t{wipeStep} + wipeDirection;
        wipeStep = Held(next);
        if ((wipeDirection == -1 && next < 1) || (wipeDirection == 1 && next > 10) ||
            next != wipeStep) {
            wipeStep = 0;
            wipeDirection = 0;
        }
    }
    if (overlayOn == 1 && back) DrawOverlay();
    if (!back) return;
    if (IsLostForTests(-1)) {
        Restore();
        return;
    }
    // A failed vertical-blank wait means this frame is not shown.
    plat::PresentFrame(back->pixels.data(), back->width, back->height, back->pitch, Rgb555(),
                       waitVBlank == 1);
}

void StartWipe() {
    wipeStep = 1;
    wipeDirection = 1;
}

void StartReverseWipe() {
    wipeStep = 10;
    wipeDirection = -1;
}

void SetWipeTiles(const char* name) {
    SetColorKey(0);
    wipeTileImage = LoadObject(name, 2);
}

void SetOverlay(const char* pageName, const char* tileName, int pageHeight) {
    SetColorKey(0);
    if (overlayPage == 0) {
        overlayPage = LoadObject(pageName, 2);
        overlayTiles = LoadObject(tileName, 2);
    } else {
        SwapObject(pageName, overlayPage, 2);
        SwapObject(tileName, overlayTiles, 2);
    }
    overlayScroll = 0;
    overlayPageHeight = pageHeight;
}

void ToggleOverlay() {
    if (overlayOn == 1)
        overlayOn = 0;
    else if (overlayPageHeight != 0)
        overlayOn = 1;
}

bool WriteBmp24(const char* path, const uint16_t* pixels, int pitch, int width, int height) {
    if (!path || !pixels || width <= 0 || height <= 0) return false;
    const uint32_t rowSize = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    const uint32_t imageSize = rowSize * static_cast<uint32_t>(height);
    std::vector<uint8_t> out;
    out.reserve(58 + imageSize);
    out.push_back('B');
    out.push_back('M');
    PutU32(out, 58 + imageSize);
    PutU16(out, 0);
    PutU16(out, 0);
    PutU32(out, 58);
    PutU32(out, 40);
    PutU32(out, static_cast<uint32_t>(width));
    PutU32(out, static_cast<uint32_t>(height));  // positive: rows run bottom-up
    PutU16(out, 1);
    PutU16(out, 24);
    PutU32(out, 0);
    PutU32(out, imageSize);
    PutU32(out, 2834);
    PutU32(out, 2834);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 0);  // four zero bytes before the pixels
    for (int y = height - 1; y >= 0; --y) {
        const uint16_t* row = reinterpret_cast<const uint16_t*>(
            reinterpret_cast<const uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
        for (int x = 0; x < width; ++x) {
            const PixelSplit c = pixelSplitTable[row[x]];
            out.push_back(static_cast<uint8_t>(c.b << 3));
            out.push_back(static_cast<uint8_t>(c.g << 3));
            out.push_back(static_cast<uint8_t>(c.r << 3));
        }
        for (uint32_t pad = static_cast<uint32_t>(width) * 3; pad < rowSize; ++pad)
            out.push_back(0);
    }
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && ok;
}

int SaveScreenshot(const char* name, int width, int height) {
    const Surface16* back = BackSurface();
    if (!back) return 0;
    // Only what the screen holds can be written.
    width = std::min(width, back->width);
    height = std::min(height, back->height);
    const std::string path = std::string(kzSystem::ProgramFolder(0)) + (name ? name : "");
    WriteBmp24(path.c_str(), back->pixels.data(), back->pitch, width, height);
    return 1;
}

}  // namespace kzDraw
