// The WAV reader: the chunk layouts it must find its way through, and the files it must refuse
// without reading past their end.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "framework/sound/wave.h"
#include "tests/framework/sound/sound_files.h"

namespace {

using namespace sound_files;

// One file to parse and its expected outcome; formatSize and sampleBytes are checked only when ok
// is true, and failing cases leave them 0 and expect both output buffers empty instead.
struct WaveCase {
    const char* what;
    Bytes file;
    bool ok;
    size_t formatSize;   // when ok
    size_t sampleBytes;  // when ok
};

// Builds a fmt body with the given format tag, then a 2-byte little-endian extra size and the
// extra bytes; extraSize need not match extra.size(), so a case can declare more bytes than it
// holds.
Bytes Tagged(uint16_t tag, uint16_t extraSize, const Bytes& extra) {
    Bytes fmt = FmtBody(1, 16, 22050, tag);
    PutLe(fmt, extraSize, 2);
    fmt.insert(fmt.end(), extra.begin(), extra.end());
    return fmt;
}

std::vector<WaveCase> Cases() {
    const Bytes four = Samples16({1, -1});
    const Bytes fmt = FmtBody(1, 16, 22050);
    std::vector<WaveCase> c;
    // The 18-byte format is the 16 PCM field bytes plus a 2-byte extra size of 0, and two 16-bit
    // samples make 4 sample bytes.
    c.push_back({"canonical", Riff({Chunk("fmt ", fmt), Chunk("data", four)}), true, 18, 4});
    // A chunk the reader does not want comes first and must be skipped by its declared size to
    // reach fmt.
    c.push_back({"LIST before fmt",
                 Riff({Chunk("LIST", Bytes(10, 'x')), Chunk("fmt ", fmt), Chunk("data", four)}),
                 true, 18, 4});
    // A 3-byte chunk is followed by a RIFF pad byte, so the reader must step 8 + 4 bytes past its
    // header start, not 8 + 3, to find data.
    c.push_back({"odd chunk padded",
                 Riff({Chunk("fmt ", fmt), Chunk("junk", Bytes(3, 'j')), Chunk("data", four)}),
                 true, 18, 4});
    // Chunk order does not matter: data may come before fmt.
    c.push_back({"data before fmt", Riff({Chunk("data", four), Chunk("fmt ", fmt)}), true, 18, 4});
    // The 5 data bytes are all kept; the pad byte after an odd-sized chunk is not counted as a
    // sample.
    c.push_back(
        {"odd data size", Riff({Chunk("fmt ", fmt), Chunk("data", Bytes(5, 1))}), true, 18, 5});
    // A PCM fmt chunk of 16 + 2 + 6 bytes still yields an 18-byte format: tag 1 keeps no extra
    // bytes.
    c.push_back({"longer fmt chunk of PCM keeps 16 bytes",
                 Riff({Chunk("fmt ", Tagged(1, 0, Bytes(6, 0))), Chunk("data", four)}), true, 18,
                 4});
    // Tag 2 with extra size 4 keeps them: 16 + 2 + 4 = 22 format bytes.
    c.push_back({"non-PCM tag carries its extra bytes",
                 Riff({Chunk("fmt ", Tagged(2, 4, Bytes(4, 7))), Chunk("data", four)}), true, 22,
                 4});
    // The RIFF header's size of 100000 is larger than the file; the file's real length bounds the
    // walk and parsing still succeeds.
    c.push_back({"RIFF size beyond the file",
                 Riff({Chunk("fmt ", fmt), Chunk("data", four)}, 100000), true, 18, 4});
    // An empty data chunk parses, with 0 sample bytes.
    c.push_back({"empty data", Riff({Chunk("fmt ", fmt), Chunk("data", {})}), true, 18, 0});

    c.push_back({"empty file", {}, false, 0, 0});
    c.push_back(
        {"not RIFF", Bytes{'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}, false, 0, 0});
    c.push_back(
        {"not WAVE", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}, false, 0, 0});
    // The two refusals below show that both fmt and data are required.
    c.push_back({"no fmt", Riff({Chunk("data", four)}), false, 0, 0});
    c.push_back({"no data", Riff({Chunk("fmt ", fmt)}), false, 0, 0});
    // 14 bytes is shorter than the 16 bytes of PCM fields.
    c.push_back({"fmt of 14 bytes",
                 Riff({Chunk("fmt ", Bytes(fmt.begin(), fmt.begin() + 14)), Chunk("data", four)}),
                 false, 0, 0});
    // The third argument of Chunk declares 1000 bytes while only 4 follow.
    c.push_back({"data longer than the file", Riff({Chunk("fmt ", fmt), Chunk("data", four, 1000)}),
                 false, 0, 0});
    // Skipping a chunk declaring 0xFFFFFFFF bytes must not wrap the offset around and land on the
    // fmt chunk after it.
    c.push_back(
        {"huge chunk before fmt",
         Riff({Chunk("junk", Bytes(2, 0), 0xFFFFFFFF), Chunk("fmt ", fmt), Chunk("data", four)}),
         false, 0, 0});
    // The fmt declares 200 extra bytes but only 2 follow, and the file has no data chunk.
    Bytes cut = Riff({Chunk("fmt ", Tagged(2, 200, Bytes(2, 0)))});
    c.push_back({"extra size beyond the file", cut, false, 0, 0});
    // A RIFF file of another form is no sound, whatever chunks it holds.
    Bytes otherForm = Riff({Chunk("fmt ", fmt), Chunk("data", four)});
    // Offset 8 is the form type, after "RIFF" and the 4-byte RIFF size.
    std::copy_n("AVI ", 4, otherForm.begin() + 8);
    c.push_back({"another RIFF form with fmt and data", otherForm, false, 0, 0});
    // The top byte of a chunk's size counts: without it these chunks would fit the file.
    c.push_back({"data size with only its top byte beyond the file",
                 Riff({Chunk("fmt ", fmt), Chunk("data", four, 0x01000004)}), false, 0, 0});
    // 0x01000002 differs from the chunk's real size of 2 only in its top byte.
    c.push_back(
        {"chunk before fmt with only its top byte beyond the file",
         Riff({Chunk("junk", Bytes(2, 0), 0x01000002), Chunk("fmt ", fmt), Chunk("data", four)}),
         false, 0, 0});
    Bytes truncated = Riff({Chunk("fmt ", fmt), Chunk("data", four)});
    // 30 bytes is the 12-byte RIFF header, the 8-byte fmt chunk header and the first 10 bytes of
    // the fmt body.
    truncated.resize(30);
    c.push_back({"cut inside fmt", truncated, false, 0, 0});
    return c;
}

// Each case parses into a fresh WaveFile; ParseWave returns 0 on success and 1 on refusal, and a
// refusal must leave format and samples empty.
TEST(WaveReader, FindsChunksAndRefusesBrokenFiles) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.what);
        kzSound::WaveFile wave;
        int result = kzSound::ParseWave(c.file.data(), c.file.size(), wave);
        EXPECT_EQ(result, c.ok ? 0 : 1);
        if (c.ok) {
            EXPECT_EQ(wave.format.size(), c.formatSize);
            EXPECT_EQ(wave.samples.size(), c.sampleBytes);
        } else {
            EXPECT_TRUE(wave.format.empty());
            EXPECT_TRUE(wave.samples.empty());
        }
    }
}

// A sound file may hold 16 MiB at most, the whole file counted: a file of exactly that size is
// read, one a sample larger is refused.
TEST(WaveReader, SixteenMebibytesAtMost) {
    const Bytes fmt = FmtBody(1, 16, 22050);
    // The size of a file with empty data is the header overhead, so a data body of total - headers
    // makes the file exactly total bytes long.
    const size_t headers = Riff({Chunk("fmt ", fmt), Chunk("data", {})}).size();
    // The second size is 2 bytes, one 16-bit sample, over the limit.
    for (const auto& [total, ok] : {std::pair{size_t{16} << 20, true},
                                    std::pair{(size_t{16} << 20) + 2, false}}) {
        SCOPED_TRACE(total);
        const Bytes file = Riff({Chunk("fmt ", fmt), Chunk("data", Bytes(total - headers, 0))});
        // This confirms no pad byte or header changed the file's length.
        ASSERT_EQ(file.size(), total);
        kzSound::WaveFile wave;
        EXPECT_EQ(kzSound::ParseWave(file.data(), file.size(), wave), ok ? 0 : 1);
        EXPECT_EQ(wave.samples.size(), ok ? total - headers : 0);
    }
}

TEST(WaveReader, SampleBytesAreTheDataChunk) {
    // The samples come back byte for byte as the data chunk's body.
    Bytes file = Wav16({100, -200, 300});
    kzSound::WaveFile wave;
    ASSERT_EQ(kzSound::ParseWave(file.data(), file.size(), wave), 0);
    EXPECT_EQ(wave.samples, Samples16({100, -200, 300}));
    // The format block ends with an extra size of 0 for plain PCM.
    EXPECT_EQ(wave.format[16], 0);
    EXPECT_EQ(wave.format[17], 0);
}

TEST(WaveReader, SoundBufferFormats) {
    struct Case {
        const char* what;
        Bytes format;
        size_t dataBytes;
        bool ok;
    };
    // Appends a zero extra size, giving the 18-byte format block that ParseWave produces for plain
    // PCM.
    auto withSize = [](Bytes f) {
        PutLe(f, 0, 2);
        return f;
    };
    // A tag 0xFFFE format with extra size 22: 2 bytes of valid bits, a 4-byte channel mask and a
    // 16-byte subformat.
    Bytes extensible = FmtBody(2, 16, 48000, 0xFFFE);
    PutLe(extensible, 22, 2);
    PutLe(extensible, 16, 2);  // valid bits
    PutLe(extensible, 3, 4);   // channel mask
    for (uint8_t b : {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00,
                      0x38, 0x9B, 0x71})
        extensible.push_back(b);
    // Offset 24 is the first subformat byte (18 format bytes + 2 valid-bit bytes + 4 mask bytes),
    // and changing it must make the format be refused.
    Bytes extensibleFloat = extensible;
    extensibleFloat[18 + 6] = 0x03;
    // Byte 12 is the low byte of block align; 2 is wrong for 16-bit stereo, which needs 4.
    Bytes badAlign = withSize(FmtBody(2, 16, 22050));
    badAlign[12] = 2;
    // The 24-bit case uses 99 bytes and the three-channel case 96, whole frames for each, so their
    // refusal comes from the format, not the size; 3 bytes is less than one 4-byte stereo frame.
    const std::vector<Case> cases = {
        {"8-bit mono", withSize(FmtBody(1, 8, 11025)), 100, true},
        {"16-bit stereo", withSize(FmtBody(2, 16, 44100)), 100, true},
        {"extensible PCM", extensible, 100, true},
        {"extensible float", extensibleFloat, 100, false},
        {"ADPCM", withSize(FmtBody(1, 4, 22050, 2)), 100, false},
        {"24-bit", withSize(FmtBody(1, 24, 22050)), 99, false},
        {"three channels", withSize(FmtBody(3, 16, 22050)), 96, false},
        {"block align wrong", badAlign, 100, false},
        {"rate 50", withSize(FmtBody(1, 16, 50)), 100, false},
        {"no samples", withSize(FmtBody(1, 16, 22050)), 0, false},
        {"less than a frame", withSize(FmtBody(2, 16, 22050)), 3, false},
        {"short format block", Bytes(10, 0), 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kzSound::PcmFormat pcm;
        EXPECT_EQ(kzSound::DescribePcm(c.format, c.dataBytes, pcm), c.ok);
    }
}

}  // namespace
