// Showing frames without SDL's renderer. Where the only GL there is is a software rasteriser,
// drawing a textured quad through it costs several milliseconds a frame; writing the window's
// own pixels costs a fraction of that. The picture comes out as SDL's renderer makes it with a
// logical size: scaled with its aspect kept, centred, nearest pixel, black bars.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace plat::sdl {

// TOLVANE_PRESENT: "software" writes the window's pixels, "gpu" always uses SDL's renderer;
// anything else (or nothing) lets the machine decide.
enum class PresentSetting : uint8_t { Auto, Software, Gpu };
PresentSetting ReadPresentSetting(const char* value);

// True for the renderer names GL gives when it draws on the processor.
bool IsSoftwareRasteriser(const char* glRenderer);

// GL's renderer name for a GL window, read from a context made for the purpose; "" when no GL
// context can be had.
std::string GlRendererName(SDL_Window* window);

// Whether to present through the window's pixels. glRenderer: GL's renderer name, or null
// when the window has no GL at all (then SDL's renderer would draw on the processor anyway).
bool PresentInSoftware(PresentSetting setting, const char* glRenderer);

// A 16-bit pixel (5-6-5, or 5-5-5 when rgb555) as 0x00RRGGBB, each channel widened by
// repeating its top bits.
uint32_t Expand16(uint16_t pixel, bool rgb555);

// Where a picture of pictureW x pictureH lands in an output of outW x outH, and its scale. SDL's
// renderer works it out in single-precision floats; so do we, to land on the same pixels.
struct PictureRect {
    int x = 0, y = 0, w = 0, h = 0;
    float scale = 0;
};
PictureRect FitPicture(int pictureW, int pictureH, int outW, int outH);

// A pointer position in the window to picture pixels, as SDL's renderer maps it (not clamped).
void WindowToPicture(const PictureRect& at, int& x, int& y);

// Draws 16-bit frames into a window surface: the window's pixel format and the scaling worked
// out once for each window and picture size, and applied in one pass to the rows that changed.
class SoftwarePresenter {
  public:
    // False for a surface whose pixels are not 2 or 4 bytes. The bars are cleared only when
    // the surface, its size or the picture's size changed since the last frame, or after
    // Invalidate; WholeChanged() then says the whole surface must be sent to the display.
    // Otherwise only picture rows that differ from the last frame's are drawn again, and
    // Changed() is the band of the window they lie in (0 high when none).
    bool Draw(const uint16_t* pixels, int width, int height, int pitch, bool rgb555,
              SDL_Surface* out);
    void Invalidate() { surface_ = nullptr; }
    bool WholeChanged() const { return wholeChanged_; }
    const PictureRect& Placed() const { return rect_; }
    const PictureRect& Changed() const { return changed_; }

  private:
    void Prepare(int width, int height, bool rgb555, SDL_Surface* out);

    SDL_Surface* surface_ = nullptr;
    const void* surfacePixels_ = nullptr;
    int surfaceW_ = 0, surfaceH_ = 0;
    uint32_t format_ = 0;
    int pictureW_ = 0, pictureH_ = 0;
    bool rgb555_ = false;
    bool wholeChanged_ = false;
    PictureRect rect_;
    PictureRect changed_;
    std::vector<uint32_t> table_;  // 16-bit pixel to window pixel
    std::vector<int> sourceX_;     // picture column of each output column
    std::vector<int> sourceY_;     // picture row of each output row
    std::vector<uint32_t> wide_;   // one picture row in window pixels
    std::vector<uint16_t> shown_;  // the frame as last drawn
    bool haveShown_ = false;
};

}  // namespace plat::sdl
