// Effects that rework an area of the frame already drawn, in place: rising smoke, blurs,
// magnifiers, a round mosaic and grain. They build up when called once a frame.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/draw/pixel_format.h"
#include "framework/effects/kz_effects.h"
#include "framework/effects/locked_effect.h"
#include "framework/system/kz_random.h"

// RiseArea and RiseAreaFade each keep their own counter and noise cursor here, so their runs
// through the noise table carry on from call to call and from frame to frame without touching each
// other.
int riseCounter = 0, riseNoiseCursor = 0;
int riseFadeCounter = 0, riseFadeNoiseCursor = 0;
// NoiseArea and NoiseAreaRGB each keep their own place in the noise table between calls.
int noiseAreaCursor = 0;
int noiseAreaRGBCursor = 0;

namespace kzDraw {
namespace {

// The next noise value; a cursor at the end of the table starts again somewhere in its first
// thousand entries.
int Noise(int& cursor) {
    // Reading does not move the cursor; Advance does. A cursor outside 0..9999 is first put back
    // to 0, so the table is never indexed out of range.
    if (cursor < 0 || cursor >= 10000) cursor = 0;
    const int n = noiseTable[static_cast<size_t>(cursor)];
    return n;
}
void Advance(int& cursor) {
    if (++cursor >= 10000) cursor = kzRandom::Rand() % 1000;
}

// Tells each effect which channels to act on: Blur and Rise lower them, Grain adds noise to them.
// Fade{} leaves all three alone.
struct Fade {
    bool r, g, b;
};

// The mean of four pixels per 5-bit channel, each faded channel above 0 one lower.
uint16_t Mean4(uint16_t p0, uint16_t p1, uint16_t p2, uint16_t p3, Fade fade) {
    // pixelSplitTable gives each pixel as three 5-bit channels. The shift truncates the mean: reds
    // 31, 31, 31 and 30 sum to 123 and give 30, or 29 when red fades.
    const PixelSplit a = pixelSplitTable[p0], b = pixelSplitTable[p1], c = pixelSplitTable[p2],
                     d = pixelSplitTable[p3];
    int r = (a.r + b.r + c.r + d.r) >> 2, g = (a.g + b.g + c.g + d.g) >> 2,
        bl = (a.b + b.b + c.b + d.b) >> 2;
    if (fade.r && r > 0) --r;
    if (fade.g && g > 0) --g;
    if (fade.b && bl > 0) --bl;
    return Pack5(r, g, bl);
}

// An area of the frame cut to the back surface; extraBelow rows under it must exist too.
struct Cut {
    Surface16* back;
    int x, y, w, h;
};
// Clips to the surface, leaving extraBelow rows free at the bottom; long long keeps x + width from
// overflowing. For example x = -10 and width 30 give x 0 and w 20. An area wholly off the surface
// gives w or h 0. Returns false only when the lock fails.
bool CutArea(int x, int y, int width, int height, int extraBelow, Cut& cut) {
    Surface16* back = BackSurface();
    if (!effects::Lock(back)) return false;
    long long l = std::max<long long>(x, 0), t = std::max<long long>(y, 0);
    long long r = std::min<long long>(static_cast<long long>(x) + width, back->width);
    long long b = std::min<long long>(static_cast<long long>(y) + height,
                                      static_cast<long long>(back->height) - extraBelow);
    cut = Cut{back, static_cast<int>(l), static_cast<int>(t),
              static_cast<int>(std::max(0LL, r - l)), static_cast<int>(std::max(0LL, b - t))};
    return true;
}

int Blur(int x, int y, int width, int height, Fade fade) {
    Cut a{};
    if (!CutArea(x, y, width, height, 0, a)) return 0;
    // The cut's border rows and columns are left alone. Pixels change in place, left to right and
    // top to bottom, so the left and upper neighbours read here are already blurred. An area under
    // three pixels wide or tall is not changed.
    for (int r = 1; r < a.h - 1; ++r) {
        uint16_t* row = a.back->Row(a.y + r) + a.x;
        const uint16_t* up = a.back->Row(a.y + r - 1) + a.x;
        const uint16_t* down = a.back->Row(a.y + r + 1) + a.x;
        for (int c = 1; c < a.w - 1; ++c)
            row[c] = Mean4(row[c - 1], row[c + 1], up[c], down[c], fade);
    }
    return 1;
}

int Rise(int x, int y, int width, int height, Fade fade, int& counter, int& cursor) {
    Cut a{};
    // One row is kept free below the area: the last row worked on reads two rows down.
    if (!CutArea(x, y, width, height, 1, a)) return 0;
    for (int r = 1; r < a.h - 1; ++r) {
        uint16_t* row = a.back->Row(a.y + r) + a.x;
        const uint16_t* below = a.back->Row(a.y + r + 1) + a.x;
        const uint16_t* twoBelow = a.back->Row(a.y + r + 2) + a.x;
        for (int c = 1; c < a.w - 1; ++c) {
            // Each pixel is either averaged from below or copied straight from the one below. With
            // a noise value of 5 and the counter at 0, four pixels are averaged, then one is
            // copied and the counter restarts. The counter carries across rows and calls.
            if (++counter < Noise(cursor)) {
                row[c] = Mean4(below[c - 1], below[c + 1], row[c], twoBelow[c], fade);
            } else {
                row[c] = below[c];
                counter = 0;
                Advance(cursor);
            }
        }
    }
    return 1;
}

// The area copied into internal object 0 in blocks of scale x scale (sparse: only the top-left
// half-block), then put back enlarged about its top-left corner.
int Zoom(int x, int y, int width, int height, int sparse, int scale) {
    // Internal object 0 serves as scratch, so it must lock as well as the back surface.
    Surface16* scratch = ObjectSurface(0);
    if (!effects::Lock(scratch)) return 0;
    Cut a{};
    if (!CutArea(x, y, width, height, 0, a)) return 0;
    // The area is cut down so that its enlarged copy fits inside the scratch surface.
    a.w = std::min(a.w, scratch->width / scale);
    a.h = std::min(a.h, scratch->height / scale);
    // With scale 4 and sparse set, only a 2 by 2 corner of each 4 by 4 block is written. The rest
    // of the scratch keeps whatever it held before.
    const int written = sparse ? scale / 2 : scale;
    for (int r = 0; r < a.h; ++r) {
        const uint16_t* row = a.back->Row(a.y + r) + a.x;
        for (int by = 0; by < written; ++by) {
            uint16_t* out = scratch->Row(r * scale + by);
            for (int c = 0; c < a.w; ++c) std::fill_n(out + c * scale, written, row[c]);
        }
    }
    PutOpaque(a.x, a.y, 0, 0, 0, a.w * scale, a.h * scale);
    return 1;
}

int Grain(int shift, int x, int y, int width, int height, Fade add, int& cursor) {
    Cut a{};
    if (!CutArea(x, y, width, height, 0, a)) return 0;
    // The shift is held to 0..8. Noise 3 with shift 2 adds 12, so a channel at 25 stops at 31.
    const int s = std::clamp(shift, 0, 8);
    for (int r = 0; r < a.h; ++r) {
        uint16_t* row = a.back->Row(a.y + r) + a.x;
        for (int c = 0; c < a.w; ++c) {
            const int n = Noise(cursor) << s;
            Advance(cursor);
            const PixelSplit p = pixelSplitTable[row[c]];
            row[c] = Pack5(add.r ? std::min(p.r + n, 31) : p.r, add.g ? std::min(p.g + n, 31) : p.g,
                           add.b ? std::min(p.b + n, 31) : p.b);
        }
    }
    return 1;
}

}  // namespace

int BlurArea(int x, int y, int width, int height) {
    return Blur(x, y, width, height, Fade{});
}
int BlurAreaFade(int fadeRed, int fadeGreen, int fadeBlue, int x, int y, int width, int height) {
    return Blur(x, y, width, height, Fade{fadeRed != 0, fadeGreen != 0, fadeBlue != 0});
}
int RiseArea(int x, int y, int width, int height) {
    return Rise(x, y, width, height, Fade{}, riseCounter, riseNoiseCursor);
}
int RiseAreaFade(int fadeRed, int fadeGreen, int fadeBlue, int x, int y, int width, int height) {
    return Rise(x, y, width, height, Fade{fadeRed != 0, fadeGreen != 0, fadeBlue != 0},
                riseFadeCounter, riseFadeNoiseCursor);
}
int ZoomArea2(int x, int y, int width, int height, int sparse) {
    return Zoom(x, y, width, height, sparse, 2);
}
int ZoomArea4(int x, int y, int width, int height, int sparse) {
    return Zoom(x, y, width, height, sparse, 4);
}
int NoiseArea(int shift, int x, int y, int width, int height) {
    return Grain(shift, x, y, width, height, Fade{true, true, true}, noiseAreaCursor);
}
int NoiseAreaRGB(int addRed, int addGreen, int addBlue, int shift, int x, int y, int width,
                 int height) {
    return Grain(shift, x, y, width, height, Fade{addRed != 0, addGreen != 0, addBlue != 0},
                 noiseAreaRGBCursor);
}

int MosaicCircle(int centreX, int centreY, int radius, int cell) {
    Surface16* back = BackSurface();
    if (!effects::Lock(back)) return 0;
    // The lock has already succeeded, so this returns 1 without drawing anything.
    if (cell <= 0) return 1;  // cells of no size would never move on
    const long long cx = centreX, cy = centreY, rad = radius;
    long long left = -rad, top = -rad, right = rad, bottom = rad;
    // The offsets are taken from the centre. Where the circle runs past an edge, its bound is cut
    // to that edge; right and bottom are exclusive.
    if (cx - rad < 0) left = -cx;
    if (cy - rad < 0) top = -cy;
    if (cx + rad >= back->width) right = back->width - cx;
    if (cy + rad >= back->height) bottom = back->height - cy;
    for (long long dy = top; dy < bottom; dy += cell)
        for (long long dx = left; dx < right; dx += cell) {
            // Each cell takes the colour of its top-left pixel.
            const uint16_t colour = back->Row(static_cast<int>(cy + dy))[cx + dx];
            const long long endY = std::min<long long>(dy + cell, back->height - cy);
            const long long endX = std::min<long long>(dx + cell, back->width - cx);
            // A pixel is filled only when its distance from the centre, truncated, is below the
            // radius. With radius 10, (6, 7) at about 9.2 is filled and (6, 8) at 10 is not.
            for (long long j = dy; j < endY; ++j)
                for (long long i = dx; i < endX; ++i)
                    if (static_cast<long long>(std::sqrt(static_cast<double>(i * i + j * j))) < rad)
                        back->Row(static_cast<int>(cy + j))[cx + i] = colour;
        }
    return 1;
}

}  // namespace kzDraw
