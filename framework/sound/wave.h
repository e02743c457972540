// RIFF WAVE files: the reader behind kzSound::LoadObject, and what a sound buffer can be made of.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kzSound {

// A WAV file as the loader takes it: the format block (the 16 bytes of the format chunk, the
// extra size and the extra bytes: 18 + extra bytes in all) and the samples.
struct WaveFile {
    std::vector<uint8_t> format;
    std::vector<uint8_t> samples;
};

// Files larger than this are not sound effects; the reader refuses them by their size. The game's
// largest is 26 kB; this holds 95 s of 44.1 kHz 16-bit stereo.
constexpr size_t kMaxWaveFileBytes = size_t{16} << 20;

// Reads a RIFF WAVE image in memory. 0 on success, 1 on failure (then both blocks are empty).
int ParseWave(const uint8_t* data, size_t size, WaveFile& wave);
// Reads a RIFF WAVE file. 0 on success, 1 on failure (then both blocks are empty).
int ReadWave(const char* path, WaveFile& wave);

// The PCM layout a sound buffer plays.
struct PcmFormat {
    int channels = 0;  // 1 or 2
    int bits = 0;      // 8 (unsigned) or 16 (signed)
    uint32_t rate = 0;
    int blockAlign = 0;
};

// Whether a sound buffer can hold samples of this format block and size: PCM (plain or in the
// extensible wrapper), 8 or 16 bits, mono or stereo, a playable rate and at least one frame.
bool DescribePcm(const std::vector<uint8_t>& format, size_t dataBytes, PcmFormat& pcm);

}  // namespace kzSound
