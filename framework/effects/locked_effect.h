// The frame every locked-surface sprite effect shares: clip the sprite like a keyed blit, lock
// the picture and the back surface, run the effect's rule over the visible area, unlock. Most
// rules see one row at a time: rule(dst, src, count), with src holding the sprite's pixels
// (0 = transparent) and dst the frame's; rules that look at neighbouring rows or mirror the
// picture take the whole area at once.
#pragma once

#include <algorithm>
#include <cstdint>

#include "framework/draw/kz_draw.h"

namespace kzDraw::effects {

// A lock on a surface of ours fails only while it is lost.
inline bool Lock(const Surface16* s) {
    return s && !s->lost;
}

// The clip cut to a surface: where pixels may be written, whatever the clip holds.
struct Bounds {
    int left, top, right, bottom;
    bool Holds(long long px, long long py) const {
        return px >= left && px < right && py >= top && py < bottom;
    }
};
inline Bounds ClipOn(const Surface16& s) {
    return {std::max(clipLeft, 0), std::max(clipTop, 0), std::min(clipRight, s.width),
            std::min(clipBottom, s.height)};
}

// The visible part of a sprite: w x h pixels from (srcLeft, srcTop) of src land at (x, y) of
// dst, both inside their surfaces.
struct Area {
    const Surface16* src;
    Surface16* dst;
    int x, y, srcLeft, srcTop, w, h;
    const uint16_t* SrcRow(int j) const { return src->Row(srcTop + j) + srcLeft; }
    uint16_t* DstRow(int j) const { return dst->Row(y + j) + x; }
};

// Whether the visible area is also cut to the picture. Effects whose rectangle may reach
// past the picture on purpose (a smear to the screen's edge) read through their own checks,
// and see an area of no width or no height too: a smear's margins follow its rows or columns.
enum class Source { CutToPicture, MayOverhang };

// The clip is worked in 64 bits: coordinates anywhere in the int range must clip, not
// overflow.
template <Source kSource = Source::CutToPicture, class AreaRule>
int RunLockedArea(int x0, int y0, ImageHandle image, int srcLeft0, int srcTop0, int srcRight,
                  int srcBottom, AreaRule&& rule) {
    int64_t x = x0, y = y0, srcLeft = srcLeft0, srcTop = srcTop0;
    int64_t w = int64_t{srcRight} - srcLeft;
    int64_t h = int64_t{srcBottom} - srcTop;
    // The right and bottom overhang come from the unclipped position, then the left and top
    // overhang moves the destination and the source start together.
    if (x + w > clipRight) w = clipRight - x;
    if (y + h > clipBottom) h = clipBottom - y;
    if (x < clipLeft) {
        const int64_t n = clipLeft - x;
        srcLeft += n;
        w -= n;
        x = clipLeft;
    }
    if (y < clipTop) {
        const int64_t n = clipTop - y;
        srcTop += n;
        h -= n;
        y = clipTop;
    }
    if (w < 0 || h < 0) return 1;
    Surface16* src = ObjectSurface(image);
    Surface16* dst = BackSurface();
    if (!Lock(src)) return 0;
    if (!Lock(dst)) return 0;
    // The game's rectangles lie inside the picture and its clip inside the screen; anything
    // else is cut to both surfaces rather than read or written beyond them.
    const bool cutToPicture = kSource == Source::CutToPicture;
    for (int64_t* start : {&srcLeft, &x}) {
        if (*start < 0 && (cutToPicture || start == &x)) {
            const int64_t n = -*start;
            srcLeft += n;
            x += n;
            w -= n;
        }
    }
    for (int64_t* start : {&srcTop, &y}) {
        if (*start < 0 && (cutToPicture || start == &y)) {
            const int64_t n = -*start;
            srcTop += n;
            y += n;
            h -= n;
        }
    }
    w = std::min<int64_t>(w, dst->width - x);
    h = std::min<int64_t>(h, dst->height - y);
    if (cutToPicture) {
        w = std::min<int64_t>(w, src->width - srcLeft);
        h = std::min<int64_t>(h, src->height - srcTop);
    } else if (srcLeft < INT32_MIN || srcLeft > INT32_MAX || srcTop < INT32_MIN ||
               srcTop > INT32_MAX) {
        return 1;  // a source start past what an int holds shows nothing of the picture
    }
    // Now the destination lies inside its surface (or is empty), so ints hold it.
    if (cutToPicture ? w > 0 && h > 0 : w >= 0 && h >= 0)
        rule(Area{src, dst, static_cast<int>(x), static_cast<int>(y), static_cast<int>(srcLeft),
                  static_cast<int>(srcTop), static_cast<int>(w), static_cast<int>(h)});
    return 1;
}

template <class Rule>
int RunLockedEffect(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight,
                    int srcBottom, Rule&& rule) {
    return RunLockedArea(x, y, image, srcLeft, srcTop, srcRight, srcBottom, [&rule](const Area& a) {
        for (int j = 0; j < a.h; ++j) rule(a.DstRow(j), a.SrcRow(j), a.w);
    });
}

// The common case: a rule for one drawn pixel, pixel(s, d), with s never 0.
template <class PixelRule>
int RunLockedPixels(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight,
                    int srcBottom, PixelRule&& pixel) {
    return RunLockedEffect(x, y, image, srcLeft, srcTop, srcRight, srcBottom,
                           [&pixel](uint16_t* dst, const uint16_t* src, int count) {
                               for (int i = 0; i < count; ++i)
                                   if (src[i] != 0) dst[i] = pixel(src[i], dst[i]);
                           });
}

// A ramping effect: past column start (row start when vertical), taken as 16 bits unsigned,
// every step columns (rows) call stepOnce() to move the levels on. reset() puts the levels
// back: at every row when horizontal, once when vertical. Columns and rows count from the
// first drawn one.
template <class Reset, class Step, class PixelRule>
int RunRamped(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom,
              int vertical, int start, int step, Reset&& reset, Step&& stepOnce,
              PixelRule&& pixel) {
    const auto from = static_cast<uint16_t>(start);
    int counter = 0;
    auto advance = [&](unsigned index) {
        if (index <= from || ++counter < step) return;
        counter = 0;
        stepOnce();
    };
    unsigned row = 0;
    reset();
    return RunLockedEffect(x, y, image, srcLeft, srcTop, srcRight, srcBottom,
                           [&](uint16_t* dst, const uint16_t* src, int count) {
                               if (vertical) {
                                   advance(row++);
                               } else {
                                   reset();
                                   counter = 0;
                               }
                               for (int i = 0; i < count; ++i) {
                                   if (!vertical) advance(static_cast<unsigned>(i));
                                   if (src[i] != 0) dst[i] = pixel(src[i], dst[i]);
                               }
                           });
}

}  // namespace kzDraw::effects
