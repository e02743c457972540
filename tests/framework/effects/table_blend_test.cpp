// The table blends: their channel arithmetic on one-pixel fixtures in both layouts, the level
// ramps column by column and row by row, and levels outside 0..31.
#include <functional>

#include "tests/framework/effects/effect_fixture.h"

namespace {

using effects_test::EffectTest;

// Holds the three 5-bit channels of one pixel; the equality and the printer below let a whole
// colour be checked in one EXPECT_EQ and shown as (r,g,b) when it fails.
struct Rgb5 {
    int r, g, b;
    bool operator==(const Rgb5& o) const { return r == o.r && g == o.g && b == o.b; }
};
std::ostream& operator<<(std::ostream& os, const Rgb5& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// Builds on the shared effect fixture: Over puts one sprite pixel over one frame colour, so each
// blend's channel arithmetic is read back directly.
class TableBlend : public EffectTest {
  protected:
    // One sprite pixel s (5-bit channels) over one frame pixel d, through put; the 5-bit
    // channels of the result.
    Rgb5 Over(const Rgb5& s, const Rgb5& d,
              const std::function<int(ImageHandle, int, int, int, int)>& put) {
        // The sprite pixel is packed in the current layout, so every case runs unchanged in both
        // layouts; the frame is filled everywhere, so the neighbour read below still holds d only
        // if the put drew its one pixel alone.
        const uint16_t sp = layout.Pack5(s.r, s.g, s.b);
        const ImageHandle image = MakePicture(1, 1, [&](int, int) { return sp; });
        FillBack(layout.Pack5(d.r, d.g, d.b));
        // A put returns 1 here, but the clipping test shows it also returns 1 when nothing lands
        // on screen, so the pixel read below is the real check.
        EXPECT_EQ(put(image, 0, 0, 1, 1), 1);
        kzDraw::ReleaseObject(image);
        // Row 3, column 4 is where every AT_4_3 call places the sprite; a put aimed elsewhere
        // would read back as the untouched frame.
        const uint16_t p = Back().Row(3)[4];
        EXPECT_EQ(Back().Row(3)[5], layout.Pack5(d.r, d.g, d.b)) << "one pixel only";
        return Rgb5{layout.R5(p), layout.G5(p), layout.B5(p)};
    }
};

using Put = std::function<int(ImageHandle, int, int, int, int)>;
// Turns a call expression into a Put; the expression uses the lambda's i, l, t, r, b and
// hard-codes the place (4, 3) that Over reads back.
#define AT_4_3(call) [&](ImageHandle i, int l, int t, int r, int b) { return call; }

TEST_P(TableBlend, EachBlendWorksItsChannelsAtFiveBits) {
    struct Case {
        const char* name;
        Put put;
        Rgb5 s, d, out;
    };
    // The outputs trace clamped 5-bit arithmetic: add sums channels and stops at 31 (20+20 gives
    // 31); sub lowers each frame channel by the sprite's red (20-10, 5-10 to 0, 12-10); shade L
    // lowers the sprite by 31-L; fade L adds the sprite lowered by 31-L to the frame lowered by L,
    // so fade 16 of (20,20,31) over (10,31,31) gives (5+0, 5+15, 16+15) = (5,20,31).
    const Case cases[] = {
        {"add at full strength",
         AT_4_3(kzDraw::PutAddLevel(4, 3, 1.0f, i, l, t, r, b)),
         {20, 10, 3},
         {20, 12, 4},
         {31, 22, 7}},
        {"add at half: sprite less 15",
         AT_4_3(kzDraw::PutAddLevel(4, 3, 0.5f, i, l, t, r, b)),
         {20, 10, 31},
         {3, 3, 3},
         {8, 3, 19}},
        {"add at none keeps the frame",
         AT_4_3(kzDraw::PutAddLevel(4, 3, 0.0f, i, l, t, r, b)),
         {31, 31, 31},
         {7, 8, 9},
         {7, 8, 9}},
        {"sub by a red of 31 blacks out",
         AT_4_3(kzDraw::PutSub(4, 3, i, l, t, r, b)),
         {31, 0, 0},
         {25, 30, 12},
         {0, 0, 0}},
        {"sub takes the sprite's red only",
         AT_4_3(kzDraw::PutSub(4, 3, i, l, t, r, b)),
         {10, 31, 31},
         {20, 5, 12},
         {10, 0, 2}},
        {"sub by pure blue changes nothing",
         AT_4_3(kzDraw::PutSub(4, 3, i, l, t, r, b)),
         {0, 0, 31},
         {20, 5, 12},
         {20, 5, 12}},
        {"shade 31 is the sprite",
         AT_4_3(kzDraw::PutShade(4, 3, 31, i, l, t, r, b)),
         {20, 10, 31},
         {9, 9, 9},
         {20, 10, 31}},
        {"shade 16 lowers by 15",
         AT_4_3(kzDraw::PutShade(4, 3, 16, i, l, t, r, b)),
         {20, 10, 31},
         {9, 9, 9},
         {5, 0, 16}},
        {"shade 0 is black",
         AT_4_3(kzDraw::PutShade(4, 3, 0, i, l, t, r, b)),
         {20, 10, 31},
         {9, 9, 9},
         {0, 0, 0}},
        {"fade 31 is the sprite",
         AT_4_3(kzDraw::PutFade(4, 3, 31, i, l, t, r, b)),
         {20, 10, 3},
         {9, 19, 29},
         {20, 10, 3}},
        {"fade 0 is the frame",
         AT_4_3(kzDraw::PutFade(4, 3, 0, i, l, t, r, b)),
         {20, 10, 3},
         {9, 19, 29},
         {9, 19, 29}},
        {"fade 16: 20 less 15 and 10 less 16",
         AT_4_3(kzDraw::PutFade(4, 3, 16, i, l, t, r, b)),
         {20, 20, 31},
         {10, 31, 31},
         {5, 20, 31}},
        {"fade per channel",
         AT_4_3(kzDraw::PutFadeRGB(4, 3, 31, 0, 16, i, l, t, r, b)),
         {20, 20, 20},
         {10, 10, 10},
         {20, 10, 5}},
        {"levels above 31 count as 31",
         AT_4_3(kzDraw::PutFadeRGB(4, 3, 40, 99, 1000, i, l, t, r, b)),
         {20, 10, 3},
         {9, 19, 29},
         {20, 10, 3}},
        {"levels below 0 count as 0",
         AT_4_3(kzDraw::PutShade(4, 3, -7, i, l, t, r, b)),
         {20, 10, 31},
         {9, 9, 9},
         {0, 0, 0}},
        {"strength above 1 counts as 1",
         AT_4_3(kzDraw::PutAddLevel(4, 3, 7.5f, i, l, t, r, b)),
         {20, 10, 3},
         {20, 12, 4},
         {31, 22, 7}},
    };
    // Over refills and rereads the frame for each case, so no case depends on the one before it.
    for (const Case& c : cases) EXPECT_EQ(Over(c.s, c.d, c.put), c.out) << c.name;
}

TEST_P(TableBlend, AddAtFullStrengthIsTheAdditiveSprite) {
    // The pattern mixes x and y into the pixel bits, so the two puts are compared over many
    // different pixel values rather than one colour.
    const ImageHandle image = MakePicture(
        16, 16, [](int x, int y) { return static_cast<uint16_t>((x * 4099 + y * 257) & 0xFFFF); });
    FillBack(layout.Pack5(9, 17, 25));
    kzDraw::PutAdd(0, 0, image, 0, 0, 16, 16);
    // The plain additive put's frame is kept as the reference, then the same frame is rebuilt so
    // the level put starts from identical pixels.
    const auto expected = BackPixels();
    FillBack(layout.Pack5(9, 17, 25));
    kzDraw::PutAddLevel(0, 0, 1.0f, image, 0, 0, 16, 16);
    EXPECT_EQ(BackPixels(), expected);
}

TEST_P(TableBlend, TransparentPixelsAndClippingFollowTheFrame) {
    const ImageHandle image = MakePicture(
        3, 1, [&](int x, int) { return x == 1 ? uint16_t{0} : layout.Pack5(31, 31, 31); });
    const uint16_t floor = layout.Pack5(4, 5, 6);
    FillBack(floor);
    // The clip's left edge at 11 cuts into the three-pixel sprite drawn at 10: one column is
    // clipped, one is transparent (value 0) and one is drawn.
    kzDraw::SetClip(11, 0, kWidth, kHeight);
    EXPECT_EQ(kzDraw::PutFade(10, 0, 31, image, 0, 0, 3, 1), 1);
    EXPECT_EQ(Back().Row(0)[10], floor) << "left of the clip";
    EXPECT_EQ(Back().Row(0)[11], floor) << "a transparent pixel";
    EXPECT_EQ(Back().Row(0)[12], layout.Pack5(31, 31, 31));
    // Placed at the screen's right edge the sprite is wholly outside, yet the put still reports 1;
    // only the lost frame below makes it return 0.
    EXPECT_EQ(kzDraw::PutSub(kWidth, 0, image, 0, 0, 3, 1), 1) << "nothing visible";
    kzDraw::MarkLostForTests(-1);
    EXPECT_EQ(kzDraw::PutShade(20, 0, 31, image, 0, 0, 3, 1), 0) << "a lost frame";
}

// The sprite is white, the frame black: a fade at level L shows L in every channel.
TEST_P(TableBlend, RampsRaiseTheLevelPastTheStart) {
    const uint16_t white5 = layout.Pack5(31, 31, 31);
    const ImageHandle image = MakePicture(40, 8, [&](int, int) { return white5; });
    // White over black makes the fade's output equal the level in every channel, so reading red
    // alone is enough.
    auto level = [&](int x, int y) { return layout.R5(Back().Row(y)[x]); };

    // Horizontal, start 0, step 1: column i is at level i, up to 31; every row starts over.
    FillBack(0);
    // Argument six picks the direction (0 across, 1 down), seven the start and eight the step;
    // past the start the level rises by one each step, so column 32 would reach 32 but stays at
    // 31.
    kzDraw::PutFadeRamp(0, 0, 0, 0, 0, 0, 0, 1, image, 0, 0, 40, 8);
    const int columns[] = {0, 1, 2, 3, 30, 31, 32, 39};
    const int levels[] = {0, 1, 2, 3, 30, 31, 31, 31};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(level(columns[k], 0), levels[k]) << "column " << columns[k];
        EXPECT_EQ(level(columns[k], 7), levels[k]) << "column " << columns[k] << ", last row";
    }
    // Per channel, from its own level; start 2 and step 3: the first rise at column 5.
    FillBack(0);
    // The rise is (column - 2) / 3 rounded down from column 2 on: columns 5, 8 and 11 give 1, 2
    // and 3, and blue's 30 stops at 31 after one rise.
    kzDraw::PutFadeRamp(0, 0, 10, 20, 30, 0, 2, 3, image, 0, 0, 40, 1);
    const int at[] = {0, 2, 4, 5, 7, 8, 11};
    const int rise[] = {0, 0, 0, 1, 1, 2, 3};
    for (int k = 0; k < 7; ++k) {
        const uint16_t p = Back().Row(0)[at[k]];
        EXPECT_EQ(layout.R5(p), 10 + rise[k]) << "column " << at[k];
        EXPECT_EQ(layout.G5(p), 20 + rise[k]) << "column " << at[k];
        EXPECT_EQ(layout.B5(p), std::min(31, 30 + rise[k])) << "column " << at[k];
    }
    // Clipped on the left, the ramp starts at the first visible column.
    FillBack(0);
    kzDraw::SetClip(5, 0, kWidth, kHeight);
    kzDraw::PutFadeRamp(0, 0, 0, 0, 0, 0, 0, 1, image, 0, 0, 40, 1);
    EXPECT_EQ(level(5, 0), 0);
    EXPECT_EQ(level(6, 0), 1);
    // The clip is reset so the vertical ramp below starts at column 0 again.
    kzDraw::SetClip(0, 0, kWidth, kHeight);
    // Vertical, start 1, step 2: rows 0 to 2 keep the level, rows 3 and 4 one more, and on.
    FillBack(0);
    // Down the rows the rise is (row - 1) / 2 rounded down: rows 3, 5 and 7 give 9, 10 and 11 from
    // level 8, and both columns checked share each row's level.
    kzDraw::PutFadeRamp(0, 0, 8, 8, 8, 1, 1, 2, image, 0, 0, 4, 8);
    const int rows[] = {8, 8, 8, 9, 9, 10, 10, 11};
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(level(0, y), rows[y]) << "row " << y;
        EXPECT_EQ(level(3, y), rows[y]) << "row " << y;
    }
    // A start of -1 is 65535: no ramp, the plain per-channel fade.
    FillBack(0);
    kzDraw::PutFadeRamp(0, 0, 12, 12, 12, 0, -1, 1, image, 0, 0, 40, 1);
    EXPECT_EQ(level(0, 0), 12);
    EXPECT_EQ(level(39, 0), 12);
}

// Bool() gives every test a false and a true run, named by FormatName; the fixture's layout packs
// and reads channels for the run in hand.
INSTANTIATE_TEST_SUITE_P(BothLayouts, TableBlend, ::testing::Bool(), effects_test::FormatName);

}  // namespace
