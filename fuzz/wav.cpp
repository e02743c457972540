// Feeds arbitrary bytes to the WAV reader, to the check of what a sound buffer can hold and, for
// what passes, to the conversion into the samples the mixer plays.
#include <cstddef>
#include <cstdint>

#include "framework/sound/sound_internal.h"
#include "framework/sound/wave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kzSound::WaveFile wave;
    if (kzSound::ParseWave(data, size, wave) != 0) return 0;
    kzSound::PcmFormat pcm;
    if (!kzSound::DescribePcm(wave.format, wave.samples.size(), pcm)) return 0;
    const auto samples = kzSound::internal::Decode(wave, pcm);
    // Whole frames only, every channel of each.
    if (samples->pcm.size() != static_cast<size_t>(samples->frames) * pcm.channels ||
        samples->frames != wave.samples.size() / static_cast<size_t>(pcm.blockAlign))
        __builtin_trap();
    return 0;
}
