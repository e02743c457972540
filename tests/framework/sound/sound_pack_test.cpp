// The sound pack: records written byte for byte, members loaded by name into slots, every
// refusal with its box, and a stream refilled chunk by chunk as the play cursor moves on.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/sound/kz_sound.h"
#include "platform/headless/headless.h"
#include "tests/framework/sound/sound_files.h"

namespace {

using namespace sound_files;

class SoundPack : public SoundTest {
  protected:
    Bytes ReadAll(const std::string& name) {
        std::ifstream in(dir.File(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static Bytes Record(const std::string& name, const Bytes& format, const Bytes& data) {
        Bytes r;
        PutLe(r, static_cast<uint32_t>(data.size()), 4);
        r.insert(r.end(), name.begin(), name.end());
        r.push_back(0);
        PutLe(r, static_cast<uint32_t>(format.size()), 4);
        r.insert(r.end(), format.begin(), format.end());
        r.insert(r.end(), data.begin(), data.end());
        return r;
    }
    // The 18-byte format block of 8-bit mono at a rate, as the pack stores it.
    static Bytes Format8(uint32_t rate) {
        Bytes f = FmtBody(1, 8, rate);
        PutLe(f, 0, 2);
        return f;
    }
    std::string LastBox() {
        const auto texts = testing_support::BoxTextsUtf8();
        return texts.empty() ? "" : texts.back();
    }
};

// Six seconds of 8-bit mono at 44100 Hz whose byte i is not the byte next to it, every sample
// under the final mix's limiter (32..224 is -24576..24576 at 16 bits).
Bytes Music() {
    Bytes d(6 * 44100);
    for (size_t i = 0; i < d.size(); ++i)
        d[i] = static_cast<uint8_t>((i * 7 + i / 1000) % 193 + 32);
    return d;
}

TEST_F(SoundPack, ConvertWritesEveryWavAsARecord) {
    Put("SE/shot.wav", Wav16({100, 200, 300}));
    Put("SE/Bom.WAV", Riff({Chunk("fmt ", FmtBody(1, 8, 22050)), Chunk("data", Bytes{1, 2})}));
    Put("SE/readme.txt", Bytes{1});
    Put("PACK.DAT", Bytes{9, 9});
    EXPECT_EQ(kzSound::Convert("PACK.DAT", "SE", 1), 1);
    Bytes fmt16 = FmtBody(1, 16, 44100);
    PutLe(fmt16, 0, 2);
    EXPECT_EQ(ReadAll("PACK.DAT"), Cat(Record("BOM.WAV", Format8(22050), Bytes{1, 2}),
                                       Record("SHOT.WAV", fmt16, Samples16({100, 200, 300}))));
    // A file that cannot be read adds nothing.
    kzSound::AppendPack("PACK.DAT", "SE\\missing.wav");
    EXPECT_EQ(ReadAll("PACK.DAT").size(), 4 + 8 + 4 + 18 + 2 + 4 + 9 + 4 + 18 + 6u);
}

TEST_F(SoundPack, MembersLoadByNameIntoSlots) {
    Put("PACK.DAT", Cat(Record("A.WAV", Format8(44100), Bytes(8, 255)),
                        Cat(Record("SHOT.WAV", Format8(44100), Bytes(50, 192)),
                            Record("SHOT.WAV", Format8(44100), Bytes(9, 1)))));
    kzSound::SetPackPath("PACK.DAT");
    const SoundHandle shot = kzSound::LoadPack("shot.wav", 2);
    ASSERT_EQ(shot, 0);
    EXPECT_STREQ(soundSlots[0].name, "shot.wav") << "as the caller wrote it";
    EXPECT_EQ(soundSlots[0].fromPack, 1);
    EXPECT_EQ(soundSlots[0].copyCount, 2);
    EXPECT_EQ(soundSlots[0].stream.dataSize, 0u);
    kzSound::Play(shot, -1);
    const auto out = Render(60);
    EXPECT_EQ(out[0], 64 * 256) << "the first record of that name";
    EXPECT_EQ(out[2 * 50], 0) << "50 samples long";
    // A short member asked for as a stream is an ordinary pack slot.
    const SoundHandle a = kzSound::LoadStream("A.WAV", 0);
    ASSERT_EQ(a, 1);
    EXPECT_EQ(soundSlots[1].copyCount, 1);
    EXPECT_EQ(soundSlots[1].stream.dataSize, 0u);
    // Rebuilding the slots loads pack members from the pack again.
    kzSound::ReloadAll();
    EXPECT_EQ(soundSlots[0].copyCount, 2);
    EXPECT_EQ(soundSlots[0].fromPack, 1);
    EXPECT_TRUE(plat::headless::MessageBoxes().empty());
}

TEST_F(SoundPack, RefusalsShowTheirBox) {
    struct Case {
        const char* name;
        Bytes pack;  // empty: no pack file
        const char* request;
        int mix;
        std::string box;
    };
    const Bytes good = Record("A.WAV", Format8(44100), Bytes{5, 6});
    const Case cases[] = {
        {"no pack", {}, "A.WAV", 1, "kzSound::LoadPack : パックファイル名が指定されていません"},
        {"no such member", good, "B.WAV", 1, "kzSound::LoadPack : WAVEファイルを読み込めません"},
        {"too many copies", good, "A.WAV", 11, "kzSound::LoadPack : ミックス数が多過ぎます"},
        {"a name too long", Record(std::string(31, 'N'), Format8(44100), Bytes(8, 1)),
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn", 1, "kzSound::LoadPack : ファイル名が長すぎます"},
        {"data past the end of the file", Bytes{0xFF, 0xFF, 0, 0, 'A', 0, 18, 0, 0, 0}, "A", 1,
         "kzSound::LoadPack : WAVEファイルを読み込めません"},
        {"a name with no end", Bytes{1, 0, 0, 0, 'A', '.', 'W'}, "A.W", 1,
         "kzSound::LoadPack : WAVEファイルを読み込めません"},
        {"a format over its limit", Bytes{0, 0, 0, 0, 'A', 0, 0xFF, 0xFF, 0xFF, 0xFF}, "A", 1,
         "kzSound::LoadPack : WAVEファイルを読み込めません"},
    };
    for (const Case& c : cases) {
        std::remove(dir.File("PACK.DAT").c_str());
        if (!c.pack.empty()) Put("PACK.DAT", c.pack);
        kzSound::SetPackPath("PACK.DAT");
        EXPECT_EQ(kzSound::LoadPack(c.request, c.mix), -1) << c.name;
        EXPECT_EQ(LastBox(), c.box) << c.name;
        EXPECT_EQ(soundSlots[0].inUse, 0) << c.name;
    }
    std::remove(dir.File("PACK.DAT").c_str());
    EXPECT_EQ(kzSound::LoadStream("A.WAV", 0), -1);
    EXPECT_EQ(LastBox(), "kzSound::LoadStream : パックファイル名が指定されていません");
}

// A stream's byte rate must hold whole frames: 44101 bytes a second of 16-bit samples would
// leave the ring's halves on half a sample, and no buffer is made for it.
TEST_F(SoundPack, AStreamWhoseByteRateSplitsAFrameIsRefused) {
    Bytes format = FmtBody(1, 16, 22050);
    format[8] = 0x45;  // 44101 = 0xAC45
    format[9] = 0xAC;
    PutLe(format, 0, 2);
    Put("PACK.DAT", Record("ODD.WAV", format, Bytes(8, 1)));
    kzSound::SetPackPath("PACK.DAT");
    EXPECT_EQ(kzSound::LoadStream("ODD.WAV", 0), -1);
    EXPECT_EQ(LastBox(), "kzSound::LoadStream : サウンドバッファが生成できません");
}

TEST_F(SoundPack, AStreamIsRefilledAsThePlayCursorLeavesEachHalf) {
    const Bytes music = Music();
    Put("PACK.DAT", Record("MUSIC.WAV", Format8(44100), music));
    kzSound::SetPackPath("PACK.DAT");
    const SoundHandle s = kzSound::LoadStream("music.wav", 0);
    ASSERT_EQ(s, 0);
    const SoundStream& st = soundSlots[0].stream;
    EXPECT_EQ(st.bufferSize, 4u * 44100);
    EXPECT_EQ(st.halfSize, 2u * 44100);
    EXPECT_EQ(soundSlots[0].copyCount, 1);
    auto ring = [&](size_t from, size_t count) {
        return Bytes(st.ring.begin() + static_cast<long>(from),
                     st.ring.begin() + static_cast<long>(from + count));
    };
    auto data = [&](size_t from, size_t count) {
        return Bytes(music.begin() + static_cast<long>(from),
                     music.begin() + static_cast<long>(from + count));
    };
    kzSound::Play(s, -1);
    EXPECT_EQ(ring(0, 88200), data(0, 88200)) << "the first half at the start";
    // Playing: the second half is filled at once, then nothing until the cursor moves on.
    kzSound::Streaming();
    EXPECT_EQ(ring(88200, 88200), data(88200, 88200));
    EXPECT_EQ(st.writePosition, 0u);
    kzSound::Streaming();
    EXPECT_EQ(st.dataRead, 176400u) << "no second refill for the same cursor";
    // 2.5 s in: 88200 bytes remain, less than two chunks: half of it is read.
    Render(110250);
    kzSound::Streaming();
    EXPECT_EQ(ring(0, 44100), data(176400, 44100));
    EXPECT_EQ(st.wrapCursor, 110250);
    // 4.5 s in (the cursor at 22050 of the ring): the rest, and the end of the data.
    Render(88200);
    kzSound::Streaming();
    EXPECT_EQ(ring(44100, 44100), data(220500, 44100));
    EXPECT_EQ(st.stopCountdown, 2);
    // Played once: a chunk of silence follows, then the stream stops.
    Render(44100);
    kzSound::Streaming();
    EXPECT_EQ(ring(88200, 88200), Bytes(88200, 0));
    EXPECT_TRUE(kzSound::IsPlaying(s, 0));
    Render(88200);
    kzSound::Streaming();
    EXPECT_FALSE(kzSound::IsPlaying(s, 0));
    // The samples the mixer plays are the ring's.
    kzSound::Play(s, -1);
    const auto out = Render(2);
    EXPECT_EQ(out[0], (static_cast<int>(music[0]) - 128) * 256);
    EXPECT_EQ(out[2], (static_cast<int>(music[1]) - 128) * 256);
}

TEST_F(SoundPack, ALoopedStreamGoesOnFromItsLoopPoint) {
    const Bytes music = Music();
    Put("PACK.DAT", Record("MUSIC.WAV", Format8(44100), music));
    kzSound::SetPackPath("PACK.DAT");
    const SoundHandle s = kzSound::LoadStream("MUSIC.WAV", 1000);
    const SoundStream& st = soundSlots[0].stream;
    kzSound::PlayLoop(s, -1);
    kzSound::Streaming();
    Render(110250);
    kzSound::Streaming();
    Render(88200);
    kzSound::Streaming();
    EXPECT_EQ(st.stopCountdown, 0) << "looping: no end";
    EXPECT_EQ(st.dataRead, 1000u);
    Render(44100);
    kzSound::Streaming();
    EXPECT_EQ(Bytes(st.ring.begin() + 88200, st.ring.begin() + 88200 + 88200),
              Bytes(music.begin() + 1000, music.begin() + 1000 + 88200))
        << "on from the loop point";
    EXPECT_TRUE(kzSound::IsPlaying(s, 0));
    // A loop point past the data loops the whole member.
    kzSound::ReleaseSlot(s);
    ASSERT_EQ(kzSound::LoadStream("MUSIC.WAV", 999999), 0);
    EXPECT_EQ(soundSlots[0].stream.loopStart, soundSlots[0].stream.dataStart);
    // The pack going away mid-play ends the refill, and a restart, with a box naming it.
    kzSound::PlayLoop(0, -1);
    std::remove(dir.File("PACK.DAT").c_str());
    EXPECT_EQ(kzSound::Streaming(), 0);
    EXPECT_EQ(LastBox(), "kzSound::Streaming : パックファイル名が指定されていません");
    EXPECT_EQ(plat::headless::MessageBoxes().back().file, dir.File("PACK.DAT"));
    EXPECT_EQ(kzSound::ResetStream(0), 0);
    EXPECT_EQ(LastBox(), "kzSound::ResetStream : パックファイル名が指定されていません");
    EXPECT_EQ(plat::headless::MessageBoxes().back().file, dir.File("PACK.DAT"));
}

}  // namespace
