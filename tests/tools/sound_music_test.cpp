// The two sound effects and the music files: formats the game's readers take, lengths and
// shapes the game relies on, and music that loops cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "tests/tools/readers.h"

namespace {

using assettest::DataDir;
using assettest::Midi;
using assettest::ReadAll;
using assettest::ReadMidi;
using assettest::ReadWav;
using assettest::Wav;

struct SoundRow {
    const char* file;
    double minSeconds, maxSeconds;
};

// SHOT: a short zap, retriggered every few frames. BOM: an explosion of about half a second.
const SoundRow kSounds[] = {{"SHOT.WAV", 0.01, 0.06}, {"BOM.WAV", 0.4, 0.8}};

class Sounds : public testing::TestWithParam<SoundRow> {};

TEST_P(Sounds, MonoSixteenBitPcmOfItsLength) {
    const SoundRow& s = GetParam();
    Wav w = ReadWav(ReadAll(DataDir() / "SOUND" / s.file));
    ASSERT_EQ(w.error, "") << s.file;
    EXPECT_EQ(w.format, 1) << "PCM";
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << w.rate;
    double seconds = static_cast<double>(w.samples.size()) / w.rate;
    EXPECT_GE(seconds, s.minSeconds);
    EXPECT_LE(seconds, s.maxSeconds);
    int peak = 0, clipped = 0;
    for (int16_t v : w.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(v)));
        clipped += v == 32767 || v == -32768;
    }
    EXPECT_GT(peak, 8000) << s.file << " is too quiet to hear";
    EXPECT_LE(clipped, 1) << s.file << " is clipped";
}

INSTANTIATE_TEST_SUITE_P(Effects, Sounds, testing::ValuesIn(kSounds),
                         [](const testing::TestParamInfo<SoundRow>& info) {
                             std::string n = info.param.file;
                             return n.substr(0, n.find('.'));
                         });

TEST(Sounds, ExplosionHitsHardAtOnce) {
    // During boss and player deaths only the first sixtieth of a second is ever heard: the
    // blast must be at full strength within 15 ms.
    Wav w = ReadWav(ReadAll(DataDir() / "SOUND" / "BOM.WAV"));
    ASSERT_EQ(w.error, "");
    size_t early = static_cast<size_t>(w.rate * 15 / 1000);
    int peakEarly = 0, peak = 0;
    for (size_t i = 0; i < w.samples.size(); ++i) {
        int v = std::abs(static_cast<int>(w.samples[i]));
        peak = std::max(peak, v);
        if (i < early) peakEarly = std::max(peakEarly, v);
    }
    EXPECT_GE(peakEarly * 10, peak * 9);
}

// --- music --------------------------------------------------------------------------------

const char* const kPieces[] = {"TVM1", "TVM2", "TVM3", "TVM4", "TVM5", "TVM6", "HXLM3", "TLV"};

class Music : public testing::TestWithParam<const char*> {};

TEST_P(Music, LoopsCleanlyOnABarLine) {
    std::string name = GetParam();
    Midi m = ReadMidi(ReadAll(DataDir() / "MIDI" / (name + ".MID")));
    ASSERT_EQ(m.error, "") << name;
    EXPECT_EQ(m.format, 1);
    ASSERT_GT(m.division, 0);
    ASSERT_LT(m.division, 0x8000) << "ticks per quarter note, not SMPTE";
    ASSERT_GE(m.tracks.size(), 2u);

    // Tempo map and metre from every track (format 1 puts them in the first).
    std::map<uint32_t, uint32_t> tempo;  // tick -> microseconds per quarter note
    int numerator = 4, denominator = 4;
    for (const auto& track : m.tracks) {
        for (const auto& e : track) {
            if (e.status == 0xFF && e.metaType == 0x51 && e.data.size() == 3) {
                tempo[e.tick] = (e.data[0] << 16) | (e.data[1] << 8) | e.data[2];
            }
            if (e.status == 0xFF && e.metaType == 0x58 && e.data.size() == 4) {
                EXPECT_EQ(e.tick, 0u) << "one metre for the whole piece";
                numerator = e.data[0];
                denominator = 1 << e.data[1];
            }
        }
    }
    ASSERT_FALSE(tempo.empty()) << "the tempo is set";
    ASSERT_EQ(tempo.begin()->first, 0u) << "the tempo is set at the start";

    // Every track ends at the same tick, on a bar line.
    uint32_t end = m.tracks[0].back().tick;
    uint32_t bar = static_cast<uint32_t>(m.division) * 4 * numerator / denominator;
    for (const auto& track : m.tracks) EXPECT_EQ(track.back().tick, end);
    EXPECT_EQ(end % bar, 0u) << "end-of-track sits on a bar line";

    // Its length at the tempo set: between one and two minutes.
    double seconds = 0;
    for (auto it = tempo.begin(); it != tempo.end(); ++it) {
        auto next = std::next(it);
        uint32_t until = next == tempo.end() ? end : std::min(end, next->first);
        if (until > it->first) seconds += (until - it->first) * (it->second / 1e6) / m.division;
    }
    EXPECT_GE(seconds, 60.0) << name;
    EXPECT_LE(seconds, 120.0) << name;

    // Notes: each is released before the end, and set-up comes before the first note.
    std::set<int> channelsPlaying;
    bool drums = false;
    for (const auto& track : m.tracks) {
        std::map<int, int> sounding;          // channel * 128 + key -> count
        std::set<std::pair<int, int>> setUp;  // (channel, what) at tick 0: 0 = program, else CC
        for (const auto& e : track) {
            if (e.status >= 0xF0) continue;
            int ch = e.status & 0x0F, kind = e.status & 0xF0;
            if (e.tick == 0 && kind == 0xC0) setUp.insert({ch, 0});
            if (e.tick == 0 && kind == 0xB0) setUp.insert({ch, e.data[0]});
            bool on = kind == 0x90 && e.data[1] > 0;
            bool off = kind == 0x80 || (kind == 0x90 && e.data[1] == 0);
            if (on) {
                for (int what : {0, 7, 10, 91}) {
                    EXPECT_TRUE(setUp.count({ch, what}))
                        << name << " channel " << ch + 1 << " plays before setting "
                        << (what ? "controller " + std::to_string(what) : "its program");
                }
                EXPECT_EQ(sounding[ch * 128 + e.data[0]]++, 0)
                    << name << ": key " << int(e.data[0]) << " struck again while it sounds";
                channelsPlaying.insert(ch);
                drums |= ch == 9;
            }
            if (off) {
                EXPECT_GT(sounding[ch * 128 + e.data[0]], 0) << name << ": release of a silent key";
                --sounding[ch * 128 + e.data[0]];
            }
        }
        for (const auto& [note, count] : sounding) {
            EXPECT_EQ(count, 0) << name << ": channel " << note / 128 + 1 << " key " << note % 128
                                << " still sounds at the end";
        }
    }
    EXPECT_TRUE(drums) << "drums on channel 10";
    EXPECT_GE(channelsPlaying.size(), 4u) << "melody, harmony, bass and drums";
}

INSTANTIATE_TEST_SUITE_P(Pieces, Music, testing::ValuesIn(kPieces),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

TEST(Music, EveryPieceIsItsOwn) {
    // Distinct tempo and key: no two pieces share both their tempo and their first lead note.
    std::set<std::pair<uint32_t, int>> seen;
    for (const char* name : kPieces) {
        Midi m = ReadMidi(ReadAll(DataDir() / "MIDI" / (std::string(name) + ".MID")));
        ASSERT_EQ(m.error, "") << name;
        uint32_t tempo = 0;
        int lowest = 128;
        for (const auto& track : m.tracks) {
            for (const auto& e : track) {
                if (e.status == 0xFF && e.metaType == 0x51) {
                    tempo = (e.data[0] << 16) | (e.data[1] << 8) | e.data[2];
                }
                if ((e.status & 0xF0) == 0x90 && (e.status & 0x0F) != 9 && e.data[1] > 0) {
                    lowest = std::min<int>(lowest, e.data[0]);
                }
            }
        }
        EXPECT_TRUE(seen.insert({tempo, lowest % 12}).second)
            << name << " has the tempo and the key of another piece";
    }
}

}  // namespace
