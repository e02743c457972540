// Any bytes as an image pack: the record search must stop at the end of the data, never read
// past it, and never allocate more than the data could hold.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "framework/draw/image_pack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // fmemopen needs writable memory in some C libraries; copy the bytes.
    std::FILE* f = fmemopen(nullptr, size, "w+b");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::rewind(f);
    kzDraw::pack::ImageRecord record;
    const char* names[] = {"A.BMP", "", "X"};
    if (kzDraw::pack::FindImage(f, names[data[0] % 3], record) == kzDraw::pack::Found::Yes) {
        if (record.pixels.size() * 2 > size) __builtin_trap();
    }
    std::fclose(f);
    return 0;
}
