// The programs draw text with the system's faces.
#include <system_error>
#include <thread>

#include "platform/common/font_engines.h"
#include "platform/sdl/sdl_internal.h"

namespace plat {
namespace {

// Joined at the latest when the program ends.
struct Listing {
    std::thread thread;
    ~Listing() {
        if (thread.joinable()) thread.join();
    }
};
Listing listing;

}  // namespace

namespace sdl {

void StartFontListing() {
    if (listing.thread.joinable()) return;
    // The engine's own release at exit can come before this file's: it joins the thread first.
    fontengine::system::OnRelease(AwaitFontListing);
    try {
        listing.thread = std::thread(
            [] { fontengine::system::Enum([](const FontFaceInfo&) { return false; }); });
    } catch (const std::system_error&) {
        // No thread to be had: the first list of faces reads the configuration itself.
    }
}

void AwaitFontListing() {
    if (listing.thread.joinable()) listing.thread.join();
}

}  // namespace sdl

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
    sdl::AwaitFontListing();
    fontengine::system::Enum(visit);
}

}  // namespace plat
