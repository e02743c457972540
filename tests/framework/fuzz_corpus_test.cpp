// The fuzz targets start from seeds kept in fuzz/corpus/<target>/: small valid files of every
// layout each reader takes, so that the fuzzer mutates real structure. Every seed must be taken
// by its reader, or it teaches the fuzzer nothing but the first refusal.
//
// The seeds are written by our own encoders below; to make them again run
//   test_framework --gtest_also_run_disabled_tests --gtest_filter='FuzzCorpus.DISABLED_*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "framework/draw/bmp.h"
#include "framework/sound/smf.h"
#include "framework/sound/wave.h"
#include "tests/framework/draw/draw_fixture.h"
#include "tests/framework/sound/sound_files.h"

namespace {

namespace fs = std::filesystem;
using draw_test::BmpKind;
using sound_files::Bytes;

using Seeds = std::vector<std::pair<std::string, Bytes>>;

draw_test::Picture SeedPicture(int colours) {
    static const uint32_t kColours[6] = {0x000000, 0xF8F8F8, 0xF80000,
                                         0x00F800, 0x0000F8, 0x808080};
    draw_test::Picture p;
    p.width = 7;  // odd: rows end part-way through a byte and carry padding
    p.height = 3;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) p.rgb.push_back(kColours[(x < 3 ? 0 : x + y) % colours]);
    return p;
}

// A 16-bit bit-field picture whose pixels follow the 40-byte header at once (no masks).
Bytes FieldsWithoutMasks() {
    Bytes b = {'B', 'M', 58, 0, 0,  0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 1, 0,
               0,   0,   1,  0, 16, 0, 3, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0};
    b.resize(54, 0);
    const Bytes pixels = {0x00, 0x7C, 0x1F, 0x00};
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

// Run-length data with a delta, ends of line and the end mark: 6x3, two colours.
Bytes RleWithDelta() {
    const Bytes header = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0,  // pixels at 54 + 8
                          40,  0,   0, 0, 6, 0, 0, 0, 3, 0, 0,  0, 1, 0, 8, 0, 1, 0, 0, 0,
                          0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 2, 0, 0, 0, 0, 0, 0, 0};
    const Bytes palette = {0, 0, 0, 0, 0xF8, 0xF8, 0xF8, 0};
    const Bytes runs = {2, 1, 0, 2, 2, 1, 1, 1, 0, 0, 6, 1, 0, 1};
    Bytes b = sound_files::Cat(sound_files::Cat(header, palette), runs);
    b[2] = static_cast<uint8_t>(b.size());
    return b;
}

Seeds BmpSeeds() {
    const std::pair<const char*, BmpKind> kinds[] = {
        {"bits1", BmpKind::Bits1},
        {"bits4", BmpKind::Bits4},
        {"bits8", BmpKind::Bits8},
        {"rle4", BmpKind::Rle4},
        {"rle8", BmpKind::Rle8},
        {"bits16", BmpKind::Bits16},
        {"bits16_fields565", BmpKind::Bits16Fields565},
        {"bits24", BmpKind::Bits24},
        {"bits32", BmpKind::Bits32},
        {"bits32_fields", BmpKind::Bits32Fields},
        {"core8", BmpKind::Core8},
        {"core24", BmpKind::Core24},
        {"v4_bits24", BmpKind::V4Bits24},
        {"v5_fields565", BmpKind::V5Fields565},
        {"topdown8", BmpKind::TopDown8},
        {"topdown24", BmpKind::TopDown24},
    };
    Seeds seeds;
    for (const auto& [name, kind] : kinds)
        seeds.emplace_back(std::string(name) + ".bmp",
                           draw_test::EncodeBmp(SeedPicture(kind == BmpKind::Bits1 ? 2 : 6), kind));
    seeds.emplace_back("bits16_fields_no_masks.bmp", FieldsWithoutMasks());
    seeds.emplace_back("rle8_delta.bmp", RleWithDelta());
    return seeds;
}

Seeds WavSeeds() {
    using namespace sound_files;
    const Bytes eightBit = {0x80, 0x90, 0xA0, 0x90, 0x80, 0x70, 0x60, 0x70};
    const std::vector<int16_t> wave = {0, 4000, 8000, 4000, 0, -4000, -8000, -4000};
    Bytes info;
    PutId(info, "INFO");
    return {
        {"pcm8_mono.wav", Riff({Chunk("fmt ", FmtBody(1, 8, 22050)), Chunk("data", eightBit)})},
        {"pcm16_mono.wav", Wav16(wave)},
        {"pcm16_stereo.wav", Wav16(wave, 2, 44100)},
        // A chunk before the data, and an odd-sized data chunk with its pad byte.
        {"pcm8_list_odd.wav", Riff({Chunk("fmt ", FmtBody(1, 8, 11025)), Chunk("LIST", info),
                                    Chunk("data", Bytes(eightBit.begin(), eightBit.end() - 1))})},
    };
}

Seeds MidiSeeds() {
    using namespace sound_files;
    Track single;
    single.Event(0, {0xC0, 5}).Event(0, {0x90, 64, 90}).Event(240, {0x80, 64, 0}).End(240);
    Track conductor;
    conductor.Tempo(0, 500000).Event(0, {0xFF, 0x58, 4, 4, 2, 24, 8}).Tempo(960, 250000).End(0);
    Track notes;
    notes.Event(0, {0xB0, 7, 100})
        .Event(0, {0xE0, 0, 64})
        .Event(480, {0x90, 60, 100})
        .Event(240, {62, 80})  // running status
        .Event(240, {60, 0})
        .Event(0, {62, 0})
        .Event(0, {0xF0, 3, 0x7E, 0x7F, 0xF7})
        .End(0);
    return {
        {"format0.mid", Smf(0, 480, {single})},
        {"format1_tempo.mid", Smf(1, 480, {conductor, notes})},
        {"format1_smpte.mid", Smf(1, 0xE728, {conductor, notes})},
    };
}

struct Target {
    const char* folder;
    Seeds (*seeds)();
    bool (*takes)(const Bytes&);
};

const Target kTargets[] = {
    {"bmp", BmpSeeds,
     [](const Bytes& b) {
         kzDraw::BmpImage image;
         return kzDraw::DecodeBmp(b.data(), b.size(), image);
     }},
    {"wav", WavSeeds,
     [](const Bytes& b) {
         kzSound::WaveFile wave;
         return kzSound::ParseWave(b.data(), b.size(), wave) == 0;
     }},
    {"midi", MidiSeeds,
     [](const Bytes& b) {
         kzMidi::Song song;
         return kzMidi::ParseSmf(b.data(), b.size(), song);
     }},
};

fs::path CorpusFolder(const char* target) {
    const char* source = std::getenv("TOLVANE_SOURCE_DIR");
    return fs::path(source ? source : ".") / "fuzz" / "corpus" / target;
}

Bytes ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Seeds past the short CI run's length limit would be cut before they are read.
constexpr size_t kMaxSeedBytes = 4096;

TEST(FuzzCorpus, EveryKeptSeedIsTakenByItsReader) {
    for (const Target& t : kTargets) {
        const fs::path folder = CorpusFolder(t.folder);
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        for (const auto& [name, bytes] : t.seeds()) {
            SCOPED_TRACE(folder / name);
            ASSERT_TRUE(t.takes(bytes)) << "the encoder's own file is refused";
            EXPECT_EQ(ReadAll(folder / name), bytes) << "kept seed differs from its encoder";
            EXPECT_LE(bytes.size(), kMaxSeedBytes);
        }
        for (const fs::directory_entry& e : fs::directory_iterator(folder))
            EXPECT_TRUE(t.takes(ReadAll(e.path()))) << e.path();
    }
}

TEST(FuzzCorpus, DISABLED_WriteSeeds) {
    for (const Target& t : kTargets) {
        const fs::path folder = CorpusFolder(t.folder);
        fs::create_directories(folder);
        for (const auto& [name, bytes] : t.seeds()) {
            std::ofstream out(folder / name, std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
        }
    }
}

}  // namespace
