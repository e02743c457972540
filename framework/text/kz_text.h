// kzText: fonts and text.
#pragma once

namespace kzText {
void ListFonts();
void FreeFontList();
}  // namespace kzText
