// Japanese text with the system's faces (the IPA fonts): glyphs appear inside the cells the
// metrics promise. Skipped where no such face is installed. With TOLVANE_DUMP_DIR set, the
// frame is written there as text.bmp for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "framework/draw/kz_draw.h"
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

constexpr uint16_t kFloor = 0x0000;
constexpr uint16_t kNavy = 0x0010;
constexpr uint16_t kWhite = 0xFFFF;

void WriteBmp(const Surface16& s, const std::string& path) {
    const int rowBytes = (s.width * 3 + 3) & ~3;
    const uint32_t dataSize = static_cast<uint32_t>(rowBytes * s.height);
    std::ofstream out(path, std::ios::binary);
    auto u16 = [&](uint16_t v) {
        out.put(static_cast<char>(v & 0xFF)).put(static_cast<char>(v >> 8));
    };
    auto u32 = [&](uint32_t v) {
        u16(static_cast<uint16_t>(v & 0xFFFF));
        u16(static_cast<uint16_t>(v >> 16));
    };
    out.write("BM", 2);
    u32(54 + dataSize);
    u32(0);
    u32(54);
    u32(40);
    u32(static_cast<uint32_t>(s.width));
    u32(static_cast<uint32_t>(s.height));
    u16(1);
    u16(24);
    for (int i = 0; i < 6; ++i) u32(0);
    for (int y = s.height - 1; y >= 0; --y) {
        for (int x = 0; x < s.width; ++x) {
            const uint16_t p = s.Row(y)[x];
            out.put(static_cast<char>((p & 0x1F) << 3));
            out.put(static_cast<char>(((p >> 5) & 0x3F) << 2));
            out.put(static_cast<char>((p >> 11) << 3));
        }
        for (int k = s.width * 3; k < rowBytes; ++k) out.put(0);
    }
}

class SystemFont : public testing_support::FrameworkTest {
  protected:
    void SetUp() override {
        testing_support::ResetFramework();
        if (!plat::headless::UseSystemFonts(true)) GTEST_SKIP() << "no system fonts";
        plat::OpenWindow("Tolvane");
        ASSERT_EQ(kzDraw::Screen(640, 480, 0), 1);
        if (kzText::FontCount() == 0) GTEST_SKIP() << "no faces installed";
        kzDraw::Clear();
    }
    void TearDown() override {
        kzText::FreeFontList();
        plat::headless::ResetFonts();
    }
    static uint16_t At(int x, int y) { return kzDraw::BackSurface()->Row(y)[x]; }
    static int Width(const char* text) {
        int w = 0;
        plat::TextBitmap b;
        kzText::SetFont(1, 12, 0, 0, 0, 0);
        kzText::ReleaseFont();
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
    kzText::SetColor(kzText::Rgb(255, 255, 0), kzText::Rgb(0, 0, 0), 1);
    kzText::Print(20, 90, kMincho);
    kzText::SetFont(1, 32, 0, 1, 0, 1);
    kzText::SetColor(kzText::Rgb(0, 255, 255), kzText::Rgb(0, 0, 0), 1);
    kzText::Print(20, 130, kSample);
    kzText::SetFont(1, 24, 0, 0, 1, 0);
    kzText::SetColor(kzText::Rgb(255, 128, 128), kzText::Rgb(64, 0, 0), 0);
    kzText::Print(20, 175, kCredit);
    kzText::SetFont(1, 24, 30, 0, 0, 0);
    kzText::SetColor(kzText::Rgb(255, 255, 255), kzText::Rgb(0, 96, 0), 0);
    kzText::Print(40, 400, kSample);
    kzText::SetFont(1, 16, 0, 0, 0, 0);
    kzText::SetColor(kzText::Rgb(200, 200, 200), kzText::Rgb(0, 0, 0), 1);
    kzText::PrintBox(380, 220, 620, 330, kMincho, 2);
    kzText::ReleaseFont();

    if (const char* dir = std::getenv("TOLVANE_DUMP_DIR"))
        WriteBmp(*kzDraw::BackSurface(), std::string(dir) + "/text.bmp");
}

}  // namespace
