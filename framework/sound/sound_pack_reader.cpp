// The sound pack's record search, bounded by what the file holds.
#include "framework/sound/sound_pack_reader.h"

#include "framework/system/kz_system.h"

namespace kzSound::pack {
namespace {

// Little-endian; the top byte is widened first so that shifting it by 24 cannot overflow a signed
// int.
bool Read32(std::FILE* f, uint32_t& v) {
    uint8_t b[4];
    if (std::fread(b, 1, 4, f) != 4) return false;
    v = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
    return true;
}

}  // namespace

// Each pass reads one record header and either takes the record or seeks past it; any short read
// ends the search as not found.
Found FindSound(std::FILE* file, const std::string& upperName, SoundRecord& out) {
    for (;;) {
        uint32_t dataSize = 0, formatSize = 0;
        if (!Read32(file, dataSize)) return Found::No;
        std::string name;
        for (;;) {
            const int c = std::fgetc(file);
            // The limit is checked before each byte, so a 127-character name passes and a 128th
            // character ends the search.
            if (c == EOF || name.size() > kMaxMemberName) return Found::No;
            if (c == 0) break;
            name.push_back(static_cast<char>(c));
        }
        if (!Read32(file, formatSize) || formatSize > kMaxFormatSize) return Found::No;
        // The whole record must be in the file before anything of it is taken.
        const long left = kzSystem::BytesLeft(file);
        // The sum is taken in 64 bits, so a data size near 4 GB cannot wrap past the check.
        if (left < 0 || static_cast<uint64_t>(left) < uint64_t{formatSize} + dataSize)
            return Found::No;
        if (name == upperName) {
            out.dataSize = dataSize;
            out.format.resize(formatSize);
            if (std::fread(out.format.data(), 1, formatSize, file) != formatSize) return Found::No;
            // The file is now just past the format block, at the first sample byte.
            out.dataOffset = static_cast<uint32_t>(std::ftell(file));
            return Found::Yes;
        }
        // Names match only byte for byte; a record that does not match is skipped whole.
        if (std::fseek(file, static_cast<long>(formatSize) + static_cast<long>(dataSize),
                       SEEK_CUR) != 0)
            return Found::No;
    }
}

}  // namespace kzSound::pack
