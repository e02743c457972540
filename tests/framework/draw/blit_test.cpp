// Clipped keyed and opaque blits, stretches, the capture, fills and the tint.
#include <gtest/gtest.h>

#include <climits>

#include "framework/draw/kz_draw.h"
#include "framework/draw/pixel_format.h"
#include "framework/effects/kz_effects.h"
#include "tests/framework/draw/draw_fixture.h"

namespace {

using draw_test::At;

// Background fill for every check; bit 15 is clear, so it never equals a sprite value, and it is
// nonzero, so it differs from the key 0.
constexpr uint16_t kBackground = 0x1234;

// A sprite whose every pixel tells where it came from; never 0 (the key).
uint16_t SpriteValue(int x, int y) {
    // Example: SpriteValue(5, 6) = 0x8000 | 0x300 | 5 = 0x8305; values stay distinct while x < 128
    // and y < 256.
    return static_cast<uint16_t>(0x8000 | (y << 7) | x);
}

// Pixels are pushed row by row, y outer and x inner, which is the row-major order MakeObject is
// handed.
ImageHandle MakeSprite(int width, int height) {
    std::vector<uint16_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(SpriteValue(x, y));
    return draw_test::MakeObject(width, height, pixels);
}

class BlitTest : public draw_test::ScreenTest, public ::testing::WithParamInterface<bool> {
  protected:
    // The base SetUp runs before StartScreen, and the back surface is filled only after the screen
    // exists.
    void SetUp() override {
        draw_test::ScreenTest::SetUp();
        StartScreen(GetParam());
        std::fill(Back().pixels.begin(), Back().pixels.end(), kBackground);
    }
    // The back surface is the background everywhere except inside the rectangle, where the
    // sprite's pixel (x - ox, y - oy) shows.
    void ExpectSpriteAt(int left, int top, int right, int bottom, int ox, int oy) {
        // Scans the whole back surface; an empty rectangle such as (0, 0, 0, 0) means nothing may
        // have been drawn, and an ASSERT failure leaves the helper at the first wrong pixel.
        for (int y = 0; y < Back().height; ++y) {
            for (int x = 0; x < Back().width; ++x) {
                const bool inside = x >= left && x < right && y >= top && y < bottom;
                const uint16_t want = inside ? SpriteValue(x - ox, y - oy) : kBackground;
                ASSERT_EQ(At(Back(), x, y), want) << x << "," << y;
            }
        }
    }
};

struct ClipCase {
    int x;
    int drawnLeft, drawnRight;  // columns of the screen that show the sprite; equal: none
};

// The play field (100, 0)-(540, 480) and a 60 x 10 sprite.
TEST_P(BlitTest, FieldClipCutsSpritesAtItsEdges) {
    const ImageHandle h = MakeSprite(60, 10);
    kzDraw::SetClip(100, 0, 540, 480);
    // Example x = 80: the sprite spans columns 80..139, the clip starts at 100, so columns
    // 100..139 show source columns 20..59; x = 481 runs one column past 540 and loses it; x = 540
    // and x = 40 only touch the clip edges and draw nothing.
    const ClipCase cases[] = {{500, 500, 540}, {80, 100, 140},  {540, 0, 0},     {40, 0, 0},
                              {-500, 0, 0},    {200, 200, 260}, {481, 481, 540}, {99, 100, 159}};
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.x);
        // Refilled each case so pixels left by the previous position cannot pass as this one's.
        std::fill(Back().pixels.begin(), Back().pixels.end(), kBackground);
        kzDraw::Put(c.x, 20, h, 0, 0, 60, 10);
        ExpectSpriteAt(c.drawnLeft, 20, c.drawnRight, c.drawnLeft == c.drawnRight ? 20 : 30, c.x,
                       20);
    }
}

TEST_P(BlitTest, SpriteTallerThanTheFieldLosesTopAndBottom) {
    const ImageHandle h = MakeSprite(20, 600);
    kzDraw::SetClip(100, 0, 540, 480);
    // Rows -50..549 clip to 0..479, so screen row 0 shows source row 50, which is what the oy of
    // -50 in the check encodes.
    kzDraw::Put(300, -50, h, 0, 0, 20, 600);
    ExpectSpriteAt(300, 0, 320, 480, 300, -50);
}

TEST_P(BlitTest, ParkedSpritesDrawNothing) {
    const ImageHandle h = MakeSprite(60, 10);
    kzDraw::SetClip(100, 0, 540, 480);
    // A sprite 60 wide at x = -500 ends at -440, off the left edge whatever its y.
    kzDraw::Put(-500, -500, h, 0, 0, 60, 10);
    kzDraw::Put(-500, 2550, h, 0, 0, 60, 10);
    kzDraw::Put(-500, 500, h, 0, 0, 60, 10);
    ExpectSpriteAt(0, 0, 0, 0, 0, 0);
}

TEST_P(BlitTest, KeyedSkipsKeyPixelsOpaqueCopiesThem) {
    // The middle pixel is the key 0: Put leaves the background there, while PutOpaque writes the
    // 0.
    const ImageHandle h = draw_test::MakeObject(3, 1, {0xF800, 0, 0x001F});
    kzDraw::Put(10, 10, h, 0, 0, 3, 1);
    EXPECT_EQ(At(Back(), 10, 10), 0xF800);
    EXPECT_EQ(At(Back(), 11, 10), kBackground);
    EXPECT_EQ(At(Back(), 12, 10), 0x001F);
    kzDraw::PutOpaque(10, 11, h, 0, 0, 3, 1);
    EXPECT_EQ(At(Back(), 10, 11), 0xF800);
    EXPECT_EQ(At(Back(), 11, 11), 0);
    EXPECT_EQ(At(Back(), 12, 11), 0x001F);
    // A source rectangle out of the middle of the picture.
    const ImageHandle big = MakeSprite(40, 40);
    kzDraw::PutOpaque(100, 100, big, 5, 6, 15, 26);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(At(Back(), 100 + x, 100 + y), SpriteValue(5 + x, 6 + y));
    EXPECT_EQ(At(Back(), 110, 100), kBackground);
}

TEST_P(BlitTest, RectanglesOutsideTheirPicturesOrHandlesWithoutOneDrawNothing) {
    const ImageHandle h = MakeSprite(10, 10);
    // Each call breaks one rule: the source rectangle must lie inside the picture with left <=
    // right, and the handle must name a loaded object.
    kzDraw::Put(20, 20, h, 0, 0, 11, 10);   // one column past the picture
    kzDraw::Put(20, 20, h, -1, 0, 10, 10);  // one column before it
    kzDraw::Put(20, 20, h, 5, 0, 3, 10);    // reversed
    kzDraw::Put(20, 20, -1, 0, 0, 10, 10);  // handles out of range
    kzDraw::Put(20, 20, 1024, 0, 0, 10, 10);
    kzDraw::Put(20, 20, 900, 0, 0, 10, 10);  // a free slot
    kzDraw::PutOpaque(20, 20, h, 0, 0, 10, 10000);
    ExpectSpriteAt(0, 0, 0, 0, 0, 0);
}

TEST_P(BlitTest, PutToAnObjectUsesTheScreenClipAndStaysInsideTheObject) {
    const ImageHandle target = draw_test::MakeFilledObject(32, 32, kBackground);
    const ImageHandle h = MakeSprite(60, 10);
    kzDraw::SetClip(100, 0, 540, 480);
    // Both calls land left of the clip's left edge at 100, so the screen clip, not only the
    // object's bounds, keeps them out.
    kzDraw::PutTo(target, 20, 0, h, 0, 0, 60, 10);  // would run 48 columns past the object
    kzDraw::PutTo(target, 0, 0, h, 0, 0, 10, 10);   // left of the screen clip
    const Surface16& t = *kzDraw::ObjectSurface(target);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_EQ(At(t, x, y), kBackground);
    // The clip is widened so the next PutOpaqueTo lands; (2, 3) with 10 x 10 covers up to (11,
    // 12), and (12, 12) stays background.
    kzDraw::SetClip(0, 0, 640, 480);
    kzDraw::PutOpaqueTo(target, 2, 3, h, 0, 0, 10, 10);
    EXPECT_EQ(At(t, 2, 3), SpriteValue(0, 0));
    EXPECT_EQ(At(t, 11, 12), SpriteValue(9, 9));
    EXPECT_EQ(At(t, 12, 12), kBackground);
    ExpectSpriteAt(0, 0, 0, 0, 0, 0);  // the back surface is untouched
}

TEST_P(BlitTest, PutToTheSameObjectCopiesOverlappingRectanglesWhole) {
    const ImageHandle h = MakeSprite(8, 1);
    // Example: source columns 0..5 go to 2..7 of the same row; a forward copy that reread what it
    // had just written would give 0, 1, 0, 1, 0, 1, 0, 1, while the expected values are the
    // originals.
    kzDraw::PutOpaqueTo(h, 2, 0, h, 0, 0, 6, 1);
    const Surface16& s = *kzDraw::ObjectSurface(h);
    const int want[8] = {0, 1, 0, 1, 2, 3, 4, 5};
    for (int x = 0; x < 8; ++x) EXPECT_EQ(At(s, x, 0), SpriteValue(want[x], 0));
}

TEST_P(BlitTest, StretchOfZeroHeightDrawsNothing) {
    const ImageHandle h = MakeSprite(55, 10);
    // A destination width or height of zero or less draws nothing, even though the source
    // rectangle is valid.
    kzDraw::PutStretch(170, 240, h, 0, 0, 55, 10, 300, 0);
    kzDraw::PutStretch(170, 240, h, 0, 0, 55, 10, 0, 20);
    kzDraw::PutStretch(170, 240, h, 0, 0, 55, 10, -3, 20);
    ExpectSpriteAt(0, 0, 0, 0, 0, 0);
}

TEST_P(BlitTest, StretchMapsEachPixelToItsNearestSource) {
    // A 55 x 10 strip with its key in one column, stretched to 300 x 20.
    std::vector<uint16_t> pixels;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 55; ++x) pixels.push_back(x == 7 ? 0 : SpriteValue(x, y));
    const ImageHandle h = draw_test::MakeObject(55, 10, pixels);
    kzDraw::SetClip(100, 0, 540, 480);
    // Reaches left of the play field: the stretch is not clipped to it.
    kzDraw::PutStretch(50, 100, h, 0, 0, 55, 10, 300, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 300; ++x) {
            // Destination column x shows source column floor(x * 55 / 300), row floor(y / 2).
            const int sx = x * 55 / 300, sy = y / 2;
            const uint16_t want = sx == 7 ? kBackground : SpriteValue(sx, sy);
            ASSERT_EQ(At(Back(), 50 + x, 100 + y), want) << x << "," << y;
        }
    }
    EXPECT_EQ(At(Back(), 350, 100), kBackground);
    EXPECT_EQ(At(Back(), 50, 120), kBackground);
    // At 1:1 the opaque stretch copies the key column as 0 instead of skipping it.
    kzDraw::PutStretchOpaque(0, 200, h, 0, 0, 55, 10, 55, 10);
    EXPECT_EQ(At(Back(), 7, 200), 0);
}

TEST_P(BlitTest, StretchKeepsToTheScreen) {
    const ImageHandle h = MakeSprite(10, 10);
    // Only 20 x 10 of the 40 x 40 result fits; the pixel (639, 479) is offset (19, 9), and 19 * 10
    // / 40 = 4, 9 * 10 / 40 = 2.
    kzDraw::PutStretchOpaque(620, 470, h, 0, 0, 10, 10, 40, 40);
    EXPECT_EQ(At(Back(), 620, 470), SpriteValue(0, 0));
    EXPECT_EQ(At(Back(), 639, 479), SpriteValue(4, 2));
    // Screen (0, 0) is offset 30 from the origin, and 30 * 10 / 40 = 7: the mapping counts from
    // the unclipped origin.
    kzDraw::PutStretchOpaque(-30, -30, h, 0, 0, 10, 10, 40, 40);
    EXPECT_EQ(At(Back(), 0, 0), SpriteValue(7, 7));
}

TEST_P(BlitTest, StretchWithoutHardwareGoesThroughObjectZeroAndTheClip) {
    const ImageHandle h = MakeSprite(10, 10);
    // Cleared for this one call and set back to 1 before any check, so no later test sees it
    // cleared.
    canStretch = 0;
    kzDraw::SetClip(100, 0, 540, 480);
    kzDraw::PutStretch(80, 0, h, 0, 0, 10, 10, 40, 40);
    canStretch = 1;
    EXPECT_EQ(At(Back(), 99, 0), kBackground);
    // The clip now applies: destination offset 20 maps to 20 * 10 / 40 = 5, and column 99 stays
    // background.
    EXPECT_EQ(At(Back(), 100, 0), SpriteValue(5, 0));
    EXPECT_EQ(At(Back(), 119, 39), SpriteValue(9, 9));
}

TEST_P(BlitTest, CaptureCopiesTheBackSurfaceWithoutKey) {
    // A key-valued pixel is planted so the capture can be seen to copy 0 rather than skip it.
    Back().Row(10)[20] = 0;
    Back().Row(10)[21] = 0xABCD;
    const ImageHandle target = draw_test::MakeFilledObject(640, 480, 0x5555);
    kzDraw::Capture(target, 20, 10, 30, 20);
    const Surface16& t = *kzDraw::ObjectSurface(target);
    EXPECT_EQ(At(t, 0, 0), 0);
    EXPECT_EQ(At(t, 1, 0), 0xABCD);
    EXPECT_EQ(At(t, 9, 9), kBackground);
    EXPECT_EQ(At(t, 10, 0), 0x5555);
    EXPECT_EQ(At(t, 0, 10), 0x5555);
    kzDraw::Capture(target, 630, 470, 650, 490);  // past the screen: nothing
    EXPECT_EQ(At(t, 15, 15), 0x5555);
}

TEST_P(BlitTest, FillsAreRawValuesAndNotClipped) {
    // The clip is set to the play field, yet Clear and ClearWhite cover the whole surface.
    kzDraw::SetClip(100, 0, 540, 480);
    kzDraw::Clear();
    for (uint16_t p : Back().pixels) ASSERT_EQ(p, 0);
    kzDraw::ClearWhite();
    for (uint16_t p : Back().pixels) ASSERT_EQ(p, rgbMask);
    // The value is cut to 16 bits (0x12345 becomes 0x2345) and the rectangle is exclusive, so (3,
    // 1) is filled and (4, 1) is not.
    kzDraw::FillColor(0, 0, 4, 2, 0x12345);
    EXPECT_EQ(At(Back(), 3, 1), 0x2345);
    EXPECT_EQ(At(Back(), 4, 1), rgbMask);
    kzDraw::FillBlack(10, 10, 20, 20);
    EXPECT_EQ(At(Back(), 19, 19), 0);
    kzDraw::FillWhite(10, 10, 12, 12);
    EXPECT_EQ(At(Back(), 11, 11), rgbMask);
    kzDraw::FillColor(630, 470, 650, 490, 0);  // past the screen: nothing
    EXPECT_EQ(At(Back(), 639, 479), rgbMask);
    kzDraw::ClearWhite();
    // The outline sits on the inside of the exclusive rectangle: rows 50 and 54, columns 50 and
    // 59; the loop also checks a two-pixel margin around it.
    kzDraw::FrameBlack(50, 50, 60, 55);
    for (int y = 48; y < 57; ++y) {
        for (int x = 48; x < 62; ++x) {
            const bool edge = (x >= 50 && x < 60 && (y == 50 || y == 54)) ||
                              (y >= 50 && y < 55 && (x == 50 || x == 59));
            ASSERT_EQ(At(Back(), x, y), edge ? 0 : rgbMask) << x << "," << y;
        }
    }
    const ImageHandle h = draw_test::MakeFilledObject(5, 5, 0x7777);
    kzDraw::ClearObject(h);
    for (uint16_t p : kzDraw::ObjectSurface(h)->pixels) ASSERT_EQ(p, 0);
}

TEST_P(BlitTest, TintHalvesEachChannelTowardsTheColour) {
    kzDraw::SetClip(100, 0, 540, 480);
    const bool rgb555 = GetParam();
    const int gMax = rgb555 ? 31 : 63;
    // Red moves up 10 bits in 5-5-5 and 11 bits in 5-6-5; green is always at bit 5.
    auto pack = [&](int r, int g, int b) {
        return static_cast<uint16_t>((r << (rgb555 ? 10 : 11)) | (g << 5) | b);
    };
    Back().Row(5)[200] = pack(31, gMax, 31);
    Back().Row(5)[201] = pack(7, 9, 3);
    // Covers only columns 200 and 201 of row 5, and returns 1.
    EXPECT_EQ(kzDraw::TintRect(200, 5, 202, 6, pack(20, 11, 0)), 1);
    // Each channel: half the old value plus half the tint, both halves truncated.
    EXPECT_EQ(At(Back(), 200, 5), pack(15 + 10, gMax / 2 + 5, 15));
    EXPECT_EQ(At(Back(), 201, 5), pack(3 + 10, 4 + 5, 1));
    EXPECT_EQ(At(Back(), 202, 5), kBackground);
    // Outside the clip rectangle: nothing, and still 1.
    EXPECT_EQ(kzDraw::TintRect(0, 0, 100, 480, 0), 1);
    EXPECT_EQ(At(Back(), 50, 50), kBackground);
    EXPECT_EQ(At(Back(), 99, 479), kBackground);
}

// Positions and source rectangles anywhere in the int range clip to nothing; none of the
// arithmetic may wrap on the way.
TEST_P(BlitTest, CoordinatesAtTheEndsOfTheIntRangeDrawNothing) {
    constexpr int kMax = INT_MAX, kMin = INT_MIN;
    struct Case {
        int x, y, sl, st, sr, sb;
    };
    const Case cases[] = {
        {kMax, 10, 0, 0, 8, 8},
        {10, kMax, 0, 0, 8, 8},
        {kMin, 10, 0, 0, 8, 8},
        {10, kMin, 0, 0, 8, 8},
        {kMax - 3, kMax - 3, 0, 0, 8, 8},
        {kMin + 3, kMin + 3, 0, 0, 8, 8},
        {10, 10, kMin, 0, kMax, 8},
        {10, 10, 0, kMin, 8, kMax},
        {10, 10, kMax, kMax, kMin, kMin},
        {kMin, kMin, kMax, kMax, kMax, kMax},
        {kMax, kMax, kMin, kMin, kMax, kMax},
    };
    struct Clip {
        int left, top, right, bottom;
    };
    // The second clip spans every int, so only the screen and source bounds remain to stop each
    // case.
    const Clip clips[] = {{0, 0, 640, 480}, {kMin, kMin, kMax, kMax}};
    const ImageHandle sprite = MakeSprite(8, 8);
    const ImageHandle target = MakeSprite(16, 16);
    // Snapshot used to prove that PutTo never writes the target, whatever the coordinates.
    const std::vector<uint16_t> targetBefore = kzDraw::ObjectSurface(target)->pixels;
    for (const Clip& clip : clips) {
        kzDraw::SetClip(clip.left, clip.top, clip.right, clip.bottom);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " from " << c.sl << "," << c.st
                                            << "," << c.sr << "," << c.sb << " clip " << clip.left);
            kzDraw::Put(c.x, c.y, sprite, c.sl, c.st, c.sr, c.sb);
            kzDraw::PutOpaque(c.x, c.y, sprite, c.sl, c.st, c.sr, c.sb);
            kzDraw::PutTo(target, c.x, c.y, sprite, c.sl, c.st, c.sr, c.sb);
            kzDraw::PutAdd(c.x, c.y, sprite, c.sl, c.st, c.sr, c.sb);
            kzDraw::PutHalf(c.x, c.y, sprite, c.sl, c.st, c.sr, c.sb);
            kzDraw::PutStretch(c.x, c.y, sprite, c.sl, c.st, c.sr, c.sb, 8, 8);
            // Off to the right or below, however large it is stretched.
            if (c.x >= 640 || c.y >= 480)
                kzDraw::PutStretch(c.x, c.y, sprite, 0, 0, 8, 8, kMax, kMax);
            canStretch = 0;  // the way through object 0 and the clipped blit
            kzDraw::PutStretch(c.x, c.y, sprite, c.sl, c.st, c.sr, c.sb, 8, 8);
            canStretch = 1;
            // After every blit variant, both the back surface and the target object must still be
            // unchanged.
            ExpectSpriteAt(0, 0, 0, 0, 0, 0);
            ASSERT_EQ(kzDraw::ObjectSurface(target)->pixels, targetBefore);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, BlitTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "Rgb555" : "Rgb565");
});

}  // namespace
