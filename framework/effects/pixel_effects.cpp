// Per-pixel sprite effects at each channel's own precision: mirrored copies, alpha blends (one
// alpha, one per channel, or ramping across the sprite), channel masks, brightness, and an
// outline softened against the frame.
#include <algorithm>
#include <cstdint>

#include "framework/draw/pixel_format.h"
#include "framework/effects/kz_effects.h"
#include "framework/effects/locked_effect.h"

namespace kzDraw {
namespace {

struct Channels {
    int v[3];
};

inline Channels Split(uint16_t p) {
    return {{(p >> redShift) & redMax, (p >> greenShift) & greenMax, (p >> blueShift) & blueMax}};
}

// A channel worked in floating point, truncated and held to what the channel can hold, so a
// factor or alpha outside 0..1 cannot spill into the next channel (a NaN gives 0).
inline int Hold(float v, int max) {
    if (!(v > 0.0f)) return 0;
    return v >= static_cast<float>(max) ? max : static_cast<int>(v);
}

inline uint16_t Compose(int r, int g, int b) {
    return static_cast<uint16_t>((r << redShift) | (g << greenShift) | (b << blueShift));
}

// Sprite weights a and frame weights 1 - a per channel.
struct Weights {
    float source[3];
    float frame[3];
};

inline uint16_t Mix(uint16_t s, uint16_t d, const Weights& w) {
    const Channels a = Split(s), b = Split(d);
    const int max[3] = {redMax, greenMax, blueMax};
    int out[3];
    for (int c = 0; c < 3; ++c)
        out[c] =
            Hold(static_cast<float>(a.v[c]) * w.source[c] + static_cast<float>(b.v[c]) * w.frame[c],
                 max[c]);
    return Compose(out[0], out[1], out[2]);
}

}  // namespace

int PutFlip(int x, int y, int mode, ImageHandle image, int srcLeft, int srcTop, int srcRight,
            int srcBottom) {
    // The rectangle is mirrored as a whole, as given: where it reaches past the picture, the
    // places that would show a pixel from outside stay empty, and every pixel the picture has
    // inside the rectangle is still drawn, at its mirrored place.
    const Surface16* picture = ObjectSurface(image);
    return effects::RunLockedArea<effects::Source::MayOverhang>(
        x, y, image, srcLeft, srcTop, srcRight, srcBottom, [&](const effects::Area& a) {
            if (mode < 0 || mode > 3) return;  // not a mode: nothing drawn
            const bool mirror = mode & 1, upsideDown = mode & 2;
            for (int j = 0; j < a.h; ++j) {
                // Destination row j is row (a.srcTop + j - srcTop) of the unclipped sprite.
                const long long sy = upsideDown
                                         ? static_cast<long long>(srcBottom) - 1 -
                                               (static_cast<long long>(a.srcTop) + j - srcTop)
                                         : static_cast<long long>(a.srcTop) + j;
                if (sy < 0 || sy >= picture->height) continue;
                const uint16_t* row = picture->Row(static_cast<int>(sy));
                uint16_t* out = a.DstRow(j);
                for (int i = 0; i < a.w; ++i) {
                    const long long sx = mirror
                                             ? static_cast<long long>(srcRight) - 1 -
                                                   (static_cast<long long>(a.srcLeft) + i - srcLeft)
                                             : static_cast<long long>(a.srcLeft) + i;
                    if (sx < 0 || sx >= picture->width) continue;
                    if (row[sx] != 0) out[i] = row[sx];
                }
            }
        });
}

int PutAlpha(int x, int y, float alpha, ImageHandle image, int srcLeft, int srcTop, int srcRight,
             int srcBottom) {
    return PutAlphaRGB(x, y, alpha, alpha, alpha, image, srcLeft, srcTop, srcRight, srcBottom);
}

int PutAlphaRGB(int x, int y, float alphaR, float alphaG, float alphaB, ImageHandle image,
                int srcLeft, int srcTop, int srcRight, int srcBottom) {
    const Weights w{{alphaR, alphaG, alphaB}, {1.0f - alphaR, 1.0f - alphaG, 1.0f - alphaB}};
    return effects::RunLockedPixels(x, y, image, srcLeft, srcTop, srcRight, srcBottom,
                                    [&w](uint16_t s, uint16_t d) { return Mix(s, d, w); });
}

int PutAlphaRamp(int x, int y, float alphaR, float alphaG, float alphaB, int vertical, int start,
                 int step, ImageHandle image, int srcLeft, int srcTop, int srcRight,
                 int srcBottom) {
    const float given[3] = {1.0f - alphaR, 1.0f - alphaG, 1.0f - alphaB};
    Weights w{};
    // Each step makes the sprite 1/32 more opaque, until it covers the frame.
    return effects::RunRamped(
        x, y, image, srcLeft, srcTop, srcRight, srcBottom, vertical, start, step,
        [&] {
            for (int c = 0; c < 3; ++c) {
                w.frame[c] = given[c];
                w.source[c] = 1.0f - given[c];
            }
        },
        [&] {
            for (int c = 0; c < 3; ++c) {
                w.frame[c] = std::max(0.0f, w.frame[c] - 0.03125f);
                w.source[c] = 1.0f - w.frame[c];
            }
        },
        [&](uint16_t s, uint16_t d) { return Mix(s, d, w); });
}

int PutChannels(int x, int y, int keepRed, int keepGreen, int keepBlue, ImageHandle image,
                int srcLeft, int srcTop, int srcRight, int srcBottom) {
    const auto mask = static_cast<uint16_t>((keepRed ? redMask : 0) | (keepGreen ? greenMask : 0) |
                                            (keepBlue ? blueMask : 0));
    return effects::RunLockedPixels(
        x, y, image, srcLeft, srcTop, srcRight, srcBottom,
        [mask](uint16_t s, uint16_t) { return static_cast<uint16_t>(s & mask); });
}

int PutBright(int x, int y, float factor, ImageHandle image, int srcLeft, int srcTop, int srcRight,
              int srcBottom) {
    return PutBrightRGB(x, y, factor, factor, factor, image, srcLeft, srcTop, srcRight, srcBottom);
}

int PutBrightRGB(int x, int y, float factorR, float factorG, float factorB, ImageHandle image,
                 int srcLeft, int srcTop, int srcRight, int srcBottom) {
    // The frame is not read: the sprite is scaled and written over it.
    const Weights w{{factorR, factorG, factorB}, {0.0f, 0.0f, 0.0f}};
    return effects::RunLockedPixels(x, y, image, srcLeft, srcTop, srcRight, srcBottom,
                                    [&w](uint16_t s, uint16_t) { return Mix(s, 0, w); });
}

int PutSoftEdge(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight,
                int srcBottom) {
    return effects::RunLockedArea(
        x, y, image, srcLeft, srcTop, srcRight, srcBottom, [](const effects::Area& a) {
            for (int j = 0; j < a.h; ++j) {
                const uint16_t* src = a.SrcRow(j);
                uint16_t* dst = a.DstRow(j);
                for (int i = 0; i < a.w; ++i) {
                    const uint16_t s = src[i];
                    if (s == 0) continue;
                    PixelSplit p = pixelSplitTable[s];
                    int r = p.r, g = p.g, b = p.b, n = 1;
                    // A transparent neighbour lets the frame beside the sprite in.
                    auto take = [&](int di, int dj) {
                        if (a.SrcRow(j + dj)[i + di] != 0) return;
                        const PixelSplit q = pixelSplitTable[a.DstRow(j + dj)[i + di]];
                        r += q.r, g += q.g, b += q.b, ++n;
                    };
                    if (i > 0) take(-1, 0);
                    if (i < a.w - 1) take(1, 0);
                    if (j > 0) take(0, -1);
                    if (j < a.h - 1) take(0, 1);
                    if (n == 1) {  // inside the sprite: copied exactly
                        dst[i] = s;
                        continue;
                    }
                    dst[i] = Pack5(r / n, g / n, b / n);
                }
            }
        });
}

}  // namespace kzDraw
