// Any text, box and flags handed to the text boxes and the reveal: they must lay out what fits
// and end, without reading past the text or writing past a surface or the cell table.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "framework/draw/kz_draw.h"
#include "framework/system/kz_system.h"
#include "framework/text/kz_text.h"
#include "platform/platform.h"

namespace {

bool SetUpOnce() {
    plat::OpenWindow("Tolvane");
    return kzDraw::Screen(160, 120, 0) == 1;
}

int16_t Take16(const uint8_t*& data, size_t& size) {
    if (size < 2) return 0;
    const auto v = static_cast<int16_t>(data[0] | (data[1] << 8));
    data += 2;
    size -= 2;
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUpOnce();
    if (!ready) return 0;
    // Box, flags, font height and mode first, then the text (cut at its first zero byte, as a
    // caller's string would be).
    const int left = Take16(data, size), top = Take16(data, size);
    const int right = Take16(data, size), bottom = Take16(data, size);
    const auto flags = static_cast<uint16_t>(Take16(data, size));
    const int height = Take16(data, size) % 64;
    const int mode = size > 0 ? data[0] : 0;
    if (size > 0) ++data, --size;
    const std::string text(reinterpret_cast<const char*>(data),
                           strnlen(reinterpret_cast<const char*>(data), size));

    kzText::SetColor(Rgb(255, 255, 255), Rgb(0, 0, 128), mode & 4);
    if (mode & 1) {
        kzText::SetBufferFont(1, height);
        if (mode & 2)
            kzText::SmoothTextBoxHidden(left, top, right, bottom, text.c_str(), flags);
        else
            kzText::SmoothTextBox(left, top, right, bottom, text.c_str(), flags);
        kzText::ReleaseBufferFont();
    } else {
        kzText::SetFont(1, height, 0, 0, 0, 0);
        if (mode & 2)
            kzText::TextBoxHidden(left, top, right, bottom, text.c_str(), flags);
        else
            kzText::TextBox(left, top, right, bottom, text.c_str(), flags);
        kzText::ReleaseFont();
    }
    if (cellCount < 1 || cellCount > kzText::kCharCellCount) __builtin_trap();
    frameSeconds = 0.5f;
    for (int frame = 0; frame < 4; ++frame) kzText::Reveal((mode >> 3) * 0.25f);
    return 0;
}
