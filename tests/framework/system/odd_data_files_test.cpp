// A FIFO, a folder or a huge file where a picture, a sound, a piece of music or a pack should be:
// every reader gives its usual error naming the file, at once, instead of waiting for ever on the
// FIFO or reading gigabytes before it refuses.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/draw/kz_draw.h"
#include "framework/sound/kz_sound.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_audio.h"
#include "tests/framework/draw/draw_fixture.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/odd_files.h"

namespace {

class OddDataFiles : public draw_test::ScreenTest {
  protected:
    void SetUp() override {
        draw_test::ScreenTest::SetUp();
        plat::headless::ResetAudio();
        kzSound::Init();
        kzSound::ResetSlots();
        kzMidi::Init();
        StartScreen(false);
        for (const char* folder : {"IMAGE", "SOUND", "MIDI"})
            ::mkdir(dir_.File(folder).c_str(), 0755);
    }
    void TearDown() override {
        kzDraw::FinishPrefetch();
        kzMidi::Stop();
        kzSound::ResetSlots();
        plat::headless::ResetAudio();
        draw_test::ScreenTest::TearDown();
    }
};

// One reader: the file it reads, how it is asked, and the error it gives (a box, or for music a
// line on standard error only).
struct Reader {
    const char* name;
    const char* file;
    std::function<bool()> load;  // true when the load failed as it should
    const char* box;             // "" for no box
};

TEST_F(OddDataFiles, EveryReaderRefusesAtOnceWithItsUsualError) {
    const std::vector<Reader> readers = {
        {"picture", "IMAGE/ODD.BMP", [] { return kzDraw::LoadObject("IMAGE/ODD.BMP", 1) == 0; },
         "kzDraw::LoadObject : BMPファイルを読み込めません"},
        {"picture made ahead", "IMAGE/ODD.BMP",
         [] {
             kzDraw::PrefetchPictures({"IMAGE/ODD.BMP"});
             const bool failed = kzDraw::LoadObject("IMAGE/ODD.BMP", 1) == 0;
             kzDraw::FinishPrefetch();
             return failed;
         },
         "kzDraw::LoadObject : BMPファイルを読み込めません"},
        {"sound", "SOUND/ODD.WAV", [] { return kzSound::LoadObject("SOUND/ODD.WAV", 1) == -1; },
         "kzSound::LoadObject : WAVEリソースが見つかりません"},
        {"music", "MIDI/ODD.MID",
         [] {
             kzMidi::Play("MIDI/ODD.MID", 1);
             kzMidi::Stop();
             return true;
         },
         ""},
        {"image pack", "ODD.PAK",
         [] {
             kzDraw::SetPackFile("ODD.PAK");
             return kzDraw::LoadPack("A", 1) == 0;
         },
         "kzDraw::LoadPack : パックファイル名が指定されていません"},
        {"sound pack", "ODD.PAK",
         [] {
             kzSound::SetPackPath("ODD.PAK");
             return kzSound::LoadPack("A", 1) == -1;
         },
         "kzSound::LoadPack : パックファイル名が指定されていません"},
    };
    using testing_support::OddFile;
    const std::pair<OddFile, const char*> odds[] = {{OddFile::Fifo, "a FIFO"},
                                                    {OddFile::Folder, "a folder"},
                                                    {OddFile::Huge, "a sparse 2 GB file"}};
    for (const Reader& r : readers) {
        for (const auto& [odd, oddName] : odds) {
            SCOPED_TRACE(std::string(r.name) + " as " + oddName);
            const std::string path = dir_.File(r.file);
            std::filesystem::remove_all(path);
            ASSERT_TRUE(testing_support::MakeOddFile(odd, path));
            plat::headless::ClearMessageBoxes();
            const size_t problems = plat::headless::Problems().size();
            bool failed = false;
            EXPECT_TRUE(testing_support::FinishesWithin(std::chrono::seconds(20),
                                                        [&] { failed = r.load(); }, {path}));
            EXPECT_TRUE(failed);
            if (*r.box) {
                ASSERT_EQ(testing_support::BoxTextsUtf8(), std::vector<std::string>{r.box});
                EXPECT_EQ(plat::headless::MessageBoxes()[0].file, path);
            } else {
                EXPECT_TRUE(plat::headless::MessageBoxes().empty());
                ASSERT_EQ(plat::headless::Problems().size(), problems + 1);
                EXPECT_NE(plat::headless::Problems().back().find(path), std::string::npos);
            }
        }
    }
}

}  // namespace
