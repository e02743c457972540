// What sound costs: the mixer with 20 copies playing, per 1024-frame buffer at 44.1 kHz (the
// audio callback's whole budget is 23.2 ms of one core), and how much faster than real time
// FluidSynth renders a piece.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/sound/kz_sound.h"
#include "framework/system/kz_system.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_audio.h"

namespace {

void PutLe(std::vector<uint8_t>& b, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

// A second of a 16-bit mono tone at rate, as a WAV file.
std::vector<uint8_t> Tone(uint32_t rate) {
    std::vector<uint8_t> data;
    for (uint32_t i = 0; i < rate; ++i)
        PutLe(data, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.05))), 2);
    std::vector<uint8_t> f;
    PutTag(f, "RIFF");
    PutLe(f, static_cast<uint32_t>(36 + data.size()), 4);
    PutTag(f, "WAVE");
    PutTag(f, "fmt ");
    PutLe(f, 16, 4);
    PutLe(f, 1, 2);
    PutLe(f, 1, 2);
    PutLe(f, rate, 4);
    PutLe(f, rate * 2, 4);
    PutLe(f, 2, 2);
    PutLe(f, 16, 2);
    PutTag(f, "data");
    PutLe(f, static_cast<uint32_t>(data.size()), 4);
    f.insert(f.end(), data.begin(), data.end());
    return f;
}

// A minute of four-voice chords changing every quarter note, as a MIDI file.
std::vector<uint8_t> Chords() {
    std::vector<uint8_t> t;
    auto ev = [&](uint32_t delta, std::initializer_list<uint8_t> bytes) {
        if (delta >= 128) t.push_back(static_cast<uint8_t>(0x80 | (delta >> 7)));
        t.push_back(static_cast<uint8_t>(delta & 0x7F));
        t.insert(t.end(), bytes);
    };
    ev(0, {0xC0, 0});
    ev(0, {0xC1, 48});
    for (int beat = 0; beat < 120; ++beat) {
        uint8_t root = static_cast<uint8_t>(48 + beat % 12);
        ev(0, {0x90, root, 100});
        ev(0, {0x90, static_cast<uint8_t>(root + 4), 100});
        ev(0, {0x91, static_cast<uint8_t>(root + 7), 100});
        ev(0, {0x91, static_cast<uint8_t>(root + 12), 100});
        ev(96, {0x80, root, 0});
        ev(0, {0x80, static_cast<uint8_t>(root + 4), 0});
        ev(0, {0x81, static_cast<uint8_t>(root + 7), 0});
        ev(0, {0x81, static_cast<uint8_t>(root + 12), 0});
    }
    ev(0, {0xFF, 0x2F, 0});
    std::vector<uint8_t> f;
    PutTag(f, "MThd");
    for (uint8_t b : {0, 0, 0, 6, 0, 0, 0, 1, 0, 96}) f.push_back(b);
    PutTag(f, "MTrk");
    uint32_t n = static_cast<uint32_t>(t.size());
    for (int s = 24; s >= 0; s -= 8) f.push_back(static_cast<uint8_t>(n >> s));
    f.insert(f.end(), t.begin(), t.end());
    return f;
}

std::string folder;

void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    FILE* file = std::fopen((folder + "/" + name).c_str(), "wb");
    if (!file) return;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

void SetUpSound(bool realSynth) {
    if (folder.empty()) {
        char pattern[] = "/tmp/tolvane-bench-XXXXXX";
        folder = ::mkdtemp(pattern) ? pattern : "/tmp";
        Write("A.WAV", Tone(22050));
        Write("B.WAV", Tone(44100));
        Write("CHORDS.MID", Chords());
    }
    plat::headless::Reset();
    plat::headless::ResetAudio();
    plat::headless::UseRealSynth(realSynth);
    plat::headless::SetExecutablePath(folder + "/Tolvane640");
    kzSound::Init();
    kzSound::ResetSlots();
    kzMidi::Init();
}

// 20 copies playing in a loop: two sounds of 10 copies, one needing a rate conversion, with
// volumes and pans of their own.
void BM_Mix20Copies(benchmark::State& state) {
    SetUpSound(false);
    SoundHandle a = kzSound::LoadObject("A.WAV", 10);
    SoundHandle b = kzSound::LoadObject("B.WAV", 10);
    for (int c = 0; c < 10; ++c) {
        kzSound::SetVolume(a, -c, c);
        kzSound::SetPan(b, c * 5 - 25, c);
        kzSound::PlayLoop(a, c);
        kzSound::PlayLoop(b, c);
    }
    std::vector<int16_t> out(1024 * 2);
    for (auto _ : state) {
        plat::headless::RenderAudio(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    // Seconds of sound mixed per second of one core: its inverse is the share of a core.
    state.counters["realtime_factor"] =
        benchmark::Counter(1024.0 / kAudioRate, benchmark::Counter::kIsIterationInvariantRate);
    state.SetLabel("20 copies, 1024 frames at 44.1 kHz");
}
BENCHMARK(BM_Mix20Copies)->Unit(benchmark::kMicrosecond);

// A streamed piece beside the 20 copies, its ring refilled from the pack as it plays: the
// refills (about one every 1024-frame buffer's worth of play, each reading from the pack) and
// the mixing together.
void BM_MixStreamAnd20Copies(benchmark::State& state) {
    SetUpSound(false);
    // A pack of one 16-bit mono member of 8 seconds at 44.1 kHz.
    const std::vector<uint8_t> tone = Tone(44100);
    std::vector<uint8_t> pack;
    const std::vector<uint8_t> samples(tone.begin() + 44, tone.end());
    PutLe(pack, static_cast<uint32_t>(samples.size() * 8), 4);
    for (char c : std::string("MUSIC.WAV")) pack.push_back(static_cast<uint8_t>(c));
    pack.push_back(0);
    PutLe(pack, 18, 4);
    pack.insert(pack.end(), tone.begin() + 20, tone.begin() + 36);
    PutLe(pack, 0, 2);
    for (int second = 0; second < 8; ++second)
        pack.insert(pack.end(), samples.begin(), samples.end());
    Write("SOUND.PAK", pack);
    kzSound::SetPackPath("SOUND.PAK");
    SoundHandle music = kzSound::LoadStream("MUSIC.WAV", 0);
    SoundHandle a = kzSound::LoadObject("A.WAV", 10);
    SoundHandle b = kzSound::LoadObject("B.WAV", 10);
    for (int c = 0; c < 10; ++c) {
        kzSound::PlayLoop(a, c);
        kzSound::PlayLoop(b, c);
    }
    kzSound::PlayLoop(music, -1);
    std::vector<int16_t> out(1024 * 2);
    for (auto _ : state) {
        kzSound::Streaming();
        plat::headless::RenderAudio(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["realtime_factor"] =
        benchmark::Counter(1024.0 / kAudioRate, benchmark::Counter::kIsIterationInvariantRate);
    state.SetLabel("a stream and 20 copies, 1024 frames at 44.1 kHz");
}
BENCHMARK(BM_MixStreamAnd20Copies)->Unit(benchmark::kMicrosecond);

// FluidSynth rendering a piece: seconds of music made per second of one core.
void BM_FluidSynthRealTimeFactor(benchmark::State& state) {
    SetUpSound(true);
    if (!plat::SynthIsOpen()) {
        state.SkipWithError("no soundfont: FluidSynth cannot be measured");
        return;
    }
    kzMidi::Play("CHORDS.MID", 1);
    std::vector<int16_t> out(1024 * 2);
    for (auto _ : state) {
        plat::headless::RenderAudio(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["realtime_factor"] =
        benchmark::Counter(1024.0 / kAudioRate, benchmark::Counter::kIsIterationInvariantRate);
    kzMidi::Stop();
}
BENCHMARK(BM_FluidSynthRealTimeFactor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
