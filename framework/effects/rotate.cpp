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
#include <utility>

#include "framework/draw/pixel_format.h"
#include "framework/effects/kz_effects.h"
#include "framework/effects/locked_effect.h"
#include "framework/effects/quotient360.h"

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
// The smallest w whose w / 360 (truncated) is at least q, and the largest whose is at most q.
int64_t LowestWith(int64_t q) {
    return q > 0 ? 360 * q : 360 * q - 359;
}
int64_t HighestWith(int64_t q) {
    return q >= 0 ? 360 * q + 359 : 360 * q;
}

// floor(n / d) for d > 0 while n moves by delta from row to row: divided once, then stepped.
class RowFloor {
  public:
    RowFloor(int64_t n, int64_t delta, int64_t d)
        : d_(d),
          q_(FloorDiv(n, d)),
          r_(n - q_ * d),
          stepQ_(FloorDiv(delta, d)),
          stepR_(delta - stepQ_ * d) {}
    int64_t Value() const { return q_; }
    void Next() {  // without a branch: the carry comes and goes with no pattern
        r_ += stepR_;
        const int64_t carry = r_ >= d_;
        q_ += stepQ_ + carry;
        r_ -= d_ & -carry;
    }

  private:
    int64_t d_, q_, r_, stepQ_, stepR_;
};

// The steps k of a row for which lo <= (w + k d) / 360 - off < hi, w moving by delta from row
// to row. The quotient moves one way along a row, so they form one run, first to last:
//   d > 0:  (wl - w) / d <= k <= (wh - w) / d;   d < 0: the same with the ends swapped;
//   d = 0:  every k while wl <= w <= wh, none otherwise.
class AxisRun {
  public:
    AxisRun(int64_t w, int64_t delta, int64_t d, int64_t lo, int64_t hi, int64_t off)
        : AxisRun(w - LowestWith(lo + off), HighestWith(hi - 1 + off) - w, delta, d) {}
    // The run of row n steps long, not yet cut to 0 .. n - 1.
    void Ends(int64_t n, int64_t& first, int64_t& last) const {
        if (flat_) {
            first = below_.Value() >= 0 && above_.Value() >= 0 ? 0 : n;
            last = n - 1;
        } else {
            first = -below_.Value();
            last = above_.Value();
        }
    }
    void Next() {
        below_.Next();
        above_.Next();
    }

  private:
    // fromLow = w - wl and toHigh = wh - w, the room on either side.
    AxisRun(int64_t fromLow, int64_t toHigh, int64_t delta, int64_t d)
        : flat_(d == 0),
          below_(d >= 0 ? fromLow : toHigh, d >= 0 ? delta : -delta, d == 0 ? 1 : std::abs(d)),
          above_(d >= 0 ? toHigh : fromLow, d >= 0 ? -delta : delta, d == 0 ? 1 : std::abs(d)) {}
    bool flat_;
    RowFloor below_, above_;
};

// What every row of a turn shares: the integer cosine and sine, the centre, and the visible
// columns [cx0, cx1) in destination-local coordinates.
struct Turn {
    int C, S, hw, hh, cx0, cx1;
    // u and v at column cx0 of row y.
    int U(int y) const { return 360 * hw + (cx0 - hw) * C - (y - hh) * S; }
    int V(int y) const { return 360 * hh + (cx0 - hw) * S + (y - hh) * C; }
};

// One row's run of the plain turn: out[k] for k < count takes the picture's pixel at
// origin + (v / 360) pitch + u / 360 unless it is 0, u and v moving by C and S a pixel. The
// run lies inside the picture.
void PlainRun(uint16_t* out, int count, int u, int v, int C, int S, const uint16_t* src,
              int64_t origin, int64_t pitch) {
    for (int k = 0; k < count; ++k, u += C, v += S) {
        const uint16_t s = src[origin + (v / 360) * pitch + u / 360];
        if (s != 0) out[k] = s;
    }
}

#if defined(__SSE2__)
// PlainRun eight pixels a step, for turns whose sizes keep every u and v of the rectangle (at
// most 360 (W + H) either way) within Quotient360's limit, whose pitch fits a 16-bit lane and
// whose origin leaves the index sums in 32 bits. u and v go four lanes at a time as floats,
// exact at these sizes.
class WideRun {
  public:
    static bool Fits(int64_t W, int64_t H, int64_t origin, int64_t pitch) {
        return W + H <= effects::kQuotient360Limit / 360 - 25 && pitch <= 32767 &&
               origin > -(1 << 30) && origin < (1 << 30);
    }
    WideRun(const uint16_t* src, int64_t origin, int64_t pitch, const uint16_t* end, int C, int S)
        : src_(src),
          origin_(static_cast<int>(origin)),
          pitch_(static_cast<int>(pitch)),
          C_(C),
          S_(S),
          end_(end),
          rowStep_(_mm_set1_epi32((pitch_ << 16) | 1)),
          start_(_mm_set1_epi32(origin_)),
          laneU_(_mm_setr_epi32(0, C, 2 * C, 3 * C)),
          laneV_(_mm_setr_epi32(0, S, 2 * S, 3 * S)),
          fourU_(_mm_set1_ps(static_cast<float>(4 * C))),
          fourV_(_mm_set1_ps(static_cast<float>(4 * S))) {}

    // The last step may reach past the run (never past the surface's end): it writes back
    // there what it read.
    void Draw(uint16_t* out, int count, int u, int v) const {
        __m128 u0 = _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(u), laneU_));
        __m128 v0 = _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(v), laneV_));
        int k = 0;
        for (; k < count; k += 8) {
            const __m128 u1 = _mm_add_ps(u0, fourU_), v1 = _mm_add_ps(v0, fourV_);
            __m128i i0 = Index(u0, v0), i1 = Index(u1, v1);
            __m128i valid = _mm_set1_epi32(-1);
            if (count - k < 8) {
                if (end_ - (out + k) < 8)
                    return PlainRun(out + k, count - k, u + k * C_, v + k * S_, C_, S_, src_,
                                    origin_, pitch_);
                // Lanes past the run read the picture's first pixel and draw nothing.
                const __m128i n = _mm_set1_epi32(count - k);
                const __m128i in0 = _mm_cmpgt_epi32(n, _mm_setr_epi32(0, 1, 2, 3));
                const __m128i in1 = _mm_cmpgt_epi32(n, _mm_setr_epi32(4, 5, 6, 7));
                i0 = _mm_and_si128(i0, in0);
                i1 = _mm_and_si128(i1, in1);
                valid = _mm_packs_epi32(in0, in1);
            }
            Put(out + k, Gather(i0, i1), valid);
            u0 = _mm_add_ps(u1, fourU_);
            v0 = _mm_add_ps(v1, fourV_);
        }
    }

  private:
    // The picture's index of each lane: u / 360 + (v / 360) pitch + origin, through 16-bit
    // pairs.
    __m128i Index(__m128 u, __m128 v) const {
        const __m128i pairs =
            _mm_or_si128(_mm_and_si128(effects::Quotient360(u), _mm_set1_epi32(0xFFFF)),
                         _mm_slli_epi32(effects::Quotient360(v), 16));
        return _mm_add_epi32(_mm_madd_epi16(pairs, rowStep_), start_);
    }
    __m128i Gather(__m128i i0, __m128i i1) const {
        alignas(16) uint32_t at[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(at), i0);
        _mm_store_si128(reinterpret_cast<__m128i*>(at + 4), i1);
        __m128i lo = _mm_cvtsi32_si128(src_[at[0]]), hi = _mm_cvtsi32_si128(src_[at[4]]);
        lo = _mm_insert_epi16(lo, src_[at[1]], 1);
        hi = _mm_insert_epi16(hi, src_[at[5]], 1);
        lo = _mm_insert_epi16(lo, src_[at[2]], 2);
        hi = _mm_insert_epi16(hi, src_[at[6]], 2);
        lo = _mm_insert_epi16(lo, src_[at[3]], 3);
        hi = _mm_insert_epi16(hi, src_[at[7]], 3);
        return _mm_unpacklo_epi64(lo, hi);
    }
    static void Put(uint16_t* out, __m128i s, __m128i valid) {
        const __m128i draw = _mm_andnot_si128(_mm_cmpeq_epi16(s, _mm_setzero_si128()), valid);
        __m128i* to = reinterpret_cast<__m128i*>(out);
        _mm_storeu_si128(
            to, _mm_or_si128(_mm_and_si128(draw, s), _mm_andnot_si128(draw, _mm_loadu_si128(to))));
    }
    const uint16_t* src_;
    int origin_, pitch_, C_, S_;
    const uint16_t* end_;
    __m128i rowStep_, start_, laneU_, laneV_;
    __m128 fourU_, fourV_;
};
#endif

// The plain turn reads only the run of each row that maps into the picture, its ends stepped
// from row to row instead of tested at every pixel.
void RunPlain(const Turn& turn, int y0, int y1, int left, int top, Surface16& dst,
              const SourceLimits& limits, int offX, int offY, const uint16_t* src, int64_t origin,
              int64_t pitch, [[maybe_unused]] int64_t W, [[maybe_unused]] int64_t H) {
    const int n = turn.cx1 - turn.cx0;
    AxisRun across(turn.U(y0), -turn.S, turn.C, limits.loX, limits.hiX, offX);
    AxisRun down(turn.V(y0), turn.C, turn.S, limits.loY, limits.hiY, offY);
#if defined(__SSE2__)
    const bool wide = WideRun::Fits(W, H, origin, pitch);
    const WideRun run(src, wide ? origin : 0, wide ? pitch : 0,
                      dst.pixels.data() + dst.pixels.size(), turn.C, turn.S);
#endif
    for (int y = y0; y < y1; ++y, across.Next(), down.Next()) {
        int64_t a0, a1, b0, b1;
        across.Ends(n, a0, a1);
        down.Ends(n, b0, b1);
        const int k0 = static_cast<int>(std::max({a0, b0, int64_t{0}}));
        const int k1 = static_cast<int>(std::min({a1 + 1, b1 + 1, int64_t{n}}));
        if (k1 <= k0) continue;
        const int u = turn.U(y) + k0 * turn.C, v = turn.V(y) + k0 * turn.S;
        uint16_t* out = dst.Row(top + y) + (int64_t{left} + turn.cx0 + k0);
#if defined(__SSE2__)
        if (wide) {
            run.Draw(out, k1 - k0, u, v);
            continue;
        }
#endif
        PlainRun(out, k1 - k0, u, v, turn.C, turn.S, src, origin, pitch);
    }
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
    // Read through a const surface: reading is no change to the picture.
    const uint16_t* srcBase = std::as_const(*src).Row(0);
    const int64_t srcPitch = src->pitch / 2;
    const int64_t srcOrigin = int64_t{srcTop} * srcPitch + srcLeft;

    // With both sides at most 2^20, every u and v fits in 32 bits.
    const Turn turn{C, S, hw, hh, static_cast<int>(x0), static_cast<int>(x1)};
    if constexpr (std::is_same_v<Variant, Plain>) {
        RunPlain(turn, static_cast<int>(y0), static_cast<int>(y1), left, top, *dst, limits, offX,
                 offY, srcBase, srcOrigin - int64_t{offY} * srcPitch - offX, srcPitch, W, H);
        return 1;
    }
    for (int y = static_cast<int>(y0); y < y1; ++y) {
        variant.BeginRow(y);
        int u = turn.U(y), v = turn.V(y);
        uint16_t* out = dst->Row(top + y) + (int64_t{left} + turn.cx0);
        for (int x = turn.cx0; x < turn.cx1; ++x, u += C, v += S, ++out) {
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
