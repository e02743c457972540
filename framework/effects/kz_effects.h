// kzDraw's software sprites: additive and translucent blends and rotations, computed per pixel
// on the 16-bit back surface. A source pixel of value 0 is transparent, whatever the picture's
// colour key. Every call returns 1 when it ran (also when nothing was visible) and 0 when a
// surface could not be locked (a lost surface) or the picture has none.
#pragma once

#include "framework/draw/kz_draw.h"

namespace kzDraw {

// Each channel of the sprite added to the frame at 5 bits, saturating at 31.
int PutAdd(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom);
// Sprite and frame averaged (each halved, then added).
int PutHalf(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom);

// The source rectangle turned by angleDegrees (counter-clockwise on the screen) about the
// centre of the destination rectangle (left, top, right, bottom), one source pixel per
// destination pixel, cut to the destination rectangle. Any angle is taken modulo 360.
int PutRotate(int left, int top, int right, int bottom, int angleDegrees, ImageHandle image,
              int srcLeft, int srcTop, int srcRight, int srcBottom);
// The turned picture repeated (mirrored about its centre lines) over the whole rectangle.
int PutRotateTiled(int left, int top, int right, int bottom, int angleDegrees, ImageHandle image,
                   int srcLeft, int srcTop, int srcRight, int srcBottom);
// Turned and scaled (scale 2 doubles the picture).
int PutRotateScaled(int left, int top, int right, int bottom, int angleDegrees, float scale,
                    ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom);
int PutRotateScaledTiled(int left, int top, int right, int bottom, int angleDegrees, float scale,
                         ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom);
// Tiled with scales that grow from row to row, and the colours multiplied channel by channel.
int PutRotateTiledRamp(int left, int top, int right, int bottom, int angleDegrees, float scaleX,
                       float scaleXStep, float scaleY, float scaleYStep, float redFactor,
                       float greenFactor, float blueFactor, ImageHandle image, int srcLeft,
                       int srcTop, int srcRight, int srcBottom);

}  // namespace kzDraw
