// WAV and MIDI files made in the tests, byte by byte, and a fresh sound system to play them on.
#pragma once

#include <sys/stat.h>
#include <cstdint>

#include <cstdio>
#include <string>
#include <vector>

#include "framework/sound/kz_sound.h"
#include "framework/system/kz_system.h"
#include "platform/headless/headless_audio.h"
#include "tests/support/framework_fixture.h"

namespace sound_files {

using Bytes = std::vector<uint8_t>;

inline void PutLe(Bytes& b, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void PutBe(Bytes& b, uint32_t v, int n) {
    for (int i = n - 1; i >= 0; --i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
inline void PutId(Bytes& b, const char* id) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(id[i]));
}

// A RIFF chunk; its size field says declared when given, the body's length otherwise. Odd
// bodies get their pad byte.
inline Bytes Chunk(const char* id, const Bytes& body, int64_t declared = -1) {
    Bytes b;
    PutId(b, id);
    PutLe(b, declared >= 0 ? static_cast<uint32_t>(declared) : static_cast<uint32_t>(body.size()),
          4);
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() & 1) b.push_back(0);
    return b;
}

inline Bytes FmtBody(int channels, int bits, uint32_t rate, uint16_t tag = 1) {
    Bytes b;
    int block = channels * bits / 8;
    PutLe(b, tag, 2);
    PutLe(b, static_cast<uint32_t>(channels), 2);
    PutLe(b, rate, 4);
    PutLe(b, rate * static_cast<uint32_t>(block), 4);
    PutLe(b, static_cast<uint32_t>(block), 2);
    PutLe(b, static_cast<uint32_t>(bits), 2);
    return b;
}

inline Bytes Riff(const std::vector<Bytes>& chunks, int64_t declared = -1) {
    Bytes body;
    PutId(body, "WAVE");
    for (const auto& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b;
    PutId(b, "RIFF");
    PutLe(b, declared >= 0 ? static_cast<uint32_t>(declared) : static_cast<uint32_t>(body.size()),
          4);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

inline Bytes Samples16(const std::vector<int16_t>& s) {
    Bytes b;
    for (int16_t v : s) PutLe(b, static_cast<uint16_t>(v), 2);
    return b;
}

// A 16-bit PCM WAV of the given (interleaved) samples.
inline Bytes Wav16(const std::vector<int16_t>& samples, int channels = 1, uint32_t rate = 44100) {
    return Riff({Chunk("fmt ", FmtBody(channels, 16, rate)), Chunk("data", Samples16(samples))});
}

inline bool WriteFile(const std::string& path, const Bytes& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// ---- MIDI ----

inline void PutVarLen(Bytes& b, uint32_t v) {
    uint8_t tmp[5];
    int n = 0;
    tmp[n++] = v & 0x7F;
    while (v >>= 7) tmp[n++] = static_cast<uint8_t>((v & 0x7F) | 0x80);
    while (n--) b.push_back(tmp[n]);
}

// Track events are written as delta ticks followed by raw bytes.
struct Track {
    Bytes bytes;
    Track& Event(uint32_t delta, const Bytes& raw) {
        PutVarLen(bytes, delta);
        bytes.insert(bytes.end(), raw.begin(), raw.end());
        return *this;
    }
    Track& Tempo(uint32_t delta, uint32_t usPerQuarter) {
        return Event(delta,
                     {0xFF, 0x51, 0x03, static_cast<uint8_t>(usPerQuarter >> 16),
                      static_cast<uint8_t>(usPerQuarter >> 8), static_cast<uint8_t>(usPerQuarter)});
    }
    Track& End(uint32_t delta) { return Event(delta, {0xFF, 0x2F, 0x00}); }
};

inline Bytes Smf(int format, int division, const std::vector<Track>& tracks) {
    Bytes b;
    PutId(b, "MThd");
    PutBe(b, 6, 4);
    PutBe(b, static_cast<uint32_t>(format), 2);
    PutBe(b, static_cast<uint32_t>(tracks.size()), 2);
    PutBe(b, static_cast<uint32_t>(division), 2);
    for (const auto& t : tracks) {
        PutId(b, "MTrk");
        PutBe(b, static_cast<uint32_t>(t.bytes.size()), 4);
        b.insert(b.end(), t.bytes.begin(), t.bytes.end());
    }
    return b;
}

// Hands every waiting window message to the window procedure, as the main loop does; returns how
// many end-of-music notices were among them.
inline int PumpMessages() {
    int notices = 0;
    plat::Event e;
    while (plat::PollEvent(e)) {
        if (e.type == plat::EventType::MidiDone) ++notices;
        kzSystem::WindowProc(e);
    }
    return notices;
}

// A fresh framework whose program folder is a temporary folder, with the sound and music
// services set up as screen set-up leaves them.
class SoundTest : public testing_support::FrameworkTest {
  protected:
    void SetUp() override {
        testing_support::ResetFramework();
        plat::headless::ResetAudio();
        plat::headless::SetExecutablePath(dir.File("Tolvane640"));
        StartSound();
    }
    void TearDown() override {
        kzMidi::Stop();
        kzSound::ResetSlots();
        plat::headless::ResetAudio();
    }
    void StartSound() {
        kzSound::Init();
        kzSound::ResetSlots();
        kzMidi::Init();
    }
    // Writes a file under the program folder (folders are made as needed).
    void Put(const std::string& relative, const Bytes& bytes) {
        std::string path = dir.File(relative);
        for (size_t slash = path.find('/', dir.Path().size() + 1); slash != std::string::npos;
             slash = path.find('/', slash + 1))
            ::mkdir(path.substr(0, slash).c_str(), 0755);
        ASSERT_TRUE(WriteFile(path, bytes)) << path;
    }
    std::vector<int16_t> Render(int frames) { return plat::headless::RenderAudioFrames(frames); }

    testing_support::TempDir dir;
};

}  // namespace sound_files
