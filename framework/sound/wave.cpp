// The RIFF WAVE reader. It walks the chunks the way the multimedia file functions do: find
// "fmt " inside the RIFF chunk, then go back to the start of the form and find "data". Every
// read is bounded by the file.
#include "framework/sound/wave.h"

#include <cstring>

#include "platform/platform.h"

namespace kzSound {
namespace {

constexpr uint16_t kTagPcm = 1;
constexpr uint16_t kTagExtensible = 0xFFFE;
// The PCM sub-format of the extensible wrapper, after its first two bytes.
constexpr uint8_t kPcmGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                      0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct Chunk {
    size_t dataStart = 0;
    uint32_t size = 0;
};

// Finds the chunk with this id among the chunks from pos up to end (chunks are padded to an
// even size).
bool FindChunk(const uint8_t* data, size_t end, size_t pos, const char* id, Chunk& chunk) {
    while (pos + 8 <= end) {
        uint32_t size = U32(data + pos + 4);
        if (std::memcmp(data + pos, id, 4) == 0) {
            chunk = {pos + 8, size};
            return true;
        }
        uint64_t next = static_cast<uint64_t>(pos) + 8 + size + (size & 1u);
        if (next > end) return false;
        pos = static_cast<size_t>(next);
    }
    return false;
}

int Fail(WaveFile& wave) {
    wave.format.clear();
    wave.samples.clear();
    return 1;
}

}  // namespace

int ParseWave(const uint8_t* data, size_t size, WaveFile& wave) {
    wave.format.clear();
    wave.samples.clear();
    if (!data || size < 12 || size > kMaxWaveFileBytes) return Fail(wave);
    if (std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return Fail(wave);
    uint64_t riffEnd = uint64_t{8} + U32(data + 4);
    size_t end = riffEnd < size ? static_cast<size_t>(riffEnd) : size;

    Chunk fmt;
    if (!FindChunk(data, end, 12, "fmt ", fmt) || fmt.size < 16) return Fail(wave);
    if (fmt.dataStart + 16 > size) return Fail(wave);  // short read
    const uint8_t* pcm = data + fmt.dataStart;
    uint16_t extra = 0;
    if (U16(pcm) != kTagPcm) {
        if (fmt.dataStart + 18 > size) return Fail(wave);
        extra = U16(pcm + 16);
        if (fmt.dataStart + 18 + extra > size) return Fail(wave);
    }
    wave.format.assign(pcm, pcm + 16);
    wave.format.push_back(static_cast<uint8_t>(extra & 0xFF));
    wave.format.push_back(static_cast<uint8_t>(extra >> 8));
    wave.format.insert(wave.format.end(), pcm + 18, pcm + 18 + extra);

    Chunk samples;
    if (!FindChunk(data, end, 12, "data", samples)) return Fail(wave);
    // The file must hold the whole chunk.
    if (samples.size > size - samples.dataStart) return Fail(wave);
    wave.samples.assign(data + samples.dataStart, data + samples.dataStart + samples.size);
    return 0;
}

int ReadWave(const char* path, WaveFile& wave) {
    wave.format.clear();
    wave.samples.clear();
    std::vector<uint8_t> bytes;
    if (!plat::ReadDataFile(path, kMaxWaveFileBytes, bytes)) return 1;
    return ParseWave(bytes.data(), bytes.size(), wave);
}

bool DescribePcm(const std::vector<uint8_t>& format, size_t dataBytes, PcmFormat& pcm) {
    if (format.size() < 18) return false;
    const uint8_t* f = format.data();
    uint16_t tag = U16(f);
    if (tag == kTagExtensible) {
        // cbSize 22: valid bits, channel mask, then the sub-format GUID.
        if (U16(f + 16) < 22 || format.size() < 18 + 22) return false;
        const uint8_t* guid = f + 18 + 6;
        if (U16(guid) != kTagPcm || std::memcmp(guid + 2, kPcmGuidTail, 14) != 0) return false;
    } else if (tag != kTagPcm) {
        return false;
    }
    int channels = U16(f + 2);
    uint32_t rate = U32(f + 4);
    int blockAlign = U16(f + 12);
    int bits = U16(f + 14);
    if (channels < 1 || channels > 2 || (bits != 8 && bits != 16)) return false;
    if (blockAlign != channels * (bits / 8)) return false;
    if (rate < 100 || rate > 200000) return false;
    // A buffer holds at least 4 bytes and one whole frame.
    if (dataBytes < 4 || dataBytes < static_cast<size_t>(blockAlign)) return false;
    pcm = {channels, bits, rate, blockAlign};
    return true;
}

}  // namespace kzSound
