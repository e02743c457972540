// Finding a member in a sound pack. Records follow each other from the first byte: data size
// (u32), the name with its zero byte (at most 127 characters), format size (u32), the format
// block, the samples.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace kzSound::pack {

constexpr size_t kMaxMemberName = 127;
// The largest pack we open: it may hold music streamed from it (25 minutes of 44.1 kHz 16-bit
// stereo); larger is refused by its size, before its records are walked.
constexpr uint64_t kMaxPackBytes = uint64_t{256} << 20;
// A format block is a WAVEFORMATEX and its extra bytes, whose size is a 16-bit field.
constexpr uint32_t kMaxFormatSize = 18 + 65535;

struct SoundRecord {
    uint32_t dataSize = 0;
    uint32_t dataOffset = 0;  // of the first sample byte in the file
    std::vector<uint8_t> format;
};

enum class Found { Yes, No };

// Reads records from the file's position until one is named upperName. A name without its zero
// byte or over the limit, a format block over its limit, or a record that the file does not
// hold whole ends the search as not found.
Found FindSound(std::FILE* file, const std::string& upperName, SoundRecord& out);

}  // namespace kzSound::pack
