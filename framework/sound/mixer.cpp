// The software mixer (see mixer.h).
#include "framework/sound/mixer.h"

#include <cmath>

namespace kzMixer {
namespace {

constexpr float kFraction = 1.0f / 4294967296.0f;

template <int Channels>
void MixFrames(Voice& v, float* sum, int frames) {
    const SoundData& d = *v.data;
    const int16_t* pcm = d.pcm.data();
    const uint64_t total = d.frames;
    const uint64_t end = total << 32;
    uint64_t pos = v.position;
    const float gl = v.gainLeft, gr = v.gainRight;
    for (int i = 0; i < frames; ++i) {
        if (pos >= end) {
            if (!v.looping) {
                v.playing = false;
                pos = 0;
                break;
            }
            pos %= end;
        }
        uint64_t index = pos >> 32;
        float t = static_cast<float>(pos & 0xFFFFFFFFu) * kFraction;
        // The sample after the last one is the first again when looping, else the last held.
        uint64_t nextIndex = index + 1 < total ? index + 1 : (v.looping ? 0 : index);
        if constexpr (Channels == 1) {
            float a = pcm[index], b = pcm[nextIndex];
            float s = a + (b - a) * t;
            sum[2 * i] += s * gl;
            sum[2 * i + 1] += s * gr;
        } else {
            float al = pcm[2 * index], bl = pcm[2 * nextIndex];
            float ar = pcm[2 * index + 1], br = pcm[2 * nextIndex + 1];
            sum[2 * i] += (al + (bl - al) * t) * gl;
            sum[2 * i + 1] += (ar + (br - ar) * t) * gr;
        }
        pos += v.step;
    }
    v.position = pos;
}

}  // namespace

float LevelGain(int hundredthsDb) {
    if (hundredthsDb <= -10000) return 0.0f;
    if (hundredthsDb >= 0) return 1.0f;
    return static_cast<float>(std::pow(10.0, hundredthsDb / 2000.0));
}

void SetLevels(Voice& voice, int volume, int pan) {
    float gain = LevelGain(volume);
    // A pan to one side lowers the other side by as many hundredths of a decibel.
    voice.gainLeft = gain * (pan > 0 ? LevelGain(-pan) : 1.0f);
    voice.gainRight = gain * (pan < 0 ? LevelGain(pan) : 1.0f);
}

void SetFrequency(Voice& voice, uint32_t hz, int outputRate) {
    if (outputRate <= 0) return;
    voice.step = (static_cast<uint64_t>(hz) << 32) / static_cast<uint64_t>(outputRate);
}

uint32_t PositionBytes(const Voice& voice) {
    if (!voice.data) return 0;
    return static_cast<uint32_t>((voice.position >> 32) *
                                 static_cast<uint64_t>(voice.data->blockAlign));
}

void SetPositionBytes(Voice& voice, uint32_t bytes) {
    if (!voice.data || voice.data->blockAlign <= 0) return;
    uint64_t frame = bytes / static_cast<uint32_t>(voice.data->blockAlign);
    if (frame >= voice.data->frames) frame = 0;
    voice.position = frame << 32;
}

void Mix(Voice& voice, float* sum, int frames) {
    if (!voice.playing || !voice.data || voice.data->frames == 0 || frames <= 0) return;
    if (voice.data->channels == 2)
        MixFrames<2>(voice, sum, frames);
    else
        MixFrames<1>(voice, sum, frames);
}

// Up to the knee a sample passes unchanged; above it the level bends smoothly towards full
// scale and never reaches past it, so many loud copies at once compress instead of clipping
// hard.
float Limit(float s) {
    constexpr float kKnee = 24576.0f;  // three quarters of full scale
    constexpr float kRoom = 32767.0f - kKnee;
    const float a = s < 0.0f ? -s : s;
    if (a <= kKnee) return s;
    const float limited = kKnee + kRoom * std::tanh((a - kKnee) / kRoom);
    return s < 0.0f ? -limited : limited;
}

void ToPcm16(const float* sum, int16_t* out, int samples) {
    for (int i = 0; i < samples; ++i) {
        const float s = sum[i];
        // A NaN cannot come from the mixer's sums; it is silence all the same.
        out[i] = s == s ? static_cast<int16_t>(std::lrint(Limit(s))) : int16_t{0};
    }
}

}  // namespace kzMixer
