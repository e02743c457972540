// The soundfont loads behind the scenes that play no music: sound effects play meanwhile, and a
// tune started before the synthesiser is ready waits for it, then plays from its start with
// its end notice as far from the start as ever.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "framework/sound/kz_sound.h"
#include "framework/system/kz_system.h"
#include "tests/framework/sound/sound_files.h"

namespace {

using namespace sound_files;

// One note of a quarter at 120 a minute, then the end: 0.5 s, 22050 frames, in all.
Bytes HalfSecondSong() {
    Track t;
    t.Event(0, {0x90, 64, 90}).Event(240, {0x80, 64, 0}).End(240);
    return Smf(0, 480, {t});
}

// The sound system set up with the soundfont still loading (held until a test lets it go).
class MusicLoading : public SoundTest {
  protected:
    void StartWhileLoading(bool soundfont) {
        plat::headless::ResetAudio();
        plat::headless::SetSynthAvailable(soundfont);
        plat::headless::HoldSynthOpening(true);
        StartSound();
    }
    // Lets the loading end once the main thread waits for it, or once it has gone past the
    // point where it should have waited; says which came first.
    void ReleaseWhenWaitedFor() {
        releaser = std::thread([this] {
            while (plat::headless::SynthAwaiters() == 0 && !pastWait.load())
                std::this_thread::yield();
            waitedFor = plat::headless::SynthAwaiters() > 0;
            plat::headless::HoldSynthOpening(false);
        });
    }
    void Released() {
        pastWait = true;
        releaser.join();
    }
    void TearDown() override {
        if (releaser.joinable()) Released();
        plat::headless::HoldSynthOpening(false);
        SoundTest::TearDown();
    }

    std::thread releaser;
    std::atomic<bool> pastWait{false};
    bool waitedFor = false;
};

TEST_F(MusicLoading, EffectsPlayWhileTheSoundfontLoads) {
    StartWhileLoading(true);
    Put("SOUND/SHOT.WAV", Wav16(std::vector<int16_t>(1000, 8000)));
    ASSERT_EQ(kzSound::LoadObject("SOUND/SHOT.WAV", 1), 0);
    kzSound::Play(0, 0);
    const std::vector<int16_t> out = Render(500);
    int sounding = 0;
    for (size_t i = 0; i < out.size(); i += 2) sounding += out[i] != 0 || out[i + 1] != 0;
    EXPECT_GT(sounding, 400);
    plat::headless::HoldSynthOpening(false);
}

// With a soundfont the tune plays from its first frame after the wait and ends 22050 frames
// later; without one the game goes on silently. Either way the scene's call waited.
TEST_F(MusicLoading, MusicStartedWhileLoadingWaitsThenPlaysFromItsStart) {
    for (bool soundfont : {true, false}) {
        SCOPED_TRACE(soundfont ? "with a soundfont" : "without");
        pastWait = false;
        waitedFor = false;
        StartWhileLoading(soundfont);
        Put("MIDI/SHORT.MID", HalfSecondSong());
        ReleaseWhenWaitedFor();
        kzMidi::Play("MIDI/SHORT.MID", 0);
        Released();
        EXPECT_TRUE(waitedFor);
        EXPECT_EQ(midiOpen, 1);
        Render(22049);
        EXPECT_EQ(PumpMessages(), 0);
        Render(1);
        EXPECT_EQ(PumpMessages(), soundfont ? 1 : 0);
        EXPECT_EQ(midiOpen, soundfont ? 0 : 1);
        std::vector<uint64_t> noteOns;
        for (const plat::headless::SynthRecord& r : plat::headless::SynthRecords())
            if (r.status == 0x90 && r.data2 > 0) noteOns.push_back(r.frame);
        EXPECT_EQ(noteOns, soundfont ? std::vector<uint64_t>{0} : std::vector<uint64_t>{});
        kzMidi::Stop();
    }
}

}  // namespace
