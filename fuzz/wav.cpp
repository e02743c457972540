// Feeds arbitrary bytes to the WAV reader and to the check of what a sound buffer can hold.
#include <cstddef>
#include <cstdint>

#include "framework/sound/wave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kzSound::WaveFile wave;
    if (kzSound::ParseWave(data, size, wave) == 0) {
        kzSound::PcmFormat pcm;
        kzSound::DescribePcm(wave.format, wave.samples.size(), pcm);
    }
    return 0;
}
