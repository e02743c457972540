// The music: a standard MIDI file played by our own sequencer on the platform's synthesiser.
// The sequencer runs inside the audio render, so event times are exact to the frame; the end of
// a piece reaches the main thread as a window message, as the system sequencer's notice did.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/sound/audio_lock.h"
#include "framework/sound/kz_sound.h"
#include "framework/sound/smf.h"
#include "framework/system/kz_system.h"
#include "platform/platform_synth_loading.h"

int midiOpen = 0;
int midiLoop = 1;

namespace kzMidi {
namespace {

enum class Mode { Stopped, Playing, Ended };

// Read by the audio thread: change only under the audio lock.
struct Sequencer {
    bool synthReady = false;
    const Song* song = nullptr;
    size_t next = 0;
    uint64_t frame = 0;  // frames since the start of the piece
    Mode mode = Mode::Stopped;
    // The channels are reset by the audio thread before the piece's first event, so that a
    // start costs the game thread no synthesiser work.
    bool resetPending = false;
};

Sequencer seq;
std::shared_ptr<Song> openSong;  // the piece behind the "device"; null when none is open

// Pieces read ahead by Load, under the names the game plays them by.
struct ReadAhead {
    std::string name;
    std::shared_ptr<Song> song;
    int rate = 0;
};
constexpr size_t kReadAheadPieces = 16;
std::array<ReadAhead, kReadAheadPieces> readAhead;

int OutputRate() {
    return plat::AudioIsOpen() ? plat::AudioSampleRate() : kAudioRate;
}

// The piece of that name, read ahead or read now; null when it cannot be read.
std::shared_ptr<Song> Piece(const char* file, bool reportFailure) {
    for (ReadAhead& r : readAhead) {
        if (!r.song || r.name != file) continue;
        if (r.rate != OutputRate()) {
            // Not playing: Play has closed any open piece before it asks.
            r.rate = OutputRate();
            r.song->SetRate(r.rate);
        }
        return r.song;
    }
    std::string path = kzSystem::DataPath(file);
    auto song = std::make_shared<Song>();
    if (!ReadSmf(path.c_str(), *song)) {
        if (reportFailure) plat::ReportProblem("cannot play the music file " + path);
        return nullptr;
    }
    song->SetRate(OutputRate());
    return song;
}

bool synthOpening = false;  // the soundfont is loading behind the scenes that need none

// Music started while the soundfont still loads waits for it: the music, and the end notice
// a scene may wait for, then keep their places against the scene.
void AwaitSynth() {
    if (!synthOpening) return;
    synthOpening = false;
    const bool ready = plat::AwaitSynth();
    kzSound::AudioLock lock;
    seq.synthReady = ready;
}

void Dispatch(const Song& song, const SongEvent& e) {
    if (e.status == 0xF0) {
        plat::SynthSysex(song.sysex.data() + e.sysexOffset, e.sysexSize);
    } else {
        plat::SynthMessage(e.status, e.data1, e.data2);
    }
}

// Every channel's notes off and controllers back, so nothing hangs over a restart.
void ResetChannels() {
    for (uint8_t channel = 0; channel < 16; ++channel) {
        plat::SynthMessage(0xB0 | channel, 123, 0);
        plat::SynthMessage(0xB0 | channel, 121, 0);
    }
}

// "seek to start" and "play": under the audio lock.
void StartFromBeginning() {
    AwaitSynth();
    kzSound::AudioLock lock;
    if (!seq.synthReady || !openSong) return;
    seq.resetPending = true;
    seq.song = openSong.get();
    seq.next = 0;
    seq.frame = 0;
    seq.mode = Mode::Playing;
}

// "stop" and "close": every note silenced at once.
void StopAndClose() {
    std::shared_ptr<Song> old;
    {
        kzSound::AudioLock lock;
        seq.song = nullptr;
        seq.next = 0;
        seq.frame = 0;
        seq.mode = Mode::Stopped;
        seq.resetPending = false;
        if (seq.synthReady) plat::SynthSilence();
        old = std::move(openSong);
    }
}

bool PieceEnded() {
    kzSound::AudioLock lock;
    return seq.mode == Mode::Ended;
}

}  // namespace

int Init() {
    midiOpen = 0;
    midiLoop = 1;
    StopAndClose();
    for (ReadAhead& r : readAhead) r = ReadAhead{};
    // Music needs the output stream the sound effects open, and a soundfont. The soundfont loads
    // on a thread of its own while the first scenes, which play no music, run; the audio thread
    // uses the synthesiser only once it is marked ready.
    synthOpening = false;
    const bool ready = plat::SynthIsOpen();
    if (!ready && plat::AudioIsOpen()) {
        plat::PrepareSynth(plat::AudioSampleRate());
        synthOpening = true;
    }
    kzSound::AudioLock lock;
    seq.synthReady = ready;
    return 1;
}

int Load(const char* file) {
    if (!file) return 0;
    for (const ReadAhead& r : readAhead)
        if (r.song && r.name == file) return 1;
    for (ReadAhead& r : readAhead) {
        if (r.song) continue;
        std::shared_ptr<Song> song = Piece(file, false);
        if (!song) return 0;
        r = ReadAhead{file, std::move(song), OutputRate()};
        return 1;
    }
    return 0;
}

void Play(const char* file, int loop) {
    if (!file) file = "";
    if (midiOpen == 1) Stop();
    // A file that cannot be read leaves nothing behind: no sound and no end notice, but the
    // music counts as open all the same.
    if (std::shared_ptr<Song> song = Piece(file, true)) {
        {
            kzSound::AudioLock lock;
            std::swap(openSong, song);
        }
        StartFromBeginning();
    }
    midiOpen = 1;
    midiLoop = loop;
}

void OnNotify() {
    // Only a piece that has stopped at its end: a notice that a newer piece overtook is stale.
    if (!PieceEnded()) return;
    if (midiLoop == 1)
        StartFromBeginning();
    else
        Stop();
}

void Stop() {
    if (midiOpen != 1) return;
    StopAndClose();
    midiOpen = 0;
}

void Close() {
    StopAndClose();
}

void NoLoop() {
    midiLoop = 0;
}

void RenderMusic(int16_t* out, int frames) {
    if (!seq.synthReady) {
        std::fill(out, out + frames * 2, int16_t{0});
        return;
    }
    if (seq.resetPending) {
        ResetChannels();
        seq.resetPending = false;
    }
    int done = 0;
    for (;;) {
        // Events due by now go out first; the end is noticed on its very frame.
        uint64_t until = UINT64_MAX;
        if (seq.mode == Mode::Playing) {
            const Song& song = *seq.song;
            while (seq.next < song.events.size() && song.events[seq.next].frame <= seq.frame)
                Dispatch(song, song.events[seq.next++]);
            if (seq.next < song.events.size()) {
                until = song.events[seq.next].frame;
            } else if (seq.frame >= song.endFrame) {
                seq.mode = Mode::Ended;
                plat::PostMidiDone();
            } else {
                until = song.endFrame;
            }
        }
        if (done >= frames) break;
        int n = frames - done;
        if (seq.mode == Mode::Playing)
            n = static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(n), until - seq.frame));
        plat::SynthRender(out + done * 2, n);
        if (seq.mode == Mode::Playing) seq.frame += static_cast<uint64_t>(n);
        done += n;
    }
}

}  // namespace kzMidi
