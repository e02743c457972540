// Sprite colour filters: per-channel darkening, a box blur read from the picture, grey, and a
// glow that sends fading additive beams out of every sprite pixel.
#include <algorithm>
#include <cstdint>

#include "framework/draw/pixel_format.h"
#include "framework/effects/kz_effects.h"
#include "framework/effects/locked_effect.h"

// Position in noiseTable used by PutGlow. It is kept between calls, so each call carries on from
// where the last one stopped, wrapping after 10000 draws.
int glowNoiseCursor = 0;

namespace kzDraw {
namespace {}  // namespace

int PutShadeRGB(int x, int y, int levelRed, int levelGreen, int levelBlue, ImageHandle image,
                int srcLeft, int srcTop, int srcRight, int srcBottom) {
    // Levels are held to the tables' range.
    const int kr = 31 - std::clamp(levelRed, 0, 31);
    const int kg = 31 - std::clamp(levelGreen, 0, 31);
    const int kb = 31 - std::clamp(levelBlue, 0, 31);
    // The frame pixel argument is ignored, so each visible sprite pixel replaces the frame under
    // it; pixels of value 0 are skipped by RunLockedPixels.
    return effects::RunLockedPixels(
        x, y, image, srcLeft, srcTop, srcRight, srcBottom, [=](uint16_t s, uint16_t) {
            const PixelSplit a = pixelSplitTable[s];
            // The three lookups are joined with OR, so each table puts its result in that
            // channel's own bits of the 16-bit pixel.
            return static_cast<uint16_t>(subBlendTable[0][a.r][kr] | subBlendTable[1][a.g][kg] |
                                         subBlendTable[2][a.b][kb]);
        });
}

int PutBlur(int x, int y, int size, ImageHandle image, int srcLeft, int srcTop, int srcRight,
            int srcBottom) {
    // Blocks of 1 to 45 pixels a side; a block that would reach outside the picture (a sprite
    // clipped narrower than the block) counts the pixels outside as black.
    const int n = std::clamp(size, 1, 45);
    // The whole area is taken at once because each output pixel reads a block of the picture
    // around its own source pixel. The frame is never read.
    return effects::RunLockedArea(x, y, image, srcLeft, srcTop, srcRight, srcBottom,
                                  [n](const effects::Area& a) {
                                      const Surface16& pic = *a.src;
                                      for (int j = 0; j < a.h; ++j) {
                                          // A block that would run past the last visible row is
                                          // moved up by the shortfall. With h = 10 and n = 4, row
                                          // 8 gets dj = -2 and averages rows 6 to 9; di does the
                                          // same across columns.
                                          const int dj = j + n <= a.h ? 0 : a.h - j - n;
                                          for (int i = 0; i < a.w; ++i) {
                                              // Transparent sprite pixels leave the frame alone.
                                              // Inside a block they add 0, so they count like
                                              // black.
                                              if (a.SrcRow(j)[i] == 0) continue;
                                              const int di = i + n <= a.w ? 0 : a.w - i - n;
                                              int r = 0, g = 0, b = 0;
                                              for (int by = 0; by < n; ++by) {
                                                  const int py = a.srcTop + j + dj + by;
                                                  if (py < 0 || py >= pic.height) continue;
                                                  const uint16_t* row = pic.Row(py);
                                                  for (int bx = 0; bx < n; ++bx) {
                                                      const int px = a.srcLeft + i + di + bx;
                                                      if (px < 0 || px >= pic.width) continue;
                                                      const PixelSplit p = pixelSplitTable[row[px]];
                                                      r += p.r, g += p.g, b += p.b;
                                                  }
                                              }
                                              // The sums stay small, at most 45 x 45 x 31 = 62775
                                              // per channel. The integer division rounds down.
                                              const int area = n * n;
                                              a.DstRow(j)[i] = Pack5(r / area, g / area, b / area);
                                          }
                                      }
                                  });
}

int PutGray(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom) {
    return effects::RunLockedPixels(x, y, image, srcLeft, srcTop, srcRight, srcBottom,
                                    [](uint16_t s, uint16_t) {
                                        const PixelSplit p = pixelSplitTable[s];
                                        // The channel sum, 0 to 93, indexes thirdTable, and that
                                        // entry goes into all three channels.
                                        const int grey = thirdTable[p.r + p.g + p.b];
                                        return Pack5(grey, grey, grey);
                                    });
}

int PutGlow(int x, int y, int shiftRed, int shiftGreen, int shiftBlue, int directions,
            int drawSprite, ImageHandle image, int srcLeft, int srcTop, int srcRight,
            int srcBottom) {
    // A shift of 31 clears a 5-bit channel, so that channel casts no beam.
    const int sr = std::clamp(shiftRed, 0, 31), sg = std::clamp(shiftGreen, 0, 31),
              sb = std::clamp(shiftBlue, 0, 31);
    return effects::RunLockedArea(
        x, y, image, srcLeft, srcTop, srcRight, srcBottom, [&](const effects::Area& a) {
            Surface16& back = *a.dst;
            // Beams stop at the clip, and at the surface where the clip reaches past it.
            const auto [left, top, right, bottom] = effects::ClipOn(back);
            // Adds a beam's channels to one frame pixel, each saturating at 31. Callers test the
            // bounds before calling it.
            auto light = [&](int px, int py, int r, int g, int b) {
                uint16_t& p = back.Row(py)[px];
                const PixelSplit q = pixelSplitTable[p];
                p = Pack5(std::min(q.r + r, 31), std::min(q.g + g, 31), std::min(q.b + b, 31));
            };
            for (int j = 0; j < a.h; ++j)
                for (int i = 0; i < a.w; ++i) {
                    const uint16_t s = a.SrcRow(j)[i];
                    if (s == 0) continue;
                    const int px = a.x + i, py = a.y + j;
                    // The sprite pixel is written before its beams, so beams from neighbouring
                    // pixels can still brighten it.
                    if (drawSprite) back.Row(py)[px] = s;
                    const PixelSplit c = pixelSplitTable[s];
                    int r = c.r >> sr, g = c.g >> sg, b = c.b >> sb;
                    // Each drawn pixel takes the next noise value and lowers all three channels by
                    // it, with a floor of 0.
                    const int noise = noiseTable[static_cast<size_t>(glowNoiseCursor)];
                    glowNoiseCursor = (glowNoiseCursor + 1) % 10000;
                    r = r < noise ? 0 : r - noise;
                    g = g < noise ? 0 : g - noise;
                    b = b < noise ? 0 : b - noise;
                    // Every step first lowers each channel by one, so a beam fades one level per
                    // pixel and ends when all three reach 0. A red of 5 lights four pixels with 4,
                    // 3, 2 and 1, then stops at k = 4.
                    for (int k = 0; k <= 30; ++k) {
                        if (r > 0) --r;
                        if (g > 0) --g;
                        if (b > 0) --b;
                        if (r == 0 && g == 0 && b == 0) break;
                        // Vertical offsets are k + 1 rows, while sideways offsets are k columns.
                        const int above = py - (k + 1), below = py + (k + 1);
                        // Each target is tested against the clip cut to the surface, so beams stop
                        // at its edge instead of writing outside it.
                        const bool up = above >= top, down = below < bottom;
                        const bool toLeft = px - k >= left, toRight = px + k < right;
                        if ((directions & 0x40) && up) light(px, above, r, g, b);
                        if ((directions & 0x20) && up && toLeft) light(px - k, above, r, g, b);
                        if ((directions & 0x80) && up && toRight) light(px + k, above, r, g, b);
                        if ((directions & 0x02) && down) light(px, below, r, g, b);
                        if ((directions & 0x01) && down && toLeft) light(px - k, below, r, g, b);
                        if ((directions & 0x04) && down && toRight) light(px + k, below, r, g, b);
                        if ((directions & 0x08) && toLeft) light(px - k, py, r, g, b);
                        if ((directions & 0x10) && toRight) light(px + k, py, r, g, b);
                    }
                }
        });
}

}  // namespace kzDraw
