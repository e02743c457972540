// Presentation, the twelve redraw wipes and the tile wipe, the overlay and the screenshot.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>

#include "framework/draw/kz_draw.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "platform/headless/headless.h"
#include "tests/framework/draw/draw_fixture.h"
#include "tests/support/reference_rand.h"

namespace {

using draw_test::At;

// Screen size and the value the back surface holds before every tested present.
constexpr int W = 640, H = 480;
constexpr uint16_t kNew = 0xFFFF;

// The captured old frame: every pixel tells where it came from, none equals kNew.
uint16_t Old(int x, int y) {
    // The result stays within 0x0800 to 0x0FFF, so an old pixel can never equal kNew and an
    // uncovered pixel is told apart from the new frame; e.g. Old(0, 18) = 0x0800 | 234.
    return static_cast<uint16_t>(0x0800 | ((x * 7 + y * 13) & 0x07FF));
}

// Screen pixel x, y shows old pixel x - dx, y - dy.
struct Shift {
    int dx = 0, dy = 0;
};
// For one wipe, what a pixel of the screen shows: the old frame shifted, or the new frame.
using Rule = std::function<std::optional<Shift>(int x, int y)>;

class PresentTest : public draw_test::ScreenTest {
  protected:
    // Object 1 is filled with the Old pattern; the wipes show it as the captured old frame, and
    // KeepAllFrames lets LastFrame return what each present sent out.
    void SetUp() override {
        draw_test::ScreenTest::SetUp();
        StartScreen(false);
        plat::headless::KeepAllFrames(true);
        Surface16& old = *kzDraw::ObjectSurface(1);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) old.Row(y)[x] = Old(x, y);
    }
    // Sets the wipe globals directly with direction -1 instead of calling StartWipe; the step then
    // counts down by one each present until it reaches 0.
    void StartReverse(int type, int length, int step) {
        wipeType = type;
        wipeLength = length;
        wipeStep = step;
        wipeDirection = -1;
    }
    // Every pixel of the back surface becomes kNew before Present, so anything else in the frame
    // came from the wipe, the tiles or the overlay.
    void PresentNewFrame() {
        std::fill(Back().pixels.begin(), Back().pixels.end(), kNew);
        kzDraw::Present();
    }
    // Outside the columns clipL to clipR the frame must be kNew; inside, the rule's shift picks an
    // old pixel, and a shift whose source lands off screen or a rule answering None expects kNew.
    void ExpectFrame(const Rule& rule, int clipL = 0, int clipR = W) {
        const plat::headless::Frame* f = plat::headless::LastFrame();
        ASSERT_NE(f, nullptr);
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                uint16_t want = kNew;
                if (x >= clipL && x < clipR) {
                    if (auto s = rule(x, y)) {
                        const int sx = x - s->dx, sy = y - s->dy;
                        if (sx >= 0 && sx < W && sy >= 0 && sy < H) want = Old(sx, sy);
                    }
                }
                ASSERT_EQ(f->pixels[static_cast<size_t>(y) * W + x], want) << x << "," << y;
            }
        }
    }
};

std::optional<Shift> Same() {
    return Shift{};
}
std::optional<Shift> None() {
    return std::nullopt;
}

// The rule of each wipe type for length L at step s (k = L - s + 1), from its description.
Rule RuleFor(int type, int L, int s, uint32_t seed) {
    // With L = 26: step 26 gives k = 1, step 13 gives k = 14, step 1 gives k = 26.
    const int k = L - s + 1;
    switch (type) {
        case 1:
            // At step 26 rows 0, 26, 52 and so on are new; at step 1 every row is new.
            return [s](int, int y) { return y % s != 0 ? Same() : None(); };
        case 2:
            // At step L every remainder up to L - 1 passes, so the whole old frame shows.
            return [L, s](int, int y) { return y % L <= s ? Same() : None(); };
        case 3: {
            // One draw per drawn row, top to bottom.
            std::vector<int> offset(H, 0);
            testing_support::ReferenceRand reference{seed};
            for (int y = 0; y < H; ++y)
                if (y % s != 0) offset[y] = reference.Next() % (2 * (L - s) + 2) - (L - s + 1);
            return [s, offset](int, int y) {
                return y % s != 0 ? std::optional<Shift>(Shift{offset[y], 0}) : None();
            };
        }
        case 4: {
            std::vector<int> offset;
            testing_support::ReferenceRand reference{seed};
            // One draw per band of L rows from row 0; with L = 26 that is 19 bands, the last
            // starting at row 468.
            for (int y = 0; y < H; y += L)
                offset.push_back(reference.Next() % (2 * (L - s) + 2) - (L - s + 1));
            // Bands of s + 1 rows overlap when s + 1 > L: a later band covers an earlier one
            // where it draws, and a jittered band leaves a gap at one end of its rows.
            return [L, s, offset](int x, int y) -> std::optional<Shift> {
                // The search starts at the band holding y and goes to earlier ones; a pixel whose
                // source is off screen in every band that reaches it shows the new frame.
                for (int band = y / L; band >= 0 && y - band * L <= s; --band) {
                    const int dx = offset[band];
                    if (x - dx >= 0 && x - dx < W) return Shift{dx, 0};
                }
                return None();
            };
        }
        case 5:
            // With L = 26, H / L is 18, so at the first step each screen row shows the old row 18
            // below it and the old frame slides up.
            return [d = (H / L) * k](int, int) { return std::optional<Shift>(Shift{0, -d}); };
        case 6:
            return [d = (H / L) * k](int, int) { return std::optional<Shift>(Shift{0, d}); };
        case 7:
            // Horizontal slides use W / L, 24 pixels a step for L = 26.
            return [d = (W / L) * k](int, int) { return std::optional<Shift>(Shift{-d, 0}); };
        case 8:
            return [d = (W / L) * k](int, int) { return std::optional<Shift>(Shift{d, 0}); };
        case 9:
            // The old frame splits at row 240: the top half moves up and the bottom half down by
            // d, leaving a new-frame gap of 2 * d rows in the middle.
            return [d = ((H / 2) / L) * k](int, int y) -> std::optional<Shift> {
                if (y + d < H / 2) return Shift{0, -d};
                if (y - d >= H / 2) return Shift{0, d};
                return None();
            };
        case 10:
            // The same split at column 320, halves moving left and right.
            return [d = ((W / 2) / L) * k](int x, int) -> std::optional<Shift> {
                if (x + d < W / 2) return Shift{-d, 0};
                if (x - d >= W / 2) return Shift{d, 0};
                return None();
            };
        case 11:
            // Type 11 keeps old columns left of (W / L) * s, shrinking as the step falls; type 12
            // keeps them from (W / L) * k rightward.
            return [w = (W / L) * s](int x, int) { return x < w ? Same() : None(); };
        case 12:
            return [from = (W / L) * k](int x, int) { return x >= from ? Same() : None(); };
        default:
            return [](int, int) { return None(); };
    }
}

// The seed is set before each wipe and handed to RuleFor, so types 3 and 4 replay exactly the
// draws Present takes.
TEST_F(PresentTest, EveryWipeAtItsFirstMiddleAndLastStep) {
    constexpr int L = 26;
    for (int type = 1; type <= 12; ++type) {
        for (int s : {L, L / 2, 1}) {
            SCOPED_TRACE("type " + std::to_string(type) + " step " + std::to_string(s));
            kzRandom::Seed(777);
            StartReverse(type, L, s);
            PresentNewFrame();
            ExpectFrame(RuleFor(type, L, s, 777));
        }
    }
}

// These four types draw no random numbers, so the seed given to RuleFor is not used.
TEST_F(PresentTest, WipesKeepToTheClipRectangle) {
    kzDraw::SetClip(100, 0, 540, 480);
    for (int type : {1, 5, 8, 10}) {
        SCOPED_TRACE(type);
        StartReverse(type, 30, 20);
        PresentNewFrame();
        ExpectFrame(RuleFor(type, 30, 20, 0), 100, 540);
    }
}

TEST_F(PresentTest, SlideUpMovesEighteenPixelsAFrame) {
    StartReverse(5, 26, 26);
    PresentNewFrame();
    // L = 26 at step 26: k = 1, d = 18, so the top-left pixel shows old row 18.
    EXPECT_EQ(plat::headless::LastFrame()->pixels[0], Old(0, 18));
    StartReverse(5, 26, 1);
    PresentNewFrame();
    // At step 1, k = 26 and d = 468; row 12 would need old row 480, which is off screen, so it
    // shows kNew.
    EXPECT_EQ(plat::headless::LastFrame()->pixels[0], Old(0, 468));
    EXPECT_EQ(plat::headless::LastFrame()->pixels[static_cast<size_t>(12) * W], kNew);
}

// Step s covers the whole screen with tile s - 1, as pixel 1 and the bottom-right pixel show, and
// the wipe ends itself after ten frames.
TEST_F(PresentTest, TileWipeShowsTileFrameStepMinusOne) {
    // Ten 64 x 48 tiles side by side; tile i is value 0x100 + i with a transparent corner.
    std::vector<uint16_t> strip;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 640; ++x) strip.push_back(x % 64 == 0 && y == 0 ? 0 : 0x100 + x / 64);
    wipeTileImage = draw_test::MakeObject(640, 48, strip);
    kzDraw::StartWipe();
    for (int s = 1; s <= 10; ++s) {
        PresentNewFrame();
        const plat::headless::Frame* f = plat::headless::LastFrame();
        EXPECT_EQ(f->pixels[1], 0x100 + s - 1);
        EXPECT_EQ(f->pixels[0], kNew);  // the keyed corner
        EXPECT_EQ(f->pixels[static_cast<size_t>(479) * W + 639], 0x100 + s - 1);
    }
    EXPECT_EQ(wipeStep, 0);
    EXPECT_EQ(wipeDirection, 0);
}

TEST_F(PresentTest, ReverseWipeRunsExactlyItsLength) {
    for (int length : {26, 30, 60}) {
        SCOPED_TRACE(length);
        const uint64_t before = plat::headless::PresentCount();
        StartReverse(3, length, length);
        int presented = 0;
        while (wipeStep != 0) {
            PresentNewFrame();
            ++presented;
            // Bounds the loop so a wipe that never ends fails instead of hanging.
            ASSERT_LE(presented, length);
        }
        EXPECT_EQ(presented, length);
        EXPECT_EQ(plat::headless::PresentCount() - before, static_cast<uint64_t>(length));
        EXPECT_EQ(wipeDirection, 0);
        // The next frame is the new scene alone.
        PresentNewFrame();
        for (uint16_t p : plat::headless::LastFrame()->pixels) ASSERT_EQ(p, kNew);
    }
}

// With direction 1 the wipe lasts ten presents however long wipeLength is: still running after
// nine, ended after the tenth.
TEST_F(PresentTest, ForwardWipeEndsAfterTenFramesWhateverItsLength) {
    wipeType = 1;
    wipeLength = 60;
    kzDraw::StartWipe();
    for (int i = 0; i < 9; ++i) kzDraw::Present();
    EXPECT_EQ(wipeDirection, 1);
    kzDraw::Present();
    EXPECT_EQ(wipeStep, 0);
    EXPECT_EQ(wipeDirection, 0);
}

TEST_F(PresentTest, UnknownTypesAndZeroLengthsOnlyRunTheirSteps) {
    // Unknown types show nothing of the old frame but still count their 26 steps down to 0.
    for (int type : {14, -1}) {
        StartReverse(type, 26, 26);
        for (int i = 0; i < 26; ++i) {
            PresentNewFrame();
            ASSERT_EQ(plat::headless::LastFrame()->pixels[0], kNew);
        }
        EXPECT_EQ(wipeStep, 0);
    }
    // Types that divide by the length, and the jitter of a forward wipe past it.
    for (int type = 1; type <= 12; ++type) {
        // A length of 0 with types that divide by it must still end in its three steps, and a
        // forward wipe with length 3 still ends after ten frames.
        StartReverse(type, 0, 3);
        for (int i = 0; i < 3; ++i) PresentNewFrame();
        EXPECT_EQ(wipeStep, 0);
        wipeType = type;
        wipeLength = 3;
        kzDraw::StartWipe();
        for (int i = 0; i < 10; ++i) PresentNewFrame();
        EXPECT_EQ(wipeStep, 0);
    }
}

// With vertical sync on and the wait failing nothing is presented; with it off the frame goes out
// and records that it did not wait.
TEST_F(PresentTest, FailedVerticalBlankSkipsTheFrame) {
    kzDraw::SetVSync(1);
    plat::headless::SetVBlankFails(true);
    PresentNewFrame();
    EXPECT_EQ(plat::headless::PresentCount(), 0u);
    kzDraw::SetVSync(0);
    PresentNewFrame();
    EXPECT_EQ(plat::headless::PresentCount(), 1u);
    EXPECT_FALSE(plat::headless::LastFrame()->waitedVBlank);
}

TEST_F(PresentTest, OverlayStaysOffUntilAPageIsSet) {
    kzDraw::ToggleOverlay();
    // No page object is set, so toggling leaves the overlay off.
    EXPECT_EQ(overlayOn, 0);
}

TEST_F(PresentTest, OverlayDrawsItsPageInTheClipAndScrolls) {
    kzDraw::SetClip(100, 0, 540, 480);
    std::vector<uint16_t> page;
    // The page is 440 wide, the clip's width; column 0 holds the page's key 0 and each other pixel
    // records its row as 0x4000 | y.
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 440; ++x)
            page.push_back(x == 0 ? 0 : static_cast<uint16_t>(0x4000 | y));
    overlayPage = draw_test::MakeObject(440, 600, page);
    overlayTiles = draw_test::MakeFilledObject(64, 48, 0x0033);
    overlayPageHeight = 600;
    overlayScroll = 0;
    kzDraw::ToggleOverlay();
    ASSERT_EQ(overlayOn, 1);
    frameSeconds = 0.5f;
    overlayKey = 40;  // down arrow: 100 pixels a second
    PresentNewFrame();
    // The page is drawn from row 0 although the scroll then reads 50, so this frame is drawn
    // before its scroll moves on.
    EXPECT_EQ(plat::headless::LastFrame()->pixels[101], 0x4000);
    EXPECT_EQ(plat::headless::LastFrame()->pixels[100], 0x0033);  // the tiles under the page's key
    EXPECT_EQ(plat::headless::LastFrame()->pixels[99], kNew);     // both keep to the clip
    EXPECT_FLOAT_EQ(overlayScroll, 50.0f);
    EXPECT_FLOAT_EQ(overlayTileX, -5.0f);
    // 300 a second at half a second would move 150 a frame; the scroll stops at 120, the page's
    // 600 rows less the screen's 480.
    overlayKey = 39;  // right arrow: 300 a second, stopped at the page's last screenful
    PresentNewFrame();
    PresentNewFrame();
    EXPECT_FLOAT_EQ(overlayScroll, 120.0f);
    PresentNewFrame();
    // Row 10 of the screen shows page row 130, the 120 of the scroll plus 10.
    EXPECT_EQ(plat::headless::LastFrame()->pixels[static_cast<size_t>(10) * W + 101], 0x4000 | 130);
    kzDraw::ToggleOverlay();
    EXPECT_EQ(overlayOn, 0);
    // The overlay globals are reset so later tests start with no page or tiles.
    overlayPage = overlayTiles = 0;
    overlayPageHeight = 0;
    overlayTileX = overlayTileY = overlayScroll = 0;
}

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    // An unopenable file gives an empty vector.
    if (!f) return bytes;
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    return bytes;
}

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    // Little-endian 32-bit read of four bytes at offset at.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

TEST_F(PresentTest, ScreenshotIsA24BitBottomUpFile) {
    std::fill(Back().pixels.begin(), Back().pixels.end(), 0);
    Back().Row(0)[0] = 0xFFFF;    // white, top-left
    Back().Row(479)[1] = 0xF800;  // red, bottom row
    EXPECT_EQ(kzDraw::SaveScreenshot("shot.bmp", 640, 480), 1);
    const std::vector<uint8_t> b = ReadAll(dir_.File("shot.bmp"));
    // 640 pixels of 3 bytes make 1920-byte rows needing no padding: 58 + 1920 * 480 = 921658
    // bytes.
    ASSERT_EQ(b.size(), 921658u);
    const uint8_t header[58] = {
        'B',  'M',  0x3A, 0x10, 0x0E, 0,    0, 0, 0, 0,  58, 0, 0, 0, 40, 0, 0,    0,    0x80,
        2,    0,    0,    0xE0, 1,    0,    0, 1, 0, 24, 0,  0, 0, 0, 0,  0, 0x10, 0x0E, 0,
        0x12, 0x0B, 0,    0,    0x12, 0x0B, 0, 0, 0, 0,  0,  0, 0, 0, 0,  0, 0,    0};
    for (size_t i = 0; i < 58; ++i) EXPECT_EQ(b[i], header[i]) << i;
    EXPECT_EQ(U32(b, 2), 58u + 1920u * 480u);
    // The first row in the file is the bottom one: blue, green, red.
    EXPECT_EQ(b[58 + 3], 0);
    // The red 0xF800 in the bottom row's second pixel has five-bit red 31, written as 31 << 3 =
    // 248, with blue 0.
    EXPECT_EQ(b[58 + 5], 248);
    const size_t top = 58 + static_cast<size_t>(1920) * 479;
    // The top row comes last in the file; white is written as 248 in all three channels, not 255.
    EXPECT_EQ(b[top], 248);
    EXPECT_EQ(b[top + 1], 248);
    EXPECT_EQ(b[top + 2], 248);
}

TEST_F(PresentTest, ScreenshotRowsArePadded) {
    EXPECT_EQ(kzDraw::SaveScreenshot("small.bmp", 3, 2), 1);
    const std::vector<uint8_t> b = ReadAll(dir_.File("small.bmp"));
    // Three pixels make 9 bytes, padded to 12 per row, giving 58 + 24 bytes.
    ASSERT_EQ(b.size(), 58u + 12u * 2u);
    // The 32-bit field at byte 34 holds the 24 bytes of pixel data, 12 per row for two rows.
    EXPECT_EQ(U32(b, 34), 24u);
    // Larger than the screen: only the screen is written.
    EXPECT_EQ(kzDraw::SaveScreenshot("big.bmp", 5000, 5000), 1);
    // The size is clipped to the 640 x 480 screen, so the file has the full screen's 921658 bytes.
    EXPECT_EQ(ReadAll(dir_.File("big.bmp")).size(), 921658u);
    // A folder that cannot be written to still answers 1.
    EXPECT_EQ(kzDraw::SaveScreenshot("no/such/folder/x.bmp", 3, 2), 1);
}

}  // namespace
