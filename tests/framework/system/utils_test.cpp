// Small system services: program folder, data root, one-number files, date, texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "framework/system/kz_system.h"
#include "framework/system/sjis_texts.h"
#include "tests/support/framework_fixture.h"

namespace {

using testing_support::TempDir;

// Adds nothing to FrameworkTest; only its per-test setup and teardown are used.
class Utilities : public testing_support::FrameworkTest {};

TEST_F(Utilities, ProgramFolderAndItsDataRootRedirection) {
    plat::headless::SetExecutablePath("/games/Shooter/Tolvane640");
    EXPECT_STREQ(kzSystem::ProgramFolder(0), "/games/Shooter/");

    TempDir config;
    // LoadDataRoot reads its file from XDG_CONFIG_HOME, so this points it at the temporary folder.
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    {
        std::ofstream root(config.File("dataroot.txt"));
        root << "/data/\n";
    }
    kzSystem::LoadDataRoot("dataroot.txt");
    // The trailing slash and newline are stripped. ProgramFolder(1) then joins the root with the
    // executable's folder name: "/data" plus "Shooter" gives "/data/Shooter/".
    EXPECT_STREQ(kzSystem::DataRoot(), "/data");
    EXPECT_STREQ(kzSystem::ProgramFolder(1), "/data/Shooter/");
    EXPECT_STREQ(kzSystem::ProgramFolder(0), "/games/Shooter/") << "the loaders never redirect";

    // A missing file empties the root, and ProgramFolder(1) falls back to the executable's folder.
    kzSystem::LoadDataRoot("missing.txt");
    EXPECT_STREQ(kzSystem::DataRoot(), "");
    EXPECT_STREQ(kzSystem::ProgramFolder(1), "/games/Shooter/");
    // Unset so later tests do not read this temporary configuration.
    unsetenv("XDG_CONFIG_HOME");
}

TEST_F(Utilities, OneNumberFiles) {
    TempDir dir;
    plat::headless::SetExecutablePath(dir.File("Tolvane640"));
    // Paths are relative to the program folder, and the file holds the bare decimal with no
    // newline.
    kzSystem::WriteIntFile("n.txt", -42);
    std::ifstream in(dir.File("n.txt"));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "-42");
    EXPECT_EQ(kzSystem::ReadIntFile("n.txt"), -42);
    kzSystem::SaveNumber("m.txt", 7);
    EXPECT_EQ(kzSystem::LoadNumber("m.txt"), 7);

    struct Case {
        const char* content;
        int value;
    };
    // Leading blanks and a sign are accepted, and parsing stops at the first non-digit. Text with
    // no number, an empty file or an absent file gives 0.
    for (const Case& c : {Case{"  15xyz", 15}, Case{"abc", 0}, Case{"", 0}, Case{"+8", 8}}) {
        std::ofstream(dir.File("c.txt")) << c.content;
        EXPECT_EQ(kzSystem::ReadIntFile("c.txt"), c.value) << c.content;
    }
    EXPECT_EQ(kzSystem::ReadIntFile("absent.txt"), 0);
}

TEST_F(Utilities, WeekdayIsItsShiftJisName) {
    // In UTC the local date equals the calendar seconds' date, so the expected day does not depend
    // on the machine.
    setenv("TZ", "UTC", 1);
    tzset();
    plat::headless::SetCalendarSeconds(1'700'000'000 - 2 * 86400);  // Wednesday 2023-11-12 UTC
    int y = 0, m = 0, d = 0;
    char weekday[3] = {};
    // The weekday comes back as a two-byte Shift JIS name in a three-byte buffer. The two dates
    // set here are three days apart.
    kzSystem::GetDate(&y, &m, &d, weekday);
    EXPECT_EQ(y, 2023);
    EXPECT_EQ(m, 11);
    EXPECT_EQ(d, 12);
    EXPECT_EQ(plat::SjisToUtf8(weekday), "日");
    plat::headless::SetCalendarSeconds(1'700'000'000 + 86400);  // Wednesday 2023-11-15
    kzSystem::GetDate(&y, &m, &d, weekday);
    EXPECT_EQ(plat::SjisToUtf8(weekday), "水");
    EXPECT_EQ(std::string(weekday), "\x90\x85");
}

TEST_F(Utilities, MessageBoxesRestartThePassClockAndAnswer) {
    // Moves the clock away from its start, so the pass clock matching MillisNow proves that a box
    // restarted it.
    plat::headless::AdvanceMs(5000);
    plat::headless::SetMessageBoxAnswer(0);
    EXPECT_EQ(kzSystem::AskYesNo("save %d?", 3), 0);
    EXPECT_EQ(passClock, plat::MillisNow());
    plat::headless::SetMessageBoxAnswer(1);
    EXPECT_EQ(kzSystem::AskYesNo("again"), 1);
    kzSystem::ShowMessage("%s", std::string(400, 'x').c_str());
    const auto& boxes = plat::headless::MessageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    // The text is formatted printf-style and gets "\r\n" appended. The 400-character message is
    // cut to 255 bytes.
    EXPECT_EQ(boxes[0].textSjis, "save 3?\r\n");
    EXPECT_EQ(plat::SjisToUtf8(boxes[0].captionSjis), "メッセージ");
    EXPECT_EQ(boxes[2].textSjis.size(), 255u);
    // messageBoxUp is back to 0 once every box has been answered.
    EXPECT_EQ(messageBoxUp, 0);
}

TEST_F(Utilities, ErrorBoxTextIsContextAndMessageCutTo255) {
    kzSystem::ShowError("kzDraw::LoadObject", std::string(300, 'y').c_str());
    ASSERT_EQ(plat::headless::MessageBoxes().size(), 1u);
    const std::string& text = plat::headless::MessageBoxes()[0].textSjis;
    EXPECT_EQ(text.size(), 255u);
    // The text is the context, " : ", then the message, cut to 255 bytes in all. The 18-character
    // context plus its 3-character separator gives the 21 checked here.
    EXPECT_EQ(text.substr(0, 21), "kzDraw::LoadObject : ");
    EXPECT_EQ(plat::headless::BeepCount(), 1);
}

TEST(SjisTexts, EveryFrameworkTextRoundTrips) {
    struct Case {
        const char* sjis;
        const char* utf8;
    };
    namespace t = kzText::sjis;
    const Case cases[] = {
        {t::kErrorCaption, "エラー発生"},
        {t::kMessageCaption, "メッセージ"},
        {t::kWaitSlotOutOfRange, "ウェイトNoが範囲外です"},
        {t::kScreenNoDirectDraw, "DirectDrawが使用できません"},
        {t::kScreenNoFullscreen, "フルスクリーン化できません"},
        {t::kScreenNoMode, "解像度が変更できません"},
        {t::kScreenNoPrimary, "表画面が生成できません"},
        {t::kScreenNoBack, "裏画面が生成できません"},
        {t::kScreenNoBufferSprite, "Bufferスプライトが生成できません"},
        {t::kScreenNoScreenSprite, "Screenスプライトが生成できません"},
        {t::kScreenNoFontSprite, "Fontスプライトが生成できません"},
        {t::kScreenNoFontBufferSprite, "Fontバッファスプライトが生成できません"},
        {t::kScreenNoPixelFormat, "ピクセル情報が取得できません"},
        {t::kInternalObject1, "内部用１"},
        {t::kInternalObject2, "内部用２"},
        {t::kInternalObject3, "内部用３"},
        {t::kInternalObject4, "内部用４"},
        {t::kWeekdaySun, "日"},
        {t::kWeekdayMon, "月"},
        {t::kWeekdayTue, "火"},
        {t::kWeekdayWed, "水"},
        {t::kWeekdayThu, "木"},
        {t::kWeekdayFri, "金"},
        {t::kWeekdaySat, "土"},
    };
    // Every Shift JIS constant must convert to its UTF-8 form.
    for (const Case& c : cases) EXPECT_EQ(plat::SjisToUtf8(c.sjis), c.utf8);
}

}  // namespace
