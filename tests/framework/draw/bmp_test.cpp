// Pictures in every BMP layout a player may drop in load to the same 16-bit object; damaged
// files are refused with the error box and handle 0.
#include <gtest/gtest.h>

#include <cstring>

#include "framework/draw/bmp.h"
#include "framework/draw/draw_texts.h"
#include "framework/draw/kz_draw.h"
#include "platform/headless/headless.h"
#include "tests/framework/draw/draw_fixture.h"
#include "tests/support/address_limit.h"

namespace {

using draw_test::BmpKind;
using draw_test::EncodeBmp;
using draw_test::Picture;

// Colours whose channels are multiples of 8 survive every 16-bit layout unchanged.
Picture TestPicture(int colours) {
    static const uint32_t kColours[12] = {0x000000, 0xF8F8F8, 0xF80000, 0x00F800,
                                          0x0000F8, 0x808080, 0x102030, 0xA05010,
                                          0x08F808, 0xF808F8, 0x404040, 0x18C0E0};
    Picture p;
    p.width = 13;  // odd, so rows end part-way through a byte and need padding
    p.height = 5;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            // Stretches of equal pixels and single pixels, so both kinds of run appear.
            const int i = (x < 4 ? y : x * 3 + y * 5) % colours;
            p.rgb.push_back(kColours[i]);
        }
    }
    return p;
}

// The 16-bit value of an 8-bit colour: each channel truncated to its width.
uint16_t Expected(uint32_t rgb, bool rgb555) {
    const uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    if (rgb555) return static_cast<uint16_t>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

struct KindCase {
    const char* name;
    BmpKind kind;
    int colours;
};

const KindCase kKinds[] = {
    {"Bits1", BmpKind::Bits1, 2},
    {"Bits4", BmpKind::Bits4, 12},
    {"Bits8", BmpKind::Bits8, 12},
    {"Rle4", BmpKind::Rle4, 12},
    {"Rle8", BmpKind::Rle8, 12},
    {"Bits16", BmpKind::Bits16, 12},
    {"Bits16Fields565", BmpKind::Bits16Fields565, 12},
    {"Bits24", BmpKind::Bits24, 12},
    {"Bits32", BmpKind::Bits32, 12},
    {"Bits32Fields", BmpKind::Bits32Fields, 12},
    {"Core8", BmpKind::Core8, 12},
    {"Core24", BmpKind::Core24, 12},
    {"V4Bits24", BmpKind::V4Bits24, 12},
    {"V5Fields565", BmpKind::V5Fields565, 12},
    {"TopDown8", BmpKind::TopDown8, 12},
    {"TopDown24", BmpKind::TopDown24, 12},
};

class BmpKindTest : public draw_test::ScreenTest,
                    public ::testing::WithParamInterface<std::tuple<KindCase, bool>> {};

TEST_P(BmpKindTest, LoadsToTheSamePicture) {
    const auto& [c, rgb555] = GetParam();
    StartScreen(rgb555);
    const Picture p = TestPicture(c.colours);
    WriteFile("PIC.BMP", EncodeBmp(p, c.kind));
    const ImageHandle h = kzDraw::LoadObject("PIC.BMP", 1);
    ASSERT_EQ(h, 4);
    const Surface16* s = kzDraw::ObjectSurface(h);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->width, p.width);
    ASSERT_EQ(s->height, p.height);
    EXPECT_EQ(objectTable[h].width, p.width);
    EXPECT_EQ(objectTable[h].height, p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            ASSERT_EQ(draw_test::At(*s, x, y),
                      Expected(p.rgb[static_cast<size_t>(y) * p.width + x], rgb555))
                << x << "," << y;
    EXPECT_TRUE(plat::headless::MessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, BmpKindTest,
                         ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_555" : "_565");
                         });

class BmpTest : public draw_test::ScreenTest {};

size_t Get32At(const std::vector<uint8_t>& b) {
    return static_cast<size_t>(b[10] | (b[11] << 8) | (b[12] << 16) |
                               (static_cast<uint32_t>(b[13]) << 24));
}

// Near-black channels truncate to 0, which is the black key: such pixels become transparent.
TEST_F(BmpTest, NearBlackBecomesTransparentBlack) {
    StartScreen(false);
    Picture p;
    p.width = 2;
    p.height = 1;
    p.rgb = {0x070307, 0x080408};
    WriteFile("DARK.BMP", EncodeBmp(p, BmpKind::Bits24));
    const ImageHandle h = kzDraw::LoadObject("DARK.BMP", 1);
    ASSERT_EQ(h, 4);
    const Surface16& s = *kzDraw::ObjectSurface(h);
    EXPECT_EQ(draw_test::At(s, 0, 0), 0);
    EXPECT_EQ(draw_test::At(s, 1, 0), 0x0821);
    kzDraw::SetClip(0, 0, 640, 480);
    std::fill(Back().pixels.begin(), Back().pixels.end(), uint16_t{0x1234});
    kzDraw::Put(10, 10, h, 0, 0, 2, 1);
    EXPECT_EQ(draw_test::At(Back(), 10, 10), 0x1234);
    EXPECT_EQ(draw_test::At(Back(), 11, 10), 0x0821);
}

// Run-length pictures: a delta skips pixels, which stay black; end-of-line leaves the rest of
// a row black.
TEST_F(BmpTest, RleDeltaAndEndOfLineLeaveBlack) {
    StartScreen(false);
    const uint8_t header[] = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0,  // pixels at 54 + 8
                              40,  0,   0, 0, 6, 0, 0, 0, 3, 0, 0,  0, 1, 0, 8, 0, 1, 0, 0, 0,
                              0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 2, 0, 0, 0, 0, 0, 0, 0};
    std::vector<uint8_t> file(header, header + sizeof header);
    const uint8_t palette[] = {0, 0, 0, 0, 0xF8, 0xF8, 0xF8, 0};  // black, white
    file.insert(file.end(), palette, palette + sizeof palette);
    // Bottom row: 2 white, delta (+2, +1), 1 white (on the middle row at x = 4), end of line,
    // then 6 white on the top row, end of picture.
    const uint8_t runs[] = {2, 1, 0, 2, 2, 1, 1, 1, 0, 0, 6, 1, 0, 1};
    file.insert(file.end(), runs, runs + sizeof runs);
    WriteFile("RLE.BMP", file);
    const ImageHandle h = kzDraw::LoadObject("RLE.BMP", 1);
    ASSERT_EQ(h, 4);
    const Surface16& s = *kzDraw::ObjectSurface(h);
    const uint16_t W = 0xFFFF & ((31 << 11) | (62 << 5) | 31);
    const uint16_t expect[3][6] = {{W, W, W, W, W, W}, {0, 0, 0, 0, W, 0}, {W, W, 0, 0, 0, 0}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(draw_test::At(s, x, y), expect[y][x]) << x << "," << y;
}

// Some writers run each row on into its padding (a 13-pixel row padded to 16); the extra
// pixels are dropped, the next row is untouched.
TEST_F(BmpTest, RleRunIntoRowPaddingIsDropped) {
    StartScreen(false);
    Picture p;
    p.width = 13;
    p.height = 2;
    p.rgb.assign(26, 0xF8F8F8);
    std::vector<uint8_t> file = EncodeBmp(p, BmpKind::Rle8);
    const size_t at = Get32At(file);
    file.resize(at);
    // Bottom row: 16 of colour 0 (white); top row: 13 of colour 0 and 3 more into the padding.
    const uint8_t runs[] = {16, 0, 0, 0, 16, 0, 0, 1};
    file.insert(file.end(), runs, runs + sizeof runs);
    WriteFile("PAD.BMP", file);
    const ImageHandle h = kzDraw::LoadObject("PAD.BMP", 1);
    ASSERT_EQ(h, 4);
    const Surface16& s = *kzDraw::ObjectSurface(h);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 13; ++x) EXPECT_EQ(draw_test::At(s, x, y), 0xFFDF) << x << "," << y;
}

// A BMP file written field by field: file header, an info header of infoSize bytes (the
// fields past the first 40 left zero), then extra bytes.
std::vector<uint8_t> SmallBmp(uint32_t infoSize, int bpp, uint32_t compression, int32_t width,
                              int32_t height, uint32_t pixelsAt,
                              const std::vector<uint8_t>& extra) {
    std::vector<uint8_t> b(14 + std::max<uint32_t>(infoSize, 40), 0);
    auto put = [&b](size_t at, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put(10, pixelsAt, 4);
    put(14, infoSize, 4);
    put(18, static_cast<uint32_t>(width), 4);
    put(22, static_cast<uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, static_cast<uint32_t>(bpp), 2);
    put(30, compression, 4);
    b.resize(14 + infoSize);
    b.insert(b.end(), extra.begin(), extra.end());
    put(2, static_cast<uint32_t>(b.size()), 4);
    return b;
}

constexpr uint32_t kBitFields = 3;

// Bit fields with a 40-byte header whose pixels follow the header at once (some writers leave
// the masks out): the format's own masks apply, 5-5-5 for 16 bits and 8-8-8 for 32.
TEST_F(BmpTest, BitFieldsWithoutRoomForMasksUseTheDefaultMasks) {
    struct Case {
        const char* name;
        int bpp;
        std::vector<uint8_t> pixels;  // one row of two pixels, red then blue
    };
    const Case cases[] = {
        {"16 bits", 16, {0x00, 0x7C, 0x1F, 0x00}},
        {"32 bits", 32, {0x00, 0x00, 0xF8, 0x00, 0xF8, 0x00, 0x00, 0x00}},
    };
    StartScreen(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("FIELDS.BMP", SmallBmp(40, c.bpp, kBitFields, 2, 1, 54, c.pixels));
        const ImageHandle h = kzDraw::LoadObject("FIELDS.BMP", 1);
        ASSERT_NE(h, 0);
        const Surface16& s = *kzDraw::ObjectSurface(h);
        EXPECT_EQ(draw_test::At(s, 0, 0), 0xF800);
        EXPECT_EQ(draw_test::At(s, 1, 0), 0x001F);
        kzDraw::ReleaseObject(h);
    }
    EXPECT_TRUE(plat::headless::MessageBoxes().empty());
}

// A picture declared far larger than its file is refused before its pixels are allocated:
// with little address space to spare the refusal still comes, and quickly.
TEST_F(BmpTest, ADeclaredSizeBeyondTheFileIsRefusedBeforeAllocating) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // Run-length files: a two-colour palette, then the runs.
    const std::vector<uint8_t> palette = {0, 0, 0, 0, 0xF8, 0xF8, 0xF8, 0};
    auto rle = [&palette](std::vector<uint8_t> runs) {
        runs.insert(runs.begin(), palette.begin(), palette.end());
        return SmallBmp(40, 8, 1, 16384, 2048, 62, runs);
    };
    const Case cases[] = {
        {"24 bits, 55 bytes", SmallBmp(40, 24, 0, 16384, 2048, 54, {0})},
        {"RLE8 cut in its first run", rle({10})},
        {"RLE8 without its end", rle({10, 1, 0, 0, 10, 1})},
    };
    for (const Case& c : cases) {
        const int code = testing_support::RunWithAddressRoom(64 << 20, [&c] {
            kzDraw::BmpImage image;
            return kzDraw::DecodeBmp(c.bytes.data(), c.bytes.size(), image) ? 1 : 0;
        });
        EXPECT_EQ(code, 0) << c.name;
    }
}

// A run-length picture may leave any part of itself unwritten, black, so a few bytes can declare
// a huge picture. Up to 1024 x 1024 pixels any picture is taken; a larger one must bring a byte
// of runs for every 128 of its pixels (a run gives at most 255 pixels for two bytes), so that a
// tiny file cannot cost a huge picture's memory and time. A refusal allocates nothing.
TEST_F(BmpTest, ARunLengthPictureStaysInProportionToItsRuns) {
    auto rle = [](int bpp, int width, int height, const std::vector<uint8_t>& runs,
                  size_t colours = 2) {
        std::vector<uint8_t> extra(colours * 4, 0);
        extra[4] = extra[5] = extra[6] = 0xF8;  // colour 1 white
        extra.insert(extra.end(), runs.begin(), runs.end());
        return SmallBmp(40, bpp, bpp == 8 ? 1 : 2, width, height,
                        static_cast<uint32_t>(54 + colours * 4), extra);
    };
    const std::vector<uint8_t> endOnly = {0, 1};
    // Rows of 2048 white pixels in runs of 255 (8 of them and 8 more), then end of line: 20
    // bytes a row.
    std::vector<uint8_t> fullRows;
    for (int row = 0; row < 1024; ++row) {
        for (int i = 0; i < 8; ++i) fullRows.insert(fullRows.end(), {255, 1});
        fullRows.insert(fullRows.end(), {8, 1, 0, 0});
    }
    fullRows.insert(fullRows.end(), {0, 1});
    std::vector<uint8_t> endsOfLine;
    for (int row = 0; row < 1023; ++row) endsOfLine.insert(endsOfLine.end(), {0, 0});
    endsOfLine.insert(endsOfLine.end(), {0, 1});
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool taken;
        uint32_t corners;  // the colour of the first and last pixels when taken
    };
    const Case cases[] = {
        {"1024 x 1024, only the end", rle(8, 1024, 1024, endOnly), true, 0},
        {"1025 x 1024, only the end", rle(8, 1025, 1024, endOnly), false, 0},
        {"16384 x 2048 in 1,080 bytes", rle(8, 16384, 2048, endOnly, 256), false, 0},
        {"RLE4 16384 x 2048, only the end", rle(4, 16384, 2048, endOnly), false, 0},
        {"2048 x 1024, 2 kB of ends of line", rle(8, 2048, 1024, endsOfLine), false, 0},
        {"2048 x 1024, 20 kB of runs", rle(8, 2048, 1024, fullRows), true, 0xF8F8F8},
        // No side may pass 16384 pixels, however few the pixels are.
        {"1 x 16384, only the end", rle(8, 1, 16384, endOnly), true, 0},
        {"1 x 16385, only the end", rle(8, 1, 16385, endOnly), false, 0},
        {"16385 x 1, only the end", rle(8, 16385, 1, endOnly), false, 0},
    };
    ASSERT_EQ(cases[2].bytes.size(), 1080u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.taken) {
            const int code = testing_support::RunWithAddressRoom(64 << 20, [&c] {
                kzDraw::BmpImage image;
                return kzDraw::DecodeBmp(c.bytes.data(), c.bytes.size(), image) ? 1 : 0;
            });
            EXPECT_EQ(code, 0);
            continue;
        }
        kzDraw::BmpImage image;
        ASSERT_TRUE(kzDraw::DecodeBmp(c.bytes.data(), c.bytes.size(), image));
        EXPECT_EQ(image.rgb.front(), c.corners);
        EXPECT_EQ(image.rgb.back(), c.corners);
    }
}

// ---- Damaged files ----

std::vector<uint8_t> Good24() {
    return EncodeBmp(TestPicture(12), BmpKind::Bits24);
}
std::vector<uint8_t> Good8() {
    return EncodeBmp(TestPicture(12), BmpKind::Bits8);
}
std::vector<uint8_t> GoodRle8() {
    return EncodeBmp(TestPicture(12), BmpKind::Rle8);
}

void Set32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

struct BadCase {
    const char* name;
    std::vector<uint8_t> (*make)();
};

const BadCase kBad[] = {
    {"Empty", [] { return std::vector<uint8_t>{}; }},
    {"NotBmp",
     [] {
         auto b = Good24();
         b[0] = 'X';
         return b;
     }},
    {"Truncated",
     [] {
         auto b = Good24();
         b.resize(b.size() / 2);
         return b;
     }},
    {"HeaderCut",
     [] {
         auto b = Good24();
         b.resize(30);
         return b;
     }},
    {"WidthZero",
     [] {
         auto b = Good24();
         Set32(b, 18, 0);
         return b;
     }},
    {"HeightZero",
     [] {
         auto b = Good24();
         Set32(b, 22, 0);
         return b;
     }},
    {"WidthHuge",
     [] {
         auto b = Good24();
         Set32(b, 18, 70000);
         return b;
     }},
    {"WidthNegative",
     [] {
         auto b = Good24();
         Set32(b, 18, 0xFFFFFFF0u);
         return b;
     }},
    {"HeightMostNegative",
     [] {
         auto b = Good24();
         Set32(b, 22, 0x80000000u);
         return b;
     }},
    {"PaletteOver256",
     [] {
         auto b = Good8();
         Set32(b, 46, 257);
         return b;
     }},
    {"PaletteBeyondFile",
     [] {
         auto b = Good8();
         Set32(b, 46, 256);
         b.resize(54 + 100);
         return b;
     }},
    {"PixelOffsetBeyondFile",
     [] {
         auto b = Good24();
         Set32(b, 10, static_cast<uint32_t>(b.size() + 10));
         return b;
     }},
    {"UnknownCompression",
     [] {
         auto b = Good24();
         Set32(b, 30, 9);
         return b;
     }},
    // Run-length pictures are stored bottom-up only.
    {"TopDownRle8",
     [] {
         auto b = GoodRle8();
         Set32(b, 22, static_cast<uint32_t>(-5));  // the test picture's 5 rows, top first
         return b;
     }},
    // A run past the picture's last row, after the end of that row.
    {"RleRunBelowTheLastRow",
     [] {
         auto b = GoodRle8();
         b.resize(b.size() - 2);  // the end-of-picture mark
         for (uint8_t v : {0, 0, 0, 0, 1, 0, 0, 1}) b.push_back(v);
         return b;
     }},
    // The top byte of a size field counts: without it these would fit the file.
    {"PixelOffsetTopByte",
     [] {
         auto b = Good24();
         b[13] = 1;
         return b;
     }},
    {"WidthTopByte",
     [] {
         auto b = Good24();
         b[21] = 1;
         return b;
     }},
    {"OddBitCount",
     [] {
         auto b = Good24();
         b[28] = 7;
         return b;
     }},
    {"HeaderSizeBeyondFile",
     [] {
         auto b = Good24();
         Set32(b, 14, 100000);
         return b;
     }},
    {"RleRunPastRow",
     [] {
         auto b = GoodRle8();
         const size_t at = Get32At(b);
         b[at] = 200;
         return b;
     }},
    {"RleLiteralPastFile",
     [] {
         auto b = GoodRle8();
         const size_t at = Get32At(b);
         b.resize(at + 4);
         b[at] = 0;
         b[at + 1] = 200;
         return b;
     }},
    {"RleWithoutEnd",
     [] {
         auto b = GoodRle8();
         b.resize(b.size() - 2);
         return b;
     }},
    // Bit-field masks of a 41- to 51-byte header lie partly past it: here past the file.
    {"FieldsOfAShortHeaderPastTheFile", [] { return SmallBmp(44, 16, kBitFields, 1, 1, 66, {}); }},
    {"FieldsOfAShortHeaderPastTheFile51",
     [] { return SmallBmp(51, 32, kBitFields, 1, 1, 66, {}); }},
    {"RleDeltaOutOfPicture",
     [] {
         auto b = GoodRle8();
         const size_t at = Get32At(b);
         b[at] = 0;
         b[at + 1] = 2;
         b[at + 2] = 100;
         b[at + 3] = 0;
         return b;
     }},
};

TEST_F(BmpTest, DamagedFilesAreRefused) {
    StartScreen(false);
    const std::string expected =
        std::string("kzDraw::LoadObject : ") + kzDraw::sjis::kCannotReadBmp;
    for (const BadCase& c : kBad) {
        SCOPED_TRACE(c.name);
        plat::headless::ClearMessageBoxes();
        WriteFile("BAD.BMP", c.make());
        EXPECT_EQ(kzDraw::LoadObject("BAD.BMP", 1), 0);
        ASSERT_EQ(plat::headless::MessageBoxes().size(), 1u);
        EXPECT_EQ(plat::headless::MessageBoxes()[0].textSjis, expected);
        // The box's text stays as it is; standard error also names the file.
        EXPECT_EQ(plat::headless::MessageBoxes()[0].file, dir_.File("BAD.BMP"));
        // The same bytes straight to the reader: refused too.
        const std::vector<uint8_t> bytes = c.make();
        kzDraw::BmpImage image;
        EXPECT_FALSE(kzDraw::DecodeBmp(bytes.data(), bytes.size(), image));
        EXPECT_TRUE(image.rgb.empty());
    }
}

}  // namespace
