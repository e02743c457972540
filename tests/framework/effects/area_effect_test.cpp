// The area effects in both layouts: blur and rise worked out on small areas, the magnifiers,
// the round mosaic and the grain with its cursor.
#include <algorithm>

#include "framework/draw/pixel_format.h"
#include "framework/system/kz_random.h"
#include "tests/framework/effects/effect_fixture.h"
#include "tests/support/reference_rand.h"

namespace {

using effects_test::EffectTest;

class AreaEffect : public EffectTest {
  protected:
    void SetUp() override {
        EffectTest::SetUp();
        riseCounter = riseNoiseCursor = riseFadeCounter = riseFadeNoiseCursor = 0;
        noiseAreaCursor = noiseAreaRGBCursor = 0;
    }
    // Red r, green and blue 0, at 5 bits. Grids hold (x + 4y) mod 32.
    uint16_t Red(int r) const { return layout.Pack5(r, 0, 0); }
    int RedAt(int x, int y) const { return layout.R5(Back().Row(y)[x]); }
    void PaintRedGrid(int x0, int y0, int w, int h) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) Back().Row(y0 + y)[x0 + x] = Red((x + 4 * y) % 32);
    }
};

TEST_P(AreaEffect, BlurTakesTheMeanOfTheFourNeighboursInPlace) {
    FillBack(0);
    PaintRedGrid(10, 10, 3, 3);  // reds 0 1 2 / 4 5 6 / 8 9 10
    const auto before = BackPixels();
    kzDraw::BlurArea(10, 10, 3, 3);
    EXPECT_EQ(RedAt(11, 11), (4 + 6 + 1 + 9) / 4);
    auto after = BackPixels();
    after[static_cast<size_t>(11 * kWidth + 11)] = before[static_cast<size_t>(11 * kWidth + 11)];
    EXPECT_EQ(after, before) << "only the centre changes";
    // On 4 x 3 the second interior pixel sees the first one already blurred.
    FillBack(0);
    PaintRedGrid(10, 10, 4, 3);  // 0 1 2 3 / 4 5 6 7 / 8 9 10 11
    kzDraw::BlurAreaFade(1, 0, 0, 10, 10, 4, 3);
    const int first = (4 + 6 + 1 + 9) / 4 - 1;
    EXPECT_EQ(RedAt(11, 11), first) << "faded by one";
    EXPECT_EQ(RedAt(12, 11), (first + 7 + 2 + 10) / 4 - 1);
}

TEST_P(AreaEffect, RiseMovesTheInteriorUpWhenTheNoiseAllowsNoBlur) {
    // Noise entries below 2: every pixel is a copy from below.
    std::fill(noiseTable.begin(), noiseTable.begin() + 100, uint8_t{1});
    FillBack(0);
    PaintRedGrid(20, 20, 5, 5);
    kzDraw::RiseArea(20, 20, 5, 4);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(RedAt(20 + c, 20 + r), c + 4 * (r + 1)) << c << "," << r;
    EXPECT_EQ(RedAt(20, 21), 4) << "the edge columns stay";
    EXPECT_EQ(riseNoiseCursor, 6) << "one step per copy";
    // A noise value of 2 lets the counter's first pixel blur instead: the mean around the
    // pixel below, then a copy resets the counter.
    std::fill(noiseTable.begin(), noiseTable.begin() + 100, uint8_t{2});
    riseCounter = 0;
    riseNoiseCursor = 0;
    FillBack(0);
    PaintRedGrid(20, 20, 5, 5);
    kzDraw::RiseArea(20, 20, 5, 4);
    // (21, 21): below is (21, 22); neighbours (20, 22) = 8, (22, 22) = 10, itself 5, (21, 23)
    // = 13.
    EXPECT_EQ(RedAt(21, 21), (8 + 10 + 5 + 13) / 4);
    EXPECT_EQ(RedAt(22, 21), 10) << "the second pixel is a copy";
}

TEST_P(AreaEffect, ZoomEnlargesAboutTheTopLeftCorner) {
    FillBack(0);
    PaintRedGrid(100, 100, 10, 10);
    std::fill(kzDraw::ObjectSurface(0)->pixels.begin(), kzDraw::ObjectSurface(0)->pixels.end(),
              Red(31));
    kzDraw::ZoomArea2(100, 100, 10, 10, 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(RedAt(100 + x, 100 + y), (x / 2 + 4 * (y / 2)) % 32) << x << "," << y;
    EXPECT_EQ(RedAt(120, 100), 0) << "nothing past the enlargement";
    // Sparse: three pixels of each block keep what the scratch object held.
    FillBack(0);
    PaintRedGrid(100, 100, 10, 10);
    std::fill(kzDraw::ObjectSurface(0)->pixels.begin(), kzDraw::ObjectSurface(0)->pixels.end(),
              Red(31));
    kzDraw::ZoomArea2(100, 100, 10, 10, 1);
    EXPECT_EQ(RedAt(102, 102), 1 + 4);
    EXPECT_EQ(RedAt(103, 102), 31);
    EXPECT_EQ(RedAt(102, 103), 31);
    // Four times, clipped to the clip rectangle.
    FillBack(0);
    PaintRedGrid(100, 20, 10, 10);
    kzDraw::SetClip(0, 0, 130, kHeight);
    kzDraw::ZoomArea4(100, 20, 10, 10, 0);
    EXPECT_EQ(RedAt(129, 59), (7 + 4 * 9) % 32);
    EXPECT_EQ(RedAt(130, 20), 0);
}

TEST_P(AreaEffect, MosaicFillsADiscWithCells) {
    FillBack(0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) Back().Row(y)[x] = Red((x + y) % 32);
    const auto before = BackPixels();
    kzDraw::MosaicCircle(60, 60, 0, 4);
    EXPECT_EQ(BackPixels(), before) << "radius 0";
    kzDraw::MosaicCircle(60, 60, 20, 1);
    EXPECT_EQ(BackPixels(), before) << "cells of one pixel";
    kzDraw::MosaicCircle(60, 60, 20, 0);
    EXPECT_EQ(BackPixels(), before) << "cells of no size";
    kzDraw::MosaicCircle(60, 60, 10, 4);
    // Cells start at the square's corner (50, 50): (61, 62) lies in the cell from (58, 62).
    EXPECT_EQ(RedAt(61, 62), (58 + 62) % 32);
    EXPECT_EQ(RedAt(51, 51), (51 + 51) % 32) << "outside the disc";
    EXPECT_EQ(RedAt(69, 60), (66 + 58) % 32) << "9 from the centre: inside";
    // At the screen's corner the square is cut.
    kzDraw::MosaicCircle(2, 2, 10, 4);
    EXPECT_EQ(RedAt(1, 1), 0) << "the cell from (0, 0)";
}

TEST_P(AreaEffect, MosaicLeavesTheRimAtExactlyTheRadius) {
    // Every pixel its own value, so a changed pixel tells which cell's corner it took.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            Back().Row(y)[x] = static_cast<uint16_t>(1 + x + y * kWidth);
    auto value = [](int x, int y) { return static_cast<uint16_t>(1 + x + y * kWidth); };
    // Centre (60, 60), radius 10, cells of 4 from the corner (50, 50): cell offsets -10, -6,
    // -2, 2, 6. A pixel changes only when trunc(sqrt(i^2 + j^2)) < 10.
    kzDraw::MosaicCircle(60, 60, 10, 4);
    struct Probe {
        int i, j;          // from the centre
        int cellI, cellJ;  // the cell's corner, from the centre
        bool inside;
    };
    const Probe probes[] = {
        {6, 8, 6, 6, false},       // sqrt(100) = 10: on the rim, kept
        {8, 6, 6, 6, false},       // the same on the other side of the diagonal
        {0, -10, -2, -10, false},  // straight up, 10
        {-6, -8, -6, -10, false},  // 10 again
        {-10, 1, -10, -2, false},  // sqrt(101) = 10.05: kept
        {7, 7, 6, 6, true},        // sqrt(98) = 9.90: truncated to 9, taken
        {0, -9, -2, -10, true},    // 9: taken
        {-9, 4, -10, 2, true},     // sqrt(97) = 9.85: taken
    };
    for (const Probe& p : probes) {
        const uint16_t got = Back().Row(60 + p.j)[60 + p.i];
        const uint16_t expected =
            p.inside ? value(60 + p.cellI, 60 + p.cellJ) : value(60 + p.i, 60 + p.j);
        EXPECT_EQ(got, expected) << "(" << p.i << ", " << p.j << ") from the centre";
    }
}

TEST_P(AreaEffect, GrainAddsNoiseShiftedAndCapped) {
    FillBack(layout.Pack5(20, 1, 5));
    kzDraw::NoiseArea(3, 10, 10, 4, 2);
    int k = 0;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x, ++k) {
            const int n = noiseTable[static_cast<size_t>(k)] << 3;
            EXPECT_EQ(Back().Row(10 + y)[10 + x], layout.Pack5(std::min(20 + n, 31), 1 + n, 5 + n))
                << x << "," << y;
        }
    EXPECT_EQ(noiseAreaCursor, 8);
    // Only the flagged channels, from the end of the table into its first thousand entries.
    noiseAreaRGBCursor = 9999;
    kzRandom::Seed(9);
    const int restart = testing_support::ReferenceRand{9}.Next() % 1000;
    FillBack(layout.Pack5(0, 0, 0));
    kzDraw::NoiseAreaRGB(0, 1, 0, 0, 0, 0, 2, 1);
    EXPECT_EQ(layout.G5(Back().Row(0)[0]), noiseTable[9999]);
    EXPECT_EQ(layout.G5(Back().Row(0)[1]), noiseTable[static_cast<size_t>(restart)]);
    EXPECT_EQ(layout.R5(Back().Row(0)[1]), 0);
    EXPECT_EQ(noiseAreaRGBCursor, restart + 1);
}

TEST_P(AreaEffect, AreasReachingOffTheFrameAreCut) {
    FillBack(layout.Pack5(3, 3, 3));
    for (auto run : {+[] { return kzDraw::BlurArea(-50, -50, 500, 500); },
                     +[] { return kzDraw::RiseArea(150, 110, 100, 100); },
                     +[] { return kzDraw::NoiseArea(40, -10, 100, 30, 90); },
                     +[] { return kzDraw::ZoomArea4(0, 0, 2000, 2000, 0); },
                     +[] { return kzDraw::MosaicCircle(-5, 200, 1000, 7); }})
        EXPECT_EQ(run(), 1);
    kzDraw::MarkLostForTests(-1);
    EXPECT_EQ(kzDraw::BlurArea(0, 0, 10, 10), 0) << "a lost frame";
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, AreaEffect, ::testing::Bool(), effects_test::FormatName);

}  // namespace
