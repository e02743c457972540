// Keyed and opaque blits with the clip rectangle, stretches, the capture, fills and the tint.
#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#include "framework/draw/draw_internal.h"
#include "framework/draw/kz_draw.h"
#include "framework/draw/pixel_format.h"

namespace kzDraw {
namespace {

// One keyed row: a source pixel equal to the key leaves the destination as it was. Written
// as a select so that the compiler can do many pixels at once.
void KeyedRow(uint16_t* __restrict dst, const uint16_t* __restrict src, int count, uint16_t key) {
    for (int i = 0; i < count; ++i) {
        const uint16_t s = src[i];
        dst[i] = s != key ? s : dst[i];
    }
}

bool useKeyRuns = true;

// A keyed blit from another surface: by the picture's runs, once the picture has stayed
// unchanged since its last keyed blit (a picture written between blits is tested pixel by
// pixel instead of having its runs made again each time).
bool KeyedByRuns(Surface16& src) {
    if (!useKeyRuns) return false;
    if (src.pixels.TakeChanged()) {
        src.keyRuns.ready = false;
        return false;
    }
    if (!src.keyRuns.ready || src.keyRuns.key != src.colorKey)
        internal::BuildKeyRuns(std::as_const(src), src.keyRuns);
    return true;
}

void CopyRect(Surface16& dst, int x, int y, const Surface16& src, int sl, int st, int w, int h,
              bool keyed) {
    if (&dst == &src) {
        // Same surface: read the whole source first, so overlapping rectangles copy as a unit.
        std::vector<uint16_t> copy(static_cast<size_t>(w) * h);
        for (int row = 0; row < h; ++row)
            std::memcpy(copy.data() + static_cast<size_t>(row) * w, src.Row(st + row) + sl,
                        sizeof(uint16_t) * w);
        for (int row = 0; row < h; ++row) {
            const uint16_t* in = copy.data() + static_cast<size_t>(row) * w;
            uint16_t* out = dst.Row(y + row) + x;
            if (keyed)
                KeyedRow(out, in, w, src.colorKey);
            else
                std::memcpy(out, in, sizeof(uint16_t) * w);
        }
        return;
    }
    if (!keyed && w == src.width && w == dst.width && src.pitch == w * 2 && dst.pitch == w * 2) {
        // Whole rows of packed pictures: one block.
        std::memcpy(dst.Row(y), src.Row(st), sizeof(uint16_t) * static_cast<size_t>(w) * h);
        return;
    }
    for (int row = 0; row < h; ++row) {
        const uint16_t* in = src.Row(st + row) + sl;
        uint16_t* out = dst.Row(y + row) + x;
        if (keyed)
            KeyedRow(out, in, w, src.colorKey);
        else
            std::memcpy(out, in, sizeof(uint16_t) * w);
    }
}

// The clip of every sprite blit, in its order: right, bottom, left, top; then the blit. A
// rectangle that does not lie inside its picture or its destination draws nothing.
// Worked in 64 bits: coordinates anywhere in the int range must clip, not overflow.
void ClippedBlit(Surface16* dst, int x0, int y0, ImageHandle image, int sl0, int st0, int sr0,
                 int sb0, bool keyed) {
    Surface16* src = ObjectSurface(image);
    if (!dst || !src) return;
    int64_t x = x0, y = y0, sl = sl0, st = st0, sr = sr0, sb = sb0;
    if (x + (sr - sl) > clipRight) sr = sl + clipRight - x;
    if (y + (sb - st) > clipBottom) sb = st + clipBottom - y;
    if (x < clipLeft) {
        sl += clipLeft - x;
        x = clipLeft;
    }
    if (y < clipTop) {
        st += clipTop - y;
        y = clipTop;
    }
    if (sr <= sl || sb <= st) return;
    // Both rectangles inside their surfaces, so every value below fits an int again.
    if (sl < 0 || st < 0 || sr > src->width || sb > src->height) return;
    const int64_t w = sr - sl;
    const int64_t h = sb - st;
    if (x < 0 || y < 0 || x + w > dst->width || y + h > dst->height) return;
    if (internal::IsLost(src) || internal::IsLost(dst)) {
        Restore();
        return;
    }
    if (keyed && dst != src && KeyedByRuns(*src)) {
        internal::DrawKeyRuns(*dst, static_cast<int>(x), static_cast<int>(y), *src,
                              static_cast<int>(sl), static_cast<int>(st), static_cast<int>(w),
                              static_cast<int>(h));
        return;
    }
    CopyRect(*dst, static_cast<int>(x), static_cast<int>(y), *src, static_cast<int>(sl),
             static_cast<int>(st), static_cast<int>(w), static_cast<int>(h), keyed);
}

void Fill(Surface16* s, int left, int top, int right, int bottom, uint16_t value) {
    if (!s || !internal::InsideSurface(*s, left, top, right, bottom)) return;
    for (int y = top; y < bottom; ++y) std::fill(s->Row(y) + left, s->Row(y) + right, value);
}

void Stretch(int x, int y, ImageHandle image, int sl, int st, int sr, int sb, int width, int height,
             bool opaque) {
    Surface16* back = BackSurface();
    Surface16* src = ObjectSurface(image);
    if (!back || !src || width <= 0 || height <= 0) return;
    if (!internal::InsideSurface(*src, sl, st, sr, sb)) return;
    if (internal::IsLost(src) || internal::IsLost(back)) {
        Restore();
        return;
    }
    if (canStretch == 1) {
        // Not clipped to the clip rectangle: only to the back surface.
        internal::StretchOnto(*back, x, y, width, height, *src, sl, st, sr, sb, opaque);
        return;
    }
    // Without stretching hardware: through object 0 and an ordinary clipped blit, keyed on
    // object 0's key.
    Surface16* buffer = ObjectSurface(0);
    if (!buffer) return;
    internal::StretchOnto(*buffer, 0, 0, width, height, *src, sl, st, sr, sb, true);
    if (opaque)
        PutOpaque(x, y, 0, 0, 0, width, height);
    else
        Put(x, y, 0, 0, 0, width, height);
}

}  // namespace

namespace internal {

void StretchOnto(Surface16& dst, int x, int y, int width, int height, const Surface16& src,
                 int srcLeft, int srcTop, int srcRight, int srcBottom, bool opaque) {
    const int64_t sw = int64_t{srcRight} - srcLeft;
    const int64_t sh = int64_t{srcBottom} - srcTop;
    if (width <= 0 || height <= 0 || sw <= 0 || sh <= 0) return;
    // In 64 bits: a position near either end of the int range is off the surface, not a wrap.
    const int64_t i0 = std::max<int64_t>(0, -int64_t{x});
    const int64_t i1 = std::min<int64_t>(width, int64_t{dst.width} - x);
    const int64_t j0 = std::max<int64_t>(0, -int64_t{y});
    const int64_t j1 = std::min<int64_t>(height, int64_t{dst.height} - y);
    if (i0 >= i1 || j0 >= j1) return;
    std::vector<int> columns(static_cast<size_t>(i1 - i0));
    for (int64_t i = i0; i < i1; ++i) columns[i - i0] = srcLeft + static_cast<int>(i * sw / width);
    const uint16_t key = src.colorKey;
    for (int64_t j = j0; j < j1; ++j) {
        const uint16_t* in = src.Row(srcTop + static_cast<int>(j * sh / height));
        uint16_t* out = dst.Row(static_cast<int>(y + j));
        for (int64_t i = i0; i < i1; ++i) {
            const uint16_t p = in[columns[i - i0]];
            if (opaque || p != key) out[x + i] = p;
        }
    }
}

}  // namespace internal

void UseKeyRunsForTests(bool on) {
    useKeyRuns = on;
}

void Put(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom) {
    ClippedBlit(BackSurface(), x, y, image, srcLeft, srcTop, srcRight, srcBottom, true);
}

void PutOpaque(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight,
               int srcBottom) {
    ClippedBlit(BackSurface(), x, y, image, srcLeft, srcTop, srcRight, srcBottom, false);
}

void PutTo(ImageHandle destImage, int x, int y, ImageHandle image, int srcLeft, int srcTop,
           int srcRight, int srcBottom) {
    ClippedBlit(ObjectSurface(destImage), x, y, image, srcLeft, srcTop, srcRight, srcBottom, true);
}

void PutOpaqueTo(ImageHandle destImage, int x, int y, ImageHandle image, int srcLeft, int srcTop,
                 int srcRight, int srcBottom) {
    ClippedBlit(ObjectSurface(destImage), x, y, image, srcLeft, srcTop, srcRight, srcBottom, false);
}

void PutStretch(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight,
                int srcBottom, int width, int height) {
    Stretch(x, y, image, srcLeft, srcTop, srcRight, srcBottom, width, height, false);
}

void PutStretchOpaque(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight,
                      int srcBottom, int width, int height) {
    Stretch(x, y, image, srcLeft, srcTop, srcRight, srcBottom, width, height, true);
}

void Capture(ImageHandle image, int left, int top, int right, int bottom) {
    Surface16* back = BackSurface();
    Surface16* dst = ObjectSurface(image);
    if (!back || !dst) return;
    if (!internal::InsideSurface(*back, left, top, right, bottom) ||
        !internal::InsideSurface(*dst, 0, 0, right - left, bottom - top))
        return;
    if (internal::IsLost(back) || internal::IsLost(dst)) {
        Restore();
        return;
    }
    CopyRect(*dst, 0, 0, *back, left, top, right - left, bottom - top, false);
}

void ClearObject(ImageHandle image) {
    if (Surface16* s = ObjectSurface(image)) Fill(s, 0, 0, s->width, s->height, 0);
}

void ClearWhite() {
    Fill(BackSurface(), 0, 0, screenWidth, screenHeight, static_cast<uint16_t>(rgbMask));
}

void FillBlack(int left, int top, int right, int bottom) {
    Fill(BackSurface(), left, top, right, bottom, 0);
}

void FillWhite(int left, int top, int right, int bottom) {
    Fill(BackSurface(), left, top, right, bottom, static_cast<uint16_t>(rgbMask));
}

void FillColor(int left, int top, int right, int bottom, int pixel) {
    Fill(BackSurface(), left, top, right, bottom, static_cast<uint16_t>(pixel & 0xFFFF));
}

void FrameBlack(int left, int top, int right, int bottom) {
    // The strips' inner edges held to the int range: at the limits they lie off every surface.
    const int top1 = top == INT_MAX ? top : top + 1,
              bottom1 = bottom == INT_MIN ? bottom : bottom - 1;
    const int left1 = left == INT_MAX ? left : left + 1,
              right1 = right == INT_MIN ? right : right - 1;
    FillBlack(left, top, right, top1);
    FillBlack(left, bottom1, right, bottom);
    FillBlack(left, top, left1, bottom);
    FillBlack(right1, top, right, bottom);
}

int TintRect(int left, int top, int right, int bottom, int pixel) {
    right = std::min(right, clipRight);
    bottom = std::min(bottom, clipBottom);
    left = std::max(left, clipLeft);
    top = std::max(top, clipTop);
    if (right < left || bottom < top) return 1;
    Surface16* back = BackSurface();
    if (!back) return 0;
    // The clip rectangle is trusted to lie on the screen; keep to the surface all the same.
    right = std::min(right, back->width);
    bottom = std::min(bottom, back->height);
    left = std::max(left, 0);
    top = std::max(top, 0);
    const uint16_t half = static_cast<uint16_t>(halfMask);
    const uint16_t tint = static_cast<uint16_t>(((pixel & 0xFFFF) >> 1) & half);
    for (int y = top; y < bottom; ++y) {
        uint16_t* row = back->Row(y);
        for (int x = left; x < right; ++x)
            row[x] = static_cast<uint16_t>(((row[x] >> 1) & half) + tint);
    }
    return 1;
}

}  // namespace kzDraw
