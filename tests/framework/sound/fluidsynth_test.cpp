// The real synthesiser: a piece made here, played through FluidSynth with the installed General
// MIDI soundfont, must be heard, loop, and fall silent on stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "framework/sound/kz_sound.h"
#include "framework/system/kz_system.h"
#include "platform/common/fluid_synth.h"
#include "tests/framework/sound/sound_files.h"

namespace {

using namespace sound_files;

int Peak(const std::vector<int16_t>& samples, size_t from = 0) {
    int peak = 0;
    for (size_t i = from; i < samples.size(); ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

class RealSynth : public SoundTest {
  protected:
    void SetUp() override {
        testing_support::ResetFramework();
        plat::headless::ResetAudio();
        plat::headless::SetExecutablePath(dir.File("Tolvane640"));
        if (plat::fluid::FindSoundfont().empty())
            GTEST_SKIP() << "no General MIDI soundfont installed (timgm6mb-soundfont), or "
                            "TOLVANE_SOUNDFONT names none";
        plat::headless::UseRealSynth(true);
        StartSound();
        if (!plat::SynthIsOpen()) GTEST_SKIP() << "FluidSynth could not load the soundfont";
    }
};

TEST_F(RealSynth, APieceIsHeardLoopsAndStops) {
    // A piano chord for half a second, then a quarter second of rest: 0.75 s in all.
    Track t;
    t.Event(0, {0xC0, 0})
        .Event(0, {0x90, 60, 110})
        .Event(0, {0x90, 64, 110})
        .Event(0, {0x90, 67, 110})
        .Event(480, {0x80, 60, 0})
        .Event(0, {0x80, 64, 0})
        .Event(0, {0x80, 67, 0})
        .End(240);
    Put("MIDI/CHORD.MID", Smf(0, 480, {t}));
    kzMidi::Play("MIDI/CHORD.MID", 1);

    auto first = Render(kAudioRate / 2);
    EXPECT_GT(Peak(first), 1000) << "the chord should be clearly audible";

    // Three quarters of a second later the piece ends and, looping, starts again.
    Render(kAudioRate / 4 + 10);
    int notices = 0;
    plat::Event e;
    while (plat::PollEvent(e)) {
        if (e.type == plat::EventType::MidiDone) ++notices;
        kzSystem::WindowProc(e);
    }
    EXPECT_EQ(notices, 1);
    EXPECT_GT(Peak(Render(kAudioRate / 4)), 1000) << "the restarted chord should sound";

    kzMidi::Stop();
    // Every voice is cut at once; what is left after a quarter second is the reverberation
    // dying away, far below the chord.
    auto after = Render(kAudioRate / 2);
    EXPECT_LT(Peak(after, 2 * kAudioRate / 4), Peak(first) / 50);
}

}  // namespace
