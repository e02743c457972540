// Lines, boxes, polygons, curves and pixels drawn in software on the back surface.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/draw/kz_draw.h"
#include "tests/framework/draw/draw_fixture.h"

namespace {

using draw_test::At;

// All channels at full in the 5-6-5 layout.
constexpr uint16_t kWhite565 = 0xFFFF;

class ShapesTest : public draw_test::ScreenTest {
  protected:
    // The clip is set to start at x = 100, yet the shapes below are drawn left of it and still
    // appear, which shows that they ignore it.
    void SetUp() override {
        draw_test::ScreenTest::SetUp();
        StartScreen(false);
        kzDraw::SetClip(100, 0, 540, 480);  // lines and shapes ignore it
    }
    // Counts non-zero pixels, relying on the back surface starting, and being cleared, to 0.
    int CountSet() const {
        int n = 0;
        for (uint16_t p : kzDraw::BackSurface()->pixels) n += p != 0;
        return n;
    }
};

// From 10 to 20 sets x 10 to 19, ten pixels. The upward line keeps its start (y 30) and leaves out
// its end (y 20), and a line of zero length draws nothing.
TEST_F(ShapesTest, ThinLinesLeaveOutTheirEndPoint) {
    kzDraw::Line(10, 10, 20, 10, Rgb(255, 255, 255), 1);
    for (int x = 0; x < 30; ++x)
        EXPECT_EQ(At(Back(), x, 10), x >= 10 && x < 20 ? kWhite565 : 0) << x;
    EXPECT_EQ(CountSet(), 10);
    kzDraw::Clear();
    kzDraw::Line(5, 30, 5, 20, Rgb(255, 0, 0), 0);  // upwards, pen 0 draws one pixel wide
    for (int y = 15; y < 35; ++y) EXPECT_EQ(At(Back(), 5, y), y > 20 && y <= 30 ? 0xF800 : 0) << y;
    kzDraw::Clear();
    kzDraw::Line(0, 0, 8, 8, Rgb(255, 255, 255), 1);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(At(Back(), i, i), kWhite565);
    EXPECT_EQ(At(Back(), 8, 8), 0);
    EXPECT_EQ(CountSet(), 8);
    kzDraw::Clear();
    kzDraw::Line(50, 50, 50, 50, Rgb(255, 255, 255), 1);
    EXPECT_EQ(CountSet(), 0);
}

TEST_F(ShapesTest, LinesFromFarOutsideAreCutToTheSurface) {
    // Pen 7 reaches 3.5 from the diagonal: (300, 303) lies 3 / sqrt 2 = 2.12 away and is set,
    // while (300, 305) lies 5 / sqrt 2 = 3.54 away and is not.
    kzDraw::Line(-1000, -1000, 5000, 5000, Rgb(255, 255, 255), 7);
    // The pen covers the pixels within 3.5 of the diagonal, on the whole visible part.
    EXPECT_EQ(At(Back(), 0, 0), kWhite565);
    EXPECT_EQ(At(Back(), 479, 479), kWhite565);
    EXPECT_EQ(At(Back(), 300, 303), kWhite565);
    EXPECT_EQ(At(Back(), 300, 305), 0);
    EXPECT_EQ(At(Back(), 639, 0), 0);
    EXPECT_EQ(At(Back(), 500, 479), 0);
    kzDraw::Clear();
    // Ends at plus and minus 2e9 are cut without overflow, covering the whole row of 640 pixels.
    kzDraw::Line(-2000000000, 240, 2000000000, 240, Rgb(255, 255, 255), 1);
    for (int x = 0; x < 640; ++x) ASSERT_EQ(At(Back(), x, 240), kWhite565) << x;
    EXPECT_EQ(CountSet(), 640);
    kzDraw::Clear();
    kzDraw::Line(-5000, -5000, -10, -10, Rgb(255, 255, 255), 5);
    EXPECT_EQ(CountSet(), 0);
}

TEST_F(ShapesTest, WidePensAreRound) {
    // Unlike a thin line, the round pen covers the end point 110 and reaches 2 past it.
    kzDraw::Line(100, 100, 110, 100, Rgb(255, 255, 255), 4);
    // Radius 2 around the segment: two rows either side, round ends reaching x = 98 and 112.
    for (int y = 97; y <= 103; ++y)
        for (int x = 95; x <= 115; ++x) {
            const double dx = x < 100 ? 100 - x : (x > 110 ? x - 110 : 0);
            const double dy = y - 100;
            const bool in = dx * dx + dy * dy <= 4.0;
            ASSERT_EQ(At(Back(), x, y), in ? kWhite565 : 0) << x << "," << y;
        }
}

TEST_F(ShapesTest, BoxFillsInsideItsOutline) {
    // Covers x 10 to 19 and y 10 to 15, leaving out the right and bottom values. The outline takes
    // the second colour (red 0xF800) and the inside the first (blue 0x001F).
    kzDraw::Box(10, 10, 20, 16, Rgb(0, 0, 255), Rgb(255, 0, 0), 1);
    for (int y = 8; y < 18; ++y)
        for (int x = 8; x < 22; ++x) {
            const bool inBox = x >= 10 && x < 20 && y >= 10 && y < 16;
            const bool edge = inBox && (x == 10 || x == 19 || y == 10 || y == 15);
            ASSERT_EQ(At(Back(), x, y), edge ? 0xF800 : (inBox ? 0x001F : 0)) << x << "," << y;
        }
}

TEST_F(ShapesTest, PolygonStyles) {
    // (24, 25) gives (24 + 25) & 7 = 1, off the pattern, so style 1 paints it in the back colour
    // blue while style 2 leaves it 0. (60, 30) lies outside the square and is never touched.
    const kzDraw::Point square[4] = {{16, 16}, {48, 16}, {48, 48}, {16, 48}};
    // Style 0: the outline only.
    kzDraw::Polygon(square, 4, Rgb(255, 255, 255), Rgb(0, 0, 255), 1, 0);
    EXPECT_EQ(At(Back(), 16, 16), kWhite565);
    EXPECT_EQ(At(Back(), 30, 16), kWhite565);
    EXPECT_EQ(At(Back(), 48, 30), kWhite565);
    EXPECT_EQ(At(Back(), 24, 24), 0);
    EXPECT_EQ(At(Back(), 24, 25), 0);
    // Style 1: diagonal crosses in the pen colour on the back colour.
    kzDraw::Clear();
    kzDraw::Polygon(square, 4, Rgb(255, 255, 255), Rgb(0, 0, 255), 1, 1);
    EXPECT_EQ(At(Back(), 24, 24), kWhite565);  // on both diagonals' lattice
    EXPECT_EQ(At(Back(), 24, 31), kWhite565);  // (x + y) & 7 == 7
    EXPECT_EQ(At(Back(), 24, 25), 0x001F);
    EXPECT_EQ(At(Back(), 60, 30), 0);
    // Style 2: the gaps stay as they were.
    kzDraw::Clear();
    kzDraw::Polygon(square, 4, Rgb(255, 255, 255), Rgb(0, 0, 255), 1, 2);
    EXPECT_EQ(At(Back(), 24, 24), kWhite565);
    EXPECT_EQ(At(Back(), 24, 25), 0);
    // Too few points: nothing.
    kzDraw::Clear();
    // A single point and a null array each draw nothing.
    kzDraw::Polygon(square, 1, Rgb(255, 255, 255), 0, 1, 1);
    kzDraw::Polygon(nullptr, 4, Rgb(255, 255, 255), 0, 1, 1);
    EXPECT_EQ(CountSet(), 0);
}

TEST_F(ShapesTest, BezierThroughStraightControlPointsIsALine) {
    // Unlike Line, the curve sets both ends: x 10 to 40 make 31 pixels, and three points draw
    // nothing.
    const kzDraw::Point points[4] = {{10, 40}, {20, 40}, {30, 40}, {40, 40}};
    kzDraw::Bezier(points, 4, Rgb(255, 255, 255), 1);
    for (int x = 10; x <= 40; ++x) EXPECT_EQ(At(Back(), x, 40), kWhite565) << x;
    EXPECT_EQ(CountSet(), 31);
    kzDraw::Clear();
    kzDraw::Bezier(points, 3, Rgb(255, 255, 255), 1);
    EXPECT_EQ(CountSet(), 0);
}

TEST_F(ShapesTest, PixelsReadBackAtTheSurfacePrecision) {
    // Stored in 5-6-5 and read back with the dropped bits as zero: 255 >> 3 = 31 gives 248, 130 >>
    // 2 = 32 gives 128, and 67 >> 3 = 8 gives 64.
    kzDraw::Pixel(5, 6, Rgb(255, 130, 67));
    int r = 0, g = 0, b = 0;
    kzDraw::ReadPixel(5, 6, &r, &g, &b);
    EXPECT_EQ(r, 248);
    EXPECT_EQ(g, 128);
    EXPECT_EQ(b, 64);
    kzDraw::Pixel(-1, 6, Rgb(255, 255, 255));
    kzDraw::Pixel(640, 6, Rgb(255, 255, 255));
    EXPECT_EQ(CountSet(), 1);
    // A pixel off the surface reads as 255, 255, 255.
    kzDraw::ReadPixel(640, 0, &r, &g, &b);  // off the surface: the invalid colour
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 255);
}

TEST_F(ShapesTest, InvertTwiceGivesBackThePicture) {
    Back().Row(3)[3] = 0x1234;
    // The area is x and y 0 to 9, XORed with 0xFFFF, so (10, 10) stays 0. The negative-origin call
    // is cut to that same area, and the four calls therefore restore every pixel.
    kzDraw::Invert(0, 0, 10, 10);
    EXPECT_EQ(At(Back(), 3, 3), 0x1234 ^ 0xFFFF);
    EXPECT_EQ(At(Back(), 0, 0), 0xFFFF);
    EXPECT_EQ(At(Back(), 10, 10), 0);
    kzDraw::Invert(-10, -10, 10, 10);
    kzDraw::Invert(0, 0, 10, 10);
    kzDraw::Invert(-10, -10, 10, 10);
    EXPECT_EQ(At(Back(), 3, 3), 0x1234);
}

}  // namespace
