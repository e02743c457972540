// What the text boxes need of the text contexts: open one on any surface, measure and draw one
// character in a given colour with a transparent background.
#pragma once

#include <string_view>

#include "framework/draw/kz_draw.h"
#include "framework/text/kz_text.h"

namespace kzText::internal {

// Makes the record's font the open context's font on surface; false without a record or font.
bool OpenOn(Surface16* surface);
void Close();
// Width and cell height of text in the open context; 0 and 0 without one.
void Measure(std::string_view text, int* width, int* height);
// Draws text in color, keeping the context's own colours and background mode.
void Draw(int x, int y, std::string_view text, ColorRef color);

}  // namespace kzText::internal
