// Headless text: the box font unless a test asks for the system's faces.
#include "platform/headless/headless_font.h"

#include "platform/common/font_engines.h"
#include "platform/headless/headless.h"

namespace plat {
namespace {

const std::vector<FontFaceInfo>& DefaultFaces() {
    static const std::vector<FontFaceInfo> faces = {
        {"IPAGothic", 128}, {"IPAMincho", 128}, {"IPAPGothic", 128}, {"IPAPMincho", 128}};
    return faces;
}

// system is true only when a test asked for the system's faces and the engine reported them
// available.
struct FontState {
    bool system = false;
    std::vector<FontFaceInfo> faces = DefaultFaces();
    int opened = 0;  // not reset: a count of the whole run
};

FontState& F() {
    static FontState state;
    return state;
}

bool IsBox(int font) {
    // Handles above kBoxHandleBase belong to the box engine; every other handle, 0 included, goes
    // to the system engine.
    return font > fontengine::box::kBoxHandleBase;
}

}  // namespace

namespace headless {
bool UseSystemFonts(bool on) {
    // Asking for the box font always succeeds; asking for the system's faces returns false when
    // they are unavailable, leaving the box font in place.
    F().system = on && fontengine::system::Available();
    return F().system == on;
}
void SetFontFaces(const std::vector<FontFaceInfo>& faces) {
    F().faces = faces;
}
void ResetFonts() {
    // The open count is left alone, so it covers the whole run.
    F().system = false;
    F().faces = DefaultFaces();
}
int FontOpenCount() {
    return F().opened;
}
}  // namespace headless

int OpenFont(const FontRequest& request) {
    // Counts every request, including those that come back as 0.
    ++F().opened;
    return F().system ? fontengine::system::Open(request) : fontengine::box::Open(request);
}
void CloseFont(int font) {
    if (IsBox(font))
        fontengine::box::Close(font);
    else
        fontengine::system::Close(font);
}
bool RenderText(int font, std::string_view textSjis, TextBitmap& out) {
    return IsBox(font) ? fontengine::box::Render(font, textSjis, out)
                       : fontengine::system::Render(font, textSjis, out);
}
bool MeasureText(int font, std::string_view textSjis, int* width, int* cellHeight) {
    return IsBox(font) ? fontengine::box::Measure(font, textSjis, width, cellHeight)
                       : fontengine::system::Measure(font, textSjis, width, cellHeight);
}
void EnumFontFaces(const std::function<bool(const FontFaceInfo&)>& visit) {
    if (F().system) {
        fontengine::system::Enum(visit);
        return;
    }
    // The face list set by SetFontFaces, stopping at the first face for which visit returns false.
    for (const FontFaceInfo& face : F().faces)
        if (!visit(face)) break;
}

}  // namespace plat
