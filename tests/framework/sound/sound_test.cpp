// The sound slots: loading with its errors, the copies in turn, the levels and what the mixer
// makes of them, heard by rendering the output.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/sound/kz_sound.h"
#include "framework/sound/sound_texts.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "tests/framework/sound/sound_files.h"

namespace {

using namespace sound_files;
using testing_support::BoxTextsUtf8;

// Box texts are read back as UTF-8, so the expected text puts the Shift JIS message through the
// same conversion and adds the prefix every LoadObject box carries.
std::string LoadError(const char* sjisMessage) {
    return "kzSound::LoadObject : " + plat::SjisToUtf8(sjisMessage);
}

// A sound whose every sample holds the same value, at the output rate: the mixer's gains show
// directly in the output.
std::vector<int16_t> Flat(int frames, int16_t value) {
    // Wav16 defaults to mono at 44100 Hz, so at the default output format each sample lasts
    // exactly one output frame and its value comes out unchanged at full volume.
    return std::vector<int16_t>(static_cast<size_t>(frames), value);
}

// A sound whose sample i is i + 1: the play position shows in the output.
std::vector<int16_t> Ramp(int frames) {
    // Sample i holds i + 1 so that no sample is zero: an output of n means frame n - 1 of the
    // sound is playing, and 0 always means silence. Lengths up to 32767 frames fit in int16_t.
    std::vector<int16_t> s(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) s[static_cast<size_t>(i)] = static_cast<int16_t>(i + 1);
    return s;
}

// The rendered output is interleaved stereo: frame f has its left sample at index 2f and its right
// sample at 2f + 1.
int16_t Left(const std::vector<int16_t>& out, int frame) {
    return out[2 * frame];
}
int16_t Right(const std::vector<int16_t>& out, int frame) {
    return out[2 * frame + 1];
}

// A frame counts as sounding when either channel is non-zero. With Flat sounds of a non-zero
// value, this equals the number of frames that were played.
int SoundingFrames(const std::vector<int16_t>& out) {
    int n = 0;
    for (size_t i = 0; i < out.size(); i += 2)
        if (out[i] != 0 || out[i + 1] != 0) ++n;
    return n;
}

// Each test starts from SoundTest's fresh framework and temporary program folder, so slot numbers
// start again from 0.
class Sound : public SoundTest {};

TEST_F(Sound, LoadsIntoTheLowestFreeSlotWithItsCopies) {
    Put("SOUND/SHOT.WAV", Wav16(Flat(100, 1000), 1, 22050));
    Put("SOUND/BOM.WAV", Wav16(Flat(100, 1000)));
    EXPECT_EQ(kzSound::LoadObject("SOUND/SHOT.WAV", 1), 0);
    EXPECT_EQ(kzSound::LoadObject("SOUND/BOM.WAV", 3), 1);
    EXPECT_EQ(kzSound::LoadObject("sound/shot.wav", -3), 2);  // letter case found on disk
    EXPECT_TRUE(plat::headless::MessageBoxes().empty());

    // A mix of 1 leaves effectState at -1, a positive mix of 3 sets it to 0, and -3 gives three
    // copies with effectState -1. The base frequency comes from the file's rate, 22050 here.
    EXPECT_EQ(soundSlots[0].copyCount, 1);
    EXPECT_EQ(soundSlots[0].effectState, -1);
    EXPECT_EQ(soundSlots[0].baseFrequency, 22050u);
    EXPECT_EQ(soundSlots[0].frequency[0], 22050u);
    EXPECT_STREQ(soundSlots[0].name, "SOUND/SHOT.WAV");
    EXPECT_EQ(soundSlots[1].copyCount, 3);
    EXPECT_EQ(soundSlots[1].effectState, 0);
    EXPECT_EQ(soundSlots[2].copyCount, 3);
    EXPECT_EQ(soundSlots[2].effectState, -1);

    // Releasing slot 1 also returns its copy count to 1. Slots 0 and 2 stay taken, so the next
    // load reuses slot 1 as the lowest free one.
    kzSound::ReleaseSlot(1);
    EXPECT_EQ(soundSlots[1].inUse, 0);
    EXPECT_EQ(soundSlots[1].copyCount, 1);
    EXPECT_EQ(kzSound::LoadObject("SOUND/BOM.WAV", 1), 1);
}

TEST_F(Sound, LoadFailuresShowTheirBoxAndReturnMinusOne) {
    Put("SOUND/OK.WAV", Wav16(Flat(100, 1000)));
    // A format tag of 2 at 4 bits, with two extra format bytes, is a file that parses but is
    // refused with the no-buffer message.
    Put("SOUND/ADPCM.WAV",
        Riff({Chunk("fmt ", Cat(FmtBody(1, 4, 22050, 2), {0, 0})), Chunk("data", Bytes(100, 0))}));
    // An empty data chunk is refused with the same message as a format the mixer cannot take.
    Put("SOUND/EMPTY.WAV", Riff({Chunk("fmt ", FmtBody(1, 16, 22050)), Chunk("data", {})}));
    // A RIFF header cut off after six bytes is reported as not found, not as a bad format.
    Put("SOUND/BROKEN.WAV", Bytes{'R', 'I', 'F', 'F', 0, 0});
    // 30 characters is the longest name a slot keeps.
    const std::string name30 = "SOUND/ABCDEFGHIJKLMNOPQRST.WAV";
    const std::string name31 = "SOUND/ABCDEFGHIJKLMNOPQRSTU.WAV";
    // Guards the boundary: name30 must sit exactly at the longest kept length so that name31 is
    // one past it.
    ASSERT_EQ(name30.size(), 30u);
    Put(name30, Wav16(Flat(100, 1000)));
    Put(name31, Wav16(Flat(100, 1000)));

    struct Case {
        std::string name;
        int mix;
        std::string box;  // "" for success
        bool fileNamed;   // the file is named on standard error beside the box's text
    };
    // Mixes of 11 and -11 are both refused, and 10 succeeds, so the limit is on the magnitude. The
    // mix and name-length refusals leave the box's file empty, while the others name the full
    // path.
    const std::vector<Case> cases = {
        {"SOUND/OK.WAV", 11, LoadError(kzSound::sjis::kMixTooMany), false},
        {"SOUND/OK.WAV", -11, LoadError(kzSound::sjis::kMixTooMany), false},
        {"SOUND/MISSING.WAV", 1, LoadError(kzSound::sjis::kWaveNotFound), true},
        {"SOUND/BROKEN.WAV", 1, LoadError(kzSound::sjis::kWaveNotFound), true},
        {"SOUND/ADPCM.WAV", 1, LoadError(kzSound::sjis::kNoSoundBuffer), true},
        {"SOUND/EMPTY.WAV", 1, LoadError(kzSound::sjis::kNoSoundBuffer), true},
        {name31, 1, LoadError(kzSound::sjis::kNameTooLong), false},
        {name30, 10, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " mix " + std::to_string(c.mix));
        // Clearing the boxes before each load makes each case see only the box it caused.
        plat::headless::ClearMessageBoxes();
        SoundHandle h = kzSound::LoadObject(c.name.c_str(), c.mix);
        if (c.box.empty()) {
            EXPECT_GE(h, 0);
            EXPECT_TRUE(BoxTextsUtf8().empty());
        } else {
            EXPECT_EQ(h, -1);
            EXPECT_EQ(BoxTextsUtf8(), std::vector<std::string>{c.box});
            EXPECT_EQ(plat::headless::MessageBoxes()[0].file, c.fileNamed ? dir.File(c.name) : "");
            // A refused load leaves its slot free for the next one.
            EXPECT_EQ(soundSlots[0].inUse, 0);
        }
    }
}

TEST_F(Sound, SeventyFirstLoadFindsNoSlot) {
    Put("SOUND/OK.WAV", Wav16(Flat(10, 1)));
    // Loading the same file again takes a new slot each time; no slot is shared by name.
    for (int i = 0; i < kSoundSlots; ++i) ASSERT_EQ(kzSound::LoadObject("SOUND/OK.WAV", 1), i);
    EXPECT_EQ(kzSound::LoadObject("SOUND/OK.WAV", 1), -1);
    EXPECT_EQ(BoxTextsUtf8(), std::vector<std::string>{LoadError(kzSound::sjis::kTooManyObjects)});
}

TEST_F(Sound, WithoutAnAudioDeviceEverythingIsQuiet) {
    // The audio device is marked missing before Init runs again. Init then reports 0, every load
    // returns -1 without a box, and calls on any handle do nothing.
    plat::headless::ResetAudio();
    plat::headless::SetAudioAvailable(false);
    EXPECT_EQ(kzSound::Init(), 0);
    EXPECT_EQ(soundEnabled, 0);
    Put("SOUND/OK.WAV", Wav16(Flat(10, 1)));
    EXPECT_EQ(kzSound::LoadObject("SOUND/OK.WAV", 1), -1);
    kzSound::Play(-1, -1);
    kzSound::Play(0, 0);
    kzSound::SetVolume(0, -5, -1);
    EXPECT_EQ(kzSound::GetPosition(0), 0u);
    EXPECT_TRUE(plat::headless::MessageBoxes().empty());
    // The music has nothing to play on either, and the game goes on.
    EXPECT_EQ(kzMidi::Init(), 1);
    kzMidi::Play("MIDI/NONE.MID", 1);
    EXPECT_EQ(midiOpen, 1);
    kzMidi::Stop();
}

TEST_F(Sound, FailedHandlesAndMissingCopiesPlayNothing) {
    Put("SOUND/OK.WAV", Wav16(Flat(100, 1000)));
    SoundHandle h = kzSound::LoadObject("SOUND/OK.WAV", 2);
    // The bad handles here are: -1 for a failed load, 1 for a slot never loaded (h is 0), and
    // values at and past the slot count. Copies 2 and 99 lie outside the two copies h has.
    for (int bad : {-1, 1, 69, 70, 1000}) {
        kzSound::Play(bad, -1);
        kzSound::PlayLoop(bad, 0);
        kzSound::SetVolume(bad, -5, -1);
        kzSound::TogglePause(bad, -1);
        kzSound::Echo(bad, 0, 1, 1);
    }
    kzSound::Play(h, 2);
    kzSound::Play(h, 99);
    EXPECT_EQ(SoundingFrames(Render(50)), 0);
}

TEST_F(Sound, VolumeIsInHundredthsOfADecibel) {
    Put("SOUND/FLAT.WAV", Wav16(Flat(1000, 10000)));
    SoundHandle h = kzSound::LoadObject("SOUND/FLAT.WAV", 1);
    struct Case {
        int db;
        double gain;
    };
    // The volume argument is in decibels, stored as hundredths: gain = 10^(dB/20). For example, -6
    // gives 0.501187, and -100 stores the floor of -10000, heard as silence.
    for (const Case& c : {Case{0, 1.0}, Case{-6, 0.501187}, Case{-20, 0.1}, Case{-100, 0.0}}) {
        SCOPED_TRACE(c.db);
        kzSound::SetVolume(h, c.db, 0);
        kzSound::Play(h, -1);
        auto out = Render(100);
        // Frame 50 falls inside the 1000-frame sound, past any start. The tolerance of 1 allows
        // for rounding of the scaled sample.
        EXPECT_NEAR(Left(out, 50), 10000 * c.gain, 1.0);
        EXPECT_NEAR(Right(out, 50), 10000 * c.gain, 1.0);
    }
}

TEST_F(Sound, PanSilencesTheOtherSide) {
    Put("SOUND/FLAT.WAV", Wav16(Flat(1000, 8000)));
    SoundHandle h = kzSound::LoadObject("SOUND/FLAT.WAV", 1);
    struct Case {
        int db;
        double left, right;
    };
    // A positive pan lowers the left side and a negative pan lowers the right, by the same decibel
    // law as the volume. The louder side stays at full gain.
    for (const Case& c : {Case{100, 0.0, 1.0}, Case{-100, 1.0, 0.0}, Case{6, 0.501187, 1.0},
                          Case{-6, 1.0, 0.501187}, Case{0, 1.0, 1.0}}) {
        SCOPED_TRACE(c.db);
        kzSound::SetPan(h, c.db, 0);
        kzSound::Play(h, 0);
        auto out = Render(10);
        EXPECT_NEAR(Left(out, 5), 8000 * c.left, 1.0);
        EXPECT_NEAR(Right(out, 5), 8000 * c.right, 1.0);
    }
    // PanLeft stores the lowest pan, -10000, which silences the right side completely.
    kzSound::PanLeft(h, 0);
    EXPECT_EQ(soundSlots[h].pan[0], -10000);
    kzSound::Play(h, 0);
    EXPECT_EQ(Right(Render(10), 5), 0);
}

TEST_F(Sound, FrequencyChangesTheLength) {
    Put("SOUND/FLAT.WAV", Wav16(Flat(1000, 5000)));
    SoundHandle h = kzSound::LoadObject("SOUND/FLAT.WAV", 1);
    kzSound::Play(h, -1);
    EXPECT_EQ(SoundingFrames(Render(3000)), 1000);
    // The frequency argument counts hundreds of hertz added to the base: 44100 + 441 × 100 =
    // 88200. At twice the output rate, 1000 samples take 500 frames.
    kzSound::SetFrequency(h, 441, 0);  // 44100 + 44100 Hz
    EXPECT_EQ(soundSlots[h].frequency[0], 88200u);
    kzSound::Play(h, -1);
    EXPECT_EQ(SoundingFrames(Render(3000)), 500);
    kzSound::ResetFrequency(h, 0);
    kzSound::AddFrequency(h, -220, 0);  // 22100 Hz
    kzSound::AddFrequency(h, -1, 0);    // 22000 Hz: twice as long as at 44000
    kzSound::Play(h, -1);
    // The argument adds to the current frequency: 44100 - 22000 - 100 = 22000 Hz. The output then
    // plays 1000 × 44100 / 22000 = 2004.5 frames, which is seen as 2005 sounding frames.
    EXPECT_EQ(SoundingFrames(Render(3000)), 2005);  // 1000 frames at 22000/44100 a frame
}

TEST_F(Sound, EightBitAndStereoSamples) {
    // 8-bit samples are unsigned and centred on 128: (192 - 128) × 256 = 16384 at 16 bits.
    Put("SOUND/U8.WAV",
        Riff({Chunk("fmt ", FmtBody(1, 8, 44100)), Chunk("data", Bytes(100, 192))}));
    Put("SOUND/ST.WAV", Wav16({1000, -2000, 1000, -2000, 1000, -2000}, 2));
    SoundHandle u8 = kzSound::LoadObject("SOUND/U8.WAV", 1);
    SoundHandle st = kzSound::LoadObject("SOUND/ST.WAV", 1);
    kzSound::Play(u8, -1);
    auto out = Render(10);
    // A mono sound is sent equally to both sides.
    EXPECT_EQ(Left(out, 0), 64 * 256);
    EXPECT_EQ(Right(out, 0), 64 * 256);
    // Rendering on until the 100-frame 8-bit sound has ended keeps it out of the stereo sound's
    // output.
    Render(200);
    kzSound::Play(st, -1);
    out = Render(10);
    EXPECT_EQ(Left(out, 1), 1000);
    EXPECT_EQ(Right(out, 1), -2000);
    // The stereo file holds three frames, each with its own left and right samples.
    EXPECT_EQ(SoundingFrames(out), 3);
}

TEST_F(Sound, PlayRestartsAPlayingCopyFromItsStart) {
    Put("SOUND/RAMP.WAV", Wav16(Ramp(1000)));
    SoundHandle h = kzSound::LoadObject("SOUND/RAMP.WAV", 1);
    kzSound::Play(h, -1);
    auto out = Render(300);
    EXPECT_EQ(Left(out, 299), 300);
    // After 300 frames the position is 300 samples × 2 bytes.
    EXPECT_EQ(kzSound::GetPosition(h), 600u);  // bytes of 16-bit mono
    kzSound::Play(h, -1);
    out = Render(10);
    EXPECT_EQ(Left(out, 0), 1);  // one copy: cut and started again
    EXPECT_EQ(Left(out, 9), 10);
}

TEST_F(Sound, CopiesAreTakenInTurn) {
    Put("SOUND/FLAT.WAV", Wav16(Flat(1000, 1000)));
    SoundHandle h = kzSound::LoadObject("SOUND/FLAT.WAV", 3);
    // Each Play starts the next copy in turn and the copies sum in the mix: 1000, 2000, 3000. The
    // fourth play restarts copy 0 while the other two keep sounding, so the sum stays at 3000.
    const int expectedNext[] = {1, 2, 0, 1};
    const int expectedSum[] = {1000, 2000, 3000, 3000};
    for (int play = 0; play < 4; ++play) {
        SCOPED_TRACE(play);
        kzSound::Play(h, -1);
        EXPECT_EQ(soundSlots[h].nextCopy, expectedNext[play]);
        auto out = Render(100);
        EXPECT_EQ(Left(out, 0), expectedSum[play]);
    }
    // The fourth play took copy 0 again, from its start.
    EXPECT_EQ(kzSound::GetPosition(h), 200u);
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(kzSound::IsPlaying(h, c));
    // A copy of -1 stops every copy of the slot at once.
    kzSound::Stop(h, -1);
    for (int c = 0; c < 3; ++c) EXPECT_FALSE(kzSound::IsPlaying(h, c));
    EXPECT_EQ(SoundingFrames(Render(10)), 0);
}

TEST_F(Sound, LoopingCopyWrapsUntilStopped) {
    Put("SOUND/RAMP.WAV", Wav16(Ramp(100)));
    SoundHandle h = kzSound::LoadObject("SOUND/RAMP.WAV", 1);
    kzSound::PlayLoop(h, 0);
    auto out = Render(250);
    // The 100-frame ramp wraps at frame 100, back to sample 1. Frame 249 is 49 frames into the
    // third pass, so it holds sample 50.
    EXPECT_EQ(Left(out, 99), 100);
    EXPECT_EQ(Left(out, 100), 1);
    EXPECT_EQ(Left(out, 249), 50);
    kzSound::Stop(h, 0);
    // Stop returns the copy to its start, so the place it stopped at is not kept.
    EXPECT_EQ(kzSound::GetPosition(h), 0u);
    EXPECT_EQ(SoundingFrames(Render(10)), 0);
}

TEST_F(Sound, TogglePauseKeepsThePlace) {
    Put("SOUND/RAMP.WAV", Wav16(Ramp(1000)));
    SoundHandle h = kzSound::LoadObject("SOUND/RAMP.WAV", 1);
    // Never paused and not playing: it starts from the kept place, 0 at first.
    kzSound::TogglePause(h, 0);
    EXPECT_EQ(Left(Render(40), 0), 1);
    kzSound::TogglePause(h, 0);
    // Pausing keeps the place in bytes: 40 frames × 2 bytes.
    EXPECT_EQ(soundSlots[h].savedPosition[0], 80u);
    EXPECT_EQ(SoundingFrames(Render(10)), 0);
    kzSound::TogglePause(h, -1);
    // A copy of -1 resumes every copy from its kept place. Frame 40 of the ramp holds 41.
    EXPECT_EQ(Left(Render(1), 0), 41);
}

TEST_F(Sound, LevelOperationsStoreClampedValues) {
    Put("SOUND/OK.WAV", Wav16(Flat(10, 1), 1, 22050));
    SoundHandle h = kzSound::LoadObject("SOUND/OK.WAV", 2);
    struct Case {
        const char* what;
        void (*op)(SoundHandle);
        int volume, pan;
        unsigned int frequency;
    };
    // The clamps shown are: volume from -10000 to 0, pan from -10000 to 10000, and frequency from
    // 100 to 100000 Hz. For example, 22050 - 220 × 100 goes below 100 and is stored as 100.
    const std::vector<Case> cases = {
        {"SetVolume 5", [](SoundHandle s) { kzSound::SetVolume(s, 5, 0); }, 0, 0, 22050},
        {"SetVolume -150", [](SoundHandle s) { kzSound::SetVolume(s, -150, 0); }, -10000, 0, 22050},
        {"AddVolume -3 twice",
         [](SoundHandle s) {
             kzSound::AddVolume(s, -3, 0);
             kzSound::AddVolume(s, -3, 0);
         },
         -600, 0, 22050},
        {"SetPan 200", [](SoundHandle s) { kzSound::SetPan(s, 200, 0); }, 0, 10000, 22050},
        {"AddPan -250", [](SoundHandle s) { kzSound::AddPan(s, -250, 0); }, 0, -10000, 22050},
        {"PanRight", [](SoundHandle s) { kzSound::PanRight(s, 0); }, 0, 10000, 22050},
        {"SetFrequency -10", [](SoundHandle s) { kzSound::SetFrequency(s, -10, 0); }, 0, 0, 21050},
        {"SetFrequency -500", [](SoundHandle s) { kzSound::SetFrequency(s, -500, 0); }, 0, 0, 100},
        {"AddFrequency -220", [](SoundHandle s) { kzSound::AddFrequency(s, -220, 0); }, 0, 0, 100},
        {"AddFrequency 5000", [](SoundHandle s) { kzSound::AddFrequency(s, 5000, 0); }, 0, 0,
         100000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The three resets, given -1, return both copies to volume 0, pan 0 and the file's 22050
        // Hz before each case.
        kzSound::ResetVolume(h, -1);
        kzSound::ResetPan(h, -1);
        kzSound::ResetFrequency(h, -1);
        c.op(h);
        EXPECT_EQ(soundSlots[h].volume[0], c.volume);
        EXPECT_EQ(soundSlots[h].pan[0], c.pan);
        EXPECT_EQ(soundSlots[h].frequency[0], c.frequency);
        // The other copy is not named.
        EXPECT_EQ(soundSlots[h].volume[1], 0);
        EXPECT_EQ(soundSlots[h].frequency[1], 22050u);
    }
}

TEST_F(Sound, CopySelectorOfTheLevelOperations) {
    Put("SOUND/OK.WAV", Wav16(Flat(10, 1)));
    SoundHandle h = kzSound::LoadObject("SOUND/OK.WAV", 3);
    // A copy of -2 addresses the copy next in turn, and -1 addresses them all.
    kzSound::Play(h, -1);  // next in turn is now copy 1
    kzSound::SetVolume(h, -1, -2);
    EXPECT_EQ(soundSlots[h].volume[0], 0);
    EXPECT_EQ(soundSlots[h].volume[1], -100);
    kzSound::SetVolume(h, -2, -1);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(soundSlots[h].volume[c], -200);
}

TEST_F(Sound, EchoRepeatsEachQuieterOnTheNextCopy) {
    Put("SOUND/OK.WAV", Wav16(Flat(10000, 1000)));
    SoundHandle h = kzSound::LoadObject("SOUND/OK.WAV", 4);
    kzSound::SetVolume(h, -10, -1);
    // Frame time drives the echo timing: with 50 ms a frame and a 100 ms interval, every second
    // Echo call plays the next copy.
    kzSound::Play(h, -2);  // resets the levels, plays copy 0 and starts the echo
    EXPECT_EQ(soundSlots[h].effectState, 1);
    EXPECT_EQ(soundSlots[h].volume[0], 0);
    frameSeconds = 0.05f;
    // Each repeat is 5 dB quieter than the one before and is stored as hundredths. The state
    // counts the repeats and returns to 0 after the third.
    const int expectedVolume[] = {-500, -1000, -1500};
    const int expectedState[] = {2, 3, 0};
    for (int echo = 0; echo < 3; ++echo) {
        SCOPED_TRACE(echo);
        kzSound::Echo(h, 100, 3, 5);  // 50 ms since the last one: not yet
        EXPECT_FALSE(kzSound::IsPlaying(h, echo + 1));
        kzSound::Echo(h, 100, 3, 5);
        EXPECT_TRUE(kzSound::IsPlaying(h, echo + 1));
        EXPECT_EQ(soundSlots[h].volume[echo + 1], expectedVolume[echo]);
        EXPECT_EQ(soundSlots[h].effectState, expectedState[echo]);
    }
    // Over: further calls do nothing.
    kzSound::Echo(h, 100, 3, 5);
    kzSound::Echo(h, 100, 3, 5);
    // With four copies, the third repeat used copy 3, so the turn wraps to 0. The further calls,
    // being over, leave it there.
    EXPECT_EQ(soundSlots[h].nextCopy, 0);
    EXPECT_EQ(soundSlots[h].volume[0], 0);
}

TEST_F(Sound, EchoPanWandersBetweenTheSides) {
    Put("SOUND/OK.WAV", Wav16(Flat(10000, 1000)));
    SoundHandle h = kzSound::LoadObject("SOUND/OK.WAV", 3);
    // Seeding twice makes Play draw the same first number as this line, so the expected direction
    // matches the one Play picks.
    kzRandom::Seed(7);
    int direction = kzRandom::Rand() % 2 == 1 ? 1 : -1;
    kzRandom::Seed(7);
    kzSound::Play(h, -2);
    EXPECT_EQ(soundSlots[h].echoPanDirection, direction);
    // 125 ms frames against a 100 ms interval: an echo on every call, the pan moving
    // 0.125 x 100 x 1 = 12.5 a time and turning at 30.
    frameSeconds = 0.125f;
    // The pan builds up as 12.5, 25, then 37.5, which is held at 30 and turns back to 17.5, 5,
    // -7.5, -20. Each value is stored toward zero and × 100 as hundredths.
    const int expectedPan[] = {12, 25, 30, 17, 5, -7, -20};
    for (int echo = 0; echo < 7; ++echo) {
        SCOPED_TRACE(echo);
        int copy = soundSlots[h].nextCopy;
        kzSound::EchoPan(h, 100, 7, 1, 1);
        EXPECT_EQ(soundSlots[h].pan[copy], expectedPan[echo] * 100 * direction);
        // The last argument lowers each echo by a further 1 dB.
        EXPECT_EQ(soundSlots[h].volume[copy], -(echo + 1) * 100);
    }
    EXPECT_EQ(soundSlots[h].effectState, 0);
}

TEST_F(Sound, PlaySyncWaitsForItsSoundAndRebuildsTheSlots) {
    Put("SOUND/FLAT.WAV", Wav16(Flat(100, 3000)));
    Put("SOUND/HALF.WAV", Wav16(Flat(22050, 1000)));
    SoundHandle h = kzSound::LoadObject("SOUND/FLAT.WAV", 2);
    uint64_t before = plat::headless::NowNs();
    // PlaySync takes a full path, not one under the program folder.
    kzSound::PlaySync(dir.File("SOUND/HALF.WAV").c_str());
    // Nothing renders here, so it waits as long as it would ever wait: the sound and a second.
    EXPECT_GE(plat::headless::NowNs() - before, 1'500'000'000u);
    EXPECT_LE(plat::headless::NowNs() - before, 1'600'000'000u);
    // The slots were rebuilt after the wait, but h keeps its record and its two copies.
    EXPECT_EQ(soundSlots[h].inUse, 1);
    EXPECT_EQ(soundSlots[h].copyCount, 2);
    kzSound::Play(h, 1);
    EXPECT_EQ(Left(Render(10), 0), 3000);
}

TEST_F(Sound, NegativeMixGivesCopiesWithoutEcho) {
    Put("SOUND/OK.WAV", Wav16(Flat(100, 1000)));
    // A negative mix gives copies without echo.
    SoundHandle h = kzSound::LoadObject("SOUND/OK.WAV", -3);
    kzSound::SetVolume(h, -10, 0);
    kzSound::Play(h, -2);
    EXPECT_EQ(soundSlots[h].effectState, -1);
    EXPECT_EQ(soundSlots[h].nextCopy, 1);
    EXPECT_EQ(soundSlots[h].volume[0], -1000);  // no echo start, so no level reset
}

TEST_F(Sound, SelectFormatRebuildsTheSlots) {
    Put("SOUND/FLAT.WAV", Wav16(Flat(100, 3000)));
    SoundHandle h = kzSound::LoadObject("SOUND/FLAT.WAV", 2);
    kzSound::SetVolume(h, -6, 1);
    // The arguments mean stereo, 22 for 22050 Hz, and 16 bits. Block align is 2 channels × 2
    // bytes, and the byte rate is 22050 × 4 = 88200.
    EXPECT_EQ(kzSound::SelectFormat(2, 22, 16), 1);
    EXPECT_EQ(primaryFormat.rate, 22050);
    EXPECT_EQ(primaryFormat.blockAlign, 4);
    EXPECT_EQ(primaryFormat.bytesPerSecond, 88200);
    // The slot keeps its handle, copies and levels, and plays again.
    EXPECT_EQ(soundSlots[h].copyCount, 2);
    EXPECT_EQ(soundSlots[h].volume[1], -600);
    kzSound::Play(h, 0);
    EXPECT_EQ(Left(Render(10), 0), 3000);

    // A 12-bit format is refused: the call returns 0 and shows a box.
    EXPECT_EQ(kzSound::SelectFormat(2, 44, 12), 0);
    EXPECT_EQ(BoxTextsUtf8(),
              std::vector<std::string>{"kzSound::SelectFormat : " +
                                       plat::SjisToUtf8(kzSound::sjis::kNoFormatChange)});
}

TEST_F(Sound, ReleaseThenReloadAllRebuilds) {
    Put("SOUND/FLAT.WAV", Wav16(Flat(100, 3000)));
    SoundHandle h = kzSound::LoadObject("SOUND/FLAT.WAV", 1);
    // Release drops the buffers but keeps each slot's record, so the handle stays in use and is
    // silent until ReloadAll rebuilds the buffers from the records.
    kzSound::Release();
    kzSound::Play(h, 0);
    EXPECT_EQ(SoundingFrames(Render(10)), 0);  // no buffers after Release
    EXPECT_EQ(soundSlots[h].inUse, 1);
    kzSound::ReloadAll();
    kzSound::Play(h, 0);
    EXPECT_EQ(Left(Render(10), 0), 3000);
}

// Runs without the sound fixture: it only checks that each Shift JIS message constant converts to
// its expected text.
TEST(SoundTexts, RoundTripThroughTheCodePage) {
    struct Text {
        const char* sjis;
        const char* utf8;
    };
    const Text texts[] = {
        {kzSound::sjis::kMixTooMany, "ミックス数が多過ぎます"},
        {kzSound::sjis::kTooManyObjects, "オブジェクト数が多過ぎます"},
        {kzSound::sjis::kWaveNotFound, "WAVEリソースが見つかりません"},
        {kzSound::sjis::kNoSoundBuffer, "サウンドバッファが生成できません"},
        {kzSound::sjis::kNameTooLong, "ファイル名またはリソース名が長すぎます"},
        {kzSound::sjis::kNoFormatChange, "再生フォーマットを変更できません"},
    };
    for (const auto& t : texts) EXPECT_EQ(plat::SjisToUtf8(t.sjis), t.utf8);
}

}  // namespace
