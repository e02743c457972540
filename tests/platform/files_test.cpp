// Data paths found regardless of letter case; Shift-JIS conversion at the boundary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/platform.h"
#include "tests/support/framework_fixture.h"

namespace {

TEST(ResolvePath, ExactThenCaseInsensitivePerComponent) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.File("image"));
    std::ofstream(dir.File("image/titlec.bmp")) << "x";
    std::ofstream(dir.File("Exact.BMP")) << "x";
    struct Case {
        std::string asked;
        std::string found;
    };
    const Case cases[] = {
        {dir.File("Exact.BMP"), dir.File("Exact.BMP")},
        {dir.File("IMAGE/TITLEC.BMP"), dir.File("image/titlec.bmp")},
        {dir.File("Image/TitleC.bmp"), dir.File("image/titlec.bmp")},
        {dir.File("IMAGE/MISSING.BMP"), dir.File("IMAGE/MISSING.BMP")},
        {dir.File("NOPE/TITLEC.BMP"), dir.File("NOPE/TITLEC.BMP")},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::ResolvePath(c.asked), c.found) << c.asked;
}

TEST(SjisToUtf8, CodePage932Rules) {
    struct Case {
        std::string sjis;
        std::string utf8;
    };
    const Case cases[] = {
        {"abc", "abc"},
        {"\x82\xA0", "あ"},
        {"\x81\x60", "～"},        // the wave dash row as Windows maps it
        {"\x87\x40", "①"},         // NEC row 13
        {"\x82", "\xEF\xBF\xBD"},  // a lead byte cut off
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::SjisToUtf8(c.sjis), c.utf8);
}

}  // namespace
