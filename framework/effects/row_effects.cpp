// Animated effects that need no locked surface: the picture cut into one-pixel rows, each row
// drawn with the keyed blit at its own place. Rows are clipped, keyed and restored by the blit
// like any other. Positions are worked in 64 bits and rows that cannot be seen are not drawn,
// so rectangles and places from anywhere cannot overflow or run for ever.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/effects/kz_effects.h"
#include "framework/effects/whole.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"

float wavePhase = 0.0f;
int waveSign = 1;
float tileScrollX = 0.0f, tileScrollY = 0.0f;
float waveScrollPhase = 0.0f, waveScrollOffset = 0.0f;
float waveTilePhase = 0.0f, waveTileOffset = 0.0f;
float rollPhase = 0.0f;

namespace kzDraw {
namespace {

using effects::Whole;

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;

// The sideways swing of row n: the phase counts in whole degrees.
int WaveOffset(int amplitude, int rowsPerDegree, float phase, long long n) {
    const long long m = rowsPerDegree != 0 ? n / rowsPerDegree : n;
    const double degrees = static_cast<double>(Whole(phase) + m);
    return static_cast<int>(amplitude * std::cos(degrees * kTwoPi / 360.0));
}

// A row lands on the screen only inside the clip; anything further out is skipped before its
// place is turned back into an int.
bool Visible(long long rowY) {
    return rowY >= clipTop && rowY < clipBottom;
}

void PutRow(long long x, long long y, ImageHandle image, int srcLeft, int srcRight, int row) {
    if (!Visible(y) || x < INT32_MIN || x > INT32_MAX) return;
    Put(static_cast<int>(x), static_cast<int>(y), image, srcLeft, row, srcRight, row + 1);
}

float WrapDegrees(float phase) {
    return phase >= 360.0f ? phase - 360.0f : phase;
}

// A scroll offset kept in 0 .. period, one correction each way per call.
float WrapRows(float offset, int period) {
    if (offset < 0.0f) offset += static_cast<float>(period);
    if (static_cast<float>(period) <= offset) offset -= static_cast<float>(period);
    return offset;
}

// The rows of [from, to) whose screen row y + r - from can be seen.
struct RowSpan {
    long long first, end;
};
RowSpan VisibleRows(long long y, long long from, long long to) {
    const long long first = std::max(from, from + clipTop - y);
    const long long end = std::min(to, from + clipBottom - y);
    return {first, std::max(first, end)};
}

}  // namespace

void PutWave(int x, int y, int amplitude, int rowsPerDegree, float speed, ImageHandle image,
             int srcLeft, int srcTop, int srcRight, int srcBottom, int alternate) {
    const RowSpan rows = VisibleRows(y, srcTop, srcBottom);
    // In alternating mode every row of the rectangle turns the sign, seen or not.
    const int signAtTop = waveSign;
    for (long long r = rows.first; r < rows.end; ++r) {
        int o = WaveOffset(amplitude, rowsPerDegree, wavePhase, r);
        if (alternate && ((r - srcTop) & 1))
            o = -o * signAtTop;
        else if (alternate)
            o *= signAtTop;
        PutRow(static_cast<long long>(x) + o, static_cast<long long>(y) + r - srcTop, image,
               srcLeft, srcRight, static_cast<int>(r));
    }
    if (alternate && srcBottom > srcTop && ((static_cast<long long>(srcBottom) - srcTop) & 1))
        waveSign = -signAtTop;
    wavePhase = WrapDegrees(wavePhase + frameSeconds * speed);
}

void PutTiled(float speedX, float speedY, ImageHandle image, int srcLeft, int srcTop, int srcRight,
              int srcBottom) {
    const long long w = static_cast<long long>(srcRight) - srcLeft;
    const long long h = static_cast<long long>(srcBottom) - srcTop;
    if (w <= 0 || h <= 0 || w > INT32_MAX || h > INT32_MAX) return;  // no tile to repeat
    const long long offsetX = Whole(tileScrollX), offsetY = Whole(tileScrollY);
    for (long long j = 0; j < screenHeight / h + 2; ++j)
        for (long long i = 0; i < screenWidth / w + 2; ++i) {
            const long long tx = i * w + offsetX, ty = j * h + offsetY;
            if (tx < INT32_MIN || tx > INT32_MAX || ty < INT32_MIN || ty > INT32_MAX) continue;
            Put(static_cast<int>(tx), static_cast<int>(ty), image, srcLeft, srcTop, srcRight,
                srcBottom);
        }
    tileScrollX += frameSeconds * speedX;
    tileScrollY += frameSeconds * speedY;
    if (tileScrollX < static_cast<float>(-w)) tileScrollX += static_cast<float>(w);
    if (tileScrollX > 0.0f) tileScrollX -= static_cast<float>(w);
    if (tileScrollY < static_cast<float>(-h)) tileScrollY += static_cast<float>(h);
    if (tileScrollY > 0.0f) tileScrollY -= static_cast<float>(h);
}

void PutWaveScroll(int x, int y, int amplitude, int rowsPerDegree, float waveSpeed,
                   float scrollSpeed, ImageHandle image, int srcLeft, int srcTop, int srcRight,
                   int srcBottom) {
    const long long h = static_cast<long long>(srcBottom) - srcTop;
    const RowSpan rows = VisibleRows(y, srcTop, srcBottom);
    for (long long r = rows.first; r < rows.end; ++r) {
        const int o = WaveOffset(amplitude, rowsPerDegree, waveScrollPhase, r);
        long long q = Whole(waveScrollOffset) + r;
        if (q >= srcBottom) q -= h;
        if (q < INT32_MIN || q >= INT32_MAX) continue;
        PutRow(static_cast<long long>(x) + o, static_cast<long long>(y) + r - srcTop, image,
               srcLeft, srcRight, static_cast<int>(q));
    }
    waveScrollPhase = WrapDegrees(waveScrollPhase + frameSeconds * waveSpeed);
    if (h > 0 && h <= INT32_MAX)
        waveScrollOffset =
            WrapRows(waveScrollOffset - frameSeconds * scrollSpeed, static_cast<int>(h));
}

void PutWaveTiled(int top, int bottom, int amplitude, int rowsPerDegree, float waveSpeed,
                  float scrollSpeed, ImageHandle image, int srcLeft, int srcTop, int srcRight,
                  int srcBottom) {
    const long long w = static_cast<long long>(srcRight) - srcLeft;
    const long long h = static_cast<long long>(srcBottom) - srcTop;
    if (w <= 0 || h <= 0 || w > INT32_MAX || h > INT32_MAX) return;  // no tile to repeat
    // Band row i lies on screen row top + i.
    const RowSpan band = VisibleRows(top, 0, static_cast<long long>(bottom) - top);
    for (long long i = band.first; i < band.end; ++i) {
        long long q = i % h + Whole(waveTileOffset);
        if (q > h - 1) q -= h;
        const long long row = srcTop + q;
        if (row < INT32_MIN || row >= INT32_MAX) continue;
        for (long long k = 0; k < screenWidth / w + 2; ++k) {
            const int o = WaveOffset(amplitude, rowsPerDegree, waveTilePhase, i);
            PutRow(k * w + o - amplitude, top + i, image, srcLeft, srcRight, static_cast<int>(row));
        }
    }
    waveTilePhase = WrapDegrees(waveTilePhase + frameSeconds * waveSpeed);
    waveTileOffset = WrapRows(waveTileOffset - frameSeconds * scrollSpeed, static_cast<int>(h));
}

void PutBlockRows(int x, int y, int step, ImageHandle image, int srcLeft, int srcTop, int srcRight,
                  int srcBottom) {
    if (step < 1) return;  // a block of no rows would never move on
    // Blocks wholly above the clip are passed over: block m starts on screen row y + m x step.
    const long long above = std::max(0LL, (static_cast<long long>(clipTop) - y) / step - 1);
    for (long long r = srcTop + above * step; r < srcBottom; r += step) {
        // Only the screen rows of this block that can be seen.
        const RowSpan rows = VisibleRows(static_cast<long long>(y) + r - srcTop, r, r + step);
        for (long long k = rows.first; k < rows.end; ++k)
            PutRow(x, static_cast<long long>(y) + k - srcTop, image, srcLeft, srcRight,
                   static_cast<int>(r));
        if (static_cast<long long>(y) + r - srcTop >= clipBottom) break;  // the rest lies below
    }
}

void PutScanlines(int x, int y, int gap, ImageHandle image, int srcLeft, int srcTop, int srcRight,
                  int srcBottom) {
    if (gap > 0) {
        // Rows above the clip are passed over, and the loop ends below it.
        const long long above = std::max(1LL, (static_cast<long long>(clipTop) - y) / gap - 1);
        for (long long r = srcTop + above * gap; r < srcBottom; r += gap) {
            if (static_cast<long long>(y) + r - srcTop >= clipBottom) break;
            PutRow(x, static_cast<long long>(y) + r - srcTop, image, srcLeft, srcRight,
                   static_cast<int>(r));
        }
    } else if (gap < 0) {
        // Every gap is drawn from the shared generator, seen or not.
        const long long most = -static_cast<long long>(gap);
        for (long long r = srcTop + kzRandom::Rand() % most + 1; r < srcBottom;
             r += kzRandom::Rand() % most + 1)
            PutRow(x, static_cast<long long>(y) + r - srcTop, image, srcLeft, srcRight,
                   static_cast<int>(r));
    }
}

void PutJitter(int x, int y, int amount, ImageHandle image, int srcLeft, int srcTop, int srcRight,
               int srcBottom) {
    if (amount <= 0) {
        Put(x, y, image, srcLeft, srcTop, srcRight, srcBottom);
        return;
    }
    const long long span = 2 * static_cast<long long>(amount);
    for (long long r = srcTop; r < srcBottom; ++r) {
        const long long shift = kzRandom::Rand() % span - amount;
        PutRow(x + shift, static_cast<long long>(y) + r - srcTop, image, srcLeft, srcRight,
               static_cast<int>(r));
    }
}

void PutRoll(int x, int y, int direction, float speed, ImageHandle image, int srcLeft, int srcTop,
             int srcRight, int srcBottom) {
    const long long h = static_cast<long long>(srcBottom) - srcTop;
    if (h < 2 || h > INT32_MAX) return;  // one row has no turn to make
    const long long half = h / 2;
    long long next = 0;
    for (long long i = 0; i < h; ++i) {
        const float turned = static_cast<float>(i) + rollPhase;
        const double c = std::cos(turned * kPi * 2 / static_cast<double>(h - 1));
        const auto e = static_cast<long long>(static_cast<double>(half) + half * c);
        // The far side of the cylinder is hidden behind rows already drawn.
        const RowSpan rows = VisibleRows(static_cast<long long>(y) + next, next, e + 1);
        for (long long k = rows.first; k < rows.end; ++k) {
            const long long row = srcTop + i;
            PutOpaque(x, static_cast<int>(y + k), image, srcLeft, static_cast<int>(row), srcRight,
                      static_cast<int>(row + 1));
        }
        next = e + 1;
    }
    if (direction != 0) {
        rollPhase += frameSeconds * speed;
        if (static_cast<float>(h) <= rollPhase) rollPhase -= static_cast<float>(h);
    } else {
        rollPhase -= frameSeconds * speed;
        if (rollPhase < 0.0f) rollPhase += static_cast<float>(h);
    }
}

}  // namespace kzDraw
