// Any bytes as a sound pack: the member search must stop at the end of the data, never read
// past it, and never take a record the data does not hold whole.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "framework/sound/sound_pack_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::FILE* f = fmemopen(nullptr, size, "w+b");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::rewind(f);
    kzSound::pack::SoundRecord record;
    const char* names[] = {"A.WAV", "", "X"};
    if (kzSound::pack::FindSound(f, names[data[0] % 3], record) == kzSound::pack::Found::Yes) {
        if (record.dataOffset + uint64_t{record.dataSize} > size) __builtin_trap();
    }
    std::fclose(f);
    return 0;
}
