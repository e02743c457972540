// The software mixer behind the sound buffers: each buffer (a voice) plays its samples at its
// own frequency, volume and pan into a stereo sum. Portable code; the platform only carries the
// sum to the speakers.
#pragma once

#include <cstdint>
#include <vector>

namespace kzMixer {

// Samples of one loaded sound, 16-bit signed, interleaved when stereo.
struct SoundData {
    std::vector<int16_t> pcm;
    int channels = 1;
    uint32_t frames = 0;
    int blockAlign = 0;  // bytes per frame in the file, for play positions in bytes
    uint32_t rate = 0;
};

// One sound buffer. Positions and steps are frames in 32.32 fixed point.
struct Voice {
    const SoundData* data = nullptr;  // null: no buffer
    uint64_t position = 0;
    uint64_t step = uint64_t{1} << 32;
    float gainLeft = 1.0f;
    float gainRight = 1.0f;
    bool playing = false;
    bool looping = false;
};

// Linear gain of a level in hundredths of a decibel; -10000 and below are silence.
float LevelGain(int hundredthsDb);
// Volume 0..-10000 and pan -10000 (left only)..10000 (right only), both in hundredths of a dB.
void SetLevels(Voice& voice, int volume, int pan);
void SetFrequency(Voice& voice, uint32_t hz, int outputRate);
// The play position in bytes of the file's format.
uint32_t PositionBytes(const Voice& voice);
void SetPositionBytes(Voice& voice, uint32_t bytes);

// Adds frames output frames of a playing voice into sum (interleaved stereo; a 16-bit sample
// at volume 0 adds its own value). A voice played
// once stops, rewound, at its end; a looping one wraps.
void Mix(Voice& voice, float* sum, int frames);

// Full-scale sums bent softly under full scale: up to three quarters of it unchanged.
float Limit(float s);
// Turns the sum into 16-bit samples through the limiter.
void ToPcm16(const float* sum, int16_t* out, int samples);

}  // namespace kzMixer
