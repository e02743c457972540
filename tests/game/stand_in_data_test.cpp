// The stand-in data the build made beside the programs goes through the game's own loaders:
// every picture, both sounds and every piece of music, with no error box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/draw/kz_draw.h"
#include "framework/sound/kz_sound.h"
#include "framework/sound/smf.h"
#include "framework/system/kz_system.h"
#include "platform/common/fluid_synth.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_audio.h"
#include "tests/support/framework_fixture.h"

namespace {

namespace fs = std::filesystem;

// An empty result stands for an unset variable; the fixture's SetUp skips every test in that case.
std::string DataDir() {
    const char* dir = std::getenv("TOLVANE_DATA_DIR");
    return dir ? dir : "";
}

// The files of one data folder, by their names as stored.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    // The error code swallows a missing or unreadable folder, so the loop then runs zero times and
    // the caller's count assertion fails instead of an exception escaping.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(DataDir() + "/" + folder, ignored))
        if (entry.is_regular_file())
            names.push_back(folder + "/" + entry.path().filename().string());
    // Directory order is unspecified; sorting gives a stable order, so failures repeat and "the
    // first piece" in the synthesiser test is the same file on every run.
    std::sort(names.begin(), names.end());
    return names;
}

class StandInData : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skips before any framework state is touched, so a run without the data leaves nothing to
        // tear down.
        if (DataDir().empty() || !fs::exists(DataDir() + "/IMAGE"))
            GTEST_SKIP() << "no generated data: TOLVANE_DATA_DIR must name the build's bin folder";
        testing_support::ResetFramework();
        plat::headless::ResetAudio();
        // The executable path is set inside the data folder, beside the IMAGE, SOUND and MIDI
        // folders.
        plat::headless::SetExecutablePath(DataDir() + "/Tolvane");
        plat::OpenWindow("Tolvane");
        // A result other than 1 stops the test here, before any picture is loaded onto a missing
        // screen.
        ASSERT_EQ(kzDraw::Screen(640, 480, 2), 1);
    }
    void TearDown() override {
        // Music is stopped before the audio reset, which follows the order SetUp uses: stop,
        // reset, then release.
        kzMidi::Stop();
        plat::headless::ResetAudio();
        kzDraw::Release();
    }
};

TEST_F(StandInData, EveryPictureLoadsWithItsPixels) {
    std::vector<std::string> pictures = FilesIn("IMAGE");
    ASSERT_GE(pictures.size(), 148u) << "147 pictures and the ship sheet";
    for (const std::string& name : pictures) {
        ImageHandle handle = kzDraw::LoadObject(name.c_str(), 1);
        // A handle below kFirstFreeObject fails the load, since those objects belong to the
        // framework.
        ASSERT_GE(handle, kFirstFreeObject) << name;
        const DrawObject& object = objectTable[static_cast<size_t>(handle)];
        ASSERT_TRUE(object.surface) << name;
        const std::vector<uint16_t>& pixels = object.surface->pixels;
        EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](uint16_t p) { return p != 0; }))
            << name << " shows nothing at 16 bits";
    }
    // The message is built only when the assertion fails, so indexing [0] is reached only when at
    // least one box exists.
    EXPECT_TRUE(plat::headless::MessageBoxes().empty()) << testing_support::BoxTextsUtf8()[0];
}

TEST_F(StandInData, BothSoundsLoadAndAreHeard) {
    for (const char* name : {"SOUND/SHOT.WAV", "SOUND/BOM.WAV"}) {
        SoundHandle handle = kzSound::LoadObject(name, 1);
        ASSERT_GE(handle, 0) << name;
        kzSound::Play(handle, -1);
        // 4410 frames at 44100 Hz is 0.1 s.
        std::vector<int16_t> out = plat::headless::RenderAudioFrames(4410);
        int peak = 0;
        // The sample is widened to int first, because abs of -32768 does not fit in int16_t.
        for (int16_t s : out) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 2000) << name << " should be clearly audible in its first 0.1 s";
    }
    EXPECT_TRUE(plat::headless::MessageBoxes().empty());
}

TEST_F(StandInData, EveryPieceIsReadAndLoopsWithNoNoteLeftSounding) {
    std::vector<std::string> pieces = FilesIn("MIDI");
    ASSERT_GE(pieces.size(), 8u);
    for (const std::string& name : pieces) {
        kzMidi::Song song;
        ASSERT_TRUE(kzMidi::ReadSmf((DataDir() + "/" + name).c_str(), song)) << name;
        song.SetRate(44100);
        // For example, an endFrame of 2,646,000 gives exactly 60 s.
        double seconds = static_cast<double>(song.endFrame) / 44100.0;
        EXPECT_GE(seconds, 60.0) << name;
        EXPECT_LE(seconds, 120.0) << name;

        // Played to its end on the recording synthesiser: at the loop nothing still sounds.
        plat::headless::ClearSynthRecords();
        kzMidi::Play(name.c_str(), 1);
        int notices = 0;
        // With that 60 s piece, rendering stops once done reaches at least 2,647,024, after at
        // most 41 chunks, or earlier on the first chunk that brings a notice.
        for (uint64_t done = 0; done < song.endFrame + 1024 && notices == 0; done += 65536) {
            plat::headless::RenderAudioFrames(65536);
            plat::Event e;
            while (plat::PollEvent(e))
                if (e.type == plat::EventType::MidiDone) ++notices;
        }
        // More than one notice can arrive within a single chunk, so the test checks for exactly
        // one rather than at least one.
        EXPECT_EQ(notices, 1) << name << " should end once";
        EXPECT_EQ(plat::headless::SoundingNotes(), 0)
            << name << " leaves notes hanging at its loop";
        kzMidi::Stop();
    }
}

TEST_F(StandInData, APieceSoundsThroughTheRealSynthesiser) {
    if (plat::fluid::FindSoundfont().empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    // Sound started again, this time on the real synthesiser.
    kzSound::Release();
    plat::headless::ResetAudio();
    plat::headless::UseRealSynth(true);
    kzSound::Init();
    kzSound::ResetSlots();
    kzMidi::Init();
    if (!plat::SynthIsOpen()) GTEST_SKIP() << "FluidSynth could not load the soundfont";
    std::vector<std::string> pieces = FilesIn("MIDI");
    ASSERT_FALSE(pieces.empty());
    kzMidi::Play(pieces.front().c_str(), 1);
    std::vector<int16_t> out = plat::headless::RenderAudioFrames(44100 * 4);
    double energy = 0;
    for (int16_t s : out) energy += static_cast<double>(s) * s;
    // This is the root mean square over all 176,400 frames of four seconds.
    double rms = std::sqrt(energy / static_cast<double>(out.size()));
    EXPECT_GT(rms, 300.0) << pieces.front() << " is nearly silent in its first four seconds";
}

}  // namespace
