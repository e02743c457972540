// Sprite blends worked entirely through the channel tables: additive at a chosen strength,
// subtractive, darkened, and cross-fades with one level, a level per channel, or levels that
// ramp up across the sprite.
#include <algorithm>
#include <cstdint>

#include "framework/draw/pixel_format.h"
#include "framework/effects/kz_effects.h"
#include "framework/effects/locked_effect.h"

namespace kzDraw {
namespace {

// Levels index the tables; anything else is held to their range.
int Level(int level) {
    return std::clamp(level, 0, 31);
}

// One pixel through a [channel][level][a][b] table with a level per channel.
inline uint16_t Blend3(const BlendTable& table, const int e[3], uint16_t s, uint16_t d) {
    const PixelSplit a = pixelSplitTable[s];
    const PixelSplit b = pixelSplitTable[d];
    return table[0][e[0]][a.r][b.r] | table[1][e[1]][a.g][b.g] | table[2][e[2]][a.b][b.b];
}

}  // namespace

int PutAddLevel(int x, int y, float strength, ImageHandle image, int srcLeft, int srcTop,
                int srcRight, int srcBottom) {
    // Held to 0..1 (a NaN counts as 0).
    const float held = strength >= 1.0f ? 1.0f : strength > 0.0f ? strength : 0.0f;
    const int level = Level(static_cast<int>(31.0f - 31.0f * held));
    const int e[3] = {level, level, level};
    return effects::RunLockedPixels(
        x, y, image, srcLeft, srcTop, srcRight, srcBottom,
        [&e](uint16_t s, uint16_t d) { return Blend3(addBlendTable, e, s, d); });
}

int PutSub(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom) {
    return effects::RunLockedPixels(
        x, y, image, srcLeft, srcTop, srcRight, srcBottom, [](uint16_t s, uint16_t d) {
            // Every channel of the frame loses the sprite's red.
            const int k = pixelSplitTable[s].r;
            const PixelSplit b = pixelSplitTable[d];
            return static_cast<uint16_t>(subBlendTable[0][b.r][k] | subBlendTable[1][b.g][k] |
                                         subBlendTable[2][b.b][k]);
        });
}

int PutShade(int x, int y, int level, ImageHandle image, int srcLeft, int srcTop, int srcRight,
             int srcBottom) {
    const int k = 31 - Level(level);
    return effects::RunLockedPixels(
        x, y, image, srcLeft, srcTop, srcRight, srcBottom, [k](uint16_t s, uint16_t) {
            const PixelSplit a = pixelSplitTable[s];
            return static_cast<uint16_t>(subBlendTable[0][a.r][k] | subBlendTable[1][a.g][k] |
                                         subBlendTable[2][a.b][k]);
        });
}

int PutFade(int x, int y, int level, ImageHandle image, int srcLeft, int srcTop, int srcRight,
            int srcBottom) {
    return PutFadeRGB(x, y, level, level, level, image, srcLeft, srcTop, srcRight, srcBottom);
}

int PutFadeRGB(int x, int y, int levelR, int levelG, int levelB, ImageHandle image, int srcLeft,
               int srcTop, int srcRight, int srcBottom) {
    const int e[3] = {31 - Level(levelR), 31 - Level(levelG), 31 - Level(levelB)};
    return effects::RunLockedPixels(
        x, y, image, srcLeft, srcTop, srcRight, srcBottom,
        [&e](uint16_t s, uint16_t d) { return Blend3(fadeBlendTable, e, s, d); });
}

int PutFadeRamp(int x, int y, int levelR, int levelG, int levelB, int vertical, int start, int step,
                ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom) {
    const int given[3] = {31 - Level(levelR), 31 - Level(levelG), 31 - Level(levelB)};
    int e[3] = {};
    // Each step shows every channel's sprite one level more.
    return effects::RunRamped(
        x, y, image, srcLeft, srcTop, srcRight, srcBottom, vertical, start, step,
        [&] { std::copy(given, given + 3, e); },
        [&] {
            for (int& level : e)
                if (level > 0) --level;
        },
        [&](uint16_t s, uint16_t d) { return Blend3(fadeBlendTable, e, s, d); });
}

}  // namespace kzDraw
