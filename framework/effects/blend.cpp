// Additive and translucent sprites: the two blends the game draws its shots, bullets and
// explosions with.
#include "framework/draw/pixel_format.h"
#include "framework/effects/kz_effects.h"
#include "framework/effects/locked_effect.h"

namespace kzDraw {
namespace {

// Kept to 16 bits throughout, with the shifts known at compile time, so that the compiler works
// on eight pixels at a time.
template <int Shift>
inline uint16_t Channel(uint16_t p) {
    return static_cast<uint16_t>((p >> Shift) & 31);
}
// A sum of two 5-bit values (at most 62) held at 31: bit 5 set turns into all ones.
inline uint16_t Saturate(uint16_t sum) {
    return static_cast<uint16_t>((sum | static_cast<uint16_t>(0 - (sum >> 5))) & 31);
}

// The additive rule for one layout: min(a + b, 31) on the 5-bit channels, placed back in the
// top bits of each channel. Pixels with a bit outside the layout split into black, as in the
// tables.
template <int RedShift5, int GreenShift5, uint16_t Unused>
void AddRow(uint16_t* __restrict dst, const uint16_t* __restrict src, int count) {
    for (int i = 0; i < count; ++i) {
        const uint16_t s = src[i];
        const uint16_t d = dst[i];
        const uint16_t a = (s & Unused) ? 0 : s;
        const uint16_t b = (d & Unused) ? 0 : d;
        const auto sum = static_cast<uint16_t>(
            (Saturate(Channel<RedShift5>(a) + Channel<RedShift5>(b)) << RedShift5) |
            (Saturate(Channel<GreenShift5>(a) + Channel<GreenShift5>(b)) << GreenShift5) |
            Saturate(Channel<0>(a) + Channel<0>(b)));
        dst[i] = s != 0 ? sum : d;
    }
}

// Any other layout: straight from the tables.
void AddRowByTables(uint16_t* __restrict dst, const uint16_t* __restrict src, int count) {
    for (int i = 0; i < count; ++i) {
        const uint16_t s = src[i];
        if (s == 0) continue;
        const PixelSplit a = pixelSplitTable[s];
        const PixelSplit b = pixelSplitTable[dst[i]];
        dst[i] = addBlendTable[0][0][a.r][b.r] | addBlendTable[1][0][a.g][b.g] |
                 addBlendTable[2][0][a.b][b.b];
    }
}

}  // namespace

int PutHalf(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom) {
    const auto mask = static_cast<uint16_t>(halfMask);
    return effects::RunLockedEffect(
        x, y, image, srcLeft, srcTop, srcRight, srcBottom,
        [mask](uint16_t* __restrict dst, const uint16_t* __restrict src, int count) {
            // Each operand loses its lowest channel bit, so the sum never carries over.
            for (int i = 0; i < count; ++i) {
                const uint16_t s = src[i];
                const uint16_t d = dst[i];
                const auto half = static_cast<uint16_t>(((s >> 1) & mask) + ((d >> 1) & mask));
                dst[i] = s != 0 ? half : d;
            }
        });
}

int PutAdd(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom) {
    void (*row)(uint16_t*, const uint16_t*, int) = AddRowByTables;
    if (redShift5 == 11 && greenShift5 == 6 && blueShift5 == 0 && rgbMask == 0xFFFF)
        row = AddRow<11, 6, 0>;
    else if (redShift5 == 10 && greenShift5 == 5 && blueShift5 == 0 && rgbMask == 0x7FFF)
        row = AddRow<10, 5, 0x8000>;
    return effects::RunLockedEffect(x, y, image, srcLeft, srcTop, srcRight, srcBottom, row);
}

}  // namespace kzDraw
