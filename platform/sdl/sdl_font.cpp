// The programs draw text with the system's faces.
#include "platform/common/font_engines.h"

namespace plat {

int OpenFont(const FontRequest& request) {
    return fontengine::system::Open(request);
}
void CloseFont(int font) {
    fontengine::system::Close(font);
}
bool RenderText(int font, std::string_view textSjis, TextBitmap& out) {
    return fontengine::system::Render(font, textSjis, out);
}
bool MeasureText(int font, std::string_view textSjis, int* width, int* cellHeight) {
    return fontengine::system::Measure(font, textSjis, width, cellHeight);
}
void EnumFontFaces(const std::function<bool(const FontFaceInfo&)>& visit) {
    fontengine::system::Enum(visit);
}

}  // namespace plat
