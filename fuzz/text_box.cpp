// Any texts, box and flags handed to the text boxes and the reveal: they must lay out what fits
// and end, without reading past the text or writing past a surface or the cell table.
//
// The input: the box (four 16-bit edges), the flags, the font height and a mode byte, then the
// texts, one box after another, separated by zero bytes (a caller's string ends at its first
// one, so a zero byte inside the fuzzed text would only cut it short).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/draw/kz_draw.h"
#include "framework/system/kz_system.h"
#include "framework/text/kz_text.h"
#include "fuzz/asan_options.h"
#include "platform/platform.h"

namespace {

// A small screen: the Font object and buffer are its size, and a smoothed line is cleared,
// drawn and shrunk pixel by pixel; a wider one would lay out the same way at more cost.
bool SetUpOnce() {
    plat::OpenWindow("Tolvane");
    return kzDraw::Screen(64, 48, 0) == 1;
}

int16_t Take16(const uint8_t*& data, size_t& size) {
    if (size < 2) return 0;
    const auto v = static_cast<int16_t>(data[0] | (data[1] << 8));
    data += 2;
    size -= 2;
    return v;
}

// Mode bits.
constexpr int kSmooth = 1;
constexpr int kHidden = 2;
constexpr int kTransparent = 4;
constexpr int kRevealShift = 3;  // the rest: the reveal's seconds a character, in quarters

// At most this many boxes an input: each lays its text out whole.
constexpr int kMaxBoxes = 4;

// A run draws about this many glyph pixels at most (the texts' bytes times the cell's area), so
// that the largest fonts stay far inside the fuzz run's timeout; the small ones take the whole
// input, enough to fill the cell table.
constexpr size_t kPixelBudget = 120'000;

size_t TextBudget(int height, bool smooth) {
    const size_t cell = static_cast<size_t>(height == 0 ? 16 : std::abs(height)) * (smooth ? 2 : 1);
    return kPixelBudget / (cell * cell);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUpOnce();
    if (!ready) return 0;
    const int left = Take16(data, size), top = Take16(data, size);
    const int right = Take16(data, size), bottom = Take16(data, size);
    const auto flags = static_cast<uint16_t>(Take16(data, size));
    // Heights past 8 (16 in the Font buffer) lay out like smaller ones and cost their square in
    // pixels a character; 0 is the default size, 16.
    const int height = Take16(data, size) % 9;
    const int mode = size > 0 ? data[0] : 0;
    if (size > 0) ++data, --size;
    std::string_view texts(reinterpret_cast<const char*>(data), size);
    texts = texts.substr(0, TextBudget(height, mode & kSmooth));

    kzText::SetColor(Rgb(255, 255, 255), Rgb(0, 0, 128), mode & kTransparent);
    // The font is made once for each height and mode and kept between the boxes and the inputs.
    if (mode & kSmooth)
        kzText::SetBufferFont(1, height);
    else
        kzText::SetFont(1, height, 0, 0, 0, 0);
    for (int box = 0; box < kMaxBoxes && !(box > 0 && texts.empty()); ++box) {
        const size_t end = texts.find('\0');
        // Each text is handed over as a caller's string, ending at its zero byte.
        const std::string text(texts.substr(0, end));
        texts.remove_prefix(end == std::string_view::npos ? texts.size() : end + 1);
        if (mode & kSmooth) {
            if (mode & kHidden)
                kzText::SmoothTextBoxHidden(left, top, right, bottom, text.c_str(), flags);
            else
                kzText::SmoothTextBox(left, top, right, bottom, text.c_str(), flags);
        } else {
            if (mode & kHidden)
                kzText::TextBoxHidden(left, top, right, bottom, text.c_str(), flags);
            else
                kzText::TextBox(left, top, right, bottom, text.c_str(), flags);
        }
        if (cellCount < 1 || cellCount > kzText::kCharCellCount) __builtin_trap();
    }
    if (mode & kSmooth)
        kzText::ReleaseBufferFont();
    else
        kzText::ReleaseFont();
    frameSeconds = 0.5f;
    for (int frame = 0; frame < 4; ++frame) kzText::Reveal((mode >> kRevealShift) * 0.25f);
    return 0;
}
