// A fresh 640x480 screen with the headless box font, whose cells are exact: a half-width
// character is a box half the cell height wide, a double-byte one a box the cell height wide,
// each inked one pixel inside its cell; spaces are empty.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "framework/draw/kz_draw.h"
#include "framework/text/kz_text.h"
#include "platform/headless/headless_font.h"
#include "tests/support/framework_fixture.h"

namespace testing_support {

inline uint16_t Pixel565(int r, int g, int b) {
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

class BoxFontTest : public FrameworkTest {
  protected:
    void SetUp() override {
        ResetFramework();
        plat::headless::ResetFonts();
        plat::OpenWindow("Tolvane");
        ASSERT_EQ(kzDraw::Screen(640, 480, 0), 1);
    }
    void TearDown() override {
        kzText::FreeFontList();
        plat::headless::ResetFonts();
    }
    static void Fill(uint16_t value) {
        auto& px = kzDraw::BackSurface()->pixels;
        std::fill(px.begin(), px.end(), value);
    }
    static uint16_t At(int x, int y) { return kzDraw::BackSurface()->Row(y)[x]; }
};

}  // namespace testing_support
