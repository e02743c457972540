// The colour filters in both layouts: per-channel shade, the box blur with its edge rule, grey,
// and the glow's beams and noise cursor.
#include <algorithm>

#include "framework/draw/pixel_format.h"
#include "tests/framework/effects/effect_fixture.h"

namespace {

using effects_test::EffectTest;

class Filter : public EffectTest {};

TEST_P(Filter, ShadeGreyAndBlurOfOnePixel) {
    const int g = GetParam() ? 31 : 63;
    const uint16_t s = layout.Pack(31, g, 17);
    const ImageHandle one = MakePicture(1, 1, [&](int, int) { return s; });
    auto at = [&] { return Back().Row(5)[5]; };
    FillBack(0x1111);
    kzDraw::PutShadeRGB(5, 5, 31, 31, 31, one, 0, 0, 1, 1);
    EXPECT_EQ(at(), layout.Pack5(31, 31, 17)) << "levels 31 keep the sprite at 5 bits";
    kzDraw::PutShadeRGB(5, 5, 0, 0, 0, one, 0, 0, 1, 1);
    EXPECT_EQ(at(), 0) << "levels 0: the shape in black";
    kzDraw::PutShadeRGB(5, 5, 31, 16, 0, one, 0, 0, 1, 1);
    EXPECT_EQ(at(), layout.Pack5(31, 16, 0));
    const ImageHandle red = MakePicture(1, 1, [&](int, int) { return layout.Pack5(31, 0, 0); });
    kzDraw::PutGray(5, 5, red, 0, 0, 1, 1);
    EXPECT_EQ(at(), layout.Pack5(10, 10, 10));
    kzDraw::PutBlur(5, 5, 1, one, 0, 0, 1, 1);
    EXPECT_EQ(at(), layout.Pack5(31, 31, 17)) << "size 1: the sprite at 5 bits";
}

TEST_P(Filter, BlurBlocksMoveInwardAtTheRightAndBottom) {
    // Red 4x + y on a 4 x 4 picture, pixel (0, 0) transparent but black inside blocks.
    const ImageHandle image = MakePicture(4, 4, [&](int x, int y) {
        return x == 0 && y == 0 ? uint16_t{0} : layout.Pack5(4 * x + y, 0, 0);
    });
    FillBack(layout.Pack5(0, 0, 9));
    kzDraw::PutBlur(20, 20, 2, image, 0, 0, 4, 4);
    auto red = [&](int i, int j) { return layout.R5(Back().Row(20 + j)[20 + i]); };
    EXPECT_EQ(Back().Row(20)[20], layout.Pack5(0, 0, 9)) << "a transparent pixel is skipped";
    // (1, 0): block (1..2, 0..1): reds 4, 5, 8, 9 -> 26 / 4.
    EXPECT_EQ(red(1, 0), 6);
    // (3, 3): the block moves to (2..3, 2..3): 10, 11, 14, 15 -> 50 / 4.
    EXPECT_EQ(red(3, 3), 12);
    // (3, 0): block (2..3, 0..1): 8, 9, 12, 13 -> 42 / 4.
    EXPECT_EQ(red(3, 0), 10);
    // (0, 1): block (0..1, 1..2) holds no transparent pixel: 1, 2, 5, 6 -> 14 / 4.
    EXPECT_EQ(red(0, 1), 3);
    // (1, 1) with block 3: rows and columns 1..3 -> (5+6+7+9+10+11+13+14+15) / 9 = 10.
    kzDraw::PutBlur(20, 20, 3, image, 0, 0, 4, 4);
    EXPECT_EQ(red(1, 1), 10);
    // A block larger than the clipped sprite reads only inside the picture.
    EXPECT_EQ(kzDraw::PutBlur(20, 20, 45, image, 0, 0, 4, 4), 1);
    EXPECT_EQ(kzDraw::PutBlur(20, 20, 500, image, 0, 0, 4, 4), 1);
}

TEST_P(Filter, GlowSendsFadingBeamsCutAtTheClip) {
    // A noise entry of 0 for the cursor to read.
    const auto zero = std::find(noiseTable.begin(), noiseTable.end(), 0);
    ASSERT_NE(zero, noiseTable.end());
    glowNoiseCursor = static_cast<int>(zero - noiseTable.begin());
    const ImageHandle white = MakePicture(1, 1, [&](int, int) { return layout.Pack5(31, 31, 31); });
    FillBack(0);
    kzDraw::SetClip(0, 45, kWidth, kHeight);
    kzDraw::PutGlow(50, 60, 0, 0, 0, 0x40, 0, white, 0, 0, 1, 1);
    // 30 added one row up, 29 two rows up, ... cut at the clip's top row 45.
    for (int k = 0; k < 40; ++k) {
        const int row = 60 - 1 - k;
        const int expected = row < 45 ? 0 : 30 - k;
        EXPECT_EQ(layout.R5(Back().Row(row)[50]), expected) << "row " << row;
    }
    EXPECT_EQ(Back().Row(60)[50], 0) << "drawSprite 0 leaves the sprite out";
    EXPECT_EQ(Back().Row(61)[50], 0) << "no beam down";

    // Step 0 of the horizontal beams lands on the pixel itself; shifts thin the beam.
    FillBack(0);
    glowNoiseCursor = static_cast<int>(zero - noiseTable.begin());
    kzDraw::PutGlow(50, 60, 1, 31, 31, 0x18, 1, white, 0, 0, 1, 1);
    // Red 31 >> 1 = 15: 14 then 13 ..., both beams add to the pixel itself in step 0.
    EXPECT_EQ(layout.R5(Back().Row(60)[50]), 31);
    EXPECT_EQ(layout.R5(Back().Row(60)[51]), 13);
    EXPECT_EQ(layout.R5(Back().Row(60)[49]), 13);
    EXPECT_EQ(layout.G5(Back().Row(60)[51]), 0);

    // No direction: only the sprite, and the cursor moves once per sprite pixel.
    const ImageHandle three = MakePicture(3, 1, [&](int, int) { return layout.Pack5(1, 2, 3); });
    glowNoiseCursor = 9999;
    kzDraw::PutGlow(10, 50, 0, 0, 0, 0, 1, three, 0, 0, 3, 1);
    EXPECT_EQ(glowNoiseCursor, 2) << "wraps from 10000 to 0";
    EXPECT_EQ(Back().Row(50)[11], layout.Pack5(1, 2, 3));
}

TEST_P(Filter, GlowSendsEachDiagonalBeamItsOwnWay) {
    const auto zero = std::find(noiseTable.begin(), noiseTable.end(), 0);
    ASSERT_NE(zero, noiseTable.end());
    const ImageHandle white = MakePicture(1, 1, [&](int, int) { return layout.Pack5(31, 31, 31); });
    // A white pixel at (50, 60), noise 0: at step k the beam carries 30 - k and lies k columns
    // aside, one row further up or down than the step before (k + 1 rows from the pixel).
    struct Case {
        int bit;
        const char* name;
        int dx, dy;  // the beam's direction on the screen
    };
    const Case cases[] = {
        {0x20, "up-left", -1, -1},
        {0x80, "up-right", +1, -1},
        {0x01, "down-left", -1, +1},
        {0x04, "down-right", +1, +1},
    };
    for (const Case& c : cases) {
        FillBack(0);
        kzDraw::SetClip(0, 0, kWidth, kHeight);
        glowNoiseCursor = static_cast<int>(zero - noiseTable.begin());
        kzDraw::PutGlow(50, 60, 0, 0, 0, c.bit, 0, white, 0, 0, 1, 1);
        for (int k : {0, 1, 5, 29})
            EXPECT_EQ(layout.R5(Back().Row(60 + c.dy * (k + 1))[50 + c.dx * k]), 30 - k)
                << c.name << ", step " << k;
        EXPECT_EQ(Back().Row(60 + c.dy * 31)[50 + c.dx * 30], 0) << c.name << ": ends after 30";
        // Nothing on the mirrored side.
        EXPECT_EQ(Back().Row(60 + c.dy * 3)[50 - c.dx * 2], 0) << c.name << ": mirrored";
        EXPECT_EQ(Back().Row(60 - c.dy * 3)[50 + c.dx * 2], 0) << c.name << ": flipped";
    }
    // Cut where the beam leaves the clip sideways: up-left stops at column 45 (step 5).
    FillBack(0);
    kzDraw::SetClip(45, 0, kWidth, kHeight);
    glowNoiseCursor = static_cast<int>(zero - noiseTable.begin());
    kzDraw::PutGlow(50, 60, 0, 0, 0, 0x20, 0, white, 0, 0, 1, 1);
    EXPECT_EQ(layout.R5(Back().Row(54)[45]), 25);
    EXPECT_EQ(Back().Row(53)[44], 0);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, Filter, ::testing::Bool(), effects_test::FormatName);

}  // namespace
