// Headless audio: the output stream renders when a test asks; the synthesiser is a recording
// fake, or the real one when a test wants to hear it.
#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "platform/common/background_open.h"
#include "platform/common/fluid_synth.h"
#include "platform/headless/headless_audio.h"
#include "platform/platform_synth_loading.h"

namespace plat {
namespace {

// One counter row per MIDI channel, chosen by the low four bits of a status byte.
constexpr int kChannels = 16;

// The output stream is only recorded here; render runs through RenderAudio, under audioMutex, when
// a test asks.
struct AudioState {
    bool available = true;
    bool open = false;
    int rate = 0;
    AudioRenderFn render = nullptr;
    void* user = nullptr;
};

// frames counts the frames rendered since opening and stamps each record. sounding counts note-ons
// per channel and key, so a key struck twice needs two note-offs.
struct FakeSynthState {
    bool available = true;
    bool useReal = false;
    bool open = false;
    bool real = false;  // the open synthesiser is the real one
    uint64_t frames = 0;
    std::vector<headless::SynthRecord> records;
    std::array<std::array<int, 128>, kChannels> sounding{};
};

AudioState audio;
FakeSynthState synth;
std::mutex audioMutex;

// Messages sent between two renders share one stamp.
void Record(uint8_t status, uint8_t data1, uint8_t data2) {
    synth.records.push_back({synth.frames, status, data1, data2});
}

}  // namespace

// Reopening closes the previous stream first. A rate of zero or less fails.
bool OpenAudio(int sampleRate, AudioRenderFn render, void* user) {
    if (audio.open) CloseAudio();
    if (!audio.available || sampleRate <= 0) return false;
    std::lock_guard<std::mutex> lock(audioMutex);
    audio.open = true;
    audio.rate = sampleRate;
    audio.render = render;
    audio.user = user;
    return true;
}

void CloseAudio() {
    std::lock_guard<std::mutex> lock(audioMutex);
    audio.open = false;
    audio.rate = 0;
    audio.render = nullptr;
    audio.user = nullptr;
}

bool AudioIsOpen() {
    return audio.open;
}
int AudioSampleRate() {
    return audio.rate;
}
// Holds off RenderAudio while the caller changes what render reads. It must be paired with
// UnlockAudio on the same thread.
void LockAudio() {
    audioMutex.lock();
}
void UnlockAudio() {
    audioMutex.unlock();
}

void PostMidiDone() {
    Event e;
    e.type = EventType::MidiDone;
    PostEvent(e);
}

namespace {

// A prepared opening held by a test, and how many wait for one to end.
std::mutex holdMutex;
// While holdOpening is set, a background opening waits in OpenHeld. awaiting counts the callers
// currently inside AwaitSynth.
std::condition_variable holdChanged;
bool holdOpening = false;
std::atomic<int> awaiting{0};
BackgroundOpen opening;

bool OpenSynthNow(int sampleRate) {
    if (synth.open) return true;
    if (synth.useReal) {
        if (!fluid::Open(sampleRate)) return false;
        synth.real = true;
    } else if (!synth.available) {
        return false;
    }
    synth.open = true;
    synth.frames = 0;
    return true;
}

// Runs as the background opening: it waits while a test holds it, then opens.
bool OpenHeld(int sampleRate) {
    {
        std::unique_lock<std::mutex> lock(holdMutex);
        holdChanged.wait(lock, [] { return !holdOpening; });
    }
    return OpenSynthNow(sampleRate);
}

}  // namespace

// Starts at most one background opening, and none once the synthesiser is open.
void PrepareSynth(int sampleRate) {
    if (!opening.Running() && !synth.open) opening.Start(OpenHeld, sampleRate);
}

// Counts itself in awaiting around opening.Finish(), which SynthAwaiters reports to tests.
bool AwaitSynth() {
    ++awaiting;
    opening.Finish();
    --awaiting;
    return synth.open;
}

// A prepared opening is settled first, so the two never open at once. When that opening succeeded,
// OpenSynthNow returns at once.
bool OpenSynth(int sampleRate) {
    AwaitSynth();
    return OpenSynthNow(sampleRate);
}

// Clears the note counts but keeps the records.
void CloseSynth() {
    AwaitSynth();
    if (synth.real) fluid::Close();
    synth.open = false;
    synth.real = false;
    for (auto& channel : synth.sounding) channel.fill(0);
}

bool SynthIsOpen() {
    return AwaitSynth();
}

// A note-on with velocity 0 counts as a note-off. A note-off for a key that is not sounding is
// ignored instead of going negative. For example, 0x93 60 100 adds one at channel 3, key 60.
void SynthMessage(uint8_t status, uint8_t data1, uint8_t data2) {
    if (!synth.open) return;
    if (synth.real) fluid::Message(status, data1, data2);
    Record(status, data1, data2);
    auto& notes = synth.sounding[status & 0x0F];
    int kind = status & 0xF0;
    if (kind == 0x90 && data2 > 0) ++notes[data1 & 0x7F];
    if ((kind == 0x80 || (kind == 0x90 && data2 == 0)) && notes[data1 & 0x7F] > 0)
        --notes[data1 & 0x7F];
    // All sound off and all notes off end every note of the channel.
    if (kind == 0xB0 && (data1 == 120 || data1 == 123)) notes.fill(0);
}

void SynthSysex(const uint8_t* data, size_t size) {
    if (!synth.open) return;
    if (synth.real) fluid::Sysex(data, size);
    // Recorded as status 0xF0, with the first byte and the size capped at 255.
    Record(0xF0, size > 0 ? data[0] : 0, static_cast<uint8_t>(std::min<size_t>(size, 255)));
}

void SynthSilence() {
    if (!synth.open) return;
    if (synth.real) fluid::Silence();
    Record(0xFF, 0, 0);
    for (auto& channel : synth.sounding) channel.fill(0);
}

// The fake writes stereo silence, two samples per frame. Frames are counted only while the
// synthesiser is open.
void SynthRender(int16_t* out, int frames) {
    if (frames <= 0) return;
    if (synth.real)
        fluid::Render(out, frames);
    else
        std::fill(out, out + static_cast<ptrdiff_t>(frames) * 2, int16_t{0});
    if (synth.open) synth.frames += static_cast<uint64_t>(frames);
}

namespace headless {

// Closes through the normal paths before the states are replaced, so a real synthesiser goes
// through fluid::Close.
void ResetAudio() {
    CloseAudio();
    CloseSynth();
    audio = AudioState{};
    synth = FakeSynthState{};
}

void SetAudioAvailable(bool available) {
    audio.available = available;
}

// With no stream or callback it fills silence and returns false. With frames of zero or less it
// touches nothing and reports whether the stream is open.
bool RenderAudio(int16_t* out, int frames) {
    if (frames <= 0) return audio.open;
    std::lock_guard<std::mutex> lock(audioMutex);
    if (!audio.open || !audio.render) {
        std::fill(out, out + static_cast<ptrdiff_t>(frames) * 2, int16_t{0});
        return false;
    }
    audio.render(out, frames, audio.user);
    return true;
}

std::vector<int16_t> RenderAudioFrames(int frames) {
    std::vector<int16_t> out(static_cast<size_t>(std::max(frames, 0)) * 2);
    RenderAudio(out.data(), frames);
    return out;
}

// What a prepared opening writes is read only once it has ended.
void SetSynthAvailable(bool available) {
    AwaitSynth();
    synth.available = available;
}
void UseRealSynth(bool real) {
    AwaitSynth();
    synth.useReal = real;
}
const std::vector<SynthRecord>& SynthRecords() {
    AwaitSynth();
    return synth.records;
}
void ClearSynthRecords() {
    AwaitSynth();
    synth.records.clear();
}

int SoundingNotes() {
    AwaitSynth();
    int n = 0;
    for (const auto& channel : synth.sounding)
        for (int count : channel) n += count;
    return n;
}

uint64_t SynthFramesRendered() {
    AwaitSynth();
    return synth.frames;
}

// The notify makes a waiting opening recheck the flag, so clearing the hold lets it proceed.
void HoldSynthOpening(bool hold) {
    {
        std::lock_guard<std::mutex> lock(holdMutex);
        holdOpening = hold;
    }
    holdChanged.notify_all();
}

int SynthAwaiters() {
    return awaiting.load();
}

}  // namespace headless
}  // namespace plat
