// Any bytes handed to the BMP reader: it must refuse or decode without reading outside them, in
// time and memory in proportion to them; a decoded picture then goes the way a loaded one does,
// into the screen's pixels, keyed, with its runs.
#include <cstddef>
#include <cstdint>

#include "framework/draw/bmp.h"
#include "framework/draw/draw_internal.h"
#include "framework/draw/kz_draw.h"
#include "framework/draw/pixel_format.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kzDraw::BuildPixelFormat(0xF800, 0x07E0, 0x001F);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kzDraw::BmpImage image;
    if (!kzDraw::DecodeBmp(data, size, image)) return 0;
    // A decoded picture is whole: one colour for every pixel.
    if (image.rgb.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
        __builtin_trap();
    auto surface = kzDraw::internal::SurfaceFromBmp(image);
    if (!surface || surface->width != image.width || surface->height != image.height)
        __builtin_trap();
    kzDraw::SetSurfaceKey(*surface, 0);
    kzDraw::internal::BuildKeyRuns(*surface, surface->keyRuns);
    return 0;
}
