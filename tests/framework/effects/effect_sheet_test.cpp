// Every blend, per-pixel and row effect drawn once into its own cell of a 640x480 frame over a
// gradient: each must change its cell and nothing outside it, and show there what its rule
// makes of the ball and the gradient at chosen pixels, worked out here channel by channel.
// With TOLVANE_FRAME_DUMP=<folder> the frame is written there as effects.bmp, to be looked at.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>
#include "framework/effects/kz_effects.h"

#include "framework/system/kz_system.h"
#include "tests/framework/effects/effect_fixture.h"

namespace {

constexpr int kCellW = 106, kCellH = 96;
const effects_test::Layout k565 = effects_test::LayoutOf(false);

// A shaded ball on value 0, with a ring cut out so outlines show.
uint16_t Ball(int x, int y) {
    const int dx = x - 32, dy = y - 32, d2 = dx * dx + dy * dy;
    if (d2 > 30 * 30 || (d2 > 12 * 12 && d2 < 15 * 15)) return 0;
    const int shade = 31 - 20 * d2 / (30 * 30);
    return k565.Pack(shade, (63 * (64 - y)) / 64, (31 * x) / 64);
}

class EffectSheet : public ::testing::Test {
  protected:
    void SetUp() override {
        testing_support::ResetFramework();
        plat::OpenWindow("Tolvane");
        ASSERT_EQ(kzDraw::Screen(640, 480, 0), 1);
        frameSeconds = 0.25f;
    }
};

// ---- What a cell must show, from the rules, at 5-6-5 ----
struct C5 {
    int r, g, b;  // 5-bit channels (green's top five bits)
};
C5 Split5(uint16_t p) {
    return {k565.R5(p), k565.G5(p), k565.B5(p)};
}
// A channel lowered by `by`, not below 0.
int Sub(int v, int by) {
    return std::max(v - by, 0);
}
uint16_t Floor(int y) {
    return k565.Pack(4 + y * 20 / 480, 10 + y * 30 / 480, 12);
}
uint16_t At(int x, int y) {
    return kzDraw::BackSurface()->Row(y)[x];
}
// The frame after the ball was drawn keyed at (x, y): where the area effects start from.
uint16_t BallOver(int x, int y, int px, int py) {
    const int i = px - x, j = py - y;
    if (i >= 0 && i < 64 && j >= 0 && j < 64 && Ball(i, j) != 0) return Ball(i, j);
    return Floor(py);
}

// Sprite pixels probed: the middle, the shading, the cut ring, the rim and outside the ball.
constexpr int kProbes[][2] = {{32, 32}, {20, 40}, {45, 10}, {45, 32}, {13, 32}, {5, 30}, {58, 33},
                              {32, 3},  {40, 55}, {2, 2},   {26, 36}, {50, 50}, {32, 2}};

// Counts the pixels (i, j) of the 64 x 64 square at (x, y) that are not expected(i, j),
// reporting the first.
template <class Expected>
void ExpectSquare(int x, int y, const char* what, Expected expected) {
    int misses = 0;
    for (int j = 0; j < 64; ++j)
        for (int i = 0; i < 64; ++i) {
            const uint16_t want = expected(i, j), got = At(x + i, y + j);
            if (got != want && misses++ == 0)
                ADD_FAILURE() << what << ": first at " << i << "," << j << " shows " << got
                              << " for " << want;
        }
    EXPECT_EQ(misses, 0) << what;
}

// A keyed per-pixel rule: pixel (i, j) of the ball at (x, y) becomes rule(s, d, i, j), and the
// frame stays where the ball is transparent.
template <class Rule>
void ExpectKeyed(int x, int y, const char* what, Rule rule) {
    ExpectSquare(x, y, what, [&](int i, int j) {
        const uint16_t s = Ball(i, j), d = Floor(y + j);
        return s ? rule(s, d, i, j) : d;
    });
}
// The same for rules on the 5-bit channels, one channel at a time.
template <class Rule>
void ExpectKeyed5(int x, int y, const char* what, Rule rule) {
    ExpectKeyed(x, y, what, [&](uint16_t s, uint16_t d, int i, int j) {
        const C5 a = Split5(s), b = Split5(d);
        return k565.Pack5(rule(a.r, b.r, i, j), rule(a.g, b.g, i, j), rule(a.b, b.b, i, j));
    });
}
// The channels at their own widths (5, 6, 5): rule(s, d, max) per channel.
template <class Rule>
uint16_t Full(uint16_t s, uint16_t d, Rule rule) {
    return k565.Pack(rule(k565.R5(s), k565.R5(d), 0), rule(k565.GFull(s), k565.GFull(d), 1),
                     rule(k565.B5(s), k565.B5(d), 2));
}

// How many drawn pixels of ball row `row`, placed with its column 0 at screen column x0 on
// screen row y, are not there (columns outside the clip are not asked).
int RowMisses(int x0, int y, int row, bool opaque = false) {
    int misses = 0;
    for (int i = 0; i < 64; ++i) {
        const int x = x0 + i;
        if (x < clipLeft || x >= clipRight || (!opaque && Ball(i, row) == 0)) continue;
        misses += At(x, y) != Ball(i, row);
    }
    return misses;
}
bool HasPixels(int row) {
    for (int i = 0; i < 64; ++i)
        if (Ball(i, row) != 0) return true;
    return false;
}
bool RowIsFloor(int x0, int y) {
    for (int i = 0; i < 64; ++i)
        if (At(x0 + i, y) != Floor(y)) return false;
    return true;
}
int Whole(double v) {
    return static_cast<int>(v);
}

using Draw = std::function<void(int x, int y)>;
using Check = std::function<void(int x, int y)>;
struct Cell {
    Draw draw;
    Check check;  // what the cell must show, given where the effect was drawn
};

// Draws each effect into its own cell over a gradient: each must change its cell and nothing
// outside it. The last one may be a band that takes its top row as its first argument.
void DrawSheet(const std::vector<Cell>& effects, const char* name, bool lastIsBand) {
    for (int y = 0; y < 480; ++y) kzDraw::FillColor(0, y, 640, y + 1, Floor(y));
    const std::vector<uint16_t> floor = kzDraw::BackSurface()->pixels;
    int changedBefore = 0;  // by the cells drawn so far
    for (size_t k = 0; k < effects.size(); ++k) {
        const int left = 8 + static_cast<int>(k % 6) * kCellW;
        const int top = 8 + static_cast<int>(k / 6) * kCellH;
        kzDraw::SetClip(left, top, left + kCellW - 8, top + kCellH - 8);
        const bool band = lastIsBand && k + 1 == effects.size();
        const int x = band ? top : left + 10, y = band ? 0 : top + 12;
        effects[k].draw(x, y);
        int inside = 0, outside = 0;
        const Surface16& s = *kzDraw::BackSurface();
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const bool changed = s.Row(y)[x] != floor[static_cast<size_t>(y) * 640 + x];
                const bool in = x >= clipLeft && x < clipRight && y >= clipTop && y < clipBottom;
                (in ? inside : outside) += changed;
            }
        EXPECT_GT(inside, 200) << name << ", effect " << k;
        // The earlier cells count as outside: nothing more may have changed there.
        EXPECT_EQ(outside, changedBefore) << name << ", effect " << k << " drew outside its cell";
        changedBefore = outside + inside;
        if (effects[k].check) effects[k].check(x, y);
    }
    if (const char* folder = std::getenv("TOLVANE_FRAME_DUMP")) {
        const Surface16& s = *kzDraw::BackSurface();
        const std::string path = std::string(folder) + "/" + name + ".bmp";
        EXPECT_TRUE(kzDraw::WriteBmp24(path.c_str(), s.pixels.data(), s.pitch, s.width, s.height));
    }
}

ImageHandle MakeBall() {
    const ImageHandle ball = kzDraw::CreateObject(64, 64, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) kzDraw::ObjectSurface(ball)->Row(y)[x] = Ball(x, y);
    return ball;
}

TEST_F(EffectSheet, BlendsPixelAndRowEffects) {
    const int b = MakeBall();
    DrawSheet(
        {
            {[&](int x, int y) { kzDraw::PutAddLevel(x, y, 0.5f, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 // 31 - 31 x 0.5 = 15.5: the sprite lowered by 15, added, capped.
                 ExpectKeyed5(x, y, "add level",
                              [&](int s, int d, int, int) { return std::min(Sub(s, 15) + d, 31); });
             }},
            {[&](int x, int y) { kzDraw::PutSub(x, y, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 // Every channel of the frame lowered by the sprite's red.
                 ExpectKeyed(x, y, "sub", [&](uint16_t s, uint16_t d, int, int) {
                     const C5 a = Split5(s), f = Split5(d);
                     return k565.Pack5(Sub(f.r, a.r), Sub(f.g, a.r), Sub(f.b, a.r));
                 });
             }},
            {[&](int x, int y) { kzDraw::PutShade(x, y, 12, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 ExpectKeyed5(x, y, "shade 12", [&](int s, int, int, int) { return Sub(s, 19); });
             }},
            {[&](int x, int y) { kzDraw::PutFade(x, y, 16, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 ExpectKeyed5(x, y, "fade 16",
                              [&](int s, int d, int, int) { return Sub(s, 15) + Sub(d, 16); });
             }},
            {[&](int x, int y) { kzDraw::PutFadeRGB(x, y, 31, 8, 0, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 // Red at level 31 is the sprite, blue at 0 the frame, green at 8 a mix.
                 ExpectKeyed(x, y, "fade 31, 8, 0", [&](uint16_t s, uint16_t d, int, int) {
                     const C5 a = Split5(s), f = Split5(d);
                     return k565.Pack5(a.r, Sub(a.g, 23) + Sub(f.g, 8), f.b);
                 });
             }},
            {[&](int x, int y) { kzDraw::PutFadeRamp(x, y, 0, 0, 0, 0, 10, 1, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 // Level 0 up to column 10, then one more a column: column i has i - 10.
                 ExpectKeyed5(x, y, "fade ramp", [&](int s, int d, int i, int) {
                     const int e = 31 - std::min(std::max(i - 10, 0), 31);
                     return Sub(s, e) + Sub(d, 31 - e);
                 });
             }},
            {[&](int x, int y) { kzDraw::PutFlip(x, y, 1, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 ExpectSquare(x, y, "mirrored", [&](int i, int j) {
                     const uint16_t s = Ball(63 - i, j);
                     return s ? s : Floor(y + j);
                 });
             }},
            {[&](int x, int y) { kzDraw::PutFlip(x, y, 3, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 ExpectSquare(x, y, "half turn", [&](int i, int j) {
                     const uint16_t s = Ball(63 - i, 63 - j);
                     return s ? s : Floor(y + j);
                 });
             }},
            {[&](int x, int y) { kzDraw::PutAlpha(x, y, 0.5f, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 ExpectKeyed(x, y, "alpha 0.5", [&](uint16_t s, uint16_t d, int, int) {
                     return Full(s, d,
                                 [](int a, int f, int) { return Whole(a * 0.5f + f * 0.5f); });
                 });
             }},
            {[&](int x, int y) { kzDraw::PutAlphaRGB(x, y, 1.0f, 0.2f, 0.6f, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 const float alpha[3] = {1.0f, 0.2f, 0.6f};
                 ExpectKeyed(x, y, "alpha 1, 0.2, 0.6", [&](uint16_t s, uint16_t d, int, int) {
                     return Full(s, d, [&](int a, int f, int c) {
                         return Whole(a * alpha[c] + f * (1.0f - alpha[c]));
                     });
                 });
             }},
            {[&](int x, int y) { kzDraw::PutAlphaRamp(x, y, 0, 0, 0, 1, 8, 1, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 // Clear down to row 8, then 1/32 more opaque a row: row j has the frame's
                 // weight 1 - (j - 8) / 32, opaque from row 40.
                 ExpectKeyed(x, y, "alpha ramp", [&](uint16_t s, uint16_t d, int, int j) {
                     const float w =
                         std::max(0.0f, 1.0f - static_cast<float>(std::max(j - 8, 0)) / 32.0f);
                     return Full(s, d,
                                 [&](int a, int f, int) { return Whole(a * (1.0f - w) + f * w); });
                 });
             }},
            {[&](int x, int y) { kzDraw::PutChannels(x, y, 1, 0, 1, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 ExpectKeyed(x, y, "red and blue kept", [&](uint16_t s, uint16_t, int, int) {
                     return static_cast<uint16_t>(s & 0xF81F);
                 });
             }},
            {[&](int x, int y) { kzDraw::PutBright(x, y, 0.5f, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 ExpectKeyed(x, y, "bright 0.5", [&](uint16_t s, uint16_t d, int, int) {
                     return Full(s, d, [](int a, int, int) { return Whole(a * 0.5f); });
                 });
             }},
            {[&](int x, int y) { kzDraw::PutBrightRGB(x, y, 0.2f, 1.0f, 1.0f, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 ExpectKeyed(x, y, "bright 0.2, 1, 1", [&](uint16_t s, uint16_t d, int, int) {
                     return Full(s, d, [](int a, int, int c) { return c ? a : Whole(a * 0.2f); });
                 });
             }},
            {[&](int x, int y) { kzDraw::PutSoftEdge(x, y, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 // Averaged with the frame beside each transparent neighbour.
                 ExpectKeyed(x, y, "soft edge", [&](uint16_t s, uint16_t, int i, int j) {
                     C5 sum = Split5(s);
                     int n = 1;
                     const int around[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
                     for (const auto& o : around) {
                         const int ni = i + o[0], nj = j + o[1];
                         if (ni < 0 || ni > 63 || nj < 0 || nj > 63 || Ball(ni, nj) != 0) continue;
                         const C5 f = Split5(Floor(y + nj));
                         sum = {sum.r + f.r, sum.g + f.g, sum.b + f.b};
                         ++n;
                     }
                     return n == 1 ? s : k565.Pack5(sum.r / n, sum.g / n, sum.b / n);
                 });
             }},
            {[&](int x, int y) { kzDraw::PutWave(x + 8, y, 8, 2, 0.0f, b, 0, 0, 64, 64, 0); },
             [&](int x, int y) {
                 // Row r swings by trunc(8 cos(r / 2 degrees)).
                 for (int r : {6, 20, 40, 57})
                     EXPECT_EQ(RowMisses(x + 8 + effects_test::Offset(8, r / 2), y + r, r), 0)
                         << "wave row " << r;
             }},
            {[&](int x, int y) { kzDraw::PutWave(x + 8, y, 4, 4, 0.0f, b, 0, 0, 64, 64, 1); },
             [&](int x, int y) {
                 // Alternating from +: row 11 swings by -trunc(4 cos 2) = -3, row 12 by +3.
                 EXPECT_EQ(RowMisses(x + 8 - 3, y + 11, 11), 0);
                 EXPECT_EQ(RowMisses(x + 8 + 3, y + 12, 12), 0);
             }},
            {[&](int x, int y) {
                 waveScrollOffset = 20.0f;
                 kzDraw::PutWaveScroll(x + 8, y, 6, 1, 0.0f, 0.0f, b, 0, 0, 64, 64);
             },
             [&](int x, int y) {
                 // Screen row r shows source row r + 20 (wrapping at 64), swung by
                 // trunc(6 cos r): row 30 shows 50 moved by 5, row 50 shows 6 moved by 3.
                 EXPECT_EQ(RowMisses(x + 8 + 5, y + 30, 50), 0);
                 EXPECT_EQ(RowMisses(x + 8 + 3, y + 50, 6), 0);
             }},
            {[&](int x, int y) { kzDraw::PutBlockRows(x, y, 6, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 EXPECT_EQ(RowMisses(x, y + 17, 12), 0) << "block of rows 12 .. 17";
                 EXPECT_EQ(RowMisses(x, y + 40, 36), 0) << "block of rows 36 .. 41";
             }},
            {[&](int x, int y) { kzDraw::PutScanlines(x, y, 3, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 EXPECT_EQ(RowMisses(x, y + 30, 30), 0) << "every third row";
                 EXPECT_TRUE(RowIsFloor(x, y + 31)) << "row 31 is not drawn";
                 EXPECT_TRUE(RowIsFloor(x, y + 32)) << "row 32 is not drawn";
             }},
            {[&](int x, int y) { kzDraw::PutScanlines(x, y, -4, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 // Random gaps of 1 to 4: each row is its own source row or left alone, and
                 // at most four rows in a row are left alone (rows without pixels count so).
                 int alone = 0;
                 for (int r = 0; r < 64; ++r) {
                     const bool drawn = HasPixels(r) && RowMisses(x, y + r, r) == 0;
                     EXPECT_TRUE(drawn || RowIsFloor(x, y + r)) << "random scan line " << r;
                     alone = drawn ? 0 : alone + 1;
                     EXPECT_LE(alone, 4) << "row " << r;
                 }
             }},
            {[&](int x, int y) { kzDraw::PutJitter(x + 4, y, 4, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 for (int r : {10, 32, 50}) {
                     bool found = false;
                     for (int shift = -4; shift < 4; ++shift)
                         found = found || RowMisses(x + 4 + shift, y + r, r) == 0;
                     EXPECT_TRUE(found) << "row " << r << " shifted by -4 .. 3";
                 }
             }},
            {[&](int x, int y) {
                 rollPhase = 10.0f;
                 kzDraw::PutRoll(x, y, 1, 0.0f, b, 0, 0, 64, 64);
             },
             [&](int x, int y) {
                 // Row 0 ends at trunc(32 + 32 cos(10 x 2pi / 63)) = 49 and alone covers
                 // screen row 0; row 53 ends at 64 (cos 2pi = 1), row 52 at 63. Opaque: the
                 // ball's empty pixels are written as 0.
                 EXPECT_EQ(RowMisses(x, y, 0, true), 0) << "the first row, opaque";
                 EXPECT_EQ(RowMisses(x, y + 64, 53, true), 0) << "row 53 at the bottom";
             }},
            {[&](int, int) { kzDraw::PutTiled(0.0f, 0.0f, b, 0, 0, 64, 64); },
             [&](int, int) {
                 for (int py = clipTop; py < clipBottom; py += 7)
                     for (int px = clipLeft; px < clipRight; px += 5) {
                         const uint16_t s = Ball(px % 64, py % 64);
                         EXPECT_EQ(At(px, py), s ? s : Floor(py)) << "tile at " << px << "," << py;
                     }
             }},
            {[&](int y, int) {
                 kzDraw::PutWaveTiled(y, y + 90, 6, 2, 0.0f, 0.0f, b, 0, 0, 64, 64);
             },
             [&](int top, int) {
                 // Band row i shows source row i mod 64 from k x 64 + trunc(6 cos(i / 2)) - 6:
                 // row 20 from -1 + 64k, row 70 (source row 6) from -2 + 64k.
                 for (int px = clipLeft; px < clipRight; ++px) {
                     const uint16_t s20 = Ball((px + 1) % 64, 20), s70 = Ball((px + 2) % 64, 6);
                     EXPECT_EQ(At(px, top + 20), s20 ? s20 : Floor(top + 20)) << "column " << px;
                     EXPECT_EQ(At(px, top + 70), s70 ? s70 : Floor(top + 70)) << "column " << px;
                 }
             }},
        },
        "effects", true);
}

TEST_F(EffectSheet, FiltersAreaEffectsDistortionsAndTheTunnel) {
    const int b = MakeBall();
    // A texture of bands for the tunnel.
    const ImageHandle bands = kzDraw::CreateObject(64, 64, 0);
    for (int v = 0; v < 64; ++v)
        for (int u = 0; u < 64; ++u)
            kzDraw::ObjectSurface(bands)->Row(v)[u] =
                k565.Pack(((u / 8) & 1) * 31, (v * 63) / 64, ((v / 8) & 1) * 31);
    kzDraw::BuildTunnel(64, 64, 80, 70, -1, -1, -1, 0, 0, 0);
    // Area effects rework what is there: the ball first.
    auto ballThen = [&](int x, int y, auto effect) {
        kzDraw::Put(x, y, b, 0, 0, 64, 64);
        effect();
    };
    // Grain: one noise value n of 0, 1 or 2 for the whole pixel, n << shift added to each
    // flagged channel, capped at 31.
    auto expectGrain = [&](int x, int y, int shift, bool green, bool blue, const char* what) {
        for (const auto& p : kProbes) {
            const int px = x + p[0], py = y + p[1];
            const C5 a = Split5(BallOver(x, y, px, py));
            bool found = false;
            for (int n = 0; n < 3; ++n) {
                const int add = n << shift;
                found = found || At(px, py) == k565.Pack5(std::min(a.r + add, 31),
                                                          green ? std::min(a.g + add, 31) : a.g,
                                                          blue ? std::min(a.b + add, 31) : a.b);
            }
            EXPECT_TRUE(found) << what << " at " << p[0] << "," << p[1];
        }
    };
    DrawSheet(
        {
            {[&](int x, int y) { kzDraw::PutShadeRGB(x, y, 31, 10, 20, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 ExpectKeyed(x, y, "shade 31, 10, 20", [&](uint16_t s, uint16_t, int, int) {
                     const C5 a = Split5(s);
                     return k565.Pack5(a.r, Sub(a.g, 21), Sub(a.b, 11));
                 });
             }},
            {[&](int x, int y) { kzDraw::PutBlur(x, y, 5, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 // The mean of the 5 x 5 block from the pixel (moved inward at the right and
                 // bottom edges), transparent pixels counting as black.
                 ExpectKeyed(x, y, "blur 5", [&](uint16_t, uint16_t, int i, int j) {
                     const int bi = std::min(i, 59), bj = std::min(j, 59);
                     C5 sum{0, 0, 0};
                     for (int v = bj; v < bj + 5; ++v)
                         for (int u = bi; u < bi + 5; ++u) {
                             const C5 c = Split5(Ball(u, v));
                             sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                         }
                     return k565.Pack5(sum.r / 25, sum.g / 25, sum.b / 25);
                 });
             }},
            {[&](int x, int y) { kzDraw::PutGray(x, y, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 ExpectKeyed(x, y, "gray", [&](uint16_t s, uint16_t, int, int) {
                     const C5 a = Split5(s);
                     const int g = (a.r + a.g + a.b) / 3;
                     return k565.Pack5(g, g, g);
                 });
             }},
            {[&](int x, int y) {
                 kzDraw::PutGlow(x + 8, y + 8, 2, 1, 3, 0xFF, 1, b, 8, 8, 56, 56);
             },
             [&](int x, int y) {
                 // Beams only add light: no channel falls below the frame's, or below the
                 // sprite's where the sprite is drawn.
                 for (int py = clipTop; py < clipBottom; py += 3)
                     for (int px = clipLeft; px < clipRight; px += 3) {
                         const int u = px - x, v = py - y;
                         const bool onSprite =
                             u >= 8 && u < 56 && v >= 8 && v < 56 && Ball(u, v) != 0;
                         const C5 got = Split5(At(px, py));
                         const C5 f = Split5(onSprite ? Ball(u, v) : Floor(py));
                         EXPECT_TRUE(got.r >= f.r && got.g >= f.g && got.b >= f.b)
                             << "glow at " << px << "," << py;
                     }
             }},
            {[&](int x, int y) {
                 ballThen(x, y, [&] {
                     for (int k = 0; k < 6; ++k) kzDraw::RiseArea(x, y + 20, 64, 44);
                 });
             },
             nullptr},
            {[&](int x, int y) {
                 ballThen(x, y, [&] {
                     for (int k = 0; k < 6; ++k) kzDraw::RiseAreaFade(1, 1, 0, x, y + 20, 64, 44);
                 });
             },
             nullptr},
            {[&](int x, int y) {
                 ballThen(x, y, [&] {
                     for (int k = 0; k < 4; ++k) kzDraw::BlurArea(x, y, 64, 64);
                 });
             },
             nullptr},
            {[&](int x, int y) {
                 ballThen(x, y, [&] {
                     for (int k = 0; k < 8; ++k) kzDraw::BlurAreaFade(0, 1, 1, x, y, 64, 64);
                 });
             },
             nullptr},
            {[&](int x, int y) {
                 ballThen(x, y, [&] { kzDraw::ZoomArea2(x + 16, y + 16, 32, 32, 0); });
             },
             [&](int x, int y) {
                 // Pixel (c, r) of the area fills the block (2c, 2r) .. (2c + 1, 2r + 1).
                 for (const auto& p : kProbes) {
                     const int c = p[0] / 2, r = p[1] / 2;
                     EXPECT_EQ(At(x + 16 + p[0], y + 16 + p[1]),
                               BallOver(x, y, x + 16 + c, y + 16 + r))
                         << "zoom 2 at " << p[0] << "," << p[1];
                 }
             }},
            {[&](int x, int y) {
                 ballThen(x, y, [&] { kzDraw::ZoomArea4(x + 24, y + 24, 16, 16, 1); });
             },
             [&](int x, int y) {
                 // Sparse: only the top-left 2 x 2 of each 4 x 4 block is written.
                 for (int r = 0; r < 13; r += 3)  // rows below 12 lie past the cell
                     for (int c = 0; c < 16; c += 2)
                         for (int k = 0; k < 4; ++k)
                             EXPECT_EQ(At(x + 24 + 4 * c + k % 2, y + 24 + 4 * r + k / 2),
                                       BallOver(x, y, x + 24 + c, y + 24 + r))
                                 << "zoom 4 block " << c << "," << r;
             }},
            {[&](int x, int y) {
                 ballThen(x, y, [&] { kzDraw::MosaicCircle(x + 32, y + 32, 28, 6); });
             },
             [&](int x, int y) {
                 // Cells of 6 from the corner (-28, -28): (3, 5) takes the corner (2, 2),
                 // (-20, 10) the corner (-22, 8); (0, 28) lies on the rim and is kept.
                 const int cx = x + 32, cy = y + 32;
                 EXPECT_EQ(At(cx + 3, cy + 5), BallOver(x, y, cx + 2, cy + 2));
                 EXPECT_EQ(At(cx - 20, cy + 10), BallOver(x, y, cx - 22, cy + 8));
                 EXPECT_EQ(At(cx, cy + 28), BallOver(x, y, cx, cy + 28));
             }},
            {[&](int x, int y) { ballThen(x, y, [&] { kzDraw::NoiseArea(2, x, y, 64, 64); }); },
             [&](int x, int y) { expectGrain(x, y, 2, true, true, "grain"); }},
            {[&](int x, int y) {
                 ballThen(x, y, [&] { kzDraw::NoiseAreaRGB(1, 0, 0, 3, x, y, 64, 64); });
             },
             [&](int x, int y) { expectGrain(x, y, 3, false, false, "red grain"); }},
            {[&](int x, int y) { kzDraw::PutRipple(x, y, 12, 6, 1, 1.0f, 0.2f, b, 0, 0, 64, 64); },
             nullptr},
            {[&](int x, int y) { kzDraw::PutRipple(x, y, 0, 6, 2, 1.2f, 0.0f, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 // No wave: every other pixel of every other row to (trunc(1.2 i), trunc(1.2 j)),
                 // transparent ones too; column 13 is never reached.
                 for (int j = 0; j < 64; j += 10)
                     for (int i = 0; i < 64; i += 10)
                         EXPECT_EQ(At(x + Whole(i * 1.2f), y + Whole(j * 1.2f)), Ball(i, j))
                             << "ripple from " << i << "," << j;
                 EXPECT_EQ(At(x + 13, y + 24), Floor(y + 24));
             }},
            {[&](int x, int y) { kzDraw::PutSmear(x, y, 0, 40, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 // Column 40 repeated rightwards to the cell's edge.
                 for (int j : {20, 32, 44})
                     for (int i : {20, 40, 50, 80}) {
                         const uint16_t s = Ball(std::min(i, 40), j);
                         EXPECT_EQ(At(x + i, y + j), s ? s : Floor(y + j))
                             << "smear right at " << i << "," << j;
                     }
             }},
            {[&](int x, int y) { kzDraw::PutSmear(x, y, 2, 20, b, 0, 0, 64, 64); },
             [&](int x, int y) {
                 for (int j : {10, 20, 50, 70})
                     for (int i : {20, 32}) {
                         const uint16_t s = Ball(i, std::min(j, 20));
                         EXPECT_EQ(At(x + i, y + j), s ? s : Floor(y + j))
                             << "smear down at " << i << "," << j;
                     }
             }},
            {[&](int x, int y) {
                 ballThen(x, y, [&] { kzDraw::PutDisplace(x, y, 1.0f, b, 0, 0, 64, 64); });
             },
             [&](int x, int y) {
                 // Strength 1: each sprite pixel takes the frame red(s) rows below it, unless
                 // that reaches the sprite's bottom.
                 ExpectSquare(x, y, "displaced", [&](int i, int j) {
                     const uint16_t s = Ball(i, j);
                     int d = s ? Split5(s).r : 0;
                     if (d >= 64 - j) d = 0;
                     return BallOver(x, y, x + i, y + j + d);
                 });
             }},
            {[&](int x, int y) { kzDraw::DrawTunnel(x - 5, y - 7, 12, 20, bands); },
             [&](int x, int y) {
                 // Centre (40, 35), K = 64 / (2 tan(pi / 16)) / 32 = 5.027, depth term 53.15.
                 // (50, 35): u 0, v trunc(43.15 x 5.027 / 10) = 21, turned to (12, 41).
                 // (30, 50): u trunc(21.99) = 21, v trunc(9.80) = 9, turned to (33, 29).
                 EXPECT_EQ(At(x - 5 + 50, y - 7 + 35), k565.Pack(31, 40, 31));
                 EXPECT_EQ(At(x - 5 + 30, y - 7 + 50), k565.Pack(0, 28, 31));
             }},
        },
        "effects-more", false);
}

}  // namespace
