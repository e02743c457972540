// Fonts and text on the headless box font, whose cells are exact: a half-width character is a
// box half the cell height wide, a double-byte one a box the cell height wide, each inset by one
// pixel; spaces are empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/draw/kz_draw.h"
#include "framework/text/kz_text.h"
#include "framework/text/text_sjis.h"
#include "platform/headless/headless_font.h"
#include "tests/framework/text/text_fixture.h"

namespace {

// 日本 in Shift-JIS.
constexpr char kNihon[] = "\x93\xFA\x96\x7B";

using testing_support::Pixel565;
// Pixel565 keeps the top 5, 6 and 5 bits of each channel, so full white is 0xFFFF.
const uint16_t kWhite = Pixel565(255, 255, 255);
// The band colour DebugPrint draws, and the background the PrintBox and buffer tests choose. In
// 565 form only the blue field is set: 128 >> 3 = 16.
const uint16_t kNavy = Pixel565(0, 0, 128);
constexpr uint16_t kFloor = 0x1234;  // what the frame held before the text

// Each test starts on the fixture's 640x480 back surface, filled with kFloor so that any pixel the
// text writes stands out.
class Text : public testing_support::BoxFontTest {
  protected:
    void SetUp() override {
        BoxFontTest::SetUp();
        Fill(kFloor);
    }
    // Pixels of the frame that differ from the floor, outside the rectangle.
    static int ChangedOutside(int left, int top, int right, int bottom) {
        const Surface16* s = kzDraw::BackSurface();
        int n = 0;
        // The whole surface is scanned. An empty rectangle such as (0,0,0,0) contains no pixel, so
        // it counts every changed pixel on the surface.
        for (int y = 0; y < s->height; ++y)
            for (int x = 0; x < s->width; ++x)
                if ((x < left || x >= right || y < top || y >= bottom) && s->Row(y)[x] != kFloor)
                    ++n;
        return n;
    }
};

TEST_F(Text, TextsRoundTripThroughShiftJis) {
    EXPECT_EQ(plat::SjisToUtf8(kzText::sjis::kFaceMincho), "標準明朝");
    EXPECT_EQ(plat::SjisToUtf8(kzText::sjis::kFaceGothic), "標準ゴシック");
    const char* const marks[15] = {"、", "。", "，", "．", "・", "…",  "‥", "”",
                                   "’",  "（", "」", ",",  ".",  "　", " "};
    // The stored hanging marks are compared index by index with marks, so the two orders must
    // agree.
    for (int k = 0; k < 15; ++k)
        EXPECT_EQ(plat::SjisToUtf8(kzText::sjis::kHangingMarks[k]), marks[k]);
}

TEST_F(Text, FontListKeepsTheFirst200FacesWithTheirTypes) {
    std::vector<plat::FontFaceInfo> faces;
    // The character sets cycle 128, 2, 0 with i. The 30 faces past the 200th must be dropped.
    for (int i = 0; i < 230; ++i)
        faces.push_back({"Face" + std::to_string(i), i % 3 == 0 ? 128 : i % 3 == 1 ? 2 : 0});
    // A 40-character name: the table keeps only its first 31 characters, as case 5 expects.
    faces[5].nameSjis = std::string(40, 'N');
    plat::headless::SetFontFaces(faces);
    kzText::ListFonts();
    ASSERT_EQ(kzText::FontCount(), 200);
    const kzText::FontEntry* table = kzText::FontTable();
    struct Case {
        int index;
        const char* name;
        int type;
        int charSet;
    };
    // Each expected type follows from the character set: 128 gives 1, 2 gives 3, and 0 gives 2.
    const Case cases[] = {
        {0, "Face0", 1, 128},
        {1, "Face1", 3, 2},
        {2, "Face2", 2, 0},
        {199, "Face199", 3, 2},
        {5, "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN", 2, 0},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(table[c.index].faceName, c.name) << c.index;
        EXPECT_EQ(table[c.index].fontType, c.type) << c.index;
        EXPECT_EQ(table[c.index].charSet, c.charSet) << c.index;
    }
    // Called directly on a full table, the enumeration callback refuses the face and the count
    // stays at 200.
    EXPECT_EQ(kzText::EnumFontProc("Late", 128), 0) << "a full table ends the enumeration";
    EXPECT_EQ(kzText::FontCount(), 200);
}

TEST_F(Text, SetFontFillsTheRecord) {
    kzText::ListFonts();
    const kzText::LogFontRecord* lf = kzText::LogFont();
    ASSERT_NE(lf, nullptr);
    EXPECT_STREQ(lf->faceName, "") << "before any context the face is left to the system";
    kzText::SetFont(2, 20, 0, 0, 0, 0);
    // Face 2 takes the last face chosen. With none chosen yet, the name stays empty.
    EXPECT_STREQ(lf->faceName, "");

    struct Case {
        int face, height, angle, weight, italic, underline;
        const char* faceName;
        int escapement, recordWeight;
    };
    // The angle is stored in tenths (45 gives 450). Weight 0 maps to 400, 1 to 700, and any other
    // value to 0. Italic 0x101 is kept as a byte, so 1.
    const Case cases[] = {
        {0, 12, 0, 0, 0, 0, kzText::sjis::kFaceMincho, 0, 400},
        {1, 16, 45, 1, 1, 1, kzText::sjis::kFaceGothic, 450, 700},
        {2, 24, -90, 2, 0, 0, kzText::sjis::kFaceGothic, -900, 0},  // face 2 keeps the last face
        {0, 10, 0, 7, 0x101, 0, kzText::sjis::kFaceMincho, 0, 0},
    };
    for (const Case& c : cases) {
        kzText::SetFont(c.face, c.height, c.angle, c.weight, c.italic, c.underline);
        EXPECT_STREQ(lf->faceName, c.faceName);
        EXPECT_EQ(lf->height, c.height);
        EXPECT_EQ(fontSize, c.height);
        EXPECT_EQ(lf->width, 0);
        EXPECT_EQ(lf->escapement, c.escapement);
        EXPECT_EQ(lf->weight, c.recordWeight);
        EXPECT_EQ(lf->italic, static_cast<uint8_t>(c.italic));
        EXPECT_EQ(lf->underline, static_cast<uint8_t>(c.underline));
        EXPECT_EQ(lf->charSet, 128);
        kzText::ReleaseFont();
    }
}

TEST_F(Text, SetFontByNameTakesTheListedCharacterSet) {
    // Each listed face carries its own character set. These are what SetFontByName should copy
    // into the record.
    plat::headless::SetFontFaces({{"Symbolic", 2}, {"Plain", 0}, {"IPAGothic", 128}});
    kzText::ListFonts();
    const kzText::LogFontRecord* lf = kzText::LogFont();
    struct Case {
        const char* face;
        const char* kept;
        int charSet;
    };
    const std::string tooLong(45, 'x');
    // An unlisted name, or one that differs only in case, falls back to character set 128. A
    // 45-character name is cut to 31.
    const Case cases[] = {
        {"Symbolic", "Symbolic", 2},
        {"Plain", "Plain", 0},
        {"Unlisted", "Unlisted", 128},
        {"plain", "plain", 128},  // names compare exactly
        {tooLong.c_str(), "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 128},
    };
    for (const Case& c : cases) {
        kzText::SetFontByName(c.face, 12, 0, 0, 0, 0);
        EXPECT_STREQ(lf->faceName, c.kept);
        EXPECT_EQ(lf->charSet, c.charSet) << c.face;
        kzText::ReleaseFont();
    }
    // A buffer font doubles the height (12 becomes 24) and still takes the listed character set.
    kzText::SetBufferFontByName("Symbolic", 12);
    EXPECT_EQ(lf->height, 24);
    EXPECT_EQ(fontSize, 24);
    EXPECT_EQ(lf->charSet, 2);
    kzText::ReleaseBufferFont();
}

TEST_F(Text, DebugPrintStandsOnANavyBandAsHighAsTheCell) {
    kzText::ListFonts();
    // The clip lies far from the text. The text is still drawn, so the clip has no effect on it.
    kzDraw::SetClip(300, 300, 310, 310);  // text ignores the clip rectangle
    // "A" then 日本: cells of 6, 12 and 12 pixels at height 12.
    const std::string text = std::string("A") + kNihon;
    kzText::DebugPrint(10, 20, text.c_str());
    // At height 12, A's cell spans 10..15, and each double-byte cell is 12 wide. The navy band
    // fills every cell, and the ink sits one pixel inside it: x from left+1 to right-2, y 21..30.
    const int cellLeft[] = {10, 16, 28};
    const int cellRight[] = {16, 28, 40};
    for (int y = 20; y < 32; ++y)
        for (int x = 10; x < 40; ++x) {
            bool inked = false;
            for (int k = 0; k < 3; ++k)
                inked |= x > cellLeft[k] && x < cellRight[k] - 1 && y > 20 && y < 31;
            EXPECT_EQ(At(x, y), inked ? kWhite : kNavy) << x << "," << y;
        }
    EXPECT_EQ(ChangedOutside(10, 20, 40, 32), 0);
}

TEST_F(Text, PrintUsesTheContextColoursAndBackgroundMode) {
    kzText::ListFonts();
    struct Case {
        bool setColor;
        int transparent;
        uint16_t ink, background;
    };
    // A fresh context draws black ink on an opaque white background. Transparent mode 1 leaves the
    // floor under the B.
    const Case cases[] = {
        {false, 0, Pixel565(0, 0, 0), Pixel565(255, 255, 255)},  // a fresh context
        {true, 0, Pixel565(255, 0, 0), Pixel565(0, 255, 0)},
        {true, 1, Pixel565(255, 0, 0), kFloor},
    };
    for (const Case& c : cases) {
        Fill(kFloor);
        kzText::SetFont(1, 10, 0, 0, 0, 0);
        if (c.setColor) kzText::SetColor(Rgb(255, 0, 0), Rgb(0, 255, 0), c.transparent);
        kzText::Print(100, 100, "B");
        kzText::ReleaseFont();
        EXPECT_EQ(At(102, 102), c.ink);
        EXPECT_EQ(At(100, 100), c.background);
        // B's cell at height 10 is 5x10 at (100,100), with ink at (101..103, 101..108).
        EXPECT_EQ(ChangedOutside(100, 100, 105, 110), 0);
    }
    // The colour globals keep the last SetColor values after the context is released.
    EXPECT_EQ(textColor, Rgb(255, 0, 0));
    EXPECT_EQ(textBackColor, Rgb(0, 255, 0));
}

TEST_F(Text, BufferContextsWriteTwiceTheHeightIntoTheFontBuffer) {
    Surface16* buffer = kzDraw::ObjectSurface(3);
    ASSERT_NE(buffer, nullptr);
    std::fill(buffer->pixels.begin(), buffer->pixels.end(), kFloor);
    // SetBufferFont doubles the height to 12 and, for face 0, takes the Mincho face. The text goes
    // to object surface 3, not the back surface.
    kzText::SetBufferFont(0, 6);
    EXPECT_EQ(fontSize, 12);
    EXPECT_STREQ(kzText::LogFont()->faceName, kzText::sjis::kFaceMincho);
    EXPECT_EQ(kzText::LogFont()->height, 12);
    kzText::SetColor(Rgb(255, 255, 255), Rgb(0, 0, 128), 0);
    kzText::Print(4, 2, "A");
    kzText::ReleaseBufferFont();
    // A's 6x12 cell at (4,2) covers columns 4..9 and rows 2..13, with ink starting at (5,3). Row
    // 14 and column 10 must stay at the floor.
    EXPECT_EQ(buffer->Row(2)[4], kNavy);
    EXPECT_EQ(buffer->Row(3)[5], kWhite);
    EXPECT_EQ(buffer->Row(13)[9], kNavy) << "a 6 x 12 cell";
    EXPECT_EQ(buffer->Row(14)[4], kFloor);
    EXPECT_EQ(buffer->Row(2)[10], kFloor);
    EXPECT_EQ(ChangedOutside(0, 0, 0, 0), 0) << "the back surface is not touched";
}

TEST_F(Text, NothingIsDrawnOnALostSurface) {
    // The flag is cleared before the check, so only the DebugPrint call runs on a lost surface.
    kzDraw::BackSurface()->lost = true;
    kzText::DebugPrint(10, 10, "ABC");
    kzDraw::BackSurface()->lost = false;
    EXPECT_EQ(ChangedOutside(0, 0, 0, 0), 0);
}

TEST_F(Text, TextIsClippedToTheSurfaceOnly) {
    kzText::ListFonts();
    // At height 12 the first text's cells run from (630,475) past the edges. Only columns 630..639
    // and rows 475..479 remain: 10 x 5 = 50 pixels.
    kzText::DebugPrint(630, 475, kNihon);
    // The second text's cells start at (-8,-6), so its visible part lies in (0..15, 0..5). That is
    // the rectangle ChangedOutside leaves out.
    kzText::DebugPrint(-8, -6, kNihon);
    EXPECT_EQ(At(630, 479), kNavy);
    EXPECT_EQ(At(639, 479), kWhite);
    EXPECT_EQ(At(0, 0), kWhite);  // column 8 and row 6 of the first cell
    EXPECT_EQ(ChangedOutside(0, 0, 16, 6), 0 + 10 * 5) << "only the corner of the far text";
}

TEST_F(Text, ALoneLeadByteAtTheEndIsOneHalfWidthCharacter) {
    kzText::ListFonts();
    const char text[] = {'A', '\x93', '\0'};  // the text is cut inside 日
    kzText::DebugPrint(0, 0, text);
    // A takes 0..5 and the lone lead byte a 6-wide cell at 6..11, so the band ends at column 11.
    EXPECT_EQ(At(11, 0), kNavy);
    EXPECT_EQ(At(12, 0), kFloor);
}

TEST_F(Text, NothingIsDrawnWithoutAFontRecord) {
    // With the font list freed there is no record, so both calls must leave every pixel at the
    // floor.
    kzText::FreeFontList();
    kzText::DebugPrint(10, 10, "ABC");
    kzText::Print(10, 10, "ABC");
    EXPECT_EQ(ChangedOutside(0, 0, 0, 0), 0);
}

TEST_F(Text, DebugPrintfExpandsToAt255Characters) {
    // The screen is widened to 1600 so that 255 cells of 6 pixels, 1530 in all, fit on one line.
    ASSERT_EQ(kzDraw::Screen(1600, 40, 0), 1);
    Fill(kFloor);
    kzText::ListFonts();
    const std::string many(400, 'W');
    // "12" plus 400 W expands to 402 characters, and only the first 255 are drawn.
    kzText::DebugPrintf(0, 0, "%d%s", 12, many.c_str());
    EXPECT_EQ(At(255 * 6 - 1, 0), kNavy);
    EXPECT_EQ(At(255 * 6, 0), kFloor);
}

TEST_F(Text, PrintBoxBreaksAlignsAndClips) {
    kzText::ListFonts();
    kzText::SetFont(1, 10, 0, 0, 0, 0);  // half-width cells of 5, lines of 10
    kzText::SetColor(Rgb(255, 255, 255), Rgb(0, 0, 128), 0);
    // Box 40 wide: "AAAA BBB" is 40 wide and fits, " CC" goes to the next line; the line feed
    // starts a third; D日本日本日本 (65 wide) breaks between its characters.
    const std::string text = std::string("AAAA BBB CC\nD") + kNihon + kNihon + kNihon;
    // MeasureBox breaks the text exactly as PrintBox does. It draws nothing and only reports the
    // rectangle the text needs.
    kzText::MeasureBox(20, 50, 60, 200, text.c_str());
    const kzText::Rect& r = kzText::MeasuredRect();
    EXPECT_EQ(r.left, 20);
    EXPECT_EQ(r.top, 50);
    EXPECT_EQ(r.right, 60);
    // Four lines of 10 pixels: 50 + 40 = 90. That bottom is past the 85 PrintBox is later given.
    EXPECT_EQ(r.bottom, 50 + 4 * 10) << "AAAA BBB / CC / D日本日 / 本日本";

    for (int align = 0; align <= 3; ++align) {
        Fill(kFloor);
        kzText::PrintBox(20, 50, 60, 85, text.c_str(), align);
        if (align == 3) {
            EXPECT_EQ(ChangedOutside(0, 0, 0, 0), 0) << "align 3 draws nothing";
            continue;
        }
        // The fourth line starts at 80 and is cut at 85.
        const int widths[] = {40, 10, 35, 30};
        for (int line = 0; line < 4; ++line) {
            const int w = widths[line];
            // Align 0 is left, 1 is centred and 2 is right. For example, centred "CC" starts at 20
            // + (40 - 10) / 2 = 35.
            const int left = align == 0 ? 20 : align == 1 ? 20 + (40 - w) / 2 : 60 - w;
            const int y = 50 + line * 10;
            EXPECT_EQ(At(left, y), kNavy) << align << " line " << line;
            EXPECT_EQ(At(left + w - 1, y), kNavy) << align << " line " << line;
            if (left > 20) {
                EXPECT_EQ(At(left - 1, y), kFloor) << align << " line " << line;
            }
            if (left + w < 60) {
                EXPECT_EQ(At(left + w, y), kFloor) << align << " line " << line;
            }
        }
        EXPECT_EQ(ChangedOutside(20, 50, 60, 85), 0) << "clipped to the box, align " << align;
    }
    kzText::ReleaseFont();
}

TEST_F(Text, ShowFpsCountsFramesInTwoSecondWindows) {
    kzText::ListFonts();
    // Putting the deadline at the current time starts the first two-second window. The first call
    // then prints the starting values.
    fpsDeadline = plat::MillisNow();
    fps = maxFps = 0.0f;
    minFps = 999.9f;
    fpsFrames = 0;
    kzText::ShowFps();
    EXPECT_STREQ(fpsText, "0.0 fps ( max 0.0 / min 999.9 )");
    EXPECT_EQ(At(0, 0), kNavy);
    // The call that closes a window is the first frame of the next one.
    struct Window {
        int frames;  // calls within the window, the closing call included
        const char* text;
    };
    const Window windows[] = {
        {120, "60.0 fps ( max 60.0 / min 60.0 )"},
        {61, "30.5 fps ( max 60.0 / min 30.5 )"},
        {1500, "499.5 fps ( max 499.5 / min 30.5 )"},  // the count stops at 999
    };
    for (const Window& w : windows) {
        // frames - 1 calls one millisecond apart stay inside the window. The 2000 ms jump then
        // lets the next call close it.
        for (int i = 1; i < w.frames; ++i) {
            plat::headless::AdvanceMs(1);
            kzText::ShowFps();
        }
        plat::headless::AdvanceMs(2000);
        // fps is the frame count over two seconds: 120 / 2 = 60.0 and 61 / 2 = 30.5. With 1500
        // frames the count reaches 999, giving 499.5. Max and min carry over from window to
        // window.
        kzText::ShowFps();
        EXPECT_STREQ(fpsText, w.text);
    }
}

}  // namespace
