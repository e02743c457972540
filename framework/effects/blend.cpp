// Additive and translucent sprites: the two blends the game draws its shots, bullets and
// explosions with.
#include "framework/draw/pixel_format.h"
#include "framework/effects/kz_effects.h"
#include "framework/effects/locked_effect.h"

namespace kzDraw {

int PutHalf(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom) {
    const auto mask = static_cast<uint16_t>(halfMask);
    return effects::RunLockedEffect(
        x, y, image, srcLeft, srcTop, srcRight, srcBottom,
        [mask](uint16_t* __restrict dst, const uint16_t* __restrict src, int count) {
            // Each operand loses its lowest channel bit, so the sum never carries over.
            for (int i = 0; i < count; ++i) {
                const uint16_t s = src[i];
                if (s == 0) continue;
                dst[i] = static_cast<uint16_t>(((s >> 1) & mask) + ((dst[i] >> 1) & mask));
            }
        });
}

int PutAdd(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom) {
    const PixelSplit* split = pixelSplitTable.data();
    const uint16_t(*red)[32] = addBlendTable[0][0];
    const uint16_t(*green)[32] = addBlendTable[1][0];
    const uint16_t(*blue)[32] = addBlendTable[2][0];
    return effects::RunLockedEffect(
        x, y, image, srcLeft, srcTop, srcRight, srcBottom,
        [=](uint16_t* __restrict dst, const uint16_t* __restrict src, int count) {
            for (int i = 0; i < count; ++i) {
                const uint16_t s = src[i];
                if (s == 0) continue;
                const PixelSplit a = split[s];
                const PixelSplit b = split[dst[i]];
                dst[i] = red[a.r][b.r] | green[a.g][b.g] | blue[a.b][b.b];
            }
        });
}

}  // namespace kzDraw
