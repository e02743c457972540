// Japanese text with the system's faces (the IPA fonts): glyphs appear inside the cells the
// metrics promise. Skipped where no such face is installed. With TOLVANE_DUMP_DIR set, the
// frame is written there as text.bmp for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "framework/draw/kz_draw.h"
#include "framework/system/kz_system.h"
#include "framework/text/kz_text.h"
#include "platform/headless/headless_font.h"
#include "tests/support/framework_fixture.h"

namespace {

// 日本語のテキスト：ゲームオーバー
constexpr char kSample[] =
    "\x93\xFA\x96{\x8C\xEA\x82\xCC\x83"
    "e\x83L\x83X\x83g\x81"
    "F\x83Q\x81[\x83\x80\x83I\x81[\x83o\x81[";
// ＳＴＡＦＦ　企画・プログラム
constexpr char kCredit[] =
    "\x82r\x82s\x82`\x82"
    "e\x82"
    "e\x81@\x8A\xE9\x89\xE6\x81"
    "E\x83v\x83\x8D\x83O\x83\x89\x83\x80";
// 明朝体で書いた漢字とかな
constexpr char kMincho[] =
    "\x96\xBE\x92\xA9\x91\xCC\x82\xC5\x8F\x91\x82\xA2\x82\xBD\x8A\xBF\x8E\x9A\x82\xC6\x82\xA9\x82"
    "\xC8";
// 円記号\と半角ｶﾀｶﾅ
constexpr char kYen[] = "\x89~\x8BL\x8D\x86\x5C\x82\xC6\x94\xBC\x8Ap\xB6\xC0\xB6\xC5";
// 日
constexpr char kNichi[] = "\x93\xFA";
// 日本
constexpr char kNihon[] = "\x93\xFA\x96\x7B";

constexpr uint16_t kFloor = 0x0000;
constexpr uint16_t kNavy = 0x0010;
constexpr uint16_t kWhite = 0xFFFF;

class SystemFont : public testing_support::FrameworkTest {
  protected:
    void SetUp() override {
        testing_support::ResetFramework();
        if (!plat::headless::UseSystemFonts(true)) GTEST_SKIP() << "no system fonts";
        plat::OpenWindow("Tolvane");
        ASSERT_EQ(kzDraw::Screen(640, 480, 0), 1);
        bool ipaGothic = false;
        for (int i = 0; i < kzText::FontCount(); ++i)
            ipaGothic |= std::string(kzText::FontTable()[i].faceName) == "IPAGothic";
        if (!ipaGothic) GTEST_SKIP() << "IPAGothic is not installed";
        kzDraw::Clear();
    }
    void TearDown() override {
        kzText::FreeFontList();
        plat::headless::ResetFonts();
    }
    static uint16_t At(int x, int y) { return kzDraw::BackSurface()->Row(y)[x]; }
    static int Width(const char* text) {
        int w = 0;
        const int font = plat::OpenFont({"IPAGothic", 12, 0, 400, false, false, 128});
        plat::MeasureText(font, text, &w, nullptr);
        plat::CloseFont(font);
        return w;
    }
};

TEST_F(SystemFont, JapaneseLinesInTheirCells) {
    // The ending's credit lines, as the game prints them.
    kzText::DebugPrint(20, 20, kSample);
    kzText::DebugPrint(20, 40, kCredit);
    kzText::DebugPrint(20, 60, kYen);

    const int width = Width(kSample);
    EXPECT_EQ(Width(kNichi) * 16, width) << "a fixed-pitch face: sixteen equal cells";
    EXPECT_NEAR(Width("AB"), Width(kNichi), 1) << "half-width characters take half a cell";
    // The band is exactly the cell: twelve rows, as wide as the text.
    int inked = 0;
    for (int y = 18; y < 34; ++y)
        for (int x = 18; x < 22 + width; ++x) {
            const bool inside = x >= 20 && x < 20 + width && y >= 20 && y < 32;
            const uint16_t p = At(x, y);
            if (inside) {
                EXPECT_TRUE(p == kNavy || p == kWhite) << x << "," << y;
                inked += p == kWhite;
            } else {
                EXPECT_EQ(p, kFloor) << x << "," << y;
            }
        }
    // Every one of the sixteen cells holds some ink.
    const int cell = Width(kNichi);
    for (int k = 0; k < 16; ++k) {
        int n = 0;
        for (int y = 20; y < 32; ++y)
            for (int x = 20 + k * cell; x < 20 + (k + 1) * cell; ++x) n += At(x, y) == kWhite;
        EXPECT_GT(n, 0) << "cell " << k;
    }
    EXPECT_GT(inked, 16 * 12);

    // Larger faces and styles, for the eye.
    kzText::SetFont(0, 32, 0, 0, 0, 0);
    kzText::SetColor(Rgb(255, 255, 0), Rgb(0, 0, 0), 1);
    kzText::Print(20, 90, kMincho);
    kzText::SetFont(1, 32, 0, 1, 0, 1);
    kzText::SetColor(Rgb(0, 255, 255), Rgb(0, 0, 0), 1);
    kzText::Print(20, 130, kSample);
    kzText::SetFont(1, 24, 0, 0, 1, 0);
    kzText::SetColor(Rgb(255, 128, 128), Rgb(64, 0, 0), 0);
    kzText::Print(20, 175, kCredit);
    kzText::SetFont(1, 24, 30, 0, 0, 0);
    kzText::SetColor(Rgb(255, 255, 255), Rgb(0, 96, 0), 0);
    kzText::Print(40, 400, kSample);
    kzText::SetFont(1, 16, 0, 0, 0, 0);
    kzText::SetColor(Rgb(200, 200, 200), Rgb(0, 0, 0), 1);
    kzText::PrintBox(380, 220, 620, 330, kMincho, 2);
    kzText::ReleaseFont();

    if (const char* dir = std::getenv("TOLVANE_DUMP_DIR")) {
        const Surface16& s = *kzDraw::BackSurface();
        const std::string path = std::string(dir) + "/text.bmp";
        EXPECT_TRUE(kzDraw::WriteBmp24(path.c_str(), s.pixels.data(), s.pitch, s.width, s.height));
    }
}

// A Japanese text box with a shadow, half revealed, and the same text smoothed beside it.
TEST_F(SystemFont, TextBoxesRevealAndSmoothJapanese) {
    kzDraw::FillColor(0, 0, 640, 480, 0x2945);  // a grey-blue floor, so the smoothing shows
    kzText::SetFont(1, 24, 0, 0, 0, 0);
    kzText::SetColor(Rgb(255, 255, 255), Rgb(0, 0, 0), 1);
    const std::string text = std::string(kSample) + "\n" + kCredit + kMincho;
    kzText::TextBoxHidden(20, 20, 300, 460, text.c_str(), 0x0104);
    kzText::ReleaseFont();
    frameSeconds = 0.25f;
    // One more character every second call: the 26th shows eleven.
    for (int frame = 0; frame < 26; ++frame) EXPECT_EQ(kzText::Reveal(0.5f), 0);
    const kzText::Rect shown = charCells[11], hidden = charCells[12];
    int shownInk = 0, hiddenInk = 0;
    for (int y = shown.top; y < shown.bottom; ++y)
        for (int x = shown.left; x < shown.right; ++x) shownInk += At(x, y) == kWhite;
    for (int y = hidden.top; y < hidden.bottom; ++y)
        for (int x = hidden.left; x < hidden.right; ++x) hiddenInk += At(x, y) == kWhite;
    EXPECT_GT(shownInk, 0);
    EXPECT_EQ(hiddenInk, 0);

    kzText::SetBufferFont(1, 24);
    kzText::SetColor(Rgb(255, 255, 160), Rgb(0, 0, 0), 1);
    kzText::SmoothTextBox(330, 20, 620, 460, text.c_str(), 0x0104);
    kzText::ReleaseBufferFont();
    // The smoothed text has blended edges: colours between the floor and the ink.
    int between = 0;
    for (int y = 20; y < 120; ++y)
        for (int x = 330; x < 620; ++x) {
            const uint16_t p = At(x, y);
            between += p != 0x2945 && p != 0xFFF4 && p != 0;  // 0xFFF4: the ink, 255, 255, 160
        }
    EXPECT_GT(between, 100);

    if (const char* dir = std::getenv("TOLVANE_DUMP_DIR")) {
        const Surface16& s = *kzDraw::BackSurface();
        const std::string path = std::string(dir) + "/text_box.bmp";
        EXPECT_TRUE(kzDraw::WriteBmp24(path.c_str(), s.pixels.data(), s.pitch, s.width, s.height));
    }
}

int Ink(const plat::TextBitmap& b) {
    int n = 0;
    for (uint8_t c : b.ink) n += c >= 128;
    return n;
}

// Styles and turns, measured on the rendered pictures themselves.
TEST_F(SystemFont, StylesAndTurnsShapeThePicture) {
    // 日本 at a cell of 24: whole pixels per em = round(24 x 2048 / 2203) = 22, two of them.
    auto render = [](int escapement, int weight, bool italic, bool underline) {
        plat::FontRequest request{"IPAGothic", 24, escapement, weight, italic, underline, 128};
        const int font = plat::OpenFont(request);
        plat::TextBitmap b;
        EXPECT_TRUE(plat::RenderText(font, kNihon, b));
        plat::CloseFont(font);
        return b;
    };
    const plat::TextBitmap plain = render(0, 400, false, false);
    EXPECT_EQ(plain.advance, 44);
    EXPECT_EQ(plain.cellHeight, 24);
    EXPECT_EQ(plain.width, 44);
    EXPECT_EQ(plain.height, 24);
    EXPECT_EQ(plain.originX, 0);
    EXPECT_EQ(plain.originY, 0);

    const plat::TextBitmap bold = render(0, 700, false, false);
    EXPECT_GT(bold.advance, plain.advance - 1);
    EXPECT_GT(Ink(bold), Ink(plain) * 5 / 4);

    const plat::TextBitmap underlined = render(0, 400, false, true);
    int fullRows = 0;
    for (int y = 0; y < underlined.height; ++y) {
        bool full = true;
        for (int x = 0; x < underlined.advance; ++x)
            full &= underlined.ink[static_cast<size_t>(y * underlined.width + x)] >= 128;
        if (full) {
            ++fullRows;
            EXPECT_GT(y, 24 * 3 / 4) << "the line lies below the baseline";
        }
    }
    EXPECT_GE(fullRows, 1);

    // Turned a quarter counter-clockwise the line runs upward from its reference point, with
    // the cells to its right.
    const plat::TextBitmap up = render(900, 400, false, false);
    EXPECT_NEAR(up.width, 24, 1);
    EXPECT_NEAR(up.height, 44, 1);
    EXPECT_NEAR(up.originX, 0, 1);
    EXPECT_NEAR(up.originY, 44, 1);
    EXPECT_NEAR(Ink(up), Ink(plain), Ink(plain) / 10);
}

}  // namespace
