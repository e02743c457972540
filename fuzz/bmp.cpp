// Any bytes handed to the BMP reader: it must refuse or decode without reading outside them.
#include <cstddef>
#include <cstdint>

#include "framework/draw/bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kzDraw::BmpImage image;
    if (kzDraw::DecodeBmp(data, size, image)) {
        // A decoded picture is whole: one colour for every pixel.
        if (image.rgb.size() !=
            static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
            __builtin_trap();
    }
    return 0;
}
