// A screen set up on the headless platform, pictures made in the test, and a BMP writer for
// fixtures in every layout the reader takes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/draw/kz_draw.h"
#include "tests/support/framework_fixture.h"

namespace draw_test {

// A 16-bit object made in the test, pixel values given row by row.
ImageHandle MakeObject(int width, int height, const std::vector<uint16_t>& pixels);
ImageHandle MakeFilledObject(int width, int height, uint16_t value);
uint16_t At(const Surface16& s, int x, int y);

class ScreenTest : public testing_support::FrameworkTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Sets the screen up in the chosen layout; the program lives in a temporary folder.
    void StartScreen(bool rgb555, int width = 640, int height = 480);
    std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes);
    Surface16& Back() { return *kzDraw::BackSurface(); }
    testing_support::TempDir dir_;
};

// An 8-bit-per-channel picture to be written as a BMP.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> rgb;  // 0x00RRGGBB, top row first
};

enum class BmpKind {
    Bits1,
    Bits4,
    Bits8,
    Rle4,
    Rle8,
    Bits16,  // 5-5-5 without masks
    Bits16Fields565,
    Bits24,
    Bits32,
    Bits32Fields,
    Core8,  // the 12-byte header with a 3-byte palette
    Core24,
    V4Bits24,     // 108-byte header
    V5Fields565,  // 124-byte header, masks inside it
    TopDown8,
    TopDown24,
};

// The picture as a BMP file of that kind. Paletted kinds take the picture's colours in
// order of first appearance (at most 2, 16 or 256).
std::vector<uint8_t> EncodeBmp(const Picture& picture, BmpKind kind);

}  // namespace draw_test
