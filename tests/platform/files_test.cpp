// Data paths found regardless of letter case; data files read only when regular and within
// their size; Shift-JIS conversion at the boundary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/platform.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/odd_files.h"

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

// Whatever stands in a data file's place, the answer comes at once: a FIFO without a writer, a
// device or a folder is refused unread, and so is a file larger than the reader takes, by its
// size (a sparse 2 GB file would otherwise be read to its end). Both ways of opening agree.
TEST(DataFiles, OnlyRegularFilesWithinTheirSizeAreRead) {
    using plat::DataFileRefusal;
    testing_support::TempDir dir;
    std::ofstream(dir.File("four")) << "abcd";
    std::ofstream(dir.File("empty"));
    using testing_support::OddFile;
    ASSERT_TRUE(testing_support::MakeOddFile(OddFile::Fifo, dir.File("fifo")));
    ASSERT_TRUE(testing_support::MakeOddFile(OddFile::Folder, dir.File("folder")));
    ASSERT_TRUE(testing_support::MakeOddFile(OddFile::Huge, dir.File("sparse")));
    struct Case {
        std::string path;
        uint64_t limit;
        DataFileRefusal refusal;
        std::string bytes;  // what is read when not refused
    };
    const Case cases[] = {
        {dir.File("four"), 4, DataFileRefusal::None, "abcd"},
        {dir.File("four"), 3, DataFileRefusal::TooLarge, ""},
        {dir.File("empty"), 0, DataFileRefusal::None, ""},
        {dir.File("fifo"), 1 << 20, DataFileRefusal::NotRegular, ""},
        {dir.File("folder"), 1 << 20, DataFileRefusal::NotRegular, ""},
        {"/dev/zero", 1 << 20, DataFileRefusal::NotRegular, ""},
        {dir.File("sparse"), uint64_t{64} << 20, DataFileRefusal::TooLarge, ""},
        {dir.File("missing"), 1 << 20, DataFileRefusal::CannotOpen, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " limit " + std::to_string(c.limit));
        const bool inTime = testing_support::FinishesWithin(
            std::chrono::seconds(20),
            [&c] {
                std::vector<uint8_t> bytes = {1, 2, 3};
                DataFileRefusal why = DataFileRefusal::CannotOpen;
                const bool read = plat::ReadDataFile(c.path.c_str(), c.limit, bytes, &why);
                EXPECT_EQ(read, c.refusal == DataFileRefusal::None);
                EXPECT_EQ(why, c.refusal);
                EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes);

                std::FILE* file = plat::OpenDataFile(c.path.c_str(), c.limit, &why);
                EXPECT_EQ(file != nullptr, c.refusal == DataFileRefusal::None);
                EXPECT_EQ(why, c.refusal);
                if (!file) return;
                std::string got(8, '\0');
                got.resize(std::fread(got.data(), 1, got.size(), file));
                std::fclose(file);
                EXPECT_EQ(got, c.bytes);
            },
            {dir.File("fifo")});
        EXPECT_TRUE(inTime);
    }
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
