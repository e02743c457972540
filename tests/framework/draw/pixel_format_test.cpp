// The pixel format values and the effect tables, for both 16-bit layouts.
#include "framework/draw/pixel_format.h"

#include <gtest/gtest.h>

#include "framework/system/kz_random.h"
#include "tests/support/reference_rand.h"

namespace {

// Expected values for one 16-bit layout: the three channel masks given to BuildPixelFormat, the
// shifts and maxima it should derive, the shifts where a five-bit channel value sits in a pixel,
// the half mask and the white pixel.
struct FormatCase {
    const char* name;
    int masks[3];
    uint16_t shifts[3];
    int maxima[3];
    uint16_t shifts5[3];
    int half;
    int white;
};

// For 565, green's five-bit shift is 6, not 5: the top five of its six bits carry the five-bit
// value, while 555 places each channel at its own shift.
const FormatCase kFormats[] = {
    {"Rgb565",
     {0xF800, 0x07E0, 0x001F},
     {11, 5, 0},
     {31, 63, 31},
     {11, 6, 0},
     (15 << 11) | (31 << 5) | 15,
     0xFFFF},
    {"Rgb555",
     {0x7C00, 0x03E0, 0x001F},
     {10, 5, 0},
     {31, 31, 31},
     {10, 5, 0},
     (15 << 10) | (15 << 5) | 15,
     0x7FFF},
};

class PixelFormatTest : public ::testing::TestWithParam<FormatCase> {
  protected:
    // The random seed is set before the tables are built, so NoiseTakesTenThousandDrawsInOrder can
    // replay the same draws from a reference generator seeded with 12345.
    void SetUp() override {
        const FormatCase& f = GetParam();
        kzRandom::Seed(12345);
        kzDraw::BuildPixelFormat(f.masks[0], f.masks[1], f.masks[2]);
        kzDraw::BuildBlendTables();
    }
    // Where channel c (0 red, 1 green, 2 blue) of a five-bit colour sits in a pixel of the current
    // layout.
    uint16_t Shift5(int c) const { return GetParam().shifts5[c]; }
};

TEST_P(PixelFormatTest, ValuesFollowTheMasks) {
    const FormatCase& f = GetParam();
    EXPECT_EQ(redShift, f.shifts[0]);
    EXPECT_EQ(greenShift, f.shifts[1]);
    EXPECT_EQ(blueShift, f.shifts[2]);
    EXPECT_EQ(redMax, f.maxima[0]);
    EXPECT_EQ(greenMax, f.maxima[1]);
    EXPECT_EQ(blueMax, f.maxima[2]);
    EXPECT_EQ(redShift5, f.shifts5[0]);
    EXPECT_EQ(greenShift5, f.shifts5[1]);
    EXPECT_EQ(blueShift5, f.shifts5[2]);
    EXPECT_EQ(halfMask, f.half);
    EXPECT_EQ(rgbMask, f.white);
}

TEST_P(PixelFormatTest, SplitGivesBackEveryFiveBitColour) {
    for (int r = 0; r < 32; ++r) {
        for (int g = 0; g < 32; ++g) {
            for (int b = 0; b < 32; ++b) {
                // For 565 with r = g = b = 1 this is (1 << 11) | (1 << 6) | 1 = 0x0841, which must
                // split back to 1, 1, 1; all 32768 triples are walked.
                const int pixel = (r << Shift5(0)) | (g << Shift5(1)) | (b << Shift5(2));
                const PixelSplit s = pixelSplitTable[pixel];
                ASSERT_EQ(s.r, r);
                ASSERT_EQ(s.g, g);
                ASSERT_EQ(s.b, b);
            }
        }
    }
}

TEST_P(PixelFormatTest, SplitOfWhiteAndPureGreen) {
    const PixelSplit white = pixelSplitTable[GetParam().white];
    EXPECT_EQ(white.r, 31);
    EXPECT_EQ(white.g, 31);
    EXPECT_EQ(white.b, 31);
    // The green mask is a pixel with every green bit set; in 565 its six-bit 63 must split to the
    // five-bit 31.
    const PixelSplit green = pixelSplitTable[GetParam().masks[1]];
    EXPECT_EQ(green.r, 0);
    EXPECT_EQ(green.g, 31);
    EXPECT_EQ(green.b, 0);
}

// The cases match min(31, max(a - level, 0) + b) placed at the channel's five-bit shift:
// [2][5][3][4] lowers 3 by 5 to 0 and adds 4, giving 4; [0][0][20][20] saturates 40 to 31.
TEST_P(PixelFormatTest, AddSaturatesAndLowersTheFirstValue) {
    EXPECT_EQ(addBlendTable[0][0][20][20], 31 << redShift5);
    EXPECT_EQ(addBlendTable[2][5][3][4], 4);
    EXPECT_EQ(addBlendTable[1][0][10][11], 21 << greenShift5);
    EXPECT_EQ(addBlendTable[1][31][31][0], 0);
    EXPECT_EQ(addBlendTable[0][3][10][31], 31 << redShift5);
}

TEST_P(PixelFormatTest, FadeEndsAreTheFirstAndTheSecondValue) {
    for (int c = 0; c < 3; ++c) {
        for (int a = 0; a < 32; ++a) {
            for (int b = 0; b < 32; ++b) {
                ASSERT_EQ(fadeBlendTable[c][0][a][b], a << Shift5(c));
                ASSERT_EQ(fadeBlendTable[c][31][a][b], b << Shift5(c));
            }
        }
    }
    // Level 16: the first loses 16, the second keeps what lies above 15.
    EXPECT_EQ(fadeBlendTable[0][16][31][31], (15 + 16) << redShift5);
    // Level 10 drops the first value 5 to 0 and keeps what the second value 25 has above 21 (31 -
    // 10), which is 4, at blue's shift 0.
    EXPECT_EQ(fadeBlendTable[2][10][5][25], 4);
}

TEST_P(PixelFormatTest, SubtractStopsAtZero) {
    // Indices are channel, first, second: 10 - 3 = 7 at red's shift, while 3 - 10 is held at 0.
    EXPECT_EQ(subBlendTable[0][10][3], 7 << redShift5);
    EXPECT_EQ(subBlendTable[1][3][10], 0);
    EXPECT_EQ(subBlendTable[2][31][0], 31);
}

TEST_P(PixelFormatTest, ThirdOfAGreyLevel) {
    // Each entry is its index divided by three, rounded down; 93 is three times 31, so three full
    // five-bit channels give 31.
    EXPECT_EQ(thirdTable[0], 0);
    EXPECT_EQ(thirdTable[2], 0);
    EXPECT_EQ(thirdTable[3], 1);
    EXPECT_EQ(thirdTable[93], 31);
}

TEST_P(PixelFormatTest, NoiseTakesTenThousandDrawsInOrder) {
    testing_support::ReferenceRand reference{12345};
    // Each entry is one draw modulo 3, in order; the generator's state afterwards must equal the
    // reference's, so building the tables takes exactly ten thousand draws.
    for (int n = 0; n < 10000; ++n) ASSERT_EQ(noiseTable[n], reference.Next() % 3) << n;
    EXPECT_EQ(kzRandom::State(), reference.state);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, PixelFormatTest, ::testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.name); });

// Indices are degrees with 90 giving 360, and 390 repeats 30, so the table runs past one turn; 30
// and 150 give 179 and 210 gives -180 rather than the exact 180 and -180, and these are the values
// pinned.
TEST(SineTable, TruncatedDegrees) {
    kzDraw::BuildPixelFormat(0xF800, 0x07E0, 0x001F);
    const struct {
        int index;
        int value;
    } cases[] = {{0, 0},    {1, 6},      {2, 12},    {3, 18},     {4, 25},
                 {5, 31},   {6, 37},     {7, 43},    {8, 50},     {9, 56},
                 {30, 179}, {150, 179},  {390, 179}, {210, -180}, {330, -180},
                 {90, 360}, {270, -360}, {180, 0},   {360, 0},    {449, 359}};
    for (const auto& c : cases) EXPECT_EQ(sineTable[c.index], c.value) << c.index;
}

// In 555 bit 15 lies outside every mask; a pixel with it set splits to black, not white.
TEST(PixelSplit, UnusedTopBitOfRgb555StaysBlack) {
    kzDraw::BuildPixelFormat(0x7C00, 0x03E0, 0x001F);
    kzDraw::BuildBlendTables();
    const PixelSplit s = pixelSplitTable[0xFFFF];
    EXPECT_EQ(s.r + s.g + s.b, 0);
    const PixelSplit t = pixelSplitTable[0x8000 | 0x7FFF];
    EXPECT_EQ(t.r + t.g + t.b, 0);
}

TEST(PixelSplit, SixBitGreenIsHalved) {
    kzDraw::BuildPixelFormat(0xF800, 0x07E0, 0x001F);
    kzDraw::BuildBlendTables();
    // The six-bit green is halved: 1 becomes 0 and 3 becomes 1, while five-bit blue keeps 31.
    EXPECT_EQ(pixelSplitTable[1 << 5].g, 0);  // green LSB alone
    EXPECT_EQ(pixelSplitTable[3 << 5].g, 1);
    EXPECT_EQ(pixelSplitTable[0x001F].b, 31);
}

}  // namespace
