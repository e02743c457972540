// The back surface's pixel format and the lookup tables the software effects run on. Filled
// once by kzDraw::Screen (BuildPixelFormat, BuildBlendTables), read-only afterwards.
#pragma once

#include <array>
#include <cstdint>

// ---- Pixel format ----
extern int redMask, greenMask, blueMask;
extern uint16_t redShift, greenShift, blueShift;
extern int redMax, greenMax, blueMax;
// The shift that places a 5-bit value in the top 5 bits of the channel.
extern uint16_t redShift5, greenShift5, blueShift5;
// The bits that survive halving a pixel with a right shift by one.
extern int halfMask;
// White.
extern int rgbMask;

// ---- Tables ----
// 360 sin(i degrees), truncated; entry i + 90 is the cosine of i.
extern std::array<int, 450> sineTable;

// A pixel's red, green and blue as 5-bit values.
struct PixelSplit {
    uint8_t r, g, b;
};
extern std::array<PixelSplit, 65536> pixelSplitTable;

// [channel 0 red, 1 green, 2 blue][level e][value a][value b], each already in place.
using BlendTable = uint16_t[3][32][32][32];
extern BlendTable fadeBlendTable;
extern BlendTable addBlendTable;
// [channel][value a][value b]
extern uint16_t subBlendTable[3][32][32];
// n / 3 for the sum of three 5-bit values.
extern std::array<uint16_t, 94> thirdTable;
// 0, 1 or 2, drawn from the shared random generator at set-up.
extern std::array<uint8_t, 10000> noiseTable;

namespace kzDraw {

// A pixel of three 5-bit channels, each placed at the top of its channel.
inline uint16_t Pack5(int r, int g, int b) {
    return static_cast<uint16_t>((r << redShift5) | (g << greenShift5) | (b << blueShift5));
}

// Derives the shifts, maxima, 5-bit shifts, halfMask and rgbMask from the three masks, and
// fills sineTable.
void BuildPixelFormat(int red, int green, int blue);
// Fills the 16-bit tables (split, fade, add, subtract, third, noise) from the current format;
// the noise table takes 10,000 values from the shared generator.
void BuildBlendTables();
// Empties the 16-bit tables (a display at another depth leaves them all zero).
void ClearBlendTables();

}  // namespace kzDraw
