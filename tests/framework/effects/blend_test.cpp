// Additive and translucent sprites: their pixel rules in both layouts, transparency by value 0,
// and the clipping they share with the keyed blit.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "framework/draw/pixel_format.h"

#include "tests/framework/effects/effect_fixture.h"

namespace {

using effects_test::EffectTest;

class Blend : public EffectTest {};

TEST_P(Blend, AddSaturatesEachChannelAtFiveBits) {
    struct Case {
        int s[3], d[3], out[3];  // red, green, blue as 5-bit values
    };
    const Case cases[] = {
        {{20, 20, 20}, {20, 20, 20}, {31, 31, 31}},  // saturated
        {{10, 10, 10}, {12, 12, 12}, {22, 22, 22}},
        {{31, 0, 5}, {0, 0, 0}, {31, 0, 5}},      // over black: the sprite itself
        {{1, 2, 3}, {31, 31, 31}, {31, 31, 31}},  // over white: white
        {{0, 0, 1}, {7, 30, 0}, {7, 30, 1}},
        {{16, 1, 0}, {15, 30, 31}, {31, 31, 31}},
    };
    for (const Case& c : cases) {
        const uint16_t s = layout.Pack5(c.s[0], c.s[1], c.s[2]);
        const uint16_t d = layout.Pack5(c.d[0], c.d[1], c.d[2]);
        const ImageHandle image = MakePicture(1, 1, [&](int, int) { return s; });
        FillBack(d);
        EXPECT_EQ(kzDraw::PutAdd(5, 5, image, 0, 0, 1, 1), 1);
        EXPECT_EQ(Back().Row(5)[5], layout.Pack5(c.out[0], c.out[1], c.out[2]))
            << c.s[0] << "," << c.s[1] << "," << c.s[2];
        EXPECT_EQ(Back().Row(5)[6], d);
        kzDraw::ReleaseObject(image);
    }
}

// The additive rows run eight pixels a step, or sixteen where the processor can: each test of
// the rule runs both ways.
class AddRows : public Blend {
  protected:
    void TearDown() override {
        kzDraw::UseNarrowAddForTests(false);
        Blend::TearDown();
    }
    // The ways this processor has, named for the messages.
    std::vector<std::pair<bool, const char*>> Ways() {
        std::vector<std::pair<bool, const char*>> ways{{true, "eight a step"}};
        if (kzDraw::UseNarrowAddForTests(false)) ways.push_back({false, "sixteen a step"});
        return ways;
    }
};

// Every 16-bit source value over a spread of frames gives what the split and add tables say.
TEST_P(AddRows, AgreeWithTheTablesForEveryPixelValue) {
    ASSERT_EQ(kzDraw::Screen(256, 256, 0), 1);
    const ImageHandle all =
        MakePicture(256, 256, [](int x, int y) { return static_cast<uint16_t>(y * 256 + x); });
    const uint16_t floors[] = {0x0000, 0xFFFF, 0x7FFF, 0x8000, 0x0821, 0x7BEF, 0x1234, 0xC3A5};
    for (const auto& [narrow, way] : Ways()) {
        kzDraw::UseNarrowAddForTests(narrow);
        for (uint16_t floor : floors) {
            FillBack(floor);
            kzDraw::PutAdd(0, 0, all, 0, 0, 256, 256);
            const PixelSplit b = pixelSplitTable[floor];
            for (int v = 1; v < 65536; ++v) {
                const PixelSplit a = pixelSplitTable[static_cast<size_t>(v)];
                const uint16_t expected = addBlendTable[0][0][a.r][b.r] |
                                          addBlendTable[1][0][a.g][b.g] |
                                          addBlendTable[2][0][a.b][b.b];
                ASSERT_EQ(Back().Row(v / 256)[v % 256], expected)
                    << std::hex << v << " over " << floor << ", " << way;
            }
            EXPECT_EQ(Back().Row(0)[0], floor) << "value 0 leaves the frame, " << way;
        }
    }
}

// Sprites of every width from 1 to 33, whole steps and what is left over, laid side by side
// over a frame holding every 16-bit value once, against the rule channel by channel.
TEST_P(AddRows, MatchTheRuleForEveryFrameValueAndWidth) {
    ASSERT_EQ(kzDraw::Screen(256, 256, 0), 1);
    auto spritePixel = [](int x, int y) {
        return static_cast<uint16_t>((x + y) % 6 == 0 ? 0 : (x * 40503 + y * 9973) & 0xFFFF);
    };
    const ImageHandle sprite = MakePicture(33, 256, spritePixel);
    // A pixel's 5-bit channels; in 5-5-5 a pixel with the unused bit set counts as black.
    auto split = [&](uint16_t p) {
        if (GetParam() && (p & 0x8000)) return std::array<int, 3>{0, 0, 0};
        return std::array<int, 3>{layout.R5(p), layout.G5(p), layout.B5(p)};
    };
    for (const auto& [narrow, way] : Ways()) {
        kzDraw::UseNarrowAddForTests(narrow);
        for (int width = 1; width <= 33; ++width) {
            for (int i = 0; i < 65536; ++i)
                Back().pixels[static_cast<size_t>(i)] = static_cast<uint16_t>(i);
            for (int x = 0; x < 256; x += width) kzDraw::PutAdd(x, 0, sprite, 0, 0, width, 256);
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x) {
                    const auto d = static_cast<uint16_t>(y * 256 + x);
                    const uint16_t s = spritePixel(x % width, y);
                    const auto a = split(s), b = split(d);
                    const uint16_t expected =
                        s == 0 ? d
                               : layout.Pack5(std::min(31, a[0] + b[0]), std::min(31, a[1] + b[1]),
                                              std::min(31, a[2] + b[2]));
                    ASSERT_EQ(Back().Row(y)[x], expected)
                        << std::hex << s << " over " << d << std::dec << ", width " << width << ", "
                        << way;
                }
        }
    }
}

TEST_P(Blend, AddClearsTheLowestGreenBitOfA6BitChannel) {
    // Green 6-bit value 21 (odd) over black: 5-6-5 keeps 20, 5-5-5 has no such bit.
    const uint16_t s = static_cast<uint16_t>((21 << 5) | (3 << layout.redShift));
    const ImageHandle image = MakePicture(1, 1, [&](int, int) { return s; });
    FillBack(0);
    kzDraw::PutAdd(0, 0, image, 0, 0, 1, 1);
    EXPECT_EQ(layout.GFull(Back().Row(0)[0]), GetParam() ? 21 : 20);
    // A green of 1 in 5-6-5 is 0 at five bits: added over black it leaves black.
    const ImageHandle one = MakePicture(1, 1, [&](int, int) { return uint16_t{1 << 5}; });
    FillBack(0);
    kzDraw::PutAdd(0, 0, one, 0, 0, 1, 1);
    EXPECT_EQ(Back().Row(0)[0], GetParam() ? uint16_t{1 << 5} : uint16_t{0});
}

TEST_P(Blend, HalfAveragesEachChannelRoundingDown) {
    const uint16_t white = GetParam() ? 0x7FFF : 0xFFFF;
    const int gMax = GetParam() ? 31 : 63;
    struct Case {
        uint16_t s, d, out;
    };
    // Per channel floor(s / 2) + floor(d / 2), at each channel's own width.
    const Case cases[] = {
        {white, white, layout.Pack(30, gMax - 1, 30)},
        {1, white, layout.Pack(15, gMax / 2, 15)},  // value 1 is a blue of 1, not transparent
        {white, 0, layout.Pack(15, gMax / 2, 15)},
        {layout.Pack(3, 11, 7), layout.Pack(9, 22, 13), layout.Pack(1 + 4, 5 + 11, 3 + 6)},
        {layout.Pack(31, 0, 1), layout.Pack(31, 1, 1), layout.Pack(30, 0, 0)},
    };
    for (const Case& c : cases) {
        const ImageHandle image = MakePicture(1, 1, [&](int, int) { return c.s; });
        FillBack(c.d);
        EXPECT_EQ(kzDraw::PutHalf(7, 8, image, 0, 0, 1, 1), 1);
        EXPECT_EQ(Back().Row(8)[7], c.out) << std::hex << c.s << " over " << c.d;
        kzDraw::ReleaseObject(image);
    }
    // White over white: every channel one step below full.
    FillBack(white);
    const ImageHandle w = MakePicture(1, 1, [&](int, int) { return white; });
    kzDraw::PutHalf(0, 0, w, 0, 0, 1, 1);
    const uint16_t p = Back().Row(0)[0];
    EXPECT_EQ(layout.R5(p), 30);
    EXPECT_EQ(layout.GFull(p), GetParam() ? 30 : 62);
    EXPECT_EQ(layout.B5(p), 30);
}

TEST_P(Blend, ValueZeroIsTransparentWhateverTheKey) {
    // A picture keyed on white: its zero pixels are still the only transparent ones.
    const ImageHandle image = MakePicture(4, 1, [&](int x, int) {
        return x == 0 ? uint16_t{0} : x == 1 ? layout.Pack5(31, 31, 31) : layout.Pack5(4, 4, 4);
    });
    kzDraw::SetObjectKey(image, Rgb(255, 255, 255));
    const uint16_t floor = layout.Pack5(8, 8, 8);
    for (auto put : {kzDraw::PutAdd, kzDraw::PutHalf}) {
        FillBack(floor);
        put(0, 0, image, 0, 0, 4, 1);
        EXPECT_EQ(Back().Row(0)[0], floor);
        EXPECT_NE(Back().Row(0)[1], floor);
        EXPECT_NE(Back().Row(0)[2], floor);
    }
}

// A sprite whose pixels are distinct 5-bit colours (green's low bit clear), with holes of 0.
uint16_t Sprite(const effects_test::Layout& l, int x, int y) {
    if ((x + 2 * y) % 7 == 0) return 0;
    return l.Pack5((x * 3 + 1) & 31, (y * 5 + 2) & 31, ((x + y) & 31) | 1);
}

TEST_P(Blend, ClipsExactlyLikeTheKeyedBlit) {
    const ImageHandle image =
        MakePicture(24, 20, [&](int x, int y) { return Sprite(layout, x, y); });
    kzDraw::SetClip(30, 20, 90, 70);
    struct Case {
        int x, y, sl, st, sr, sb;
    };
    const Case cases[] = {
        {40, 30, 0, 0, 24, 20},      // inside
        {20, 10, 0, 0, 24, 20},      // over the left and top edges
        {80, 60, 2, 3, 24, 20},      // over the right and bottom edges
        {25, 15, 0, 0, 24, 20},      // over two edges
        {6, 0, 0, 0, 24, 20},        // ends exactly on clipLeft
        {90, 40, 0, 0, 24, 20},      // starts exactly on clipRight
        {40, 70, 0, 0, 24, 20},      // starts exactly on clipBottom
        {-500, 2550, 0, 0, 24, 20},  // parked far away
        {40, 30, 5, 5, 5, 9},        // zero width
        {40, 30, 9, 5, 5, 9},        // negative width
    };
    for (const Case& c : cases) {
        FillBack(0);
        kzDraw::Put(c.x, c.y, image, c.sl, c.st, c.sr, c.sb);
        const auto expected = BackPixels();
        FillBack(0);
        EXPECT_EQ(kzDraw::PutAdd(c.x, c.y, image, c.sl, c.st, c.sr, c.sb), 1);
        EXPECT_EQ(BackPixels(), expected) << c.x << "," << c.y;
        // Over black the translucent sprite is the sprite halved, at the same pixels.
        auto halved = expected;
        for (uint16_t& p : halved) p = static_cast<uint16_t>((p >> 1) & layout.HalfMask());
        FillBack(0);
        EXPECT_EQ(kzDraw::PutHalf(c.x, c.y, image, c.sl, c.st, c.sr, c.sb), 1);
        EXPECT_EQ(BackPixels(), halved) << c.x << "," << c.y;
    }
    // A sprite larger than the clip on all four sides.
    const ImageHandle big =
        MakePicture(100, 80, [&](int x, int y) { return Sprite(layout, x, y); });
    FillBack(0);
    kzDraw::Put(5, 2, big, 0, 0, 100, 80);
    const auto expected = BackPixels();
    FillBack(0);
    kzDraw::PutAdd(5, 2, big, 0, 0, 100, 80);
    EXPECT_EQ(BackPixels(), expected);
}

TEST_P(Blend, LostSurfacesAndMissingPicturesDrawNothing) {
    const ImageHandle image = MakePicture(4, 4, [&](int, int) { return layout.Pack5(9, 9, 9); });
    FillBack(0);
    Back().lost = true;
    EXPECT_EQ(kzDraw::PutAdd(0, 0, image, 0, 0, 4, 4), 0);
    EXPECT_EQ(kzDraw::PutHalf(0, 0, image, 0, 0, 4, 4), 0);
    EXPECT_EQ(kzDraw::PutAdd(-5, 0, image, 0, 0, 4, 4), 1) << "clipped away: nothing locked";
    EXPECT_EQ(kzDraw::PutAdd(-4, 0, image, 0, 0, 4, 4), 0) << "clipped to size 0: still locked";
    Back().lost = false;
    kzDraw::MarkLostForTests(image);
    EXPECT_EQ(kzDraw::PutAdd(0, 0, image, 0, 0, 4, 4), 0);
    kzDraw::Restore();
    kzDraw::ObjectSurface(image)->Row(0)[0] = layout.Pack5(9, 9, 9);
    for (ImageHandle none : {-1, 700, 5000})
        EXPECT_EQ(kzDraw::PutAdd(0, 0, none, 0, 0, 4, 4), 0) << none;
    EXPECT_EQ(std::count(Back().pixels.begin(), Back().pixels.end(), 0),
              static_cast<long>(Back().pixels.size()));
    EXPECT_EQ(kzDraw::PutHalf(0, 0, image, 0, 0, 4, 4), 1);
    EXPECT_NE(Back().Row(0)[0], 0);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, Blend, ::testing::Bool(), effects_test::FormatName);
INSTANTIATE_TEST_SUITE_P(BothLayouts, AddRows, ::testing::Bool(), effects_test::FormatName);

}  // namespace
