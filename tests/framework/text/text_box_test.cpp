// Text boxes on the headless box font: a half-width character is a box half the cell height
// wide, a double-byte one a box the cell height wide, each inked one pixel inside its cell;
// spaces are empty. With a 16-pixel font: 日 is 16 wide, A is 8.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "framework/draw/kz_draw.h"
#include "framework/draw/pixel_format.h"
#include "framework/system/kz_system.h"
#include "framework/text/kz_text.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_font.h"
#include "tests/framework/text/text_fixture.h"

namespace {

// Shift-JIS pieces, readable form beside each.
constexpr char kNichi[] = "\x93\xFA";  // 日
constexpr char kHon[] = "\x96\x7B";    // 本
constexpr char kGo[] = "\x8C\xEA";     // 語
constexpr char kMaru[] = "\x81\x42";   // 。
constexpr char kKagi[] = "\x81\x76";   // 」
constexpr char kTen[] = "\x81\x41";    // 、

using testing_support::Pixel565;
const uint16_t kWhite = Pixel565(255, 255, 255);
const uint16_t kRed = Pixel565(255, 0, 0);
constexpr uint16_t kFloor = 0x0000;

std::string Join(std::initializer_list<const char*> parts) {
    std::string s;
    for (const char* p : parts) s += p;
    return s;
}

struct Cell {
    int left, top, right, bottom;
    bool operator==(const Cell& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};
std::ostream& operator<<(std::ostream& os, const Cell& c) {
    return os << "(" << c.left << "," << c.top << ")-(" << c.right << "," << c.bottom << ")";
}

std::vector<Cell> Cells() {
    std::vector<Cell> cells;
    for (int k = 1; k < cellCount; ++k) {
        const kzText::Rect& r = charCells[static_cast<size_t>(k)];
        cells.push_back(Cell{r.left, r.top, r.right, r.bottom});
    }
    return cells;
}

class TextBox : public testing_support::BoxFontTest {
  protected:
    void SetUp() override {
        BoxFontTest::SetUp();
        Fill(kFloor);
        // A stale area from an earlier box must not widen this one's.
        charCells[0] = kzText::Rect{};
    }
    static int Changed() {
        const auto& px = kzDraw::BackSurface()->pixels;
        return static_cast<int>(
            std::count_if(px.begin(), px.end(), [](uint16_t p) { return p != kFloor; }));
    }
    static void OpenBack(int height = 16) {
        kzText::SetFont(1, height, 0, 0, 0, 0);
        kzText::SetColor(Rgb(255, 255, 255), Rgb(255, 0, 0), 1);
    }
};

TEST_F(TextBox, LinesBreakAtTheEdgeAndAtLineFeeds) {
    struct Case {
        const char* name;
        std::string text;
        int right, bottom;
        uint16_t flags;
        std::vector<Cell> cells;
    };
    const Case cases[] = {
        {"a line feed has no cell",
         "AB\nC",
         100,
         200,
         0,
         {{0, 0, 8, 16}, {8, 0, 16, 16}, {0, 16, 8, 32}}},
        {"two line feeds leave an empty line",
         "A\n\nB",
         100,
         200,
         0,
         {{0, 0, 8, 16}, {0, 32, 8, 48}}},
        {"a character past the edge starts the next line",
         Join({kNichi, kHon, kGo, "X"}),
         40,
         200,
         0,
         {{0, 0, 16, 16}, {16, 0, 32, 16}, {0, 16, 16, 32}, {16, 16, 24, 32}}},
        {"a full stop past the edge hangs and has no cell",
         Join({kNichi, kHon, kMaru, "X"}),
         40,
         200,
         0,
         {{0, 0, 16, 16}, {16, 0, 32, 16}, {0, 16, 8, 32}}},
        {"a closing bracket hangs",
         Join({kNichi, kHon, kKagi, kTen}),
         40,
         200,
         0,
         {{0, 0, 16, 16}, {16, 0, 32, 16}, {0, 16, 16, 32}}},
        {"a space hangs",
         "AAAA B",
         36,
         200,
         0,
         {{0, 0, 8, 16}, {8, 0, 16, 16}, {16, 0, 24, 16}, {24, 0, 32, 16}, {0, 16, 8, 32}}},
        {"the box stops at the line that reaches its bottom",
         Join({kNichi, "\n", kNichi, "\n", kNichi, "\n", kNichi}),
         100,
         40,
         0,
         {{0, 0, 16, 16}, {0, 16, 16, 32}}},
        {"bold across widens the cell, the spacing parts the lines",
         Join({kNichi, "\n", kNichi}),
         100,
         200,
         0x0204,
         {{0, 0, 17, 16}, {0, 20, 17, 36}}},
        {"a shadow widens and lowers the cell",
         Join({kNichi, kNichi}),
         100,
         200,
         0x0100,
         {{0, 0, 17, 17}, {17, 0, 34, 17}}},
        {"a taller character lowers the next line",
         Join({kNichi, "\n", "A"}),
         100,
         200,
         0x0500,
         {{0, 0, 17, 18}, {0, 18, 9, 36}}},
        {"a lone lead byte at the end is one half-width character",
         "A\x93",
         100,
         200,
         0,
         {{0, 0, 8, 16}, {8, 0, 16, 16}}},
        {"a box narrower than a character holds nothing", Join({kNichi, kHon}), 10, 200, 0, {}},
        {"a box turned inside out holds nothing", "AB", -50, 200, 0, {}},
    };
    kzText::ListFonts();
    for (const Case& c : cases) {
        OpenBack();
        kzText::TextBox(0, 0, c.right, c.bottom, c.text.c_str(), c.flags);
        EXPECT_EQ(Cells(), c.cells) << c.name;
        kzText::ReleaseFont();
    }
}

TEST_F(TextBox, DrawsOnTheBackSurfaceKeyedOnBlackAndKeepsAContextOpen) {
    kzText::ListFonts();
    OpenBack();
    Fill(0x1234);
    kzText::TextBox(100, 50, 300, 200, Join({kNichi, "A"}).c_str(), 0x0100);
    EXPECT_EQ(At(101, 51), kWhite) << "ink of the first character";
    EXPECT_EQ(At(115, 65), kRed) << "the shadow one pixel lower and to the right";
    EXPECT_EQ(At(100, 50), 0x1234) << "the cell's empty rim stays transparent";
    // The area reaches the last character's right edge plus its width: A is 9 wide with its
    // shadow and ends at 126.
    EXPECT_EQ(charCells[0].left, 100);
    EXPECT_EQ(charCells[0].top, 50);
    EXPECT_EQ(charCells[0].right, 135);
    EXPECT_EQ(charCells[0].bottom, 67);
    // The caller's context on the back surface is open again afterwards.
    kzText::SetColor(Rgb(255, 255, 255), 0, 1);
    kzText::Print(400, 300, "A");
    EXPECT_EQ(At(401, 301), kWhite);
    kzText::ReleaseFont();
}

TEST_F(TextBox, BoldeningDrawsEachCharacterAgainOnePixelOver) {
    kzText::ListFonts();
    const struct {
        uint16_t flags;
        bool right, below, corner;
    } cases[] = {
        {0x0000, false, false, false},
        {0x0200, true, false, false},
        {0x0400, false, true, false},
        {0x0600, true, true, true},
    };
    for (const auto& c : cases) {
        Fill(kFloor);
        OpenBack();
        kzText::TextBox(0, 0, 100, 100, kNichi, c.flags);
        // The ink of 日 alone covers 1..14 both ways.
        EXPECT_EQ(At(15, 5) == kWhite, c.right) << c.flags;
        EXPECT_EQ(At(5, 15) == kWhite, c.below) << c.flags;
        EXPECT_EQ(At(15, 15) == kWhite, c.corner) << c.flags;
        kzText::ReleaseFont();
    }
}

TEST_F(TextBox, NearBlackColoursAreLiftedSoTheKeyKeepsThem) {
    kzText::ListFonts();
    const struct {
        uint32_t color;
        uint32_t expected;
    } cases[] = {
        {Rgb(10, 12, 15), Rgb(16, 16, 16)},
        {Rgb(10, 12, 16), Rgb(10, 12, 16)},
        {Rgb(0, 0, 0), Rgb(16, 16, 16)},
    };
    for (const auto& c : cases) {
        Fill(kFloor);
        kzText::SetFont(1, 16, 0, 0, 0, 0);
        kzText::SetColor(c.color, c.color, 1);
        kzText::TextBox(0, 0, 100, 100, "A", 0);
        EXPECT_EQ(textColor, c.expected);
        EXPECT_EQ(textBackColor, c.expected);
        const int r = c.expected & 0xFF, g = (c.expected >> 8) & 0xFF,
                  b = (c.expected >> 16) & 0xFF;
        EXPECT_EQ(At(3, 3), Pixel565(r, g, b));
        kzText::ReleaseFont();
    }
}

TEST_F(TextBox, HiddenBoxesDrawNothingUntilRevealed) {
    kzText::ListFonts();
    OpenBack();
    kzText::TextBoxHidden(0, 0, 200, 100, "AB", 0);
    EXPECT_EQ(Changed(), 0);
    EXPECT_EQ(textBoxToScreen, 1) << "hidden for one call only";
    EXPECT_EQ(kzText::Reveal(0.0f), 1) << "no delay shows the whole text at once";
    EXPECT_EQ(At(1, 1), kWhite);
    EXPECT_EQ(At(9, 1), kWhite);
    kzText::ReleaseFont();
}

TEST_F(TextBox, RevealUncoversOneCharacterEveryInterval) {
    kzText::ListFonts();
    OpenBack();
    // 日本 then a full stop that hangs past the edge: two cells, and a mark only the whole
    // area shows.
    kzText::TextBoxHidden(0, 0, 40, 100, Join({kNichi, kHon, kMaru}).c_str(), 0);
    ASSERT_EQ(cellCount, 3);
    frameSeconds = 0.25f;
    struct Frame {
        int result;
        bool nichi, hon, maru;
    };
    // One character every half second at four frames a second.
    const Frame frames[] = {
        {0, false, false, false}, {0, false, false, false}, {0, false, false, false},
        {0, false, false, false}, {0, true, false, false},  {0, true, false, false},
        {0, true, true, false},   {0, true, true, false},   {1, true, true, true},
        {1, true, true, true},
    };
    int n = 0;
    for (const Frame& f : frames) {
        Fill(kFloor);
        EXPECT_EQ(kzText::Reveal(0.5f), f.result) << "frame " << n;
        EXPECT_EQ(At(5, 5) == kWhite, f.nichi) << "frame " << n;
        EXPECT_EQ(At(21, 5) == kWhite, f.hon) << "frame " << n;
        EXPECT_EQ(At(36, 5) == kWhite, f.maru) << "frame " << n;
        ++n;
    }
    kzText::ReleaseFont();
}

TEST_F(TextBox, OverlongTextFillsTheCellTableAndStops) {
    kzText::ListFonts();
    kzText::SetFont(1, 2, 0, 0, 0, 0);  // 1-pixel half-width characters, 2-pixel lines
    kzText::SetColor(Rgb(255, 255, 255), 0, 1);
    const std::string text(5000, 'A');
    kzText::TextBox(0, 0, 640, 480, text.c_str(), 0);
    EXPECT_EQ(cellCount, kzText::kCharCellCount);
    const kzText::Rect& last = charCells[kzText::kCharCellCount - 1];
    EXPECT_EQ(last.top, 8) << "640 characters a line: the 3199th is on the fifth";
    kzText::ReleaseFont();
}

TEST_F(TextBox, BoxesAnywhereEndAndStayOnTheSurfaces) {
    kzText::ListFonts();
    const struct {
        int left, top, right, bottom;
    } boxes[] = {
        {0, 0, 4, INT_MAX},  // too narrow, endless below
        {INT_MAX - 20, INT_MAX - 20, INT_MAX, INT_MAX},
        {INT_MIN, INT_MIN, INT_MIN + 40, INT_MIN + 40},
        {-30, -10, 20, 20},
        {630, 470, 700, 500},
    };
    const std::string text = Join({kNichi, "AB\n\n", kHon, kMaru, "\x81"});
    for (const auto& b : boxes) {
        OpenBack();
        kzText::TextBox(b.left, b.top, b.right, b.bottom, text.c_str(), 0x07FF);
        kzText::ReleaseFont();
        kzText::SetBufferFont(1, 8);
        kzText::SetColor(Rgb(255, 255, 255), Rgb(255, 0, 0), 1);
        kzText::SmoothTextBox(b.left, b.top, b.right, b.bottom, text.c_str(), 0x07FF);
        kzText::ReleaseBufferFont();
        EXPECT_LE(cellCount, kzText::kCharCellCount);
    }
}

// ---- The smoothed box ----

class ShrinkLine : public TextBox {
  protected:
    static void Ink(int x, int y, uint16_t value) { kzDraw::ObjectSurface(3)->Row(y)[x] = value; }
    static uint16_t Out(int x, int y) { return kzDraw::ObjectSurface(2)->Row(y)[x]; }
    void SetUp() override {
        TextBox::SetUp();
        kzDraw::ClearObject(2);
        kzDraw::ClearObject(3);
    }
};

TEST_F(ShrinkLine, BlendsEachBlockOfNineWithTheFrame) {
    // A 4 x 4 white square at (2..5, 2..5) of the buffer, shrunk from (0,0)-(8,8) to (10,10).
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) Ink(x, y, 0xFFFF);
    Fill(0x0000);
    kzDraw::BackSurface()->Row(10)[10] = 0xFFFF;  // white under an empty block
    ASSERT_EQ(kzText::ShrinkLine(10, 10, 0, 0, 8, 8), 1);
    // (0,0): samples (0..1, 0..1) are empty: transparent, whatever lies below.
    EXPECT_EQ(Out(10, 10), 0);
    // (1,1): the block around (2,2) holds 4 white samples over black: (4*31 + 31) / 8 = 19.
    EXPECT_EQ(Out(11, 11), (19 << 11) | (19 << 6) | 19);
    // (2,2): around (4,4) all nine are white: full white, the frame does not enter; the green
    // field's lowest bit stays 0.
    EXPECT_EQ(Out(12, 12), (31 << 11) | (31 << 6) | 31);
    // (1,2): around (2,4): six white samples: (6*31 + 31) / 8 = 27.
    EXPECT_EQ(Out(11, 12), (27 << 11) | (27 << 6) | 27);
    // (3,3): around (6,6): one white sample (5,5) over black: (31 + 31) / 8 = 7.
    EXPECT_EQ(Out(13, 13), (7 << 11) | (7 << 6) | 7);
    EXPECT_EQ(Out(14, 14), 0) << "nothing past the halved area";
}

TEST_F(ShrinkLine, OneSampleTakesTheRestFromTheFrame) {
    Ink(4, 4, 0xFFFF);
    Fill(Pixel565(80, 160, 240));  // 10, 20, 30 in five bits
    ASSERT_EQ(kzText::ShrinkLine(0, 0, 0, 0, 16, 16), 1);
    // (2,2) around (4,4): n = 1: (31 + 31 + 7 * c) / 8, capped at 31.
    EXPECT_EQ(Out(2, 2), ((31 + 31 + 70) / 8 << 11) | ((31 + 31 + 140) / 8 << 6) | 31);
}

TEST_F(ShrinkLine, TheFirstColumnLeavesOutItsLeftNeighbours) {
    for (int y = 0; y < 8; ++y) Ink(1, y, 0xFFFF);
    Fill(0x0000);
    // Starting at column 2, the inked column 1 lies left of the area: not sampled.
    ASSERT_EQ(kzText::ShrinkLine(0, 0, 2, 0, 10, 8), 1);
    EXPECT_EQ(Out(0, 1), 0);
    // Starting at 0, the block around (2, 2) takes its three left neighbours.
    ASSERT_EQ(kzText::ShrinkLine(0, 8, 0, 0, 8, 8), 1);
    EXPECT_EQ(Out(1, 9), (15 << 11) | (15 << 6) | 15);
}

TEST_F(ShrinkLine, ClipsLikeASpriteAndRefusesLostSurfaces) {
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) Ink(x, y, 0xFFFF);
    Fill(0x0000);
    kzDraw::SetClip(2, 2, 640, 480);
    ASSERT_EQ(kzText::ShrinkLine(0, 0, 0, 0, 8, 8), 1);
    EXPECT_EQ(Out(1, 1), 0) << "left of the clip";
    EXPECT_NE(Out(2, 2), 0);
    EXPECT_EQ(Out(4, 4), 0) << "the source moved with the clip: only 2 x 2 remain";
    EXPECT_EQ(kzText::ShrinkLine(600, 0, 0, 0, -10, 8), 1) << "a negative size draws nothing";
    kzDraw::ObjectSurface(3)->lost = true;
    EXPECT_EQ(kzText::ShrinkLine(0, 0, 0, 0, 8, 8), 0);
    kzDraw::ObjectSurface(3)->lost = false;
}

TEST_F(TextBox, SmoothTextIsHalvedWithSoftEdgesWhereThePlainBoxIsHard) {
    kzText::ListFonts();
    // Plain: 日 at 8 pixels has ink at 1..6 and nothing between ink and floor.
    OpenBack(8);
    kzText::TextBox(0, 0, 200, 100, kNichi, 0);
    kzText::ReleaseFont();
    EXPECT_EQ(At(0, 0), kFloor);
    EXPECT_EQ(At(1, 1), kWhite);
    // Smooth: the same character drawn at 16 (ink 1..14) and halved to 8.
    Fill(kFloor);
    kzText::SetBufferFont(1, 8);
    kzText::SetColor(Rgb(255, 255, 255), 0, 1);
    kzText::SmoothTextBox(100, 0, 300, 100, Join({kNichi, "\n", kNichi}).c_str(), 0);
    EXPECT_EQ(Cells(), (std::vector<Cell>{{100, 0, 108, 8}, {100, 8, 108, 16}}));
    EXPECT_EQ(At(103, 3), (31 << 11) | (31 << 6) | 31) << "inside: nine drawn samples";
    const uint16_t edge = At(100, 0);  // one drawn sample of four
    EXPECT_NE(edge, kFloor);
    EXPECT_NE(edge, kWhite);
    EXPECT_EQ(edge, (7 << 11) | (7 << 6) | 7);
    kzText::ReleaseBufferFont();
}

// How many fonts the text calls opened since the last look.
int FontsOpenedSince(int& mark) {
    const int opened = plat::headless::FontOpenCount() - mark;
    mark += opened;
    return opened;
}

// Opening one of the system's faces costs about a millisecond: a box opens its font once, not
// at each segment it shrinks or each surface it changes to, and the debug lines share one.
TEST_F(TextBox, AFontIsOpenedOncePerRecordNotPerSegmentOrLine) {
    kzText::ListFonts();
    int mark = plat::headless::FontOpenCount();
    const std::string threeLines = Join({kNichi, "\n", kHon, "\n", kGo});
    kzText::SetColor(Rgb(255, 255, 255), 0, 1);
    for (int box = 0; box < 2; ++box) {
        kzText::SetBufferFont(1, 8);
        kzText::SmoothTextBox(0, 0, 200, 100, threeLines.c_str(), 0);
        kzText::ReleaseBufferFont();
    }
    EXPECT_EQ(cellCount, 4) << "three segments";
    EXPECT_EQ(FontsOpenedSince(mark), 1) << "smoothed boxes";
    OpenBack(8);
    kzText::TextBox(0, 0, 200, 100, threeLines.c_str(), 0);
    kzText::ReleaseFont();
    EXPECT_EQ(FontsOpenedSince(mark), 1) << "a plain box on another record";
    for (int line = 0; line < 3; ++line) kzText::DebugPrint(0, 20 * line, "A");
    EXPECT_EQ(FontsOpenedSince(mark), 1) << "debug lines";
}

// The kept font serves only the record it was made from: a change to any one field opens a new
// font, and the same record again opens none.
TEST_F(TextBox, AFontIsOpenedAgainWhenAnyFieldOfTheRecordChanges) {
    kzText::ListFonts();
    struct Record {
        const char* name;
        const char* face;
        int height, angle, weight, italic, underline;
    };
    const Record base = {"base", "Plain", 12, 0, 0, 0, 0};
    const Record changed[] = {
        {"face", "Other", 12, 0, 0, 0, 0},    {"height", "Plain", 13, 0, 0, 0, 0},
        {"angle", "Plain", 12, 900, 0, 0, 0}, {"weight", "Plain", 12, 0, 1, 0, 0},
        {"italic", "Plain", 12, 0, 0, 1, 0},  {"underline", "Plain", 12, 0, 0, 0, 1},
    };
    auto use = [](const Record& r) {
        kzText::SetFontByName(r.face, r.height, r.angle, r.weight, r.italic, r.underline);
        kzText::ReleaseFont();
    };
    int mark = 0;
    for (const Record& r : changed) {
        use(base);
        FontsOpenedSince(mark);
        use(r);
        EXPECT_EQ(FontsOpenedSince(mark), 1) << r.name;
        use(r);
        EXPECT_EQ(FontsOpenedSince(mark), 0) << r.name << " again";
    }
}

TEST_F(TextBox, SmoothLinesBreakAtTheEdgeAndHang) {
    kzText::ListFonts();
    kzText::SetBufferFont(1, 8);  // 日 is 16 wide in the buffer, 8 on screen
    kzText::SetColor(Rgb(255, 255, 255), 0, 1);
    kzText::SmoothTextBoxHidden(0, 0, 20, 100, Join({kNichi, kHon, kGo, kMaru}).c_str(), 0);
    // 日本 fill 16 of the 20; 語 would reach 24 and starts the next line, where the full stop
    // fits after it.
    EXPECT_EQ(Cells(),
              (std::vector<Cell>{{0, 0, 8, 8}, {8, 0, 16, 8}, {0, 8, 8, 16}, {8, 8, 16, 16}}));
    EXPECT_EQ(Changed(), 0) << "hidden";
    kzText::ReleaseBufferFont();
}

}  // namespace
