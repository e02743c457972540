// kzDraw: the screen, the image objects, the blits, the presentation and the wipes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A picture's pixels. Every access that could write marks them changed, so that what keyed
// blits work out from them (the runs of drawn pixels) is never used once it is stale: reach
// for them through a const surface where nothing is written.
class PixelStore {
  public:
    using value_type = uint16_t;
    using iterator = std::vector<uint16_t>::iterator;
    using const_iterator = std::vector<uint16_t>::const_iterator;

    PixelStore() = default;
    explicit PixelStore(std::vector<uint16_t> v) : v_(std::move(v)) {}
    PixelStore& operator=(std::vector<uint16_t> v) {
        v_ = std::move(v);
        changed_ = true;
        return *this;
    }
    operator const std::vector<uint16_t>&() const { return v_; }

    size_t size() const { return v_.size(); }
    bool empty() const { return v_.empty(); }
    const uint16_t* data() const { return v_.data(); }
    uint16_t* data() { return Changed(v_.data()); }
    const uint16_t& operator[](size_t i) const { return v_[i]; }
    uint16_t& operator[](size_t i) { return *Changed(&v_[i]); }
    const_iterator begin() const { return v_.begin(); }
    const_iterator end() const { return v_.end(); }
    iterator begin() { return Changed(v_.begin()); }
    iterator end() { return Changed(v_.end()); }
    void assign(size_t count, uint16_t value) {
        changed_ = true;
        v_.assign(count, value);
    }
    // True once after every change.
    bool TakeChanged() { return std::exchange(changed_, false); }

    friend bool operator==(const PixelStore& a, const PixelStore& b) { return a.v_ == b.v_; }
    friend bool operator==(const PixelStore& a, const std::vector<uint16_t>& b) {
        return a.v_ == b;
    }

  private:
    template <class T>
    T Changed(T t) {
        changed_ = true;
        return t;
    }
    std::vector<uint16_t> v_;
    bool changed_ = true;
};

// The runs of pixels that are not the key, row by row: row y's runs are runs[rowStart[y]] to
// runs[rowStart[y + 1]], each the columns [first, end) and their pixels from pixels[pixel] on.
struct KeyRuns {
    struct Run {
        uint32_t pixel;
        uint16_t first;
        uint16_t end;
    };
    std::vector<uint32_t> rowStart;
    std::vector<Run> runs;
    std::vector<uint16_t> pixels;
    uint16_t key = 0;
    bool ready = false;
};

// A 16-bit picture in memory the framework owns. pitch is in bytes.
struct Surface16 {
    PixelStore pixels;
    int width = 0;
    int height = 0;
    int pitch = 0;
    // The source colour key of keyed blits: pixels equal to it are not drawn.
    uint16_t colorKey = 0;
    // Our surfaces are never lost; a test hook sets this to exercise kzDraw::Restore.
    bool lost = false;
    // Worked out by keyed blits from the pixels; made again after they change.
    KeyRuns keyRuns;
    uint16_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * (pitch / 2); }
    const uint16_t* Row(int y) const {
        return pixels.data() + static_cast<size_t>(y) * (pitch / 2);
    }
};

// Index of a slot of objectTable: 0 to 3 internal, 4 to 1023 handed out by the loaders.
using ImageHandle = int;

struct DrawObject {
    std::unique_ptr<Surface16> surface;  // null: none
    char name[32] = {};                  // empty: a free slot; "*": made by CreateObject
    int fromPack = 0;
    int restoreMemType = 2;
    int colorKey = 0;  // COLORREF; -1: the colour of the top-left pixel
    uint16_t width = 0;
    uint16_t height = 0;
};

constexpr int kObjectCount = 1024;
constexpr int kFirstFreeObject = 4;
extern std::array<DrawObject, kObjectCount> objectTable;

// Load key for objects loaded or created from now on.
extern int loadKey;
extern int topLeftKeyMode;

// A COLORREF: 0x00BBGGRR.
constexpr uint32_t Rgb(int r, int g, int b) {
    return static_cast<uint32_t>(r & 0xFF) | (static_cast<uint32_t>(g & 0xFF) << 8) |
           (static_cast<uint32_t>(b & 0xFF) << 16);
}

// ---- Screen ----
extern int screenWidth, screenHeight;
extern int clipLeft, clipTop, clipRight, clipBottom;  // right and bottom exclusive
extern int windowRectLeft, windowRectTop, windowRectRight, windowRectBottom;
extern int displayDepth, fallbackDepth1, fallbackDepth2;
extern int hardware3D;
extern int canStretch;

// ---- Wipes and overlay ----
extern int wipeType, wipeLength, wipeStep, wipeDirection;
extern ImageHandle wipeTileImage;
extern int waitVBlank;
extern int overlayOn, overlayKey;
extern ImageHandle overlayPage, overlayTiles;
extern int overlayPageHeight;
extern float overlayScroll, overlayTileX, overlayTileY;

// ---- Image pack ----
extern char imagePackPath[256];

// ---- Clip-rectangle animation ----
extern int clipAnimState;  // 0 idle, 1 opening, 2 closing, -1 closed
extern int savedClipLeft, savedClipTop, savedClipRight, savedClipBottom;
extern int clipAnimClosing, clipAnimKind;
extern float clipAnimSpeed;  // pixels a second
extern int clipAnimSpan;     // the centre line of kinds 8 and 9
extern int clipAnimOpened, clipAnimClosed;

namespace kzDraw {

// ---- Screen set-up and release ----
int Screen(int width, int height, int memType);
void SetClip(int left, int top, int right, int bottom);
void SetDisplayDepths(int depth, int fallback1, int fallback2);
int ScreenDepth();
void Restore();
void Release();
// The back surface every drawing operation targets; null before Screen and after Release.
Surface16* BackSurface();
// True when 5-5-5 rather than 5-6-5 pixels are in use.
bool Rgb555();
// Test hook: the next Screen sets up 5-5-5 pixels instead of 5-6-5.
void SetRgb555ForTests(bool on);
// Test hook: marks a surface lost, as a display switch once did; Restore brings it back.
void MarkLostForTests(ImageHandle image);
bool IsLostForTests(ImageHandle image);
// Test hook: keyed blits copy the runs of drawn pixels (on, the default) or test every pixel.
void UseKeyRunsForTests(bool on);
// Test hook: runs copied in blocks of 16, 32 or 64 bytes, or 0, the widest the processor has;
// false (and no change) for a width it lacks.
bool UseKeyRunBlockForTests(int bytes);

// ---- Image objects ----
ImageHandle LoadObject(const char* name, int memType);
// Reads and decodes these pictures (data-relative names, as LoadObject takes them) on worker
// threads, for the loads that follow to take; FinishPrefetch drops what was not taken.
// Nothing else changes: the same slots, keys and errors as loading each in turn.
void PrefetchPictures(const std::vector<std::string>& names);
void FinishPrefetch();
ImageHandle CreateObject(int width, int height, int memType);
int SwapObject(const char* name, ImageHandle image, int memType);
void ReleaseObject(ImageHandle image);
void SetColorKey(uint32_t key);
void SetTopLeftKey();
void SetObjectKey(ImageHandle image, uint32_t key);
void SetObjectKeyTopLeft(ImageHandle image);
void CopyObjectKey(ImageHandle destination, ImageHandle source);
// The raw pixel value a COLORREF has on our surfaces (channels truncated); -1: the surface's
// top-left pixel.
int MatchColor(const Surface16& surface, uint32_t color);
void SetSurfaceKey(Surface16& surface, uint32_t color);
// The object's surface, or null for a handle out of range or a slot without one.
Surface16* ObjectSurface(ImageHandle image);

// ---- Image pack ----
// The pack file: the program's folder and name. A path over 255 bytes is refused.
void SetPackFile(const char* name);
// The record of that name (any letter case) into a new object; 0 on failure.
ImageHandle LoadPack(const char* name, int memType);
// The record into the given slot, in place of its picture; the slot, or 0 on failure.
ImageHandle SwapPack(const char* name, ImageHandle image, int memType);
// Appends every BMP file of the folder (under the program's folder) to the pack, in name
// order; fresh starts a new pack.
int Convert(const char* packName, const char* folder, int fresh);
// Appends one picture as a record named after its file.
void AppendPack(const char* packName, const char* bmpName);

// ---- Blits ----
void Put(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom);
void PutOpaque(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight,
               int srcBottom);
void PutTo(ImageHandle destImage, int x, int y, ImageHandle image, int srcLeft, int srcTop,
           int srcRight, int srcBottom);
void PutOpaqueTo(ImageHandle destImage, int x, int y, ImageHandle image, int srcLeft, int srcTop,
                 int srcRight, int srcBottom);
void PutStretch(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight,
                int srcBottom, int width, int height);
void PutStretchOpaque(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight,
                      int srcBottom, int width, int height);
void Capture(ImageHandle image, int left, int top, int right, int bottom);

// ---- Clip-rectangle animations ----
// Opens the clip rectangle from the start shape of kind 1 to 9 (0: one at random) back to
// itself, or closes it to nothing, speed pixels a second. 0 while one runs.
int StartClipAnim(int closing, int kind, float speed, int span);
// One frame of the running animation; 0 when none runs.
int StepClipAnim();
// Empties the clip rectangle at once, remembering it for the next start.
void HideClip();

// ---- Fills ----
void Clear();
void ClearObject(ImageHandle image);
void ClearWhite();
void FillBlack(int left, int top, int right, int bottom);
void FillWhite(int left, int top, int right, int bottom);
void FillColor(int left, int top, int right, int bottom, int pixel);
void FrameBlack(int left, int top, int right, int bottom);
int TintRect(int left, int top, int right, int bottom, int pixel);

// ---- Lines and shapes (colours are COLORREFs) ----
struct Point {
    int x, y;
};
void Line(int x1, int y1, int x2, int y2, uint32_t color, int penWidth);
void Box(int left, int top, int right, int bottom, uint32_t fillColor, uint32_t penColor,
         int penWidth);
void Polygon(const Point* points, int count, uint32_t color, uint32_t backColor, int penWidth,
             int style);
void Bezier(const Point* points, int count, uint32_t color, int penWidth);
void Pixel(int x, int y, uint32_t color);
void ReadPixel(int x, int y, int* r, int* g, int* b);
void Invert(int left, int top, int right, int bottom);

// ---- Presentation, wipes, overlay, screenshot ----
void Present();
void SetVSync(int on);
void StartWipe();
void StartReverseWipe();
void SetWipeTiles(const char* name);
void SetOverlay(const char* pageName, const char* tileName, int pageHeight);
void ToggleOverlay();
int SaveScreenshot(const char* name, int width, int height);
// Writes width x height pixels of a 16-bit picture of the current format as a 24-bit BMP.
// False when the file cannot be written.
bool WriteBmp24(const char* path, const uint16_t* pixels, int pitch, int width, int height);

}  // namespace kzDraw
