// kzDraw's software sprites: additive and translucent blends and rotations, computed per pixel
// on the 16-bit back surface. A source pixel of value 0 is transparent, whatever the picture's
// colour key. Every call returns 1 when it ran (also when nothing was visible) and 0 when a
// surface could not be locked (a lost surface) or the picture has none.
#pragma once

#include <array>
#include <cstdint>

#include "framework/draw/kz_draw.h"

namespace kzDraw {

// Each channel of the sprite added to the frame at 5 bits, saturating at 31.
int PutAdd(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom);
// Test hook: additive rows eight pixels a step even where the processor could do sixteen.
// Returns whether it could (whether the wide rows are there to be tested).
bool UseNarrowAddForTests(bool on);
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

// ---- Table blends: channels at 5 bits; levels run 0..31 and are held to that range ----
// Additive with the sprite first lowered by 31 - 31 x strength (1.0 is PutAdd, 0.0 adds nothing).
int PutAddLevel(int x, int y, float strength, ImageHandle image, int srcLeft, int srcTop,
                int srcRight, int srcBottom);
// The frame darkened by the sprite's red in all three channels: a shadow.
int PutSub(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom);
// The sprite lowered by 31 - level; the frame under it is overwritten.
int PutShade(int x, int y, int level, ImageHandle image, int srcLeft, int srcTop, int srcRight,
             int srcBottom);
// Cross-fades: level 31 is the sprite alone, 0 the frame alone.
int PutFade(int x, int y, int level, ImageHandle image, int srcLeft, int srcTop, int srcRight,
            int srcBottom);
int PutFadeRGB(int x, int y, int levelR, int levelG, int levelB, ImageHandle image, int srcLeft,
               int srcTop, int srcRight, int srcBottom);
// As PutFadeRGB, each channel one level more every step columns (rows when vertical) after
// column (row) start, counted from the first drawn one; start is taken as 16 bits unsigned.
int PutFadeRamp(int x, int y, int levelR, int levelG, int levelB, int vertical, int start, int step,
                ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom);

// ---- Per-pixel effects at each channel's own precision ----
// A keyed copy: mode 0 as it is, 1 mirrored left to right, 2 upside down, 3 both; any other
// mode draws nothing.
int PutFlip(int x, int y, int mode, ImageHandle image, int srcLeft, int srcTop, int srcRight,
            int srcBottom);
// Sprite x alpha + frame x (1 - alpha) per channel; channels are held to their range.
int PutAlpha(int x, int y, float alpha, ImageHandle image, int srcLeft, int srcTop, int srcRight,
             int srcBottom);
int PutAlphaRGB(int x, int y, float alphaR, float alphaG, float alphaB, ImageHandle image,
                int srcLeft, int srcTop, int srcRight, int srcBottom);
// As PutAlphaRGB, 1/32 more opaque every step columns (rows when vertical) after start.
int PutAlphaRamp(int x, int y, float alphaR, float alphaG, float alphaB, int vertical, int start,
                 int step, ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom);
// Only the kept channels of the sprite (none kept: its shape in black).
int PutChannels(int x, int y, int keepRed, int keepGreen, int keepBlue, ImageHandle image,
                int srcLeft, int srcTop, int srcRight, int srcBottom);
// The sprite's channels scaled; the frame under it is overwritten.
int PutBright(int x, int y, float factor, ImageHandle image, int srcLeft, int srcTop, int srcRight,
              int srcBottom);
int PutBrightRGB(int x, int y, float factorR, float factorG, float factorB, ImageHandle image,
                 int srcLeft, int srcTop, int srcRight, int srcBottom);
// The sprite with its outline averaged with the frame beside it.
int PutSoftEdge(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight,
                int srcBottom);

// ---- Colour filters ----
// Each channel lowered by 31 minus its level (0..31); the frame is overwritten.
int PutShadeRGB(int x, int y, int levelRed, int levelGreen, int levelBlue, ImageHandle image,
                int srcLeft, int srcTop, int srcRight, int srcBottom);
// Each sprite pixel the mean of the size x size block (1..45) of the picture from it, moved
// inward at the right and bottom edges.
int PutBlur(int x, int y, int size, ImageHandle image, int srcLeft, int srcTop, int srcRight,
            int srcBottom);
// The mean of the three channels in all three.
int PutGray(int x, int y, ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom);
// Fading additive beams from every sprite pixel in the directions of the bit set (0x40 up,
// 0x20 up-left, 0x80 up-right, 0x02 down, 0x01 down-left, 0x04 down-right, 0x08 left,
// 0x10 right), each channel first shifted right by its shift; drawSprite draws the sprite too.
int PutGlow(int x, int y, int shiftRed, int shiftGreen, int shiftBlue, int directions,
            int drawSprite, ImageHandle image, int srcLeft, int srcTop, int srcRight,
            int srcBottom);

// ---- Area effects on the frame already drawn (areas are cut to the back surface) ----
int RiseArea(int x, int y, int width, int height);
int RiseAreaFade(int fadeRed, int fadeGreen, int fadeBlue, int x, int y, int width, int height);
int BlurArea(int x, int y, int width, int height);
int BlurAreaFade(int fadeRed, int fadeGreen, int fadeBlue, int x, int y, int width, int height);
// The area enlarged two (four) times about its top-left corner, through internal object 0;
// sparse writes only the top-left pixel (2 x 2 pixels) of each block.
int ZoomArea2(int x, int y, int width, int height, int sparse);
int ZoomArea4(int x, int y, int width, int height, int sparse);
// A disc of square cells, each the colour of its top-left pixel.
int MosaicCircle(int centreX, int centreY, int radius, int cell);
// Grain: 0, 1 or 2 shifted left by shift added to every (every flagged) channel.
int NoiseArea(int shift, int x, int y, int width, int height);
int NoiseAreaRGB(int addRed, int addGreen, int addBlue, int shift, int x, int y, int width,
                 int height);

// ---- Distortions ----
// The sprite's pixels scattered along a radial cosine wave, sheared and scaled; 0 pixels are
// written too. step (1 or more) thins the pixels visited.
int PutRipple(int x, int y, int amplitude, int frequency, int step, float scale, float shear,
              ImageHandle image, int srcLeft, int srcTop, int srcRight, int srcBottom);
// Column (kinds 0, 1) or row (2, 3) edge repeated right to the screen's edge (0), left to it
// (1), down (2) or up (3).
int PutSmear(int x, int y, int kind, int edge, ImageHandle image, int srcLeft, int srcTop,
             int srcRight, int srcBottom);
// The frame under the sprite shifted up by the sprite's red above 31 - 31 x strength.
int PutDisplace(int x, int y, float strength, ImageHandle image, int srcLeft, int srcTop,
                int srcRight, int srcBottom);

// ---- Tunnel mapping ----
// metric 0..6 and depthMode 0..5 choose the distance and the depth; centreMotion 0..4 moves
// the centre from row to row. Areas above 640 x 480 pixels are refused.
void BuildTunnel(int textureWidth, int textureHeight, int width, int height, int centreX,
                 int centreY, int fov, int centreMotion, int metric, int depthMode);
int DrawTunnel(int x, int y, int uOffset, int vOffset, ImageHandle image);

// ---- Row effects: each source row drawn with Put (PutRoll: PutOpaque) at its own place ----
// The animated ones move their own phase by speed x frameSeconds at the end of every call.
// Rows swing sideways on a cosine of amplitude pixels, one degree every rowsPerDegree rows;
// alternate swings neighbouring rows the opposite ways.
void PutWave(int x, int y, int amplitude, int rowsPerDegree, float speed, ImageHandle image,
             int srcLeft, int srcTop, int srcRight, int srcBottom, int alternate);
// The whole screen tiled with the rectangle, scrolling.
void PutTiled(float speedX, float speedY, ImageHandle image, int srcLeft, int srcTop, int srcRight,
              int srcBottom);
// A waving picture whose rows also scroll through the rectangle, wrapping.
void PutWaveScroll(int x, int y, int amplitude, int rowsPerDegree, float waveSpeed,
                   float scrollSpeed, ImageHandle image, int srcLeft, int srcTop, int srcRight,
                   int srcBottom);
// Screen rows top to bottom - 1 tiled across, waving and scrolling.
void PutWaveTiled(int top, int bottom, int amplitude, int rowsPerDegree, float waveSpeed,
                  float scrollSpeed, ImageHandle image, int srcLeft, int srcTop, int srcRight,
                  int srcBottom);
// Every block of step rows repeats its first row.
void PutBlockRows(int x, int y, int step, ImageHandle image, int srcLeft, int srcTop, int srcRight,
                  int srcBottom);
// Every gap-th row only; a negative gap draws rows at random gaps of 1 to -gap.
void PutScanlines(int x, int y, int gap, ImageHandle image, int srcLeft, int srcTop, int srcRight,
                  int srcBottom);
// Each row shifted sideways by a random -amount .. amount - 1.
void PutJitter(int x, int y, int amount, ImageHandle image, int srcLeft, int srcTop, int srcRight,
               int srcBottom);
// The picture wrapped round a rolling horizontal cylinder, drawn opaque.
void PutRoll(int x, int y, int direction, float speed, ImageHandle image, int srcLeft, int srcTop,
             int srcRight, int srcBottom);

}  // namespace kzDraw

// ---- Row effects' animation state, one set per operation ----
extern float wavePhase;  // degrees
extern int waveSign;     // sign of the next row in alternating mode
extern float tileScrollX, tileScrollY;
extern float waveScrollPhase, waveScrollOffset;
extern float waveTilePhase, waveTileOffset;
extern float rollPhase;

// ---- Filters', area effects' and tunnel state ----
extern int glowNoiseCursor;
extern int riseCounter, riseNoiseCursor;
extern int riseFadeCounter, riseFadeNoiseCursor;
extern int noiseAreaCursor, noiseAreaRGBCursor;

struct TunnelEntry {
    uint16_t u, v;
};
constexpr int kTunnelCapacity = 640 * 480;
extern std::array<TunnelEntry, kTunnelCapacity> tunnelTable;
extern int tunnelTextureWidth, tunnelTextureHeight;
extern int tunnelWidth, tunnelHeight;
