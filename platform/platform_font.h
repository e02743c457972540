// Glyph rasterising for the text services. The framework asks for a face by name and cell
// height and gets a Shift-JIS string back as an 8-bit coverage picture; it blends the picture
// into its own surfaces. Face names and text are Shift-JIS (code page 932) bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct FontRequest {
    std::string faceSjis;  // "" leaves the choice to the system (a Japanese face)
    int height = 0;        // cell height in pixels (ascent + descent)
    int escapement = 0;    // baseline angle in tenths of a degree, counter-clockwise
    int weight = 0;        // 0 default, 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    int charSet = 128;  // 128 Shift-JIS
    friend bool operator==(const FontRequest&, const FontRequest&) = default;
};

// One rendered string. ink and cell are width * height coverage values (0..255), rows packed.
// ink holds the glyphs (and the underline); cell the character cells an opaque background
// fills. The string's reference point (top-left of its first cell) lies at (originX, originY)
// of the picture.
struct TextBitmap {
    int width = 0;
    int height = 0;
    int originX = 0;
    int originY = 0;
    int advance = 0;     // length of the string along its baseline, in pixels
    int cellHeight = 0;  // the font's cell height
    std::vector<uint8_t> ink;
    std::vector<uint8_t> cell;
};

struct FontFaceInfo {
    std::string nameSjis;
    int charSet = 0;  // 128 Japanese, 2 symbol, 0 other
};

// Opens a font; 0 when none could be made. Handles are small positive numbers.
int OpenFont(const FontRequest& request);
void CloseFont(int font);
// Renders text (Shift-JIS) with an open font. False (and an empty picture) for a bad handle.
bool RenderText(int font, std::string_view textSjis, TextBitmap& out);
// Width of text along its baseline and the font's cell height, without rendering.
bool MeasureText(int font, std::string_view textSjis, int* width, int* cellHeight);
// Visits the installed faces, one entry per family name, until visit returns false.
void EnumFontFaces(const std::function<bool(const FontFaceInfo&)>& visit);

}  // namespace plat
