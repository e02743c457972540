// The image pack: records written from BMP files byte for byte, found by name, loaded and
// swapped into objects in both layouts, reloaded by Restore, and every refusal with its box.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/draw/kz_draw.h"
#include "tests/framework/draw/draw_fixture.h"

namespace {

using draw_test::BmpKind;
using draw_test::EncodeBmp;
using draw_test::Picture;

class ImagePack : public draw_test::ScreenTest {
  protected:
    // A missing file gives an empty vector, because a failed stream yields an empty range.
    std::vector<uint8_t> ReadAll(const std::string& name) {
        std::ifstream in(dir_.File(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Always writes 24-bit BMPs, so each colour reaches the pack from all 8 bits per channel.
    void Bmp(const std::string& name, const Picture& p) {
        WriteFile(name, EncodeBmp(p, BmpKind::Bits24));
    }
    // A record as the pack keeps it.
    static std::vector<uint8_t> Record(int w, int h, const std::string& name,
                                       const std::vector<uint16_t>& pixels) {
        std::vector<uint8_t> r = {static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8),
                                  static_cast<uint8_t>(h), static_cast<uint8_t>(h >> 8)};
        r.insert(r.end(), name.begin(), name.end());
        r.push_back(0);
        for (uint16_t p : pixels) {
            r.push_back(static_cast<uint8_t>(p));
            r.push_back(static_cast<uint8_t>(p >> 8));
        }
        return r;
    }
    static std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
        std::vector<uint8_t> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    }
};

TEST_F(ImagePack, AppendWritesTheRecordByteForByte) {
    StartScreen(false);
    // Pure black, a dark grey that would vanish, and an orange.
    Bmp("pics_a.bmp", Picture{3, 1, {0x000000, 0x040404, 0xFF8008}});
    kzDraw::AppendPack("PACK.DAT", "pics_a.bmp");
    const uint16_t orange = (31 << 10) | (16 << 5) | 1;
    EXPECT_EQ(ReadAll("PACK.DAT"), Record(3, 1, "pics_a.bmp", {0x0000, 0x0001, orange}));
    // A folder in front of the name is not kept; a second record follows the first.
    std::filesystem::create_directory(dir_.File("sub"));
    Bmp("sub/b.bmp", Picture{1, 2, {0xFFFFFF, 0x0000F8}});
    // The folder is given with a backslash and must be dropped, leaving "b.bmp" as the record
    // name.
    kzDraw::AppendPack("PACK.DAT", "sub\\b.bmp");
    EXPECT_EQ(ReadAll("PACK.DAT"), Join({Record(3, 1, "pics_a.bmp", {0x0000, 0x0001, orange}),
                                         Record(1, 2, "b.bmp", {0x7FFF, 0x001F})}));
    // A picture that cannot be read adds nothing.
    kzDraw::AppendPack("PACK.DAT", "missing.bmp");
    // The sum of 4 + 11 + 6 for the first record (header, "pics_a.bmp" with its zero, 3 pixels)
    // and 4 + 6 + 4 for the second shows that nothing was appended.
    EXPECT_EQ(ReadAll("PACK.DAT").size(), 4 + 11 + 6 + 4 + 6 + 4u);
}

TEST_F(ImagePack, ConvertPacksEveryBmpOfAFolderInUpperCase) {
    StartScreen(false);
    std::filesystem::create_directory(dir_.File("art"));
    Bmp("art/two.bmp", Picture{1, 1, {0x00FF00}});
    Bmp("art/One.BMP", Picture{1, 1, {0xFF0000}});
    WriteFile("art/notes.txt", {1, 2, 3});
    WriteFile("PACK.DAT", {9, 9, 9});
    // Only .bmp files are packed, whatever their case, and names are stored in upper case. The old
    // contents {9,9,9} must be gone from the result.
    EXPECT_EQ(kzDraw::Convert("PACK.DAT", "art", 1), 1);
    EXPECT_EQ(ReadAll("PACK.DAT"),
              Join({Record(1, 1, "ONE.BMP", {31 << 10}), Record(1, 1, "TWO.BMP", {31 << 5})}))
        << "a fresh pack, in name order";
    // A folder that does not exist still succeeds and leaves an empty pack.
    EXPECT_EQ(kzDraw::Convert("EMPTY.DAT", "nothing-here", 0), 1);
    EXPECT_TRUE(ReadAll("EMPTY.DAT").empty());
}

TEST_F(ImagePack, RecordsLoadByNameInEitherLayout) {
    for (bool rgb555 : {false, true}) {
        StartScreen(rgb555);
        // Two records named A.BMP: the first one counts. Green 5-bit 21 goes to the top bits.
        WriteFile("PACK.DAT", Join({Record(2, 1, "B.BMP", {1, 2}),
                                    Record(2, 1, "A.BMP", {(3 << 10) | (21 << 5) | 7, 0}),
                                    Record(1, 1, "A.BMP", {0x7FFF})}));
        kzDraw::SetPackFile("PACK.DAT");
        // The request's case differs from the record's, and the object is expected to carry the
        // record's upper-case name.
        const ImageHandle a = kzDraw::LoadPack("a.bmp", 0);
        ASSERT_GT(a, 3) << rgb555;
        const DrawObject& o = objectTable[static_cast<size_t>(a)];
        EXPECT_EQ(o.width, 2);
        EXPECT_STREQ(o.name, "A.BMP");
        EXPECT_EQ(o.fromPack, 1);
        const uint16_t expected = rgb555 ? (3 << 10) | (21 << 5) | 7 : (3 << 11) | (21 << 6) | 7;
        EXPECT_EQ(o.surface->Row(0)[0], expected) << rgb555;
        EXPECT_EQ(o.surface->Row(0)[1], 0);
        EXPECT_EQ(kzDraw::LoadPack("dir\\A.BMP", 0), 0) << "records have no folders";
        // Released before the loop starts the screen again in the other layout.
        kzDraw::Release();
    }
}

TEST_F(ImagePack, SwapAndRestoreKeepTheSlot) {
    StartScreen(false);
    WriteFile("PACK.DAT",
              Join({Record(1, 1, "A.BMP", {31 << 10}), Record(2, 2, "B.BMP", {31, 31, 31, 31})}));
    kzDraw::SetPackFile("PACK.DAT");
    const ImageHandle a = kzDraw::LoadPack("A.BMP", 0);
    ASSERT_GT(a, 3);
    // Swapping loads B.BMP into the existing handle instead of a new one, so width and pixels
    // change under the same handle.
    EXPECT_EQ(kzDraw::SwapPack("b.bmp", a, 0), a);
    EXPECT_EQ(objectTable[static_cast<size_t>(a)].width, 2);
    EXPECT_EQ(kzDraw::ObjectSurface(a)->Row(1)[1], 31);
    kzDraw::MarkLostForTests(a);
    // Restore must reload a lost pack object from its record, giving back the swapped picture, not
    // the first one.
    kzDraw::Restore();
    EXPECT_FALSE(kzDraw::IsLostForTests(a));
    EXPECT_EQ(kzDraw::ObjectSurface(a)->Row(1)[1], 31) << "the pack picture is back";
}

TEST_F(ImagePack, RefusalsShowTheirBoxAndReturnZero) {
    StartScreen(false);
    struct Case {
        const char* name;
        std::vector<uint8_t> pack;  // empty: no pack file at all
        const char* request;
        const char* box;
    };
    const std::string noPack = "kzDraw::LoadPack : パックファイル名が指定されていません";
    const std::string noRecord = "kzDraw::LoadPack : BMPファイルを読み込めません";
    const Case cases[] = {
        {"no pack file", {}, "A.BMP", noPack.c_str()},
        {"no such record", Record(1, 1, "B.BMP", {1}), "A.BMP", noRecord.c_str()},
        {"a record cut short",
         {2, 0, 2, 0, 'A', '.', 'B', 'M', 'P', 0, 1, 0, 1},
         "A.BMP",
         noRecord.c_str()},
        {"a name without its zero byte", {1, 0, 1, 0, 'A', '.', 'B'}, "A.BMP", noRecord.c_str()},
        {"a name over 127 bytes", Record(1, 1, std::string(200, 'A'), {1}), "A.BMP",
         noRecord.c_str()},
        {"a size far past the file", {0xFF, 0xFF, 0xFF, 0xFF, 'A', 0, 1, 0}, "A", noRecord.c_str()},
        {"a name too long for an object", Record(1, 1, "A.BMP", {1}),
         "A_NAME_OF_THIRTY_ONE_CHARACTERS",
         "kzDraw::LoadPack : ファイル名またはリソース名が長すぎます"},
    };
    // The pack is removed before each case so no earlier file is left behind. The box count is
    // taken before and after, so each refusal must add exactly one box.
    for (const Case& c : cases) {
        std::remove(dir_.File("PACK.DAT").c_str());
        if (!c.pack.empty()) WriteFile("PACK.DAT", c.pack);
        kzDraw::SetPackFile("PACK.DAT");
        const size_t boxes = testing_support::BoxTextsUtf8().size();
        EXPECT_EQ(kzDraw::LoadPack(c.request, 0), 0) << c.name;
        const auto texts = testing_support::BoxTextsUtf8();
        ASSERT_EQ(texts.size(), boxes + 1) << c.name;
        EXPECT_EQ(texts.back(), c.box) << c.name;
    }
    // Reloading a slot under a name too long for an object is refused the same way.
    const size_t boxes = testing_support::BoxTextsUtf8().size();
    // A too-long name is refused before slot 4 is touched, which the empty name checked below
    // confirms.
    EXPECT_EQ(kzDraw::SwapPack("A_NAME_OF_THIRTY_ONE_CHARACTERS", 4, 0), 0);
    const auto texts = testing_support::BoxTextsUtf8();
    ASSERT_EQ(texts.size(), boxes + 1);
    EXPECT_EQ(texts.back(), "kzDraw::SwapPack : ファイル名またはリソース名が長すぎます");
    // No slot is left claimed by the failures.
    EXPECT_EQ(objectTable[4].name[0], '\0');
    EXPECT_EQ(kzDraw::SwapPack("A.BMP", 2, 0), 0) << "internal objects are not pack slots";
}

}  // namespace
