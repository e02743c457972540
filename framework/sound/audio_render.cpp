// What the audio thread runs: the sound buffers mixed, the music added, both as 16-bit stereo.
#include <algorithm>

#include "framework/sound/kz_sound.h"

namespace kzSound {
namespace {

constexpr int kChunkFrames = 512;
// Fixed scratch: the audio thread never allocates.
float sum[kChunkFrames * 2];
int16_t music[kChunkFrames * 2];

}  // namespace

void RenderAudio(int16_t* out, int frames, void* /*user*/) {
    while (frames > 0) {
        int n = std::min(frames, kChunkFrames);
        std::fill(sum, sum + n * 2, 0.0f);
        MixSlots(sum, n);
        kzMidi::RenderMusic(music, n);
        for (int i = 0; i < n * 2; ++i) sum[i] += static_cast<float>(music[i]);
        kzMixer::ToPcm16(sum, out, n * 2);
        out += n * 2;
        frames -= n;
    }
}

}  // namespace kzSound
