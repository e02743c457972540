// Text services until the font list lands.
#include "framework/text/kz_text.h"

namespace kzText {
void ListFonts() {}
void FreeFontList() {}
}  // namespace kzText
