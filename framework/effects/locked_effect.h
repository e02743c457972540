// The frame every locked-surface sprite effect shares: clip the sprite like a keyed blit, lock
// the picture and the back surface, run the effect's rule over the visible rows, unlock. The
// rule sees one row at a time: rule(dst, src, count), with src holding the sprite's pixels
// (0 = transparent) and dst the frame's.
#pragma once

#include <algorithm>
#include <cstdint>

#include "framework/draw/kz_draw.h"

namespace kzDraw::effects {

// A lock on a surface of ours fails only while it is lost.
inline bool Lock(const Surface16* s) {
    return s && !s->lost;
}

// The clip is worked in 64 bits: coordinates anywhere in the int range must clip, not
// overflow.
template <class Rule>
int RunLockedEffect(int x0, int y0, ImageHandle image, int srcLeft0, int srcTop0, int srcRight,
                    int srcBottom, Rule&& rule) {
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
    for (int64_t* start : {&srcLeft, &x}) {
        if (*start < 0) {
            const int64_t n = -*start;
            srcLeft += n;
            x += n;
            w -= n;
        }
    }
    for (int64_t* start : {&srcTop, &y}) {
        if (*start < 0) {
            const int64_t n = -*start;
            srcTop += n;
            y += n;
            h -= n;
        }
    }
    w = std::min({w, src->width - srcLeft, dst->width - x});
    h = std::min({h, src->height - srcTop, dst->height - y});
    // Now both rectangles lie inside their surfaces (or are empty), so ints hold them.
    for (int64_t j = 0; j < h; ++j)
        rule(dst->Row(static_cast<int>(y + j)) + x,
             src->Row(static_cast<int>(srcTop + j)) + srcLeft, static_cast<int>(w));
    return 1;
}

}  // namespace kzDraw::effects
