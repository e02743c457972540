// Helpers the drawing files share; not part of the framework's interface.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/draw/bmp.h"
#include "framework/draw/kz_draw.h"

namespace kzDraw::internal {

// True for a size we make surfaces of: the bounds of the pictures we read.
bool SurfaceSizeOk(int width, int height);
// A zeroed surface of that size, pitch = width * 2; null for a size out of bounds or when
// the memory cannot be had.
std::unique_ptr<Surface16> MakeSurface(int width, int height);
// A COLORREF in the current pixel format, each channel truncated to its width.
uint16_t FromColorRef(uint32_t color);
uint16_t FromRgb(uint32_t r, uint32_t g, uint32_t b);
// A decoded picture in the current pixel format; null when the memory cannot be had.
std::unique_ptr<Surface16> SurfaceFromBmp(const BmpImage& image);
// The colour the loaders key a new picture on: the load key, or the top-left pixel's (all ones).
uint32_t LoadRuleKey();
// Hands a picture made ahead (PrefetchPictures) to its load: false when there is none for this
// name, or it could not be made (the ordinary load then says why).
bool TakePrefetched(const char* name, DrawObject& o);
// True when the rectangle is not empty and lies wholly inside the surface.
bool InsideSurface(const Surface16& s, int left, int top, int right, int bottom);
// Surfaces flagged lost by the test hook; a blit that meets one restores instead of drawing.
bool IsLost(const Surface16* s);
// Stretches a source rectangle onto (x, y, x + width, y + height) of dst, nearest pixel,
// keeping to dst's bounds; keyed on the source's key unless opaque.
void StretchOnto(Surface16& dst, int x, int y, int width, int height, const Surface16& src,
                 int srcLeft, int srcTop, int srcRight, int srcBottom, bool opaque);

// The runs of src's pixels that are not its key, with those pixels.
void BuildKeyRuns(const Surface16& src, KeyRuns& runs);
// A keyed blit of the rectangle (sl, st, w, h), lying inside src, onto dst at (x, y), lying
// inside dst, by src's runs, which must be ready.
void DrawKeyRuns(Surface16& dst, int x, int y, const Surface16& src, int sl, int st, int w, int h);

}  // namespace kzDraw::internal
