// Sprite distortions that move pixels rather than recolour them: a radial ripple, a smear that
// repeats one column or row out to the edge, and a displacement of the frame under a sprite.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/draw/pixel_format.h"
#include "framework/effects/kz_effects.h"
#include "framework/effects/locked_effect.h"
#include "framework/effects/whole.h"

namespace kzDraw {
namespace {

using effects::Whole;

}  // namespace

int PutRipple(int x, int y, int amplitude, int frequency, int step, float scale, float shear,
              ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom) {
    return effects::RunLockedArea(
        x, y, image, srcLeft, srcTop, srcRight, srcBottom, [&](const effects::Area& a) {
            if (step < 1) return;  // no step would never move on
            const effects::Bounds into = effects::ClipOn(*a.dst);
            // nx and ny run from -1 across the visible part of the source.
            const float toX = 2.0f / static_cast<float>(srcRight - a.srcLeft);
            const float toY = 2.0f / static_cast<float>(srcBottom - a.srcTop);
            for (int j = 0; j < a.h; j += step) {
                const float ny = toY * static_cast<float>(j) - 1.0f;
                for (int i = 0; i < a.w; i += step) {
                    const float nx = toX * static_cast<float>(i) - 1.0f;
                    const double d = std::exp(static_cast<double>(ny * ny - nx * nx));
                    const double e =
                        std::cos(std::sqrt(static_cast<double>(nx * nx + ny * ny)) * frequency);
                    const auto g = static_cast<float>((e * d + 1) * amplitude / 2 + j);
                    const long long px =
                        a.x +
                        Whole((static_cast<float>(i) + static_cast<float>(j) * shear) * scale);
                    const long long py = a.y + Whole(g * scale);
                    if (into.Holds(px, py)) a.dst->Row(static_cast<int>(py))[px] = a.SrcRow(j)[i];
                }
            }
        });
}

int PutSmear(int x, int y, int kind, int edge, ImageHandle image, int srcLeft, int srcTop,
             int srcRight, int srcBottom) {
    // Kinds 0 and 2 reach to the screen's edge.
    if (kind == 0)
        srcRight = static_cast<int>(std::clamp<long long>(
            static_cast<long long>(screenWidth) - srcLeft, INT32_MIN, INT32_MAX));
    if (kind == 2)
        srcBottom = static_cast<int>(std::clamp<long long>(
            static_cast<long long>(screenHeight) - srcTop, INT32_MIN, INT32_MAX));
    return effects::RunLockedArea<effects::Source::MayOverhang>(
        x, y, image, srcLeft, srcTop, srcRight, srcBottom, [&](const effects::Area& a) {
            if (kind < 0 || kind > 3) return;
            const Surface16& pic = *a.src;
            // Pixel (i, j) of the clipped rectangle; outside the picture it is transparent.
            auto at = [&](long long i, long long j) -> uint16_t {
                const long long px = a.srcLeft + i, py = a.srcTop + j;
                if (px < 0 || py < 0 || px >= pic.width || py >= pic.height) return 0;
                return pic.Row(static_cast<int>(py))[px];
            };
            Surface16& back = *a.dst;
            if (kind == 3) {
                // The margin above, from the screen's top: source row edge, 0 included.
                for (int row = 0; row < a.y; ++row)
                    for (int i = 0; i < a.w; ++i) back.Row(row)[a.x + i] = at(i, edge);
            }
            for (int j = 0; j < a.h; ++j) {
                uint16_t* out = a.DstRow(j);
                for (int i = 0; i < a.w; ++i) {
                    uint16_t p = 0;
                    switch (kind) {
                        case 0:
                            p = i <= edge ? at(i, j) : at(edge, j);
                            break;
                        case 1:
                            p = i <= edge ? at(edge, j) : at(i, j);
                            break;
                        case 2:
                            p = j <= edge ? at(i, j) : at(i, edge);
                            break;
                        case 3:
                            p = j <= edge ? at(i, edge) : at(i, j);
                            break;
                    }
                    if (p != 0) out[i] = p;
                }
                // The margin to the left, from the screen's left edge.
                if (kind == 1) std::fill_n(back.Row(a.y + j), a.x, at(edge, j));
            }
        });
}

int PutDisplace(int x, int y, float strength, ImageHandle image, int srcLeft, int srcTop,
                int srcRight, int srcBottom) {
    const long long t = Whole(31.0f - strength * 31.0f);
    return effects::RunLockedArea(
        x, y, image, srcLeft, srcTop, srcRight, srcBottom, [t](const effects::Area& a) {
            for (int j = 0; j < a.h; ++j) {
                const uint16_t* src = a.SrcRow(j);
                uint16_t* out = a.DstRow(j);
                for (int i = 0; i < a.w; ++i) {
                    if (src[i] == 0) continue;
                    long long d = std::max(0LL, pixelSplitTable[src[i]].r - t);
                    if (d >= a.h - j) d = 0;
                    // Rows are visited downward: the row below is still as it was.
                    out[i] = a.DstRow(j + static_cast<int>(d))[i];
                }
            }
        });
}

}  // namespace kzDraw
