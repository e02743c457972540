// Pixel format values and the effect tables.
#include "framework/draw/pixel_format.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "framework/system/kz_random.h"

// Derives the 16-bit pixel layout from three channel masks and fills the lookup tables the
// software effects read. BuildPixelFormat sets the shifts, maxima, 5-bit shifts and masks.
// BuildBlendTables reads those values, so it must come after BuildPixelFormat. BuildBlendTables
// clears every table first, so no entry from an earlier format survives.
int redMask = 0, greenMask = 0, blueMask = 0;
uint16_t redShift = 0, greenShift = 0, blueShift = 0;
int redMax = 0, greenMax = 0, blueMax = 0;
uint16_t redShift5 = 0, greenShift5 = 0, blueShift5 = 0;
int halfMask = 0;
int rgbMask = 0;

std::array<int, 450> sineTable{};
std::array<PixelSplit, 65536> pixelSplitTable{};
BlendTable fadeBlendTable{};
BlendTable addBlendTable{};
uint16_t subBlendTable[3][32][32]{};
std::array<uint16_t, 94> thirdTable{};
std::array<uint8_t, 10000> noiseTable{};

namespace kzDraw {
namespace {

// Shift the mask down while its lowest bit is clear; the count is the shift, the rest the max.
void SplitMask(int mask, uint16_t& shift, int& max) {
    // For example, 0x07E0 gives shift 5 and max 63, and 0xF800 gives shift 11 and max 31.
    shift = 0;
    max = mask;
    if (max == 0) return;  // not a 16-bit RGB format; nothing to find
    while ((max & 1) == 0) {
        max >>= 1;
        ++shift;
    }
}

uint16_t Shift5(uint16_t shift, int max) {
    // A 6-bit channel has one more low bit, so a 5-bit value sits one place higher: green at shift
    // 5 moves to 6.
    return static_cast<uint16_t>(max == 63 ? shift + 1 : shift);
}

}  // namespace

void BuildPixelFormat(int red, int green, int blue) {
    redMask = red;
    greenMask = green;
    blueMask = blue;
    SplitMask(red, redShift, redMax);
    SplitMask(green, greenShift, greenMax);
    SplitMask(blue, blueShift, blueMax);
    redShift5 = Shift5(redShift, redMax);
    greenShift5 = Shift5(greenShift, greenMax);
    blueShift5 = Shift5(blueShift, blueMax);
    // In 565 this is (15 << 11) | (31 << 5) | 15 = 0x7BEF, which clears each channel's top bit,
    // the bit that a right shift would otherwise carry into the next channel down.
    halfMask = ((redMax >> 1) << redShift) | ((greenMax >> 1) << greenShift) |
               ((blueMax >> 1) << blueShift);
    rgbMask = (redMax << redShift) | (greenMax << greenShift) | (blueMax << blueShift);
    const double pi = 3.14159265358979323846;
    // There are 450 entries, so index 359 + 90 = 449 is the last cosine; entry 90 is 360.
    for (int i = 0; i < 450; ++i) {
        const double angle = (pi * 2 * i) / 360;
        sineTable[i] = static_cast<int>(std::sin(angle) * 360);
    }
}

void ClearBlendTables() {
    pixelSplitTable.fill(PixelSplit{0, 0, 0});
    std::memset(fadeBlendTable, 0, sizeof fadeBlendTable);
    std::memset(addBlendTable, 0, sizeof addBlendTable);
    std::memset(subBlendTable, 0, sizeof subBlendTable);
    thirdTable.fill(0);
    noiseTable.fill(0);
}

void BuildBlendTables() {
    ClearBlendTables();
    // A 6-bit channel is walked through all 64 of its values.
    const int nR = redMax == 63 ? 64 : 32;
    const int nG = greenMax == 63 ? 64 : 32;
    const int nB = blueMax == 63 ? 64 : 32;
    for (int i = 0; i < nR; ++i) {
        for (int j = 0; j < nG; ++j) {
            for (int k = 0; k < nB; ++k) {
                // Blue sits in the lowest bits: its value is added unshifted.
                const int pixel = ((i << redShift) + (j << greenShift) + k) & 0xFFFF;
                // Six-bit values are halved so that every split holds 5 bits.
                pixelSplitTable[pixel] = PixelSplit{static_cast<uint8_t>(nR == 64 ? i >> 1 : i),
                                                    static_cast<uint8_t>(nG == 64 ? j >> 1 : j),
                                                    static_cast<uint8_t>(nB == 64 ? k >> 1 : k)};
            }
        }
    }
    const uint16_t shifts[3] = {redShift5, greenShift5, blueShift5};
    for (int c = 0; c < 3; ++c) {
        for (int e = 0; e < 32; ++e) {
            for (int a = 0; a < 32; ++a) {
                for (int b = 0; b < 32; ++b) {
                    // With e = 10, a = 20, b = 25, this gives 10 + 4 = 14. The sum can be at most
                    // a + b - 31, so it never passes 31.
                    const int fade = std::max(a - e, 0) + std::max(b - (31 - e), 0);
                    // With the same numbers, min(10 + 25, 31) = 31.
                    const int add = std::min(std::max(a - e, 0) + b, 31);
                    fadeBlendTable[c][e][a][b] = static_cast<uint16_t>(fade << shifts[c]);
                    addBlendTable[c][e][a][b] = static_cast<uint16_t>(add << shifts[c]);
                }
            }
        }
        for (int a = 0; a < 32; ++a) {
            for (int b = 0; b < 32; ++b) {
                subBlendTable[c][a][b] = static_cast<uint16_t>(std::max(a - b, 0) << shifts[c]);
            }
        }
    }
    // The sum of three 5-bit values runs from 0 to 93, one entry each.
    for (int n = 0; n < 94; ++n) thirdTable[n] = static_cast<uint16_t>(n / 3);
    for (int n = 0; n < 10000; ++n) {
        const int value = kzRandom::Rand();
        noiseTable[n] = static_cast<uint8_t>(value % 3);
    }
}

}  // namespace kzDraw
