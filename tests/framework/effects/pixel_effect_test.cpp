// The per-pixel effects in both layouts: mirrored copies under clipping, alpha and brightness at
// each channel's own precision, channel masks and the softened outline.
#include <vector>

#include "tests/framework/effects/effect_fixture.h"

namespace {

using effects_test::EffectTest;

class PixelEffect : public EffectTest {
  protected:
    int GMax() const { return GetParam() ? 31 : 63; }
    uint16_t White() const { return layout.Pack(31, GMax(), 31); }
    std::vector<uint16_t> RowOf(int y, int x, int n) {
        return std::vector<uint16_t>(Back().Row(y) + x, Back().Row(y) + x + n);
    }
};

TEST_P(PixelEffect, FlipMirrorsTheWholeRectangleAndClipsOnTheScreen) {
    // A 4 x 3 picture whose pixel (x, y) is 10 + x + 4y, nothing transparent.
    const ImageHandle image =
        MakePicture(4, 3, [](int x, int y) { return static_cast<uint16_t>(10 + x + 4 * y); });
    using Row = std::vector<uint16_t>;
    struct Case {
        int mode;
        Row top, bottom;
    };
    const Case cases[] = {
        {0, {10, 11, 12, 13}, {18, 19, 20, 21}},
        {1, {13, 12, 11, 10}, {21, 20, 19, 18}},
        {2, {18, 19, 20, 21}, {10, 11, 12, 13}},
        {3, {21, 20, 19, 18}, {13, 12, 11, 10}},
    };
    for (const Case& c : cases) {
        FillBack(0);
        EXPECT_EQ(kzDraw::PutFlip(20, 10, c.mode, image, 0, 0, 4, 3), 1);
        EXPECT_EQ(RowOf(10, 20, 4), c.top) << "mode " << c.mode;
        EXPECT_EQ(RowOf(12, 20, 4), c.bottom) << "mode " << c.mode;
    }
    // Mode 0 is the keyed blit.
    FillBack(0);
    kzDraw::Put(20, 10, image, 0, 0, 4, 3);
    const auto put = BackPixels();
    FillBack(0);
    kzDraw::PutFlip(20, 10, 0, image, 0, 0, 4, 3);
    EXPECT_EQ(BackPixels(), put);
    // Mirrored and one column over the left clip edge: the rightmost source column is hidden.
    FillBack(0);
    kzDraw::SetClip(21, 11, kWidth, kHeight);
    kzDraw::PutFlip(20, 10, 1, image, 0, 0, 4, 3);
    EXPECT_EQ(RowOf(11, 20, 4), (Row{0, 16, 15, 14}));
    // Upside down and one row over the top edge: the bottom source row is hidden.
    FillBack(0);
    kzDraw::PutFlip(21, 10, 2, image, 0, 0, 4, 3);
    EXPECT_EQ(RowOf(11, 21, 4), (Row{14, 15, 16, 17}));
    EXPECT_EQ(RowOf(12, 21, 4), (Row{10, 11, 12, 13}));
    // Any other mode draws nothing.
    FillBack(0);
    EXPECT_EQ(kzDraw::PutFlip(30, 30, 4, image, 0, 0, 4, 3), 1);
    EXPECT_EQ(RowOf(30, 30, 4), (Row{0, 0, 0, 0}));
}

TEST_P(PixelEffect, FlipMirrorsARectangleReachingPastThePictureAsGiven) {
    // A 5 x 2 picture whose pixel (x, y) is 10 + x + 5y; the rectangle is 7 x 3, two columns
    // and a row past the picture's right and bottom edges. Places showing a pixel from outside
    // the picture stay empty; every pixel the picture has is drawn at its mirrored place.
    const ImageHandle image =
        MakePicture(5, 2, [](int x, int y) { return static_cast<uint16_t>(10 + x + 5 * y); });
    using Row = std::vector<uint16_t>;
    struct Case {
        int mode;
        Row rows[3];
    };
    const Case cases[] = {
        {0, {{10, 11, 12, 13, 14, 0, 0}, {15, 16, 17, 18, 19, 0, 0}, {0, 0, 0, 0, 0, 0, 0}}},
        {1, {{0, 0, 14, 13, 12, 11, 10}, {0, 0, 19, 18, 17, 16, 15}, {0, 0, 0, 0, 0, 0, 0}}},
        {2, {{0, 0, 0, 0, 0, 0, 0}, {15, 16, 17, 18, 19, 0, 0}, {10, 11, 12, 13, 14, 0, 0}}},
        {3, {{0, 0, 0, 0, 0, 0, 0}, {0, 0, 19, 18, 17, 16, 15}, {0, 0, 14, 13, 12, 11, 10}}},
    };
    for (const Case& c : cases) {
        FillBack(0);
        EXPECT_EQ(kzDraw::PutFlip(20, 10, c.mode, image, 0, 0, 7, 3), 1);
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(RowOf(10 + j, 20, 7), c.rows[j]) << "mode " << c.mode << ", row " << j;
    }
    // Reaching past the left edge: destination column 0 would show column -1.
    FillBack(0);
    kzDraw::PutFlip(20, 10, 1, image, -1, 0, 5, 1);
    EXPECT_EQ(RowOf(10, 20, 6), (Row{14, 13, 12, 11, 10, 0}));
}

TEST_P(PixelEffect, AlphaBlendsAtFullChannelPrecision) {
    const int g = GMax();
    struct Case {
        const char* name;
        float a[3];
        uint16_t s, d, out;
    };
    const uint16_t s = layout.Pack(31, g, 31);
    const uint16_t d = layout.Pack(2, 5, 9);
    const Case cases[] = {
        {"opaque copies the sprite",
         {1.0f, 1.0f, 1.0f},
         layout.Pack(17, g - 2, 3),
         d,
         layout.Pack(17, g - 2, 3)},
        {"clear keeps the frame", {0.0f, 0.0f, 0.0f}, s, d, d},
        {"red from the sprite only", {1.0f, 0.0f, 0.0f}, s, d, layout.Pack(31, 5, 9)},
        {"half over black rounds down", {0.5f, 0.5f, 0.5f}, s, 0, layout.Pack(15, g / 2, 15)},
        {"a quarter",
         {0.25f, 0.25f, 0.25f},
         layout.Pack(20, 20, 20),
         layout.Pack(4, 4, 4),
         layout.Pack(8, 8, 8)},
        {"alpha over 1 is held to the channel", {2.0f, 2.0f, 2.0f}, s, d, layout.Pack(31, g, 31)},
    };
    for (const Case& c : cases) {
        const ImageHandle image = MakePicture(1, 1, [&](int, int) { return c.s; });
        FillBack(c.d);
        EXPECT_EQ(kzDraw::PutAlphaRGB(3, 3, c.a[0], c.a[1], c.a[2], image, 0, 0, 1, 1), 1);
        EXPECT_EQ(Back().Row(3)[3], c.out) << c.name;
        kzDraw::ReleaseObject(image);
    }
    const ImageHandle one = MakePicture(1, 1, [&](int, int) { return s; });
    FillBack(0);
    kzDraw::PutAlpha(0, 0, 0.5f, one, 0, 0, 1, 1);
    EXPECT_EQ(Back().Row(0)[0], layout.Pack(15, g / 2, 15));
}

TEST_P(PixelEffect, AlphaRampGrowsOpaqueOneThirtySecondAStep) {
    const ImageHandle image = MakePicture(40, 4, [&](int, int) { return White(); });
    FillBack(0);
    // Alpha 0, start 0, step 1: column i has opacity i / 32, full from column 32.
    kzDraw::PutAlphaRamp(0, 0, 0.0f, 0.0f, 0.0f, 0, 0, 1, image, 0, 0, 40, 4);
    const int columns[] = {0, 1, 16, 31, 32, 39};
    const int reds[] = {0, 0, 15, 30, 31, 31};  // trunc(31 x i / 32)
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(layout.R5(Back().Row(0)[columns[k]]), reds[k]) << "column " << columns[k];
        EXPECT_EQ(layout.R5(Back().Row(3)[columns[k]]), reds[k]) << "every row starts over";
    }
    // Vertical from alpha 0.5, start 0, step 2: rows 0 and 1 at one half, 2 and 3 at 17/32.
    FillBack(0);
    kzDraw::PutAlphaRamp(0, 10, 0.5f, 0.5f, 0.5f, 1, 0, 2, image, 0, 0, 4, 4);
    const int byRow[] = {15, 15, 16, 16};
    for (int y = 0; y < 4; ++y) EXPECT_EQ(layout.R5(Back().Row(10 + y)[0]), byRow[y]) << y;
}

TEST_P(PixelEffect, ChannelMasksAndBrightness) {
    const int g = GMax();
    const uint16_t s = layout.Pack(31, g, 31);
    const ImageHandle image = MakePicture(1, 1, [&](int, int) { return s; });
    const uint16_t floor = layout.Pack(7, 7, 7);
    auto run = [&](auto put) {
        FillBack(floor);
        EXPECT_EQ(put(), 1);
        return Back().Row(2)[2];
    };
    EXPECT_EQ(run([&] { return kzDraw::PutChannels(2, 2, 0, 0, 0, image, 0, 0, 1, 1); }), 0)
        << "the shape in black";
    EXPECT_EQ(run([&] { return kzDraw::PutChannels(2, 2, 1, 1, 1, image, 0, 0, 1, 1); }), s);
    EXPECT_EQ(run([&] { return kzDraw::PutChannels(2, 2, 1, 0, 0, image, 0, 0, 1, 1); }),
              layout.Pack(31, 0, 0));
    EXPECT_EQ(run([&] { return kzDraw::PutBright(2, 2, 0.5f, image, 0, 0, 1, 1); }),
              layout.Pack(15, g / 2, 15));
    EXPECT_EQ(run([&] { return kzDraw::PutBrightRGB(2, 2, 1.0f, 0.0f, 0.25f, image, 0, 0, 1, 1); }),
              layout.Pack(31, 0, 7));
    EXPECT_EQ(run([&] { return kzDraw::PutBright(2, 2, 3.0f, image, 0, 0, 1, 1); }), s)
        << "a factor over 1 stays inside each channel";
}

TEST_P(PixelEffect, SoftEdgeAveragesTheOutlineWithTheFrameBesideIt) {
    // One opaque pixel in the middle of a 3 x 3 picture: its four neighbours are transparent.
    const uint16_t dot = layout.Pack5(31, 31, 31);
    const ImageHandle image =
        MakePicture(3, 3, [&](int x, int y) { return x == 1 && y == 1 ? dot : uint16_t{0}; });
    FillBack(0);
    Back().Row(11)[10] = layout.Pack5(4, 0, 0);   // left
    Back().Row(11)[12] = layout.Pack5(0, 9, 0);   // right
    Back().Row(10)[11] = layout.Pack5(0, 0, 14);  // above
    Back().Row(12)[11] = layout.Pack5(1, 1, 1);   // below
    kzDraw::PutSoftEdge(10, 10, image, 0, 0, 3, 3);
    EXPECT_EQ(Back().Row(11)[11],
              layout.Pack5((31 + 4 + 1) / 5, (31 + 9 + 1) / 5, (31 + 14 + 1) / 5));
    EXPECT_EQ(Back().Row(11)[10], layout.Pack5(4, 0, 0)) << "the frame beside is not written";
    // Fully opaque inside the drawn area: an exact copy, at full precision.
    const uint16_t odd = layout.Pack(3, GMax(), 5);
    const ImageHandle solid = MakePicture(4, 4, [&](int, int) { return odd; });
    FillBack(0);
    kzDraw::PutSoftEdge(50, 50, solid, 0, 0, 4, 4);
    for (int y = 50; y < 54; ++y)
        for (int x = 50; x < 54; ++x) EXPECT_EQ(Back().Row(y)[x], odd);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, PixelEffect, ::testing::Bool(), effects_test::FormatName);

}  // namespace
