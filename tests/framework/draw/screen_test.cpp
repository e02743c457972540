// Screen set-up and release, the image object table and its loaders.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "framework/draw/draw_texts.h"
#include "framework/draw/kz_draw.h"
#include "framework/draw/pixel_format.h"
#include "framework/system/kz_system.h"
#include "framework/system/sjis_texts.h"
#include "platform/headless/headless.h"
#include "tests/framework/draw/draw_fixture.h"
#include "tests/support/address_limit.h"

namespace {

using draw_test::BmpKind;
using draw_test::EncodeBmp;
using draw_test::Picture;

// Builds a 24-bit BMP of one colour, written as 0xRRGGBB: SmallBmp(0x0000F8) reads back as the
// 16-bit blue 0x001F, and SmallBmp(0xF80000) as the red 0xF800.
std::vector<uint8_t> SmallBmp(uint32_t colour = 0xF8F8F8, int width = 3, int height = 2) {
    Picture p;
    p.width = width;
    p.height = height;
    p.rgb.assign(static_cast<size_t>(width) * height, colour);
    return EncodeBmp(p, BmpKind::Bits24);
}

// Gives an empty string when no box has been shown, so a comparison with an expected message also
// fails when no message appeared at all.
std::string LastBox() {
    const auto& boxes = plat::headless::MessageBoxes();
    return boxes.empty() ? std::string() : boxes.back().textSjis;
}

class DrawScreenTest : public draw_test::ScreenTest {};

// After set-up, the first four slots hold screen-sized internal objects with key 0, every later
// slot is empty, and the clip covers the whole 640x480 screen.
TEST_F(DrawScreenTest, SetUpFillsTheInternalObjectsAndEmptiesTheRest) {
    StartScreen(false);
    const char* names[4] = {kzText::sjis::kInternalObject1, kzText::sjis::kInternalObject2,
                            kzText::sjis::kInternalObject3, kzText::sjis::kInternalObject4};
    for (int slot = 0; slot < 4; ++slot) {
        const DrawObject& o = objectTable[slot];
        EXPECT_STREQ(o.name, names[slot]);
        ASSERT_NE(o.surface, nullptr);
        EXPECT_EQ(o.surface->width, 640);
        EXPECT_EQ(o.surface->height, 480);
        EXPECT_EQ(o.width, 640);
        EXPECT_EQ(o.height, 480);
        EXPECT_EQ(o.colorKey, 0);
        EXPECT_EQ(o.surface->colorKey, 0);
    }
    for (int slot = 4; slot < kObjectCount; ++slot) {
        EXPECT_EQ(objectTable[slot].name[0], '\0');
        EXPECT_EQ(objectTable[slot].surface, nullptr);
    }
    EXPECT_EQ(clipLeft, 0);
    EXPECT_EQ(clipTop, 0);
    EXPECT_EQ(clipRight, 640);
    EXPECT_EQ(clipBottom, 480);
    EXPECT_EQ(canStretch, 1);
    EXPECT_EQ(errorFlag, 0);
    WriteFile("A.BMP", SmallBmp());
    // The first picture loaded after set-up lands in slot 4, the first slot past the internal
    // objects.
    EXPECT_EQ(kzDraw::LoadObject("A.BMP", 1), 4);
}

TEST_F(DrawScreenTest, RefusedDisplayEndsSetUpAndLeavesDrawingHarmless) {
    // With the window closed, Screen finds no display mode: it returns 0, shows kScreenNoMode and
    // sets errorFlag.
    plat::CloseWindow();
    EXPECT_EQ(kzDraw::Screen(640, 480, 2), 0);
    EXPECT_EQ(LastBox(), std::string("kzDraw::Screen : ") + kzText::sjis::kScreenNoMode);
    EXPECT_EQ(errorFlag, 1);
    EXPECT_EQ(kzDraw::BackSurface(), nullptr);
    // Every drawing call finds no surface and does nothing.
    kzDraw::Clear();
    kzDraw::Put(0, 0, 0, 0, 0, 10, 10);
    kzDraw::PutStretch(0, 0, 0, 0, 0, 10, 10, 20, 20);
    kzDraw::Line(0, 0, 100, 100, 0xFFFFFF, 3);
    kzDraw::FillColor(0, 0, 10, 10, 0xFFFF);
    EXPECT_EQ(kzDraw::TintRect(0, 0, 10, 10, 0xFFFF), 0);
    EXPECT_EQ(kzDraw::SaveScreenshot("x.bmp", 10, 10), 0);
    // A wipe of 26 steps is counted down by the 26 Present calls even though no frame reaches the
    // display.
    wipeType = 1;
    wipeLength = 26;
    wipeStep = 26;
    wipeDirection = -1;
    for (int i = 0; i < 26; ++i) kzDraw::Present();
    EXPECT_EQ(wipeStep, 0);  // the wipe still runs out, so the scene chain goes on
    EXPECT_EQ(plat::headless::PresentCount(), 0u);
}

// A created object or a screen is no larger than the largest picture we read (16384 a side,
// 2^25 pixels). Larger sizes are refused with the operation's own error and a 0 result before
// any memory is asked for: with little address space to spare the answer is the same.
TEST_F(DrawScreenTest, SizesBeyondAnyPictureAreRefusedWithoutAllocating) {
    enum class Op { CreateObject, Screen };
    struct Case {
        Op op;
        int width, height;
    };
    // Each side may be within 16384 and the size still too large: 16384 x 2049 is 2^25 + 16384
    // pixels, just past the cap. A zero or negative side is refused the same way.
    const Case cases[] = {
        {Op::CreateObject, 65535, 65535},
        {Op::CreateObject, 16385, 1},
        {Op::CreateObject, 1, 16385},
        {Op::CreateObject, 16384, 2049},
        {Op::CreateObject, 0, 8},
        {Op::CreateObject, 8, -1},
        {Op::Screen, 65535, 65535},
        {Op::Screen, 16384, 16384},
        {Op::Screen, 0, 480},
        {Op::Screen, 640, -480},
    };
    StartScreen(false);
    for (const Case& c : cases) {
        const bool create = c.op == Op::CreateObject;
        const std::string expected =
            create ? std::string("kzDraw::CreateObject : ") + kzDraw::sjis::kCannotCreateSprite
                   : std::string("kzDraw::Screen : ") + kzText::sjis::kScreenNoBack;
        // The lambda's result is 0 only when the call returned 0 and the last box carries the
        // expected text. Boxes are cleared first so an earlier case's message cannot satisfy the
        // check.
        const int code = testing_support::RunWithAddressRoom(64 << 20, [&] {
            plat::headless::ClearMessageBoxes();
            const int result = create ? kzDraw::CreateObject(c.width, c.height, 1)
                                      : kzDraw::Screen(c.width, c.height, 2);
            return result == 0 && LastBox() == expected ? 0 : 1;
        });
        EXPECT_EQ(code, 0) << (create ? "CreateObject " : "Screen ") << c.width << "x" << c.height;
    }
}

// Release before any set-up leaves no back surface.
TEST_F(DrawScreenTest, ReleaseWithoutSetUpOnlyMinimises) {
    kzDraw::Release();
    EXPECT_EQ(kzDraw::BackSurface(), nullptr);
}

// Release clears all slots, the four internal objects as well as the loaded picture.
TEST_F(DrawScreenTest, ReleaseEmptiesEverySlot) {
    StartScreen(false);
    WriteFile("A.BMP", SmallBmp());
    ASSERT_EQ(kzDraw::LoadObject("A.BMP", 1), 4);
    kzDraw::Release();
    EXPECT_EQ(kzDraw::BackSurface(), nullptr);
    for (const DrawObject& o : objectTable) {
        EXPECT_EQ(o.surface, nullptr);
        EXPECT_EQ(o.name[0], '\0');
    }
}

// rgb555 false means the 5-6-5 layout (red shift 11, mask 0xFFFF), true means 5-5-5 (shift 10,
// mask 0x7FFF). Present passes that choice on to the displayed frame. Each round ends with Release
// so the next StartScreen starts from empty slots.
TEST_F(DrawScreenTest, LayoutChoiceReachesFormatAndDisplay) {
    for (bool rgb555 : {false, true}) {
        StartScreen(rgb555);
        EXPECT_EQ(redShift, rgb555 ? 10 : 11);
        EXPECT_EQ(rgbMask, rgb555 ? 0x7FFF : 0xFFFF);
        kzDraw::Present();
        ASSERT_NE(plat::headless::LastFrame(), nullptr);
        EXPECT_EQ(plat::headless::LastFrame()->rgb555, rgb555);
        kzDraw::Release();
    }
}

TEST_F(DrawScreenTest, NamesUpToThirtyCharactersLoad) {
    StartScreen(false);
    // 26 letters plus ".BMP" make 30 characters. The 31-character name is one over and is refused
    // with 0 and kNameTooLong.
    const std::string name30 = std::string(26, 'A') + ".BMP";
    const std::string name31 = std::string(27, 'A') + ".BMP";
    WriteFile(name30, SmallBmp());
    WriteFile(name31, SmallBmp());
    EXPECT_EQ(kzDraw::LoadObject(name31.c_str(), 1), 0);
    EXPECT_EQ(LastBox(), std::string("kzDraw::LoadObject : ") + kzDraw::sjis::kNameTooLong);
    // Refused before a slot was claimed: the next load still gets the first slot.
    EXPECT_EQ(kzDraw::LoadObject(name30.c_str(), 1), 4);
    EXPECT_STREQ(objectTable[4].name, name30.c_str());
}

// Freeing slot 5 makes it the next slot handed out, ahead of the never-used slot 7.
TEST_F(DrawScreenTest, SlotsAreHandedOutLowestFirst) {
    StartScreen(false);
    WriteFile("A.BMP", SmallBmp());
    EXPECT_EQ(kzDraw::LoadObject("A.BMP", 1), 4);
    EXPECT_EQ(kzDraw::LoadObject("A.BMP", 1), 5);
    EXPECT_EQ(kzDraw::LoadObject("A.BMP", 1), 6);
    kzDraw::ReleaseObject(5);
    EXPECT_EQ(objectTable[5].name[0], '\0');
    EXPECT_EQ(kzDraw::LoadObject("A.BMP", 1), 5);
    EXPECT_EQ(kzDraw::LoadObject("A.BMP", 1), 7);
}

TEST_F(DrawScreenTest, FailedLoadsKeepTheirSlotsUntilTheTableIsFull) {
    StartScreen(false);
    WriteFile("A.BMP", SmallBmp());
    // A missing file returns 0 but still claims slot 4, which keeps the name and has no surface.
    EXPECT_EQ(kzDraw::LoadObject("MISSING.BMP", 1), 0);
    EXPECT_EQ(LastBox(), std::string("kzDraw::LoadObject : ") + kzDraw::sjis::kCannotReadBmp);
    EXPECT_STREQ(objectTable[4].name, "MISSING.BMP");
    EXPECT_EQ(objectTable[4].surface, nullptr);
    // The loop makes 1019 more loads, succeeded or failed, filling slots 5 to 1023. The last one
    // (i = 1019, odd) is A.BMP, so slot 1023 is named A.
    for (int i = 1; i < 1020; ++i) kzDraw::LoadObject(i % 2 ? "A.BMP" : "MISSING.BMP", 1);
    EXPECT_EQ(objectTable[1023].name[0], 'A');
    plat::headless::ClearMessageBoxes();
    // With no free slot left, both loading and creating fail with kTooManyObjects.
    EXPECT_EQ(kzDraw::LoadObject("A.BMP", 1), 0);
    EXPECT_EQ(LastBox(), std::string("kzDraw::LoadObject : ") + kzDraw::sjis::kTooManyObjects);
    EXPECT_EQ(kzDraw::CreateObject(8, 8, 1), 0);
    EXPECT_EQ(LastBox(), std::string("kzDraw::CreateObject : ") + kzDraw::sjis::kTooManyObjects);
    // Drawing a slot left without a surface draws nothing.
    std::fill(Back().pixels.begin(), Back().pixels.end(), uint16_t{0x1111});
    // Slot 6 came from i = 2, a MISSING.BMP load, so it has no surface and the back surface keeps
    // 0x1111.
    kzDraw::Put(0, 0, 6, 0, 0, 3, 2);
    EXPECT_EQ(draw_test::At(Back(), 0, 0), 0x1111);
}

TEST_F(DrawScreenTest, NamesAreFoundWhateverTheirLetterCase) {
    StartScreen(false);
    // The file exists only in lower case. The upper-case request and the mixed-case request with a
    // backslash separator both find it, and each claims a new slot.
    std::filesystem::create_directories(dir_.File("image"));
    WriteFile("image/foo.bmp", SmallBmp());
    EXPECT_EQ(kzDraw::LoadObject("IMAGE/FOO.BMP", 1), 4);
    EXPECT_EQ(kzDraw::LoadObject("IMAGE\\Foo.Bmp", 1), 5);
}

TEST_F(DrawScreenTest, TopLeftKeyMakesThatColourTransparent) {
    StartScreen(false);
    Picture p;
    p.width = 3;
    p.height = 1;
    // Green, red, green: the top-left green becomes the transparent colour, so only the middle red
    // 0xF800 is drawn and the back colour 0x1234 shows on either side.
    p.rgb = {0x00F800, 0xF80000, 0x00F800};
    WriteFile("K.BMP", EncodeBmp(p, BmpKind::Bits24));
    kzDraw::SetTopLeftKey();
    const ImageHandle h = kzDraw::LoadObject("K.BMP", 1);
    ASSERT_EQ(h, 4);
    EXPECT_EQ(objectTable[h].colorKey, -1);
    std::fill(Back().pixels.begin(), Back().pixels.end(), uint16_t{0x1234});
    kzDraw::Put(10, 10, h, 0, 0, 3, 1);
    EXPECT_EQ(draw_test::At(Back(), 10, 10), 0x1234);
    EXPECT_EQ(draw_test::At(Back(), 11, 10), 0xF800);
    EXPECT_EQ(draw_test::At(Back(), 12, 10), 0x1234);
    // Black is an ordinary colour for this picture: a created object keyed the same way shows it.
    kzDraw::SetColorKey(0);
    EXPECT_EQ(topLeftKeyMode, 0);
}

// MatchColor converts a 24-bit colour to the surface's 16-bit form by dropping low bits. Rgb(8, 4,
// 8) gives 1 << 11 | 1 << 5 | 1 = 0x0821, and Rgb(7, 3, 7) truncates to 0 in every channel.
// 0xFFFFFFFF gives 0x4321, the value the surface was filled with, and the pixel keeps that value
// afterwards.
TEST_F(DrawScreenTest, MatchColorTruncatesAndLeavesThePictureAlone) {
    StartScreen(false);
    const ImageHandle h = draw_test::MakeFilledObject(2, 2, 0x4321);
    const Surface16& s = *kzDraw::ObjectSurface(h);
    EXPECT_EQ(kzDraw::MatchColor(s, 0), 0);
    EXPECT_EQ(kzDraw::MatchColor(s, Rgb(255, 255, 255)), 0xFFFF);
    EXPECT_EQ(kzDraw::MatchColor(s, Rgb(8, 4, 8)), 0x0821);
    EXPECT_EQ(kzDraw::MatchColor(s, Rgb(7, 3, 7)), 0);
    EXPECT_EQ(kzDraw::MatchColor(s, 0xFFFFFFFFu), 0x4321);
    EXPECT_EQ(draw_test::At(s, 0, 0), 0x4321);
}

TEST_F(DrawScreenTest, ObjectKeysCanBeSetAndCopied) {
    StartScreen(false);
    const ImageHandle a = draw_test::MakeObject(2, 1, {0xF800, 0x001F});
    const ImageHandle b = draw_test::MakeFilledObject(2, 1, 0x07E0);
    // The record keeps the 24-bit key and the surface gets its 16-bit form, 0xF800.
    kzDraw::SetObjectKey(a, Rgb(255, 0, 0));
    EXPECT_EQ(objectTable[a].colorKey, static_cast<int>(Rgb(255, 0, 0)));
    EXPECT_EQ(kzDraw::ObjectSurface(a)->colorKey, 0xF800);
    // Only the surface key is copied from a to b.
    kzDraw::CopyObjectKey(b, a);
    EXPECT_EQ(kzDraw::ObjectSurface(b)->colorKey, 0xF800);
    EXPECT_EQ(objectTable[b].colorKey, 0);  // the record keeps its own value
    // Top-left keying takes b's own top-left pixel 0x07E0 as the surface key and marks the record
    // with -1.
    kzDraw::SetObjectKeyTopLeft(b);
    EXPECT_EQ(kzDraw::ObjectSurface(b)->colorKey, 0x07E0);
    EXPECT_EQ(objectTable[b].colorKey, -1);
}

TEST_F(DrawScreenTest, SwapObjectReplacesTheSlotsPicture) {
    StartScreen(false);
    WriteFile("A.BMP", SmallBmp(0xF80000));
    WriteFile("B.BMP", SmallBmp(0x0000F8, 5, 4));
    const ImageHandle h = kzDraw::LoadObject("A.BMP", 1);
    // The swap returns 1 and the slot takes the new name, size and pixels. The last pixel of the
    // 5x4 blue picture is 0x001F.
    EXPECT_EQ(kzDraw::SwapObject("B.BMP", h, 1), 1);
    EXPECT_STREQ(objectTable[h].name, "B.BMP");
    EXPECT_EQ(objectTable[h].width, 5);
    EXPECT_EQ(draw_test::At(*kzDraw::ObjectSurface(h), 4, 3), 0x001F);
    // A failed swap returns 0, shows kCannotReadBmp and leaves the slot without a surface. Slot
    // 5000 lies outside the table, and that swap also returns 0.
    EXPECT_EQ(kzDraw::SwapObject("NONE.BMP", h, 1), 0);
    EXPECT_EQ(LastBox(), std::string("kzDraw::SwapObject : ") + kzDraw::sjis::kCannotReadBmp);
    EXPECT_EQ(kzDraw::ObjectSurface(h), nullptr);
    EXPECT_EQ(kzDraw::SwapObject("A.BMP", 5000, 1), 0);  // no such slot
}

TEST_F(DrawScreenTest, RestoreBringsBackPicturesButNotCreatedObjects) {
    StartScreen(false);
    WriteFile("A.BMP", SmallBmp(0xF80000));
    const ImageHandle loaded = kzDraw::LoadObject("A.BMP", 1);
    const ImageHandle made = draw_test::MakeFilledObject(3, 2, 0x1234);
    // The pixel is changed so that a restore from the file shows, through 0xF800 coming back.
    kzDraw::ObjectSurface(loaded)->Row(0)[0] = 0x5555;  // something the file does not hold
    kzDraw::MarkLostForTests(loaded);
    kzDraw::MarkLostForTests(made);
    // The blit that meets a lost surface restores instead of drawing.
    std::fill(Back().pixels.begin(), Back().pixels.end(), uint16_t{0x0101});
    // The blit restores both lost objects and draws nothing. The created object comes back
    // zero-filled and named "*".
    kzDraw::Put(0, 0, loaded, 0, 0, 3, 2);
    EXPECT_EQ(draw_test::At(Back(), 0, 0), 0x0101);
    EXPECT_FALSE(kzDraw::IsLostForTests(loaded));
    EXPECT_FALSE(kzDraw::IsLostForTests(made));
    EXPECT_EQ(draw_test::At(*kzDraw::ObjectSurface(loaded), 0, 0), 0xF800);
    EXPECT_EQ(draw_test::At(*kzDraw::ObjectSurface(made), 0, 0), 0);
    EXPECT_STREQ(objectTable[made].name, "*");
}

TEST(DrawTexts, RoundTripThroughShiftJis) {
    const struct {
        const char* sjis;
        const char* utf8;
    } texts[] = {
        {kzDraw::sjis::kNameTooLong, "ファイル名またはリソース名が長すぎます"},
        {kzDraw::sjis::kTooManyObjects, "オブジェクト数が多過ぎます"},
        {kzDraw::sjis::kCannotReadBmp, "BMPファイルを読み込めません"},
        {kzDraw::sjis::kCannotCreateSprite, "スプライトを作成できません"},
    };
    // Each Shift-JIS message must convert to exactly the UTF-8 text beside it.
    for (const auto& t : texts) EXPECT_EQ(plat::SjisToUtf8(t.sjis), t.utf8);
}

}  // namespace

namespace {

// Pictures made ahead on worker threads land as loading each in turn would: the same slots,
// sizes, pixels and keys, the same failure for a missing file, a name listed twice loaded twice,
// and a picture loaded that was never listed.
TEST_F(DrawScreenTest, PicturesMadeAheadLoadAsEachInTurn) {
    // Records one load: handle, size, key, pixels, and how many boxes had been shown by then. The
    // defaulted == compares all of them.
    struct Loaded {
        ImageHandle handle;
        int width, height, key;
        std::vector<uint16_t> pixels;
        size_t boxes;
        bool operator==(const Loaded&) const = default;
    };
    // The list names A twice and leaves out C, while the loads do include C, so both the repeated
    // and the unlisted cases are covered.
    const std::vector<std::string> listed = {"A.BMP", "MISSING.BMP", "B.BMP", "A.BMP"};
    const std::vector<std::string> loads = {"A.BMP", "MISSING.BMP", "C.BMP", "B.BMP", "A.BMP"};
    // Each run starts a new screen and writes the files again. SetTopLeftKey stays on from the B
    // load, so the final A is keyed too; SetColorKey(0) turns it off before the next run.
    auto run = [&](bool ahead) {
        StartScreen(false);
        WriteFile("A.BMP", SmallBmp(0xF8F8F8, 3, 2));
        WriteFile("B.BMP", SmallBmp(0x00F800, 5, 7));
        WriteFile("C.BMP", SmallBmp(0x0000F8, 2, 2));
        plat::headless::ClearMessageBoxes();
        if (ahead) kzDraw::PrefetchPictures(listed);
        std::vector<Loaded> got;
        for (const std::string& name : loads) {
            if (name == "B.BMP") kzDraw::SetTopLeftKey();
            const ImageHandle h = kzDraw::LoadObject(name.c_str(), 1);
            // A failed load returns handle 0, so its record is read from slot 0.
            const DrawObject& o = objectTable[static_cast<size_t>(h)];
            got.push_back({h, o.width, o.height, o.colorKey,
                           o.surface ? o.surface->pixels : std::vector<uint16_t>{},
                           plat::headless::MessageBoxes().size()});
        }
        kzDraw::FinishPrefetch();
        kzDraw::SetColorKey(0);
        return got;
    };
    const auto inTurn = run(false);
    ASSERT_EQ(inTurn[1].handle, 0) << "the missing picture fails";
    // Prefetching must change nothing a load returns or shows.
    EXPECT_EQ(run(true), inTurn);
}

}  // namespace
