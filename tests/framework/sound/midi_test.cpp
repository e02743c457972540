// The music: the MIDI file reader, the sequencer's timing on a recording synthesiser, the end of
// a piece coming back through the window procedure, looping and stopping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "framework/sound/kz_sound.h"
#include "framework/sound/smf.h"
#include "framework/system/kz_system.h"
#include "tests/framework/sound/sound_files.h"

namespace {

using namespace sound_files;
using plat::headless::SynthRecord;

constexpr uint8_t kNoteOn = 0x90;

// Note-on frames of the synthesiser's record, counted from base.
std::vector<uint64_t> NoteOnFrames(uint64_t base, int key = -1) {
    std::vector<uint64_t> frames;
    for (const SynthRecord& r : plat::headless::SynthRecords())
        if ((r.status & 0xF0) == kNoteOn && r.data2 > 0 && (key < 0 || r.data1 == key))
            frames.push_back(r.frame - base);
    return frames;
}

// Division 480; a quarter at 120 a minute is 0.5 s, 22050 frames.
// Track 0: tempo 120, at tick 960 tempo 240; end at tick 1920.
// Track 1: note 60 at tick 480 (0.5 s), note 62 at tick 1440 (1.0 s + 480 ticks at 240 = 1.25 s),
// released at tick 1920 (1.5 s).
Bytes TempoSong() {
    Track conductor;
    conductor.Tempo(0, 500000).Tempo(960, 250000).End(960);
    Track notes;
    notes.Event(0, {0xC0, 5})
        .Event(480, {0x90, 60, 100})
        .Event(480, {0x80, 60, 0})
        .Event(480, {0x90, 62, 100})
        .Event(480, {62, 0})  // running status: a note-on of velocity 0 releases the note
        .End(0);
    return Smf(1, 480, {conductor, notes});
}

// One note of a quarter at 120 a minute, then the end: 0.5 s in all.
Bytes ShortSong() {
    Track t;
    t.Event(0, {0x90, 64, 90}).Event(240, {0x80, 64, 0}).End(240);
    return Smf(0, 480, {t});
}

// A note held for ten seconds.
Bytes LongNoteSong() {
    Track t;
    t.Event(0, {0x90, 67, 90}).Event(0, {0x91, 48, 90}).Event(9600, {0x80, 67, 0}).End(0);
    return Smf(0, 480, {t});
}

class Music : public SoundTest {};

TEST_F(Music, NotesSoundOnTheirFramesThroughTempoChanges) {
    Put("MIDI/TEMPO.MID", TempoSong());
    uint64_t base = plat::headless::SynthFramesRendered();
    kzMidi::Play("MIDI/TEMPO.MID", 1);
    EXPECT_EQ(midiOpen, 1);
    // Odd render sizes: events still land on their own frames.
    for (int i = 0; i < 70; ++i) Render(997);
    EXPECT_EQ(NoteOnFrames(base, 60), std::vector<uint64_t>{22050});
    EXPECT_EQ(NoteOnFrames(base, 62), std::vector<uint64_t>{55125});
}

TEST_F(Music, TheEndOfAPieceRestartsItWhileLooping) {
    Put("MIDI/SHORT.MID", ShortSong());
    uint64_t base = plat::headless::SynthFramesRendered();
    kzMidi::Play("MIDI/SHORT.MID", 1);
    Render(22049);
    EXPECT_EQ(PumpMessages(), 0);
    Render(1);  // frame 22050: the end of the piece
    EXPECT_EQ(PumpMessages(), 1);
    EXPECT_EQ(midiOpen, 1);
    // Restarted at the notice: the note sounds again from the start of the piece.
    Render(22050);
    EXPECT_EQ(NoteOnFrames(base, 64), (std::vector<uint64_t>{0, 22050}));
    EXPECT_EQ(PumpMessages(), 1);
}

TEST_F(Music, WithoutLoopThePieceClosesAtItsEnd) {
    Put("MIDI/SHORT.MID", ShortSong());
    uint64_t base = plat::headless::SynthFramesRendered();
    kzMidi::Play("MIDI/SHORT.MID", 0);
    Render(30000);
    EXPECT_EQ(PumpMessages(), 1);
    EXPECT_EQ(midiOpen, 0);
    Render(30000);
    EXPECT_EQ(PumpMessages(), 0);
    EXPECT_EQ(NoteOnFrames(base, 64).size(), 1u);
}

TEST_F(Music, NoLoopLetsALoopingPieceEnd) {
    Put("MIDI/SHORT.MID", ShortSong());
    kzMidi::Play("MIDI/SHORT.MID", 1);
    Render(30000);
    PumpMessages();
    EXPECT_EQ(midiOpen, 1);
    kzMidi::NoLoop();
    Render(30000);
    PumpMessages();
    EXPECT_EQ(midiOpen, 0);
}

TEST_F(Music, StopLeavesNoNoteSounding) {
    Put("MIDI/LONG.MID", LongNoteSong());
    kzMidi::Play("MIDI/LONG.MID", 1);
    Render(10000);
    EXPECT_EQ(plat::headless::SoundingNotes(), 2);
    kzMidi::Stop();
    EXPECT_EQ(midiOpen, 0);
    EXPECT_EQ(plat::headless::SoundingNotes(), 0);
    plat::headless::ClearSynthRecords();
    Render(500000);
    EXPECT_TRUE(plat::headless::SynthRecords().empty());
    EXPECT_EQ(PumpMessages(), 0);
    // Twice in a row: the second does nothing.
    kzMidi::Stop();
    EXPECT_TRUE(plat::headless::SynthRecords().empty());
}

// A piece read ahead plays from what was read: the file is not read again at its play (here
// it is gone by then), and a new Init forgets what was read.
TEST_F(Music, APieceReadAheadPlaysWithoutReadingItsFileAgain) {
    Put("MIDI/SHORT.MID", ShortSong());
    EXPECT_EQ(kzMidi::Load("MIDI/SHORT.MID"), 1);
    EXPECT_EQ(kzMidi::Load("MIDI/SHORT.MID"), 1) << "read once, kept once";
    EXPECT_EQ(kzMidi::Load("MIDI/MISSING.MID"), 0);
    ASSERT_EQ(std::remove(dir.File("MIDI/SHORT.MID").c_str()), 0);
    const size_t reported = plat::headless::Problems().size();
    uint64_t base = plat::headless::SynthFramesRendered();
    kzMidi::Play("MIDI/SHORT.MID", 1);
    Render(22050);
    EXPECT_EQ(PumpMessages(), 1);
    Render(22050);
    EXPECT_EQ(NoteOnFrames(base, 64), (std::vector<uint64_t>{0, 22050}));
    EXPECT_EQ(plat::headless::Problems().size(), reported);
    kzMidi::Stop();
    kzMidi::Init();
    kzMidi::Play("MIDI/SHORT.MID", 1);
    EXPECT_EQ(plat::headless::Problems().size(), reported + 1) << "read again, and missing";
}

// Play leaves the synthesiser alone: every channel is reset by the audio render, ahead of the
// piece's first note.
TEST_F(Music, TheChannelsAreResetInTheRenderBeforeTheFirstNote) {
    Put("MIDI/SHORT.MID", ShortSong());
    ASSERT_EQ(kzMidi::Load("MIDI/SHORT.MID"), 1);
    plat::headless::ClearSynthRecords();
    kzMidi::Play("MIDI/SHORT.MID", 1);
    EXPECT_TRUE(plat::headless::SynthRecords().empty());
    Render(10);
    const std::vector<SynthRecord>& records = plat::headless::SynthRecords();
    ASSERT_EQ(records.size(), 16u * 2 + 1);
    for (uint8_t channel = 0; channel < 16; ++channel) {
        const SynthRecord& off = records[channel * 2u];
        const SynthRecord& reset = records[channel * 2u + 1];
        EXPECT_EQ(off.status, 0xB0 | channel);
        EXPECT_EQ(off.data1, 123) << "all notes off";
        EXPECT_EQ(reset.status, 0xB0 | channel);
        EXPECT_EQ(reset.data1, 121) << "controllers reset";
    }
    EXPECT_EQ(records.back().status, kNoteOn);
}

TEST_F(Music, CloseSilencesButKeepsTheOpenFlag) {
    Put("MIDI/LONG.MID", LongNoteSong());
    kzMidi::Play("MIDI/LONG.MID", 1);
    Render(1000);
    kzMidi::Close();
    EXPECT_EQ(midiOpen, 1);
    EXPECT_EQ(plat::headless::SoundingNotes(), 0);
    plat::headless::ClearSynthRecords();
    Render(500000);
    EXPECT_TRUE(plat::headless::SynthRecords().empty());
    EXPECT_EQ(PumpMessages(), 0);
}

TEST_F(Music, PlayWhileOpenReplacesThePieceFromItsStart) {
    Put("MIDI/LONG.MID", LongNoteSong());
    Put("MIDI/SHORT.MID", ShortSong());
    kzMidi::Play("MIDI/LONG.MID", 1);
    Render(10000);
    uint64_t base = plat::headless::SynthFramesRendered();
    kzMidi::Play("MIDI/SHORT.MID", 1);
    EXPECT_EQ(plat::headless::SoundingNotes(), 0);
    Render(100);
    EXPECT_EQ(NoteOnFrames(base, 64), std::vector<uint64_t>{0});
}

TEST_F(Music, ANoticeOvertakenByANewPieceIsIgnored) {
    Put("MIDI/SHORT.MID", ShortSong());
    Put("MIDI/LONG.MID", LongNoteSong());
    kzMidi::Play("MIDI/SHORT.MID", 1);
    Render(30000);  // the end notice waits in the queue
    kzMidi::Play("MIDI/LONG.MID", 1);
    Render(100);
    plat::headless::ClearSynthRecords();
    EXPECT_EQ(PumpMessages(), 1);
    Render(100);
    // The long piece was not sent back to its start.
    EXPECT_TRUE(plat::headless::SynthRecords().empty());
    EXPECT_EQ(plat::headless::SoundingNotes(), 2);
}

TEST_F(Music, ALateNoticeAfterStopCallsNothing) {
    Put("MIDI/SHORT.MID", ShortSong());
    kzMidi::Play("MIDI/SHORT.MID", 1);
    Render(30000);
    kzMidi::Stop();
    plat::headless::ClearSynthRecords();
    EXPECT_EQ(PumpMessages(), 1);
    Render(30000);
    EXPECT_TRUE(plat::headless::SynthRecords().empty());
    EXPECT_EQ(midiOpen, 0);
}

// No box, as the system shows none; the file is named on standard error.
TEST_F(Music, UnreadableFilesPlayNothingAndAreNamedOnStandardError) {
    Bytes valid = ShortSong();
    Bytes format2 = valid;
    format2[9] = 2;
    Bytes division0 = valid;
    division0[12] = division0[13] = 0;
    Bytes headerTooLong = valid;
    headerTooLong[7] = 0xFF;
    Bytes headerTopByte = valid;  // 6 in its low bytes, beyond the file by its top byte
    headerTopByte[4] = 1;
    const std::vector<std::pair<const char*, Bytes>> files = {
        {"MIDI/EMPTY.MID", {}},
        {"MIDI/HEADER.MID", Bytes(valid.begin(), valid.begin() + 14)},
        {"MIDI/FORMAT2.MID", format2},
        {"MIDI/DIVISION0.MID", division0},
        {"MIDI/HEADLONG.MID", headerTooLong},
        {"MIDI/HEADTOP.MID", headerTopByte},
        {"MIDI/RIFF.MID", Wav16({1, 2, 3})},
    };
    for (const auto& [name, bytes] : files) Put(name, bytes);
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        kzMidi::Song song;
        EXPECT_FALSE(kzMidi::ParseSmf(bytes.data(), bytes.size(), song));
        plat::headless::ClearSynthRecords();
        const size_t reported = plat::headless::Problems().size();
        kzMidi::Play(name, 1);
        EXPECT_EQ(midiOpen, 1);  // open all the same, as with a file the system cannot play
        ASSERT_EQ(plat::headless::Problems().size(), reported + 1);
        EXPECT_NE(plat::headless::Problems().back().find(dir.File(name)), std::string::npos);
        Render(50000);
        EXPECT_EQ(PumpMessages(), 0);
        EXPECT_TRUE(NoteOnFrames(0).empty());
        kzMidi::Stop();
        EXPECT_EQ(midiOpen, 0);
    }
    kzMidi::Play("MIDI/MISSING.MID", 1);
    EXPECT_EQ(midiOpen, 1);
    EXPECT_NE(plat::headless::Problems().back().find(dir.File("MIDI/MISSING.MID")),
              std::string::npos);
    EXPECT_TRUE(plat::headless::MessageBoxes().empty());
}

TEST_F(Music, WithoutASoundfontTheGameGoesOnSilently) {
    plat::headless::ResetAudio();
    plat::headless::SetSynthAvailable(false);
    StartSound();
    Put("MIDI/SHORT.MID", ShortSong());
    kzMidi::Play("MIDI/SHORT.MID", 1);
    Render(50000);
    EXPECT_EQ(PumpMessages(), 0);
    EXPECT_TRUE(plat::headless::SynthRecords().empty());
    kzMidi::Stop();
}

TEST(MidiReader, EventsInTimeOrderAcrossTracks) {
    kzMidi::Song song;
    Bytes file = TempoSong();
    ASSERT_TRUE(kzMidi::ParseSmf(file.data(), file.size(), song));
    song.SetRate(44100);
    ASSERT_EQ(song.events.size(), 5u);
    EXPECT_EQ(song.events[0].status, 0xC0);
    EXPECT_EQ(song.events[1].frame, 22050u);
    EXPECT_EQ(song.events[2].frame, 44100u);
    EXPECT_EQ(song.events[2].status, 0x80);
    EXPECT_EQ(song.events[3].frame, 55125u);
    // Running status carried the note-on on to the last event.
    EXPECT_EQ(song.events[4].status, 0x90);
    EXPECT_EQ(song.events[4].data1, 62);
    EXPECT_EQ(song.events[4].data2, 0);
    EXPECT_EQ(song.events[4].frame, 66150u);
    EXPECT_EQ(song.endFrame, 66150u);
}

TEST(MidiReader, SysexMetaAndUnknownChunks) {
    Track t;
    t.Event(0, {0xFF, 0x03, 0x04, 'T', 'e', 's', 't'})         // track name
        .Event(0, {0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7})  // GM system on
        .Event(10, {0xB0, 7, 100})
        .Event(0, {0xF7, 0x02, 0x01, 0x02})  // an escape: not sent
        .End(10);
    Bytes file = Smf(0, 96, {t});
    // An unknown chunk between the header and the track is passed over.
    Bytes withJunk(file.begin(), file.begin() + 14);
    for (uint8_t b : Bytes{'J', 'U', 'N', 'K', 0, 0, 0, 2, 1, 2}) withJunk.push_back(b);
    withJunk.insert(withJunk.end(), file.begin() + 14, file.end());
    kzMidi::Song song;
    ASSERT_TRUE(kzMidi::ParseSmf(withJunk.data(), withJunk.size(), song));
    ASSERT_EQ(song.events.size(), 2u);
    EXPECT_EQ(song.events[0].status, 0xF0);
    ASSERT_EQ(song.events[0].sysexSize, 4u);
    EXPECT_EQ(song.sysex, (Bytes{0x7E, 0x7F, 0x09, 0x01}));
    EXPECT_EQ(song.events[1].status, 0xB0);
    // 20 ticks at 96 a quarter and 120 a minute.
    song.SetRate(48000);
    EXPECT_EQ(song.endFrame, 5000u);
}

TEST(MidiReader, BrokenTracksKeepWhatCameBefore) {
    struct Case {
        const char* what;
        Bytes trackBytes;
        size_t events;
    };
    const std::vector<Case> cases = {
        {"data byte with no status", {0x00, 0x40, 0x40}, 0},
        {"length past the end", {0x00, 0x90, 0x40, 0x40, 0x00, 0xFF, 0x01, 0x7F, 'x'}, 1},
        {"endless length", {0x00, 0x90, 0x40, 0x40, 0x81, 0x81, 0x81, 0x81, 0x81}, 1},
        {"cut in a message", {0x00, 0x90, 0x40}, 0},
        {"system common byte", {0x00, 0x90, 0x40, 0x40, 0x00, 0xF2, 0x00, 0x00}, 1},
        {"no end of track", {0x00, 0x90, 0x40, 0x40, 0x60, 0x80, 0x40, 0x00}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Track t;
        t.bytes = c.trackBytes;
        Bytes file = Smf(0, 96, {t});
        kzMidi::Song song;
        ASSERT_TRUE(kzMidi::ParseSmf(file.data(), file.size(), song));
        EXPECT_EQ(song.events.size(), c.events);
    }
    // A track chunk longer than the file is read as far as the file goes.
    Track t;
    t.Event(0, {0x90, 0x40, 0x40}).End(96);
    Bytes file = Smf(0, 96, {t});
    file[21] = 0xFF;
    kzMidi::Song song;
    ASSERT_TRUE(kzMidi::ParseSmf(file.data(), file.size(), song));
    EXPECT_EQ(song.events.size(), 1u);
}

TEST(MidiReader, SmpteDivision) {
    Track t;
    t.Event(25 * 40, {0x90, 60, 1}).End(0);  // one second at 25 frames of 40 ticks
    Bytes file = Smf(0, 0xE728, {t});        // -25 frames a second, 40 ticks a frame
    kzMidi::Song song;
    ASSERT_TRUE(kzMidi::ParseSmf(file.data(), file.size(), song));
    song.SetRate(44100);
    ASSERT_EQ(song.events.size(), 1u);
    EXPECT_EQ(song.events[0].frame, 44100u);
}

}  // namespace
