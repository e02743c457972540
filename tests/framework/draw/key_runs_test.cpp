// Keyed blits by the runs of drawn pixels: the same frame as the pixel-by-pixel keyed blit
// wherever the sprite is cut, and runs made again after every way a picture is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "framework/draw/kz_draw.h"
#include "framework/effects/kz_effects.h"
#include "tests/framework/draw/draw_fixture.h"

namespace {

constexpr uint16_t kBackground = 0x1234;
constexpr int kW = 23, kH = 17;

// Holes of every kind: scattered keyed pixels, a wholly keyed row (4), a wholly drawn row (9),
// keyed first and last columns on some rows, a single drawn pixel in row 12.
uint16_t HoleyPixel(int x, int y, uint16_t key) {
    const uint16_t drawn = static_cast<uint16_t>(0x8000 | (y << 7) | x);
    if (y == 9) return drawn;
    if (y == 4) return key;
    if (y == 12) return x == 11 ? drawn : key;
    if ((x == 0 || x == kW - 1) && y % 3 == 0) return key;
    return (x * 7 + y * 3) % 5 == 0 ? key : drawn;
}

ImageHandle MakeHoley(uint16_t key) {
    std::vector<uint16_t> pixels;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) pixels.push_back(HoleyPixel(x, y, key));
    return draw_test::MakeObject(kW, kH, pixels);
}

struct Blit {
    int x, y, sl, st, sr, sb;
};

// Every way runs are copied: in blocks of 16, 32 and 64 bytes (those the processor has).
constexpr int kBlocks[] = {16, 32, 64};

// Rows with runs of every length a block copy treats apart: each short length, one either
// side of a block and of two and four blocks, and rows with no key at all; a second run
// after one keyed pixel where it fits.
constexpr int kRunLengths[] = {1,  2,  3,  4,  5,  6,   7,   8,   9,   10,  11,  12,  13, 14, 15,
                               16, 17, 18, 19, 20, 23,  24,  25,  31,  32,  33,  47,  48, 49, 63,
                               64, 65, 95, 96, 97, 127, 128, 129, 255, 256, 257, 300, 330};
constexpr int kLongW = 330;
constexpr int kLongH = static_cast<int>(std::size(kRunLengths));

ImageHandle MakeLongRuns() {
    std::vector<uint16_t> pixels(static_cast<size_t>(kLongW) * kLongH, 0);
    for (int y = 0; y < kLongH; ++y) {
        const int length = kRunLengths[y];
        const int first = length == kLongW ? 0 : y % 7;
        const int second = first + length + 1;
        const int secondLength = std::min(kRunLengths[kLongH - 1 - y], kLongW - second);
        for (int x = 0; x < kLongW; ++x) {
            const bool drawn =
                (x >= first && x < first + length) || (x >= second && x < second + secondLength);
            if (drawn)
                pixels[static_cast<size_t>(y) * kLongW + x] =
                    static_cast<uint16_t>(0x8000 | (y << 9) | x);
        }
    }
    const ImageHandle h = draw_test::MakeObject(kLongW, kLongH, pixels);
    kzDraw::ObjectSurface(h)->colorKey = 0;
    return h;
}

class KeyRunsTest : public draw_test::ScreenTest {
  protected:
    void SetUp() override {
        draw_test::ScreenTest::SetUp();
        StartScreen(false);
        kzDraw::UseKeyRunsForTests(true);
    }
    void TearDown() override {
        kzDraw::UseKeyRunsForTests(true);
        kzDraw::UseKeyRunBlockForTests(0);
        draw_test::ScreenTest::TearDown();
    }
    void FillBack() { std::fill(Back().pixels.begin(), Back().pixels.end(), kBackground); }
    // The frame one keyed blit leaves on a filled back surface.
    std::vector<uint16_t> Frame(ImageHandle h, const Blit& b) {
        FillBack();
        kzDraw::Put(b.x, b.y, h, b.sl, b.st, b.sr, b.sb);
        return Back().pixels;
    }
    // The same blit by runs (a visible blit first, so the picture counts as unchanged) and
    // pixel by pixel.
    void ExpectSameFrames(ImageHandle h, const Blit& b, const std::string& what) {
        kzDraw::UseKeyRunsForTests(true);
        Frame(h, {200, 200, b.sl, b.st, b.sr, b.sb});
        const std::vector<uint16_t> byRuns = Frame(h, b);
        ASSERT_TRUE(kzDraw::ObjectSurface(h)->keyRuns.ready) << what << ": drawn by its runs";
        kzDraw::UseKeyRunsForTests(false);
        const std::vector<uint16_t> byPixels = Frame(h, b);
        kzDraw::UseKeyRunsForTests(true);
        ASSERT_EQ(byRuns, byPixels) << what;
    }
};

// Every edge of the clip rectangle and of the screen, crossed partly and missed wholly, and
// sub-rectangles of the picture (a rectangle reaching outside the picture draws nothing).
TEST_F(KeyRunsTest, RunsDrawWhatTheKeyedBlitDrawsWhereverTheSpriteIsCut) {
    const struct {
        const char* what;
        int clipLeft, clipTop, clipRight, clipBottom;
        Blit blit;
    } cases[] = {
        {"inside", 100, 0, 540, 480, {300, 200, 0, 0, kW, kH}},
        {"over the clip's left edge", 100, 0, 540, 480, {90, 200, 0, 0, kW, kH}},
        {"over the clip's right edge", 100, 0, 540, 480, {530, 200, 0, 0, kW, kH}},
        {"over the clip's top edge", 100, 50, 540, 480, {300, 42, 0, 0, kW, kH}},
        {"over the clip's bottom edge", 100, 0, 540, 300, {300, 290, 0, 0, kW, kH}},
        {"off the clip's left", 100, 0, 540, 480, {100 - kW, 200, 0, 0, kW, kH}},
        {"off the clip's right", 100, 0, 540, 480, {540, 200, 0, 0, kW, kH}},
        {"off the clip's top", 100, 50, 540, 480, {300, 50 - kH, 0, 0, kW, kH}},
        {"off the clip's bottom", 100, 0, 540, 300, {300, 300, 0, 0, kW, kH}},
        {"over the screen's left edge", 0, 0, 640, 480, {-5, 10, 0, 0, kW, kH}},
        {"over the screen's right edge", 0, 0, 640, 480, {630, 10, 0, 0, kW, kH}},
        {"over the screen's top edge", 0, 0, 640, 480, {10, -9, 0, 0, kW, kH}},
        {"over the screen's bottom edge", 0, 0, 640, 480, {10, 470, 0, 0, kW, kH}},
        {"over a corner", 0, 0, 640, 480, {-11, -3, 0, 0, kW, kH}},
        {"off the screen's left", 0, 0, 640, 480, {-kW, 10, 0, 0, kW, kH}},
        {"off the screen's bottom", 0, 0, 640, 480, {10, 480, 0, 0, kW, kH}},
        {"far off in the int range", 0, 0, 640, 480, {INT32_MIN + 5, INT32_MAX - 3, 0, 0, kW, kH}},
        {"a middle part", 0, 0, 640, 480, {50, 60, 3, 2, 19, 14}},
        {"a middle part cut on the left", 100, 0, 540, 480, {95, 60, 3, 2, 19, 14}},
        {"a middle part cut on the right", 100, 0, 540, 480, {530, 60, 5, 4, 20, 16}},
        {"one column inside a run", 0, 0, 640, 480, {50, 60, 10, 0, 11, kH}},
        {"the keyed row only", 0, 0, 640, 480, {50, 60, 0, 4, kW, 5}},
        {"reaching past the picture", 0, 0, 640, 480, {50, 60, 0, 0, kW + 1, kH}},
        {"an empty rectangle", 0, 0, 640, 480, {50, 60, 5, 5, 5, 9}},
    };
    for (const uint16_t key : {uint16_t{0}, uint16_t{0x07E0}}) {
        const ImageHandle h = MakeHoley(key);
        kzDraw::ObjectSurface(h)->colorKey = key;
        for (const int block : kBlocks) {
            if (!kzDraw::UseKeyRunBlockForTests(block)) continue;
            for (const auto& c : cases) {
                kzDraw::SetClip(0, 0, 640, 480);
                Frame(h, {200, 200, 0, 0, kW, kH});
                Frame(h, {200, 200, 0, 0, kW, kH});  // runs made
                kzDraw::SetClip(c.clipLeft, c.clipTop, c.clipRight, c.clipBottom);
                const std::vector<uint16_t> byRuns = Frame(h, c.blit);
                ASSERT_TRUE(kzDraw::ObjectSurface(h)->keyRuns.ready) << c.what;
                kzDraw::UseKeyRunsForTests(false);
                const std::vector<uint16_t> byPixels = Frame(h, c.blit);
                kzDraw::UseKeyRunsForTests(true);
                ASSERT_EQ(byRuns, byPixels) << c.what << ", key " << key << ", block " << block;
            }
        }
        kzDraw::ReleaseObject(h);
    }
}

// Long and short runs at a few alignments on the back surface's rows, whole and cut on either
// side by the clip rectangle at varying depths.
TEST_F(KeyRunsTest, RunsOfEveryLengthDrawWhatTheKeyedBlitDrawsWholeAndCut) {
    const ImageHandle h = MakeLongRuns();
    for (const int block : kBlocks) {
        if (!kzDraw::UseKeyRunBlockForTests(block)) continue;
        for (const int x : {100, 101, 115, 130}) {
            kzDraw::SetClip(0, 0, 640, 480);
            ExpectSameFrames(h, {x, 20, 0, 0, kLongW, kLongH},
                             "whole at " + std::to_string(x) + ", block " + std::to_string(block));
            kzDraw::SetClip(x + 3 + x % 5, 0, 640, 480);
            ExpectSameFrames(
                h, {x, 20, 0, 0, kLongW, kLongH},
                "cut left at " + std::to_string(x) + ", block " + std::to_string(block));
            kzDraw::SetClip(0, 0, x + kLongW - 2 - x % 9, 480);
            ExpectSameFrames(
                h, {x, 20, 0, 0, kLongW, kLongH},
                "cut right at " + std::to_string(x) + ", block " + std::to_string(block));
        }
    }
    kzDraw::SetClip(0, 0, 640, 480);
    kzDraw::ReleaseObject(h);
}

// Runs laid down once, then the picture written: the next blits show the new pixels.
TEST_F(KeyRunsTest, EveryWriteIntoThePictureMakesItsRunsAgain) {
    const ImageHandle other = MakeHoley(0);
    const ImageHandle plainSprite = draw_test::MakeFilledObject(kW, kH, 0x5555);
    const struct {
        const char* what;
        std::function<void(ImageHandle)> write;
    } writes[] = {
        {"a pixel set", [](ImageHandle h) { kzDraw::ObjectSurface(h)->pixels[5] = 0x4321; }},
        {"a row written", [](ImageHandle h) { kzDraw::ObjectSurface(h)->Row(4)[7] = 0x1111; }},
        {"pixels replaced",
         [](ImageHandle h) {
             kzDraw::ObjectSurface(h)->pixels = std::vector<uint16_t>(kW * kH, 0x0F0F);
         }},
        {"a keyed blit into it",
         [=](ImageHandle h) { kzDraw::PutTo(h, 3, 3, plainSprite, 0, 0, 9, 2); }},
        {"an opaque blit into it",
         [=](ImageHandle h) { kzDraw::PutOpaqueTo(h, -4, 1, other, 0, 0, kW, 6); }},
        {"a capture into it", [](ImageHandle h) { kzDraw::Capture(h, 0, 0, kW, kH); }},
        {"cleared", [](ImageHandle h) { kzDraw::ClearObject(h); }},
        {"a new key", [](ImageHandle h) { kzDraw::SetObjectKey(h, Rgb(0x80, 0, 0)); }},
        {"lost and restored",
         [](ImageHandle h) {
             kzDraw::MarkLostForTests(h);
             kzDraw::Restore();
         }},
    };
    for (const auto& w : writes) {
        const ImageHandle h = MakeHoley(0);
        Frame(h, {200, 200, 0, 0, kW, kH});
        Frame(h, {200, 200, 0, 0, kW, kH});
        ASSERT_TRUE(kzDraw::ObjectSurface(h)->keyRuns.ready) << w.what;
        // Something for the capture to take in that differs from the picture.
        FillBack();
        kzDraw::FillColor(0, 0, 10, 10, 0x7777);
        w.write(h);
        ExpectSameFrames(h, {300, 100, 0, 0, kW, kH}, w.what);
        kzDraw::ReleaseObject(h);
    }
}

// Object 0 is the effects' scratch picture: a zoom writes it, and a keyed blit from it then
// shows what the zoom left there.
TEST_F(KeyRunsTest, AnEffectWritingItsScratchPictureMakesItsRunsAgain) {
    FillBack();
    kzDraw::Put(0, 0, 0, 0, 0, 64, 64);
    kzDraw::Put(0, 0, 0, 0, 0, 64, 64);
    ASSERT_TRUE(kzDraw::ObjectSurface(0)->keyRuns.ready);
    kzDraw::FillColor(0, 0, 8, 8, 0x2222);
    kzDraw::ZoomArea2(0, 0, 8, 8, 0);
    ExpectSameFrames(0, {300, 100, 0, 0, 64, 64}, "after a zoom");
    EXPECT_EQ(draw_test::At(Back(), 300, 100), 0x2222);
}

// A picture reloaded from its file shows the file's new pixels by its runs.
TEST_F(KeyRunsTest, APictureSwappedOrReloadedMakesItsRunsAgain) {
    draw_test::Picture a{4, 2, {0xFF0000, 0, 0x00FF00, 0x0000FF, 0, 0xFFFFFF, 0x808080, 0}};
    draw_test::Picture b{4, 2, {0, 0x00FF00, 0, 0x0000FF, 0xFFFFFF, 0, 0, 0x808080}};
    WriteFile("A.BMP", draw_test::EncodeBmp(a, draw_test::BmpKind::Bits24));
    WriteFile("B.BMP", draw_test::EncodeBmp(b, draw_test::BmpKind::Bits24));
    const ImageHandle h = kzDraw::LoadObject("A.BMP", 1);
    ASSERT_GE(h, kFirstFreeObject);
    Frame(h, {0, 0, 0, 0, 4, 2});
    Frame(h, {0, 0, 0, 0, 4, 2});
    ASSERT_TRUE(kzDraw::ObjectSurface(h)->keyRuns.ready);
    ASSERT_EQ(kzDraw::SwapObject("B.BMP", h, 1), 1);
    ExpectSameFrames(h, {10, 10, 0, 0, 4, 2}, "swapped");
    EXPECT_EQ(draw_test::At(Back(), 11, 10), 0x07E0) << "B's green shows";
    // The file changes under the slot; a restore reads it again.
    WriteFile("B.BMP", draw_test::EncodeBmp(a, draw_test::BmpKind::Bits24));
    kzDraw::MarkLostForTests(h);
    kzDraw::Restore();
    ExpectSameFrames(h, {10, 10, 0, 0, 4, 2}, "restored");
    EXPECT_EQ(draw_test::At(Back(), 10, 10), 0xF800) << "A's red shows";
}

}  // namespace

namespace {

// Pictures made ahead on worker threads arrive with their runs, as do new blank pictures: the
// first keyed blit draws by them, and keyed on another colour than they were made for it
// still draws what that key leaves.
TEST_F(KeyRunsTest, PicturesMadeAheadAndNewPicturesComeWithTheirRuns) {
    // Top-left red; black at x 1 of row 0 and x 0 and 3 of row 1.
    const draw_test::Picture a{4, 2, {0xFF0000, 0, 0x00FF00, 0x0000FF, 0, 0xFFFFFF, 0xFF0000, 0}};
    WriteFile("A.BMP", draw_test::EncodeBmp(a, draw_test::BmpKind::Bits24));
    const std::vector<std::string> listed = {"A.BMP", "A.BMP"};
    kzDraw::PrefetchPictures(listed);
    const ImageHandle black = kzDraw::LoadObject("A.BMP", 1);
    ASSERT_GE(black, kFirstFreeObject);
    EXPECT_TRUE(kzDraw::ObjectSurface(black)->keyRuns.ready) << "runs made with the picture";
    Frame(black, {10, 10, 0, 0, 4, 2});
    EXPECT_EQ(draw_test::At(Back(), 10, 10), 0xF800);
    EXPECT_EQ(draw_test::At(Back(), 11, 10), kBackground) << "black is the key";
    EXPECT_EQ(draw_test::At(Back(), 10, 11), kBackground);
    EXPECT_EQ(draw_test::At(Back(), 13, 11), kBackground);
    // Made ahead for black, loaded keyed on its top-left pixel.
    kzDraw::SetTopLeftKey();
    const ImageHandle red = kzDraw::LoadObject("A.BMP", 1);
    kzDraw::FinishPrefetch();
    kzDraw::SetColorKey(0);
    Frame(red, {10, 10, 0, 0, 4, 2});
    const uint16_t row0[] = {kBackground, 0, 0x07E0, 0x001F};
    const uint16_t row1[] = {0, 0xFFFF, kBackground, 0};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(draw_test::At(Back(), 10 + x, 10), row0[x]) << "top-left key, x " << x;
        EXPECT_EQ(draw_test::At(Back(), 10 + x, 11), row1[x]) << "top-left key, x " << x;
    }
    ExpectSameFrames(red, {20, 20, 0, 0, 4, 2}, "made ahead, keyed on its top-left pixel");

    // A new picture is all black: keyed on black it draws nothing, keyed on white it is a
    // black square; written into, it shows what was written.
    const ImageHandle blank = kzDraw::CreateObject(4, 4, 1);
    Frame(blank, {30, 30, 0, 0, 4, 4});
    EXPECT_EQ(Back().pixels, std::vector<uint16_t>(Back().pixels.size(), kBackground));
    kzDraw::ObjectSurface(blank)->Row(2)[1] = 0x4444;
    Frame(blank, {30, 30, 0, 0, 4, 4});
    EXPECT_EQ(draw_test::At(Back(), 31, 32), 0x4444);
    EXPECT_EQ(draw_test::At(Back(), 30, 32), kBackground);
    kzDraw::SetColorKey(Rgb(0xFF, 0xFF, 0xFF));
    const ImageHandle whiteKeyed = kzDraw::CreateObject(4, 4, 1);
    kzDraw::SetColorKey(0);
    Frame(whiteKeyed, {30, 30, 0, 0, 4, 4});
    EXPECT_EQ(draw_test::At(Back(), 30, 30), 0);
    EXPECT_EQ(draw_test::At(Back(), 33, 33), 0);
    EXPECT_EQ(draw_test::At(Back(), 34, 33), kBackground);
}

}  // namespace
