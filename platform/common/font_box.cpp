// The box font: a deterministic stand-in for real faces, so that text geometry can be checked
// to the pixel on any machine. It knows cell sizes and character widths, nothing of shapes.
#include <algorithm>
#include <cstddef>
#include <map>

#include "platform/common/font_engines.h"

namespace plat::fontengine {

// Gives 2 for a Shift JIS lead byte (0x81–0x9F or 0xE0–0xFC) that has a byte after it, else 1. A
// lead byte at the text's end counts alone, so callers never read past the end; i must be inside
// the text.
int SjisCharLength(std::string_view text, size_t i) {
    const auto lead = static_cast<uint8_t>(text[i]);
    const bool isLead = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
    return isLead && i + 1 < text.size() ? 2 : 1;
}

namespace box {
namespace {

struct BoxFont {
    int cell = 0;
    bool underline = false;
};

// Maps each open handle to its font; the map is made on first use.
std::map<int, BoxFont>& Fonts() {
    static std::map<int, BoxFont> fonts;
    return fonts;
}

// A negative height counts by its size, so -12 and 12 both give a 12-pixel cell.
int CellOf(int height) {
    if (height > 0) return height;
    if (height < 0) return -height;
    return 16;  // the system's default size
}

// A blank (a space or the pair 0x81 0x40) moves the pen but gets no ink.
bool IsBlank(std::string_view text, size_t i, int length) {
    if (length == 1) return text[i] == ' ';
    return static_cast<uint8_t>(text[i]) == 0x81 && static_cast<uint8_t>(text[i + 1]) == 0x40;
}

}  // namespace

// Handles count up from kBoxHandleBase + 1 and are never reused.
int Open(const FontRequest& request) {
    static int next = kBoxHandleBase;
    const int handle = ++next;
    Fonts()[handle] = BoxFont{CellOf(request.height), request.underline};
    return handle;
}

void Close(int font) {
    Fonts().erase(font);
}

// A two-byte character takes a full cell, a single byte half a cell but at least 1 pixel. With
// cell 16, "A" plus one two-byte character gives 8 + 16 = 24.
bool Measure(int font, std::string_view textSjis, int* width, int* cellHeight) {
    auto it = Fonts().find(font);
    if (it == Fonts().end()) return false;
    const int cell = it->second.cell;
    int w = 0;
    for (size_t i = 0; i < textSjis.size();) {
        const int length = SjisCharLength(textSjis, i);
        w += length == 2 ? cell : std::max(1, cell / 2);
        i += static_cast<size_t>(length);
    }
    if (width) *width = w;
    if (cellHeight) *cellHeight = cell;
    return true;
}

// Measure rejects unknown handles first, so Fonts()[font] finds an existing entry and never
// inserts one.
bool Render(int font, std::string_view textSjis, TextBitmap& out) {
    out = TextBitmap{};
    int width = 0;
    if (!Measure(font, textSjis, &width, nullptr)) return false;
    const BoxFont& f = Fonts()[font];
    out.width = width;
    out.height = f.cell;
    out.advance = width;
    out.cellHeight = f.cell;
    const size_t size = static_cast<size_t>(out.width) * static_cast<size_t>(out.height);
    out.ink.assign(size, 0);
    out.cell.assign(size, 255);
    int pen = 0;
    for (size_t i = 0; i < textSjis.size();) {
        const int length = SjisCharLength(textSjis, i);
        const int advance = length == 2 ? f.cell : std::max(1, f.cell / 2);
        if (!IsBlank(textSjis, i, length)) {
            // The box is inset one pixel on each side; with an advance of 1 or 2 no column is
            // filled.
            for (int y = 1; y < f.cell - 1; ++y)
                for (int x = pen + 1; x < pen + advance - 1; ++x)
                    out.ink[static_cast<size_t>(y) * static_cast<size_t>(out.width) +
                            static_cast<size_t>(x)] = 255;
        }
        pen += advance;
        i += static_cast<size_t>(length);
    }
    // The underline fills the whole bottom row, under blanks too.
    if (f.underline && f.cell > 0) {
        std::fill_n(out.ink.begin() + static_cast<std::ptrdiff_t>(f.cell - 1) * out.width,
                    out.width, uint8_t{255});
    }
    return true;
}

}  // namespace box
}  // namespace plat::fontengine
