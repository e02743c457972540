// The image object table: loading BMP pictures, empty objects, colour keys.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <new>

#include "framework/draw/draw_internal.h"
#include "framework/draw/draw_texts.h"
#include "framework/draw/kz_draw.h"
#include "framework/draw/pixel_format.h"
#include "framework/system/kz_system.h"

// Keeps a fixed table of image objects, each slot holding a name, a 16-bit surface, its width,
// height and colour key. A load claims the first unnamed slot from kFirstFreeObject on, takes a
// prefetched picture or reads the BMP file, converts its 24-bit pixels to the current 16-bit
// format, and then keys it by the load rule. That rule lives in loadKey and topLeftKeyMode.
// SetColorKey and SetTopLeftKey change it for later loads only, while the per-object setters rekey
// one surface. The conversion reads the channel shifts and maxima, so BuildPixelFormat must have
// run before any picture is loaded.
std::array<DrawObject, kObjectCount> objectTable;
// The colour later loads key on, unless topLeftKeyMode is 1, in which case each picture keys on
// its own top-left pixel.
int loadKey = 0;
int topLeftKeyMode = 0;

namespace kzDraw {
namespace internal {

// Each side must be 1 to kMaxBmpSide, and the area is taken in 64 bits so that two large sides
// cannot overflow before the kMaxBmpPixels test.
bool SurfaceSizeOk(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxBmpSide && height <= kMaxBmpSide &&
           int64_t{width} * height <= kMaxBmpPixels;
}

std::unique_ptr<Surface16> MakeSurface(int width, int height) {
    if (!SurfaceSizeOk(width, height)) return nullptr;
    try {
        auto s = std::make_unique<Surface16>();
        s->width = width;
        s->height = height;
        // The pitch is in bytes, two to a pixel.
        s->pitch = width * 2;
        s->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
        // Every pixel is 0 and 0 draws nothing: no runs, known without a look at the pixels.
        s->keyRuns.rowStart.assign(static_cast<size_t>(height) + 1, 0);
        s->keyRuns.key = 0;
        s->keyRuns.ready = true;
        s->pixels.TakeChanged();
        return s;
    } catch (const std::bad_alloc&) {
        // The caller reports it as a surface that could not be made.
        return nullptr;
    }
}

namespace {
// Counts the set bits of a channel maximum: 31 gives 5 and 63 gives 6.
int Bits(int max) {
    int bits = 0;
    while (max > 0) {
        bits += max & 1;
        max >>= 1;
    }
    return bits;
}
// Keeps the top bits of an 8-bit value. With 5 bits, 200 >> 3 = 25, which is then moved to the
// channel's place. A channel with no mask gives 0.
uint32_t Channel(uint32_t value8, int max, int shift) {
    const int bits = Bits(max);
    if (bits == 0) return 0;
    return (value8 >> (8 - bits)) << shift;
}
}  // namespace

// In a 565 format (red max 31 at shift 11, green 63 at 5, blue 31 at 0), (255, 128, 0) gives (31
// << 11) | (32 << 5) = 0xFC00.
uint16_t FromRgb(uint32_t r, uint32_t g, uint32_t b) {
    return static_cast<uint16_t>(Channel(r & 0xFF, redMax, redShift) |
                                 Channel(g & 0xFF, greenMax, greenShift) |
                                 Channel(b & 0xFF, blueMax, blueShift));
}

// Red is the low byte and blue is bits 16 to 23, the reverse of the BMP pixels read below.
uint16_t FromColorRef(uint32_t color) {
    return FromRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

std::unique_ptr<Surface16> SurfaceFromBmp(const BmpImage& image) {
    auto s = MakeSurface(image.width, image.height);
    if (!s) return nullptr;
    // Each channel's 256 values worked out once, not once a pixel.
    std::array<uint16_t, 256> red, green, blue;
    for (uint32_t v = 0; v < 256; ++v) {
        red[v] = FromRgb(v, 0, 0);
        green[v] = FromRgb(0, v, 0);
        blue[v] = FromRgb(0, 0, v);
    }
    for (int y = 0; y < image.height; ++y) {
        // The decoded rows are packed width pixels apart, each pixel 0x00RRGGBB.
        const uint32_t* in = image.rgb.data() + static_cast<size_t>(y) * image.width;
        uint16_t* out = s->Row(y);
        for (int x = 0; x < image.width; ++x)
            out[x] = static_cast<uint16_t>(red[(in[x] >> 16) & 0xFF] | green[(in[x] >> 8) & 0xFF] |
                                           blue[in[x] & 0xFF]);
    }
    return s;
}

// The rectangle is half-open and must be non-empty and lie wholly inside the surface.
bool InsideSurface(const Surface16& s, int left, int top, int right, int bottom) {
    return left >= 0 && top >= 0 && left < right && top < bottom && right <= s.width &&
           bottom <= s.height;
}

bool IsLost(const Surface16* s) {
    return s && s->lost;
}

}  // namespace internal

namespace {

constexpr size_t kMaxNameLength = 30;
// The key value that means "the surface's top-left pixel".
constexpr uint32_t kTopLeft = 0xFFFFFFFFu;

bool NameTooLong(const char* name) {
    return std::strlen(name) > kMaxNameLength;
}

void SetName(DrawObject& o, const char* name) {
    std::snprintf(o.name, sizeof o.name, "%s", name);
}

// A slot is free while its name is empty, so writing the name claims it even if the load that
// follows fails. Returns -1 when every slot from kFirstFreeObject on is named.
int ClaimSlot(const char* name) {
    for (int slot = kFirstFreeObject; slot < kObjectCount; ++slot) {
        DrawObject& o = objectTable[slot];
        if (o.name[0] != '\0') continue;
        SetName(o, name);
        o.fromPack = 0;
        o.restoreMemType = 2;
        return slot;
    }
    return -1;
}

// Every loader keys its picture the same way, after the pixels are in.
void KeyByLoadRule(DrawObject& o) {
    // In top-left mode, colorKey is stored as -1, the int value of kTopLeft.
    const uint32_t key = internal::LoadRuleKey();
    SetSurfaceKey(*o.surface, key);
    o.colorKey = static_cast<int>(key);
}

// Reads the picture beside the program into the slot. There are no bitmap resources in the
// program, so a file that cannot be read is the end of it.
bool LoadInto(DrawObject& o, const char* name) {
    // A prefetched picture brings its own surface and sizes but is still keyed here by the current
    // rule.
    if (internal::TakePrefetched(name, o)) {
        KeyByLoadRule(o);
        return true;
    }
    // Kept from picture to picture, as fresh memory for each costs more than its decoding.
    thread_local BmpImage image;
    const bool read = LoadBmpFile(kzSystem::DataPath(name), image);
    if (read) {
        // The sizes are set before the surface is made, so they stay set even when SurfaceFromBmp
        // returns null.
        o.width = static_cast<uint16_t>(image.width);
        o.height = static_cast<uint16_t>(image.height);
        o.surface = internal::SurfaceFromBmp(image);
    }
    // Past 4M pixels (16 MiB) the buffer is dropped rather than kept for the next picture.
    if (image.rgb.capacity() > (size_t{4} << 20)) image = BmpImage{};
    if (!read || !o.surface) return false;
    KeyByLoadRule(o);
    return true;
}

}  // namespace

uint32_t internal::LoadRuleKey() {
    return topLeftKeyMode == 1 ? kTopLeft : static_cast<uint32_t>(loadKey);
}

Surface16* ObjectSurface(ImageHandle image) {
    if (image < 0 || image >= kObjectCount) return nullptr;
    return objectTable[static_cast<size_t>(image)].surface.get();
}

// The memory type is ignored. Each error returns whatever ShowError gives back in place of a
// handle.
ImageHandle LoadObject(const char* name, int /*memType*/) {
    constexpr const char* kContext = "kzDraw::LoadObject";
    if (!name) name = "";
    if (NameTooLong(name)) return kzSystem::ShowError(kContext, sjis::kNameTooLong);
    const int slot = ClaimSlot(name);
    if (slot < 0) return kzSystem::ShowError(kContext, sjis::kTooManyObjects);
    // A failed load keeps its slot claimed under the name, without a surface.
    if (!LoadInto(objectTable[slot], name))
        return kzSystem::ShowError(kContext, sjis::kCannotReadBmp,
                                   kzSystem::DataPath(name).c_str());
    return slot;
}

ImageHandle CreateObject(int width, int height, int /*memType*/) {
    constexpr const char* kContext = "kzDraw::CreateObject";
    // The "*" name marks the slot as taken, since the slot has no file behind it.
    const int slot = ClaimSlot("*");
    if (slot < 0) return kzSystem::ShowError(kContext, sjis::kTooManyObjects);
    DrawObject& o = objectTable[slot];
    o.width = static_cast<uint16_t>(width);
    o.height = static_cast<uint16_t>(height);
    // No larger than the largest picture we load; memory that cannot be had is the same error.
    o.surface = internal::MakeSurface(width, height);
    if (!o.surface) return kzSystem::ShowError(kContext, sjis::kCannotCreateSprite);
    KeyByLoadRule(o);
    return slot;
}

// Reloads any in-range slot, used or not. It returns 0 for an out-of-range handle and 1 on
// success. The old surface is dropped first, so a failed read leaves the slot named but without a
// surface.
int SwapObject(const char* name, ImageHandle image, int /*memType*/) {
    constexpr const char* kContext = "kzDraw::SwapObject";
    if (!name) name = "";
    if (NameTooLong(name)) return kzSystem::ShowError(kContext, sjis::kNameTooLong);
    if (image < 0 || image >= kObjectCount) return 0;
    DrawObject& o = objectTable[static_cast<size_t>(image)];
    o.surface.reset();
    SetName(o, name);
    o.fromPack = 0;
    o.restoreMemType = 2;
    if (!LoadInto(o, name))
        return kzSystem::ShowError(kContext, sjis::kCannotReadBmp,
                                   kzSystem::DataPath(name).c_str());
    return 1;
}

void ReleaseObject(ImageHandle image) {
    if (image < 0 || image >= kObjectCount) return;
    DrawObject& o = objectTable[static_cast<size_t>(image)];
    // Only a slot with a surface is emptied.
    if (!o.surface) return;
    o.surface.reset();
    o.name[0] = '\0';
    o.colorKey = 0;
    o.width = 0;
    o.height = 0;
}

// Objects already loaded keep their keys.
void SetColorKey(uint32_t key) {
    loadKey = static_cast<int>(key);
    topLeftKeyMode = 0;
}

void SetTopLeftKey() {
    topLeftKeyMode = 1;
}

void SetObjectKey(ImageHandle image, uint32_t key) {
    if (image < 0 || image >= kObjectCount) return;
    DrawObject& o = objectTable[static_cast<size_t>(image)];
    // The value is stored even when the slot has no surface.
    o.colorKey = static_cast<int>(key);
    if (o.surface) SetSurfaceKey(*o.surface, key);
}

void SetObjectKeyTopLeft(ImageHandle image) {
    if (image < 0 || image >= kObjectCount) return;
    DrawObject& o = objectTable[static_cast<size_t>(image)];
    o.colorKey = -1;
    if (o.surface) SetSurfaceKey(*o.surface, kTopLeft);
}

void CopyObjectKey(ImageHandle destination, ImageHandle source) {
    Surface16* dst = ObjectSurface(destination);
    const Surface16* src = ObjectSurface(source);
    // Only the surface's 16-bit key is copied, not the object's colorKey field.
    if (dst && src) dst->colorKey = src->colorKey;
}

int MatchColor(const Surface16& surface, uint32_t color) {
    if (color != kTopLeft) return internal::FromColorRef(color);
    // A surface with no pixels gets 0xFFFF as its key.
    if (surface.width <= 0 || surface.height <= 0) return 0xFFFF;
    return surface.Row(0)[0];
}

void SetSurfaceKey(Surface16& surface, uint32_t color) {
    surface.colorKey = static_cast<uint16_t>(MatchColor(surface, color));
}

}  // namespace kzDraw
