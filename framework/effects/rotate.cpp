// Rotated sprites. Every destination pixel of the rectangle is mapped back into the picture
// with the integer sine and cosine of sineTable (360 stands for 1.0): for column x and row y,
//   u = 360 hw + (x - hw) C - (y - hh) S,   v = 360 hh + (x - hw) S + (y - hh) C,
// and the source pixel is read at u / 360 - offX, v / 360 - offY (divisions truncating toward
// zero). u and v are stepped by C and S along a row, as the formula gives them exactly.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

#include "framework/draw/pixel_format.h"
#include "framework/effects/kz_effects.h"
#include "framework/effects/locked_effect.h"

namespace kzDraw {
namespace {

int FloorHalf(int n) {
    return n >= 0 ? n / 2 : -((-n + 1) / 2);
}

// A source size worked out in 64 bits and held to the int range: the rectangle reaches us
// unchecked, and RunRotate refuses one that far out.
int Span(int from, int to) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{to} - from, INT_MIN, INT_MAX));
}

// Angles reach us from headings without being reduced (270 minus a direction, its negation);
// the tables know only 0 to 359.
int ReduceAngle(int angle) {
    const int a = angle % 360;
    return a < 0 ? a + 360 : a;
}

// The part of the source rectangle that lies inside the picture, in source-local coordinates.
struct SourceLimits {
    int loX, hiX, loY, hiY;
    bool Inside(int64_t sx, int64_t sy) const {
        return sx >= loX && sx < hiX && sy >= loY && sy < hiY;
    }
};

// A float index truncated toward zero; false when it does not fit (or is not a number).
bool Trunc(float q, int64_t& out) {
    if (!(q > -1e15f && q < 1e15f)) return false;
    out = static_cast<int64_t>(q);
    return true;
}

int64_t AbsMod(int64_t value, int64_t size) {
    return (value < 0 ? -value : value) % size;
}

int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
int64_t CeilDiv(int64_t a, int64_t b) {
    return -FloorDiv(-a, b);
}
// The smallest w whose w / 360 (truncated) is at least q, and the largest whose is at most q.
int64_t LowestWith(int64_t q) {
    return q > 0 ? 360 * q : 360 * q - 359;
}
int64_t HighestWith(int64_t q) {
    return q >= 0 ? 360 * q + 359 : 360 * q;
}

// The steps k of 0 to n - 1 for which lo <= (w0 + k d) / 360 - off < hi. The quotient moves
// one way along a row, so they form one run [k0, k1).
void StepRange(int64_t w0, int64_t d, int64_t lo, int64_t hi, int64_t off, int64_t n, int64_t& k0,
               int64_t& k1) {
    k0 = k1 = 0;
    if (hi <= lo) return;
    const int64_t wl = LowestWith(lo + off), wh = HighestWith(hi - 1 + off);
    int64_t first = 0, last = n - 1;
    if (d == 0) {
        if (w0 < wl || w0 > wh) return;
    } else if (d > 0) {
        first = CeilDiv(wl - w0, d);
        last = FloorDiv(wh - w0, d);
    } else {
        first = CeilDiv(wh - w0, d);
        last = FloorDiv(wl - w0, d);
    }
    k0 = std::max<int64_t>(first, 0);
    k1 = std::max(k0, std::min<int64_t>(last + 1, n));
}

struct Plain {
    int srcW, srcH;
    bool Setup(int W, int H, int& offX, int& offY) const {
        offX = FloorHalf(W - srcW);
        offY = FloorHalf(H - srcH);
        return true;
    }
    void BeginRow(int) {}
    bool Pick(int64_t a, int64_t b, int64_t& sx, int64_t& sy) const {
        sx = a;
        sy = b;
        return sx >= 0 && sx < srcW && sy >= 0 && sy < srcH;
    }
    uint16_t Color(uint16_t s) const { return s; }
};

struct Tiled {
    int srcW, srcH;
    bool Setup(int W, int H, int& offX, int& offY) const {
        offX = FloorHalf(W - srcW);
        offY = FloorHalf(H - srcH);
        return srcW > 0 && srcH > 0;  // nothing to repeat
    }
    void BeginRow(int) {}
    bool Pick(int64_t a, int64_t b, int64_t& sx, int64_t& sy) const {
        sx = AbsMod(a, srcW);
        sy = AbsMod(b, srcH);
        return true;
    }
    uint16_t Color(uint16_t s) const { return s; }
};

struct Scaled {
    int srcW, srcH;
    float scale;
    bool Setup(int W, int H, int& offX, int& offY) const {
        if (!(scale != 0.0f)) return false;
        int64_t scaledW = 0, scaledH = 0;
        if (!Trunc(static_cast<float>(srcW) * scale, scaledW) ||
            !Trunc(static_cast<float>(srcH) * scale, scaledH))
            return false;
        offX = static_cast<int>(
            std::clamp<int64_t>((W - scaledW) >= 0 ? (W - scaledW) / 2 : -((scaledW - W + 1) / 2),
                                INT32_MIN / 4, INT32_MAX / 4));
        offY = static_cast<int>(
            std::clamp<int64_t>((H - scaledH) >= 0 ? (H - scaledH) / 2 : -((scaledH - H + 1) / 2),
                                INT32_MIN / 4, INT32_MAX / 4));
        return true;
    }
    void BeginRow(int) {}
    bool Pick(int64_t a, int64_t b, int64_t& sx, int64_t& sy) const {
        return Trunc(static_cast<float>(a) / scale, sx) &&
               Trunc(static_cast<float>(b) / scale, sy) && sx >= 0 && sx < srcW && sy >= 0 &&
               sy < srcH;
    }
    uint16_t Color(uint16_t s) const { return s; }
};

struct ScaledTiled {
    int srcW, srcH;
    float scale;
    bool Setup(int W, int H, int& offX, int& offY) const {
        offX = FloorHalf(W - srcW);
        offY = FloorHalf(H - srcH);
        return srcW > 0 && srcH > 0 && scale != 0.0f;
    }
    void BeginRow(int) {}
    bool Pick(int64_t a, int64_t b, int64_t& sx, int64_t& sy) const {
        if (!Trunc(static_cast<float>(a) / scale, sx) || !Trunc(static_cast<float>(b) / scale, sy))
            return false;
        sx = AbsMod(sx, srcW);
        sy = AbsMod(sy, srcH);
        return true;
    }
    uint16_t Color(uint16_t s) const { return s; }
};

struct TiledRamp {
    int srcW, srcH;
    float scaleX, scaleXStep, scaleY, scaleYStep;
    float redFactor, greenFactor, blueFactor;
    int row = 0;
    bool Setup(int W, int H, int& offX, int& offY) const {
        offX = FloorHalf(W - srcW);
        offY = FloorHalf(H - srcH);
        return srcW > 0 && srcH > 0;
    }
    // The scales of row 0 are the given ones and grow after every row, drawn or not.
    void BeginRow(int y) {
        for (; row < y; ++row) {
            scaleX += scaleXStep;
            scaleY += scaleYStep;
        }
    }
    bool Pick(int64_t a, int64_t b, int64_t& sx, int64_t& sy) const {
        if (!Trunc(static_cast<float>(a) / scaleX, sx) ||
            !Trunc(static_cast<float>(b) / scaleY, sy))
            return false;
        sx = AbsMod(sx, srcW);
        sy = AbsMod(sy, srcH);
        return true;
    }
    // A factor above 1 could push a channel past 31 into its neighbour: each is held to 0..31.
    static int Scale(uint8_t value, float factor) {
        const float v = static_cast<float>(value) * factor;
        if (!(v > 0.0f)) return 0;
        return v >= 31.0f ? 31 : static_cast<int>(v);
    }
    uint16_t Color(uint16_t s) const {
        const PixelSplit p = pixelSplitTable[s];
        return static_cast<uint16_t>((Scale(p.r, redFactor) << redShift5) |
                                     (Scale(p.g, greenFactor) << greenShift5) |
                                     (Scale(p.b, blueFactor) << blueShift5));
    }
};

template <class Variant>
int RunRotate(int left, int top, int right, int bottom, int angleDegrees, ImageHandle image,
              int srcLeft, int srcTop, int srcRight, int srcBottom, Variant variant) {
    const int64_t W = int64_t{right} - left, H = int64_t{bottom} - top;
    // The visible window in destination-local coordinates.
    int64_t x0 = std::max<int64_t>(0, int64_t{clipLeft} - left);
    int64_t x1 = std::min<int64_t>(W, int64_t{clipRight} - left);
    int64_t y0 = std::max<int64_t>(0, int64_t{clipTop} - top);
    int64_t y1 = std::min<int64_t>(H, int64_t{clipBottom} - top);
    if (x1 < x0 || y1 < y0) return 1;
    Surface16* src = ObjectSurface(image);
    Surface16* dst = BackSurface();
    if (!effects::Lock(src)) return 0;
    if (!effects::Lock(dst)) return 0;
    // Never beyond the back surface, whatever the clip rectangle says.
    x0 = std::max<int64_t>(x0, -int64_t{left});
    x1 = std::min<int64_t>(x1, int64_t{dst->width} - left);
    y0 = std::max<int64_t>(y0, -int64_t{top});
    y1 = std::min<int64_t>(y1, int64_t{dst->height} - top);
    if (x1 <= x0 || y1 <= y0) return 1;
    // Rectangles far larger than any screen would overflow the arithmetic below.
    constexpr int64_t kLargest = 1 << 20;
    if (W > kLargest || H > kLargest) return 1;
    for (const int64_t edge : {srcLeft, srcTop, srcRight, srcBottom})
        if (edge < -kLargest || edge > kLargest) return 1;

    int offX = 0, offY = 0;
    if (!variant.Setup(static_cast<int>(W), static_cast<int>(H), offX, offY)) return 1;
    const int angle = ReduceAngle(angleDegrees);
    const int C = sineTable[static_cast<size_t>(angle + 90)];
    const int S = sineTable[static_cast<size_t>(angle)];
    const int hw = FloorHalf(static_cast<int>(W)), hh = FloorHalf(static_cast<int>(H));
    // Source pixels outside the picture are never read.
    const SourceLimits limits{std::max(0, -srcLeft),
                              static_cast<int>(std::min<int64_t>(int64_t{srcRight} - srcLeft,
                                                                 int64_t{src->width} - srcLeft)),
                              std::max(0, -srcTop),
                              static_cast<int>(std::min<int64_t>(int64_t{srcBottom} - srcTop,
                                                                 int64_t{src->height} - srcTop))};
    if (limits.hiX <= limits.loX || limits.hiY <= limits.loY) return 1;
    const uint16_t* srcBase = src->Row(0);
    const int64_t srcPitch = src->pitch / 2;
    const int64_t srcOrigin = int64_t{srcTop} * srcPitch + srcLeft;

    // With both sides at most 2^20, every u and v fits in 32 bits.
    const int cx0 = static_cast<int>(x0), cx1 = static_cast<int>(x1);
    for (int y = static_cast<int>(y0); y < y1; ++y) {
        variant.BeginRow(y);
        int u = 360 * hw + (cx0 - hw) * C - (y - hh) * S;
        int v = 360 * hh + (cx0 - hw) * S + (y - hh) * C;
        uint16_t* out = dst->Row(top + y) + (int64_t{left} + cx0);
        if constexpr (std::is_same_v<Variant, Plain>) {
            // The plain turn reads only the run of the row that maps into the picture, found
            // once per row instead of tested at every pixel.
            int64_t a0, a1, b0, b1;
            StepRange(u, C, limits.loX, limits.hiX, offX, cx1 - cx0, a0, a1);
            StepRange(v, S, limits.loY, limits.hiY, offY, cx1 - cx0, b0, b1);
            const int k0 = static_cast<int>(std::max(a0, b0));
            const int k1 = static_cast<int>(std::min(a1, b1));
            u += k0 * C;
            v += k0 * S;
            const int64_t origin = srcOrigin - offY * srcPitch - offX;
            for (int k = k0; k < k1; ++k, u += C, v += S) {
                const uint16_t s = srcBase[origin + (v / 360) * srcPitch + u / 360];
                if (s != 0) out[k] = s;
            }
            continue;
        }
        for (int x = cx0; x < cx1; ++x, u += C, v += S, ++out) {
            int64_t sx = 0, sy = 0;
            if (!variant.Pick(u / 360 - offX, v / 360 - offY, sx, sy) || !limits.Inside(sx, sy))
                continue;
            const uint16_t s = srcBase[srcOrigin + sy * srcPitch + sx];
            if (s != 0) *out = variant.Color(s);
        }
    }
    return 1;
}

}  // namespace

int PutRotate(int left, int top, int right, int bottom, int angleDegrees, ImageHandle image,
              int srcLeft, int srcTop, int srcRight, int srcBottom) {
    return RunRotate(left, top, right, bottom, angleDegrees, image, srcLeft, srcTop, srcRight,
                     srcBottom, Plain{Span(srcLeft, srcRight), Span(srcTop, srcBottom)});
}

int PutRotateTiled(int left, int top, int right, int bottom, int angleDegrees, ImageHandle image,
                   int srcLeft, int srcTop, int srcRight, int srcBottom) {
    return RunRotate(left, top, right, bottom, angleDegrees, image, srcLeft, srcTop, srcRight,
                     srcBottom, Tiled{Span(srcLeft, srcRight), Span(srcTop, srcBottom)});
}

int PutRotateScaled(int left, int top, int right, int bottom, int angleDegrees, float scale,
                    ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom) {
    return RunRotate(left, top, right, bottom, angleDegrees, image, srcLeft, srcTop, srcRight,
                     srcBottom, Scaled{Span(srcLeft, srcRight), Span(srcTop, srcBottom), scale});
}

int PutRotateScaledTiled(int left, int top, int right, int bottom, int angleDegrees, float scale,
                         ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom) {
    return RunRotate(left, top, right, bottom, angleDegrees, image, srcLeft, srcTop, srcRight,
                     srcBottom,
                     ScaledTiled{Span(srcLeft, srcRight), Span(srcTop, srcBottom), scale});
}

int PutRotateTiledRamp(int left, int top, int right, int bottom, int angleDegrees, float scaleX,
                       float scaleXStep, float scaleY, float scaleYStep, float redFactor,
                       float greenFactor, float blueFactor, ImageHandle image, int srcLeft,
                       int srcTop, int srcRight, int srcBottom) {
    return RunRotate(left, top, right, bottom, angleDegrees, image, srcLeft, srcTop, srcRight,
                     srcBottom,
                     TiledRamp{Span(srcLeft, srcRight), Span(srcTop, srcBottom), scaleX, scaleXStep,
                               scaleY, scaleYStep, redFactor, greenFactor, blueFactor});
}

}  // namespace kzDraw
