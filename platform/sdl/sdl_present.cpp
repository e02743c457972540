// Showing frames in the window's own pixels (see sdl_present.h).
#include "platform/sdl/sdl_present.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

namespace plat::sdl {

// Only the exact lowercase words count: "Software", "GPU" or a null value from an unset variable
// all come back as Auto.
PresentSetting ReadPresentSetting(const char* value) {
    if (!value) return PresentSetting::Auto;
    if (std::strcmp(value, "software") == 0) return PresentSetting::Software;
    if (std::strcmp(value, "gpu") == 0) return PresentSetting::Gpu;
    return PresentSetting::Auto;
}

bool IsSoftwareRasteriser(const char* glRenderer) {
    if (!glRenderer) return false;
    std::string name = glRenderer;
    // Lowercases a copy through unsigned char so tolower gets a valid argument for bytes above
    // 127; a known name found anywhere in the string counts, so text around it does not matter.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const char* const kNames[] = {"llvmpipe", "softpipe", "swrast", "software rasterizer",
                                         "software renderer"};
    for (const char* known : kNames)
        if (name.find(known) != std::string::npos) return true;
    return false;
}

std::string GlRendererName(SDL_Window* window) {
    // The context exists only to ask its name. An empty result comes both from no context and from
    // no glGetString.
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return "";
    // glGetString without GL's headers: the renderer's name is enum 0x1F01.
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    std::string result = name ? reinterpret_cast<const char*>(name) : "";
    // Unbinds before deleting, so the window is left with no current context.
    SDL_GL_MakeCurrent(window, nullptr);
    SDL_GL_DeleteContext(context);
    return result;
}

bool PresentInSoftware(PresentSetting setting, const char* glRenderer) {
    switch (setting) {
        case PresentSetting::Software:
            return true;
        case PresentSetting::Gpu:
            return false;
        default:
            // In Auto, a null name (no GL) or a software rasteriser's name picks the window's
            // pixels. Any other name, including an empty one, keeps SDL's renderer.
            return !glRenderer || IsSoftwareRasteriser(glRenderer);
    }
}

uint32_t Expand16(uint16_t p, bool rgb555) {
    // Red and blue keep five bits; only green's width depends on the layout.
    const uint32_t r = rgb555 ? (p >> 10) & 31 : (p >> 11) & 31;
    // 5-bit green becomes 6-bit first, as a 5-6-5 pixel's would be.
    const uint32_t g = rgb555 ? ((p >> 5) & 31) << 1 | ((p >> 9) & 1) : (p >> 5) & 63;
    const uint32_t b = p & 31;
    // Each channel fills its low bits from its own top bits. For example, 5-6-5 pure red 0xF800
    // gives r = 31, then 248 | 7 = 255, so 0x00FF0000. In 5-5-5, green 31 becomes 62 | 1 = 63,
    // then 252 | 3 = 255.
    return (r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2);
}

PictureRect FitPicture(int pictureW, int pictureH, int outW, int outH) {
    PictureRect at;
    // A zero rect keeps scale 0, which WindowToPicture takes as nothing placed and so leaves the
    // point alone.
    if (pictureW <= 0 || pictureH <= 0 || outW <= 0 || outH <= 0) return at;
    // The viewport: the whole output, or the full width or height with bars at the other sides.
    const float want = static_cast<float>(pictureW) / static_cast<float>(pictureH);
    const float real = static_cast<float>(outW) / static_cast<float>(outH);
    float scale = 0;
    int viewW = outW, viewH = outH;
    // Nearly equal aspects take the whole output with no bars, so float error in the two divisions
    // cannot open a one-pixel bar.
    if (std::fabs(static_cast<double>(want - real)) < 0.0001) {
        scale = static_cast<float>(outW) / static_cast<float>(pictureW);
    } else if (want > real) {
        // The picture is wider than the output: full width, bars above and below. For example,
        // 640x480 in 800x800 gives scale 1.25, viewH 600 and y 100.
        scale = static_cast<float>(outW) / static_cast<float>(pictureW);
        viewH = static_cast<int>(std::floor(static_cast<double>(pictureH * scale)));
        at.y = (outH - viewH) / 2;
    } else {
        // The picture is narrower: full height, bars left and right. For example, 640x480 in
        // 1920x1080 gives scale 2.25, viewW floor(1440) = 1440 and x (1920-1440)/2 = 240.
        scale = static_cast<float>(outH) / static_cast<float>(pictureH);
        viewW = static_cast<int>(std::floor(static_cast<double>(pictureW * scale)));
        at.x = (outW - viewW) / 2;
    }
    // The picture fills the viewport, measured in picture pixels and back, which can come out
    // one pixel short.
    const float logicalW = static_cast<float>(viewW) / scale;
    const float logicalH = static_cast<float>(viewH) / scale;
    // The casts truncate, so a product such as 1439.999 lands on 1439.
    at.w = static_cast<int>(logicalW * scale);
    at.h = static_cast<int>(logicalH * scale);
    at.scale = scale;
    return at;
}

void WindowToPicture(const PictureRect& at, int& x, int& y) {
    if (at.scale <= 0) return;
    // The division truncates toward zero, so points up to one picture pixel left of or above the
    // picture map to 0. For example, at scale 2.25 and x 240, window x 239 gives -0.44, which
    // becomes 0.
    x = static_cast<int>(static_cast<float>(x - at.x) / at.scale);
    y = static_cast<int>(static_cast<float>(y - at.y) / at.scale);
}

namespace {

// Nearest-pixel steps in 16.16 fixed point, from the middle of the first step.
void SourceSteps(int source, int out, std::vector<int>& steps) {
    steps.assign(static_cast<size_t>(std::max(out, 0)), 0);
    if (out <= 0) return;
    // Example: source 640 and out 1440 give step 41943040 / 1440 = 29127 (0.444 of a pixel).
    // Starting at half a step, each picture column covers two or three output columns.
    const uint32_t step = (static_cast<uint32_t>(source) << 16) / static_cast<uint32_t>(out);
    uint32_t at = step / 2;
    for (int& s : steps) {
        s = static_cast<int>(at >> 16);
        at += step;
    }
}

// Each picture row that differs from the one shown last time is widened once into wide (one
// entry per picture column) and spread over its output rows from there; a row as it was is
// left standing in the window. Returns the output rows written, first and last (-1: none).
template <typename Out>
std::pair<int, int> ScaleInto(const uint16_t* pixels, int width, int pitch, const uint32_t* table,
                              const PictureRect& at, const int* sourceX, const int* sourceY,
                              uint32_t* wide, uint16_t* shown, bool haveShown, SDL_Surface* out) {
    std::pair<int, int> written{-1, -1};
    const Out* previous = nullptr;
    int previousY = -1;
    bool previousChanged = false;
    const size_t rowBytes = static_cast<size_t>(width) * sizeof(uint16_t);
    for (int y = 0; y < at.h; ++y) {
        auto* row = reinterpret_cast<Out*>(static_cast<uint8_t*>(out->pixels) +
                                           static_cast<ptrdiff_t>(at.y + y) * out->pitch) +
                    at.x;
        // An output row sharing the previous row's source row is copied from that already-written
        // row instead of widened again. It is skipped entirely when that source row was unchanged,
        // since the window still holds it.
        if (sourceY[y] == previousY) {
            if (!previousChanged) continue;
            std::memcpy(row, previous, static_cast<size_t>(at.w) * sizeof(Out));
        } else {
            const auto* in =
                reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                  static_cast<ptrdiff_t>(sourceY[y]) * pitch);
            uint16_t* seen = shown + static_cast<ptrdiff_t>(sourceY[y]) * width;
            previous = row;
            previousY = sourceY[y];
            // Until the first frame after Prepare, haveShown is false, so every row counts as
            // changed even though shown_ is all zero.
            previousChanged = !haveShown || std::memcmp(in, seen, rowBytes) != 0;
            if (!previousChanged) continue;
            std::memcpy(seen, in, rowBytes);
            // Each picture pixel goes through the table once, even when it spans several output
            // columns.
            for (int x = 0; x < width; ++x) wide[x] = table[in[x]];
            for (int x = 0; x < at.w; ++x) row[x] = static_cast<Out>(wide[sourceX[x]]);
        }
        // Only the first and last rows written are kept, so unchanged rows between them still fall
        // inside the reported band.
        if (written.first < 0) written.first = y;
        written.second = y;
    }
    return written;
}

}  // namespace

void SoftwarePresenter::Prepare(int width, int height, bool rgb555, SDL_Surface* out) {
    // The table is rebuilt only for a new window pixel format or 16-bit layout, compared against
    // the values from the last Prepare. A resize alone keeps it.
    if (table_.empty() || out->format->format != format_ || rgb555 != rgb555_) {
        table_.resize(65536);
        for (uint32_t p = 0; p < 65536; ++p) {
            const uint32_t rgb = Expand16(static_cast<uint16_t>(p), rgb555);
            table_[p] = SDL_MapRGB(out->format, static_cast<Uint8>(rgb >> 16),
                                   static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb));
        }
    }
    surface_ = out;
    surfacePixels_ = out->pixels;
    surfaceW_ = out->w;
    surfaceH_ = out->h;
    format_ = out->format->format;
    pictureW_ = width;
    pictureH_ = height;
    rgb555_ = rgb555;
    rect_ = FitPicture(width, height, out->w, out->h);
    SourceSteps(width, rect_.w, sourceX_);
    SourceSteps(height, rect_.h, sourceY_);
    wide_.assign(static_cast<size_t>(width), 0);
    // Clearing haveShown_ makes the next Draw paint every row. Together with the black fill and
    // wholeChanged_, this covers the bars and any old contents.
    shown_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    haveShown_ = false;
    SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
    wholeChanged_ = true;
}

bool SoftwarePresenter::Draw(const uint16_t* pixels, int width, int height, int pitch, bool rgb555,
                             SDL_Surface* out) {
    // Cleared first, so it reads true only when this call ran Prepare.
    wholeChanged_ = false;
    if (!out || !pixels || width <= 0 || height <= 0) return false;
    const int bytes = out->format->BytesPerPixel;
    if (bytes != 2 && bytes != 4) return false;
    // A new surface, pixel buffer, size, format, picture size or layout re-prepares. Invalidate
    // forces the same by nulling surface_.
    if (out != surface_ || out->pixels != surfacePixels_ || out->w != surfaceW_ ||
        out->h != surfaceH_ || out->format->format != format_ || width != pictureW_ ||
        height != pictureH_ || rgb555 != rgb555_)
        Prepare(width, height, rgb555, out);
    // A failed lock returns false with no rows drawn.
    if (SDL_MUSTLOCK(out) && SDL_LockSurface(out) != 0) return false;
    const auto written =
        bytes == 4
            ? ScaleInto<uint32_t>(pixels, width, pitch, table_.data(), rect_, sourceX_.data(),
                                  sourceY_.data(), wide_.data(), shown_.data(), haveShown_, out)
            : ScaleInto<uint16_t>(pixels, width, pitch, table_.data(), rect_, sourceX_.data(),
                                  sourceY_.data(), wide_.data(), shown_.data(), haveShown_, out);
    haveShown_ = true;
    // Example: rows 5 to 9 written with rect_.y 100 give y 105 and height 5. No rows written gives
    // height 0 at rect_.y.
    changed_ = PictureRect{rect_.x, rect_.y + std::max(written.first, 0), rect_.w,
                           written.first < 0 ? 0 : written.second - written.first + 1, rect_.scale};
    if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
    return true;
}

}  // namespace plat::sdl
