// Animated effects that need no locked surface: the picture cut into one-pixel rows, each row
// drawn with the keyed blit at its own place. Rows are clipped, keyed and restored by the blit
// like any other. Positions are worked in 64 bits and rows that cannot be seen are not drawn,
// so rectangles and places from anywhere cannot overflow or run for ever.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/effects/kz_effects.h"
#include "framework/effects/locked_effect.h"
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

// The sideways swing of row n: the phase counts in whole degrees. An amplitude of INT_MIN
// swings a pixel further than an int holds, so the swing is 64 bits.
long long WaveOffset(int amplitude, int rowsPerDegree, float phase, long long n) {
    const long long m = rowsPerDegree != 0 ? n / rowsPerDegree : n;
    const double degrees = static_cast<double>(Whole(phase) + m);
    return static_cast<long long>(amplitude * std::cos(degrees * kTwoPi / 360.0));
}

// The rows [first, end) of the screen that can be seen: inside the clip and on the back
// surface, whatever the clip holds.
struct RowSpan {
    long long first, end;
};
RowSpan SeenRows() {
    const Surface16* back = BackSurface();
    if (!back) return {0, 0};
    const effects::Bounds seen = effects::ClipOn(*back);
    return {seen.top, seen.bottom};
}

// A row lands on the screen only where it can be seen; anything further out is skipped before
// its place is turned back into an int.
bool Visible(long long rowY) {
    const RowSpan seen = SeenRows();
    return rowY >= seen.first && rowY < seen.end;
}

void PutRow(long long x, long long y, ImageHandle image, int srcLeft, int srcRight, int row) {
    if (!Visible(y) || x < INT32_MIN || x > INT32_MAX) return;
    Put(static_cast<int>(x), static_cast<int>(y), image, srcLeft, row, srcRight, row + 1);
}

// The rows of [from, to) that the picture has.
RowSpan PictureRows(ImageHandle image, int from, int to) {
    const Surface16* picture = ObjectSurface(image);
    const int height = picture ? picture->height : 0;
    const int first = std::max(from, 0), end = std::min(to, height);
    return {first, std::max(first, end)};
}

// A phase or offset moved on by a speed; an infinite or NaN speed would leave it with no value
// that later calls could use, so it starts again from 0.
float Moved(float value, float by) {
    const float moved = value + by;
    return std::isfinite(moved) ? moved : 0.0f;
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
RowSpan VisibleRows(long long y, long long from, long long to) {
    const RowSpan seen = SeenRows();
    const long long first = std::max(from, from + seen.first - y);
    const long long end = std::min(to, from + seen.end - y);
    return {first, std::max(first, end)};
}

}  // namespace

void PutWave(int x, int y, int amplitude, int rowsPerDegree, float speed, ImageHandle image,
             int srcLeft, int srcTop, int srcRight, int srcBottom, int alternate) {
    const RowSpan rows = VisibleRows(y, srcTop, srcBottom);
    // In alternating mode every row of the rectangle turns the sign, seen or not.
    const int signAtTop = waveSign;
    for (long long r = rows.first; r < rows.end; ++r) {
        long long o = WaveOffset(amplitude, rowsPerDegree, wavePhase, r);
        if (alternate && ((r - srcTop) & 1))
            o = -o * signAtTop;
        else if (alternate)
            o *= signAtTop;
        PutRow(x + o, static_cast<long long>(y) + r - srcTop, image, srcLeft, srcRight,
               static_cast<int>(r));
    }
    if (alternate && srcBottom > srcTop && ((static_cast<long long>(srcBottom) - srcTop) & 1))
        waveSign = -signAtTop;
    wavePhase = WrapDegrees(Moved(wavePhase, frameSeconds * speed));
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
    tileScrollX = Moved(tileScrollX, frameSeconds * speedX);
    tileScrollY = Moved(tileScrollY, frameSeconds * speedY);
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
        const long long o = WaveOffset(amplitude, rowsPerDegree, waveScrollPhase, r);
        long long q = Whole(waveScrollOffset) + r;
        if (q >= srcBottom) q -= h;
        if (q < INT32_MIN || q >= INT32_MAX) continue;
        PutRow(x + o, static_cast<long long>(y) + r - srcTop, image, srcLeft, srcRight,
               static_cast<int>(q));
    }
    waveScrollPhase = WrapDegrees(Moved(waveScrollPhase, frameSeconds * waveSpeed));
    if (h > 0 && h <= INT32_MAX)
        waveScrollOffset =
            WrapRows(Moved(waveScrollOffset, -frameSeconds * scrollSpeed), static_cast<int>(h));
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
            const long long o = WaveOffset(amplitude, rowsPerDegree, waveTilePhase, i);
            PutRow(k * w + o - amplitude, top + i, image, srcLeft, srcRight, static_cast<int>(row));
        }
    }
    waveTilePhase = WrapDegrees(Moved(waveTilePhase, frameSeconds * waveSpeed));
    waveTileOffset =
        WrapRows(Moved(waveTileOffset, -frameSeconds * scrollSpeed), static_cast<int>(h));
}

void PutBlockRows(int x, int y, int step, ImageHandle image, int srcLeft, int srcTop, int srcRight,
                  int srcBottom) {
    if (step < 1) return;  // a block of no rows would never move on
    // Blocks wholly above what can be seen are passed over: block m starts on screen row
    // y + m x step.
    const RowSpan seen = SeenRows();
    const long long above = std::max(0LL, (seen.first - y) / step - 1);
    for (long long r = srcTop + above * step; r < srcBottom; r += step) {
        // Only the screen rows of this block that can be seen.
        const RowSpan rows = VisibleRows(static_cast<long long>(y) + r - srcTop, r, r + step);
        for (long long k = rows.first; k < rows.end; ++k)
            PutRow(x, static_cast<long long>(y) + k - srcTop, image, srcLeft, srcRight,
                   static_cast<int>(r));
        if (static_cast<long long>(y) + r - srcTop >= seen.end) break;  // the rest lies below
    }
}

void PutScanlines(int x, int y, int gap, ImageHandle image, int srcLeft, int srcTop, int srcRight,
                  int srcBottom) {
    if (gap > 0) {
        // Rows above what can be seen are passed over, and the loop ends below it.
        const RowSpan seen = SeenRows();
        const long long above = std::max(1LL, (seen.first - y) / gap - 1);
        for (long long r = srcTop + above * gap; r < srcBottom; r += gap) {
            if (static_cast<long long>(y) + r - srcTop >= seen.end) break;
            PutRow(x, static_cast<long long>(y) + r - srcTop, image, srcLeft, srcRight,
                   static_cast<int>(r));
        }
    } else if (gap < 0) {
        // Every gap is drawn from the shared generator, seen or not, over the rows the picture
        // has: rows of the rectangle beyond its picture are no rows of the sprite.
        const RowSpan rows = PictureRows(image, srcTop, srcBottom);
        const long long most = -static_cast<long long>(gap);
        for (long long r = rows.first + kzRandom::Rand() % most + 1; r < rows.end;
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
    // One draw for every row the picture has, seen or not.
    const RowSpan rows = PictureRows(image, srcTop, srcBottom);
    const long long span = 2 * static_cast<long long>(amount);
    for (long long r = rows.first; r < rows.end; ++r) {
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
    // Past 2^24 a float phase has lost its whole rows; there the same angle, as near as a float
    // tells, is taken from within one turn.
    float phase = std::isfinite(rollPhase) ? rollPhase : 0.0f;
    if (std::fabs(phase) > 16777216.0f)
        phase =
            static_cast<float>(std::fmod(static_cast<double>(phase), static_cast<double>(h - 1)));
    // Source row i ends on screen row y + e(i); it is drawn from just below the row before it
    // ends, down to its own end, so the far side of the cylinder is hidden.
    auto end = [&](long long i) {
        const float turned = static_cast<float>(i) + phase;
        const double c = std::cos(turned * kPi * 2 / static_cast<double>(h - 1));
        return static_cast<long long>(static_cast<double>(half) + half * c);
    };
    // Only rows ending within reach of what can be seen are visited. The ends move by less
    // than 7 screen rows a source row (2 pi at most), plus what the float sum loses.
    const RowSpan seen = SeenRows();
    const long long lo = std::max(0LL, seen.first - y);
    const long long hi = std::min(2 * half, seen.end - 1 - y);
    long long previous = -1;  // the end of the row before: the first row starts at 0
    for (long long i = 0; lo <= hi && i < h;) {
        const long long e = end(i);
        for (long long k = std::max(previous + 1, lo); k <= std::min(e, hi); ++k) {
            const long long row = srcTop + i;
            PutOpaque(x, static_cast<int>(y + k), image, srcLeft, static_cast<int>(row), srcRight,
                      static_cast<int>(row + 1));
        }
        const long long distance = e < lo ? lo - e : (e > hi ? e - hi : 0);
        const auto lost =
            static_cast<long long>((static_cast<double>(i) + std::fabs(phase)) / (1 << 22)) + 1;
        const long long skip = std::max(0LL, (distance - 2) / 7 - 2 * lost - 1);
        // Rows i + 1 .. i + skip end on the same side outside the band as row i, and so do
        // the rows before them: none draws a row that can be seen, and for the next row the
        // end of row i stands for the end of the row before it (both lie on that side).
        i += skip + 1;
        previous = e;
    }
    if (direction != 0) {
        rollPhase = Moved(rollPhase, frameSeconds * speed);
        if (static_cast<float>(h) <= rollPhase) rollPhase -= static_cast<float>(h);
    } else {
        rollPhase = Moved(rollPhase, -frameSeconds * speed);
        if (rollPhase < 0.0f) rollPhase += static_cast<float>(h);
    }
}

}  // namespace kzDraw
