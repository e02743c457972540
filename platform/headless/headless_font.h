// Control of the headless platform's text: the box font by default, so that text geometry is
// the same on every machine; the system's faces on request, for tests that want real glyphs.
#pragma once

#include <vector>

#include "platform/platform_font.h"

namespace plat::headless {

// Routes the fonts opened from now on to the system's faces (true) or the box font (false).
// Returns false, and keeps the box font, when the system's faces are not available.
bool UseSystemFonts(bool on);
// The faces EnumFontFaces reports while the box font is in use (default: the four IPA faces).
void SetFontFaces(const std::vector<FontFaceInfo>& faces);
// Back to the box font and the default face list.
void ResetFonts();

}  // namespace plat::headless
