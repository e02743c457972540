// The two glyph rasterisers behind platform_font.h. Each backend picks one: the SDL backend
// the system's faces through FreeType and fontconfig, the headless backend the box font (the
// same pixels on every machine) unless a test asks for the system's faces.
#pragma once

#include <functional>
#include <string_view>

#include "platform/platform_font.h"

namespace plat::fontengine {

// FreeType + fontconfig. Without them (built without TOLVANE_HAVE_FREETYPE) every call fails.
namespace system {
bool Available();
int Open(const FontRequest& request);
void Close(int font);
bool Render(int font, std::string_view textSjis, TextBitmap& out);
bool Measure(int font, std::string_view textSjis, int* width, int* cellHeight);
void Enum(const std::function<bool(const FontFaceInfo&)>& visit);
// Called first when the engine is released at the program's end: a backend that reads the
// faces on a thread of its own joins that thread there, before fontconfig is let go.
void OnRelease(void (*join)());
}  // namespace system

// The box font: every half-width character a box half the cell height wide, every double-byte
// character a box the cell height wide, inset by one pixel; spaces stay empty. It draws no
// bold, italic or turned text (an underline it draws). Handles start at kBoxHandleBase so that
// they never meet the system engine's.
namespace box {
constexpr int kBoxHandleBase = 0x10000;
int Open(const FontRequest& request);
void Close(int font);
bool Render(int font, std::string_view textSjis, TextBitmap& out);
bool Measure(int font, std::string_view textSjis, int* width, int* cellHeight);
}  // namespace box

// Length in bytes of the Shift-JIS character that starts at text[i] (1 or 2; a lead byte at the
// very end counts as one byte).
int SjisCharLength(std::string_view text, size_t i);

}  // namespace plat::fontengine
