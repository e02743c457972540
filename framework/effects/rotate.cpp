// Rotated sprites. Every destination pixel of the rectangle is mapped back into the picture
// with the integer sine and cosine of sineTable (360 stands for 1.0): for column x and row y,
//   u = 360 hw + (x - hw) C - (y - hh) S,   v = 360 hh + (x - hw) S + (y - hh) C,
// and the source pixel is read at u / 360 - offX, v / 360 - offY (divisions truncating toward
// zero). u and v are stepped by C and S along a row, as the formula gives them exactly.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "framework/draw/pixel_format.h"
#include "framework/effects/kz_effects.h"
#include "framework/effects/locked_effect.h"

namespace kzDraw {
namespace {

int FloorHalf(int n) {
    return n >= 0 ? n / 2 : -((-n + 1) / 2);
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

    for (int64_t y = y0; y < y1; ++y) {
        variant.BeginRow(static_cast<int>(y));
        int64_t u = 360 * int64_t{hw} + (x0 - hw) * C - (y - hh) * S;
        int64_t v = 360 * int64_t{hh} + (x0 - hw) * S + (y - hh) * C;
        uint16_t* out = dst->Row(static_cast<int>(top + y));
        for (int64_t x = x0; x < x1; ++x, u += C, v += S) {
            int64_t sx = 0, sy = 0;
            if (!variant.Pick(u / 360 - offX, v / 360 - offY, sx, sy) || !limits.Inside(sx, sy))
                continue;
            const uint16_t s = srcBase[srcOrigin + sy * srcPitch + sx];
            if (s != 0) out[left + x] = variant.Color(s);
        }
    }
    return 1;
}

}  // namespace

int PutRotate(int left, int top, int right, int bottom, int angleDegrees, ImageHandle image,
              int srcLeft, int srcTop, int srcRight, int srcBottom) {
    return RunRotate(left, top, right, bottom, angleDegrees, image, srcLeft, srcTop, srcRight,
                     srcBottom, Plain{srcRight - srcLeft, srcBottom - srcTop});
}

int PutRotateTiled(int left, int top, int right, int bottom, int angleDegrees, ImageHandle image,
                   int srcLeft, int srcTop, int srcRight, int srcBottom) {
    return RunRotate(left, top, right, bottom, angleDegrees, image, srcLeft, srcTop, srcRight,
                     srcBottom, Tiled{srcRight - srcLeft, srcBottom - srcTop});
}

int PutRotateScaled(int left, int top, int right, int bottom, int angleDegrees, float scale,
                    ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom) {
    return RunRotate(left, top, right, bottom, angleDegrees, image, srcLeft, srcTop, srcRight,
                     srcBottom, Scaled{srcRight - srcLeft, srcBottom - srcTop, scale});
}

int PutRotateScaledTiled(int left, int top, int right, int bottom, int angleDegrees, float scale,
                         ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom) {
    return RunRotate(left, top, right, bottom, angleDegrees, image, srcLeft, srcTop, srcRight,
                     srcBottom, ScaledTiled{srcRight - srcLeft, srcBottom - srcTop, scale});
}

int PutRotateTiledRamp(int left, int top, int right, int bottom, int angleDegrees, float scaleX,
                       float scaleXStep, float scaleY, float scaleYStep, float redFactor,
                       float greenFactor, float blueFactor, ImageHandle image, int srcLeft,
                       int srcTop, int srcRight, int srcBottom) {
    return RunRotate(left, top, right, bottom, angleDegrees, image, srcLeft, srcTop, srcRight,
                     srcBottom,
                     TiledRamp{srcRight - srcLeft, srcBottom - srcTop, scaleX, scaleXStep, scaleY,
                               scaleYStep, redFactor, greenFactor, blueFactor});
}

}  // namespace kzDraw
