// A small screen in either pixel format, and pictures made in the test.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "framework/draw/kz_draw.h"
#include "framework/effects/kz_effects.h"
#include "tests/support/framework_fixture.h"

namespace effects_test {

// The two 16-bit layouts, built from their masks here rather than from the framework's tables.
struct Layout {
    bool rgb555;
    int redShift, greenShift, greenBits;
    uint16_t Pack5(int r5, int g5, int b5) const {  // 5-bit channels into the top bits
        return static_cast<uint16_t>((r5 << redShift) | ((g5 << (greenBits - 5)) << greenShift) |
                                     b5);
    }
    uint16_t Pack(int r, int gFull, int b) const {  // channels at their own widths
        return static_cast<uint16_t>((r << redShift) | (gFull << greenShift) | b);
    }
    uint16_t HalfMask() const { return rgb555 ? 0x3DEF : 0x7BEF; }
    int R5(uint16_t p) const { return (p >> redShift) & 31; }
    int G5(uint16_t p) const {
        return ((p >> greenShift) & ((1 << greenBits) - 1)) >> (greenBits - 5);
    }
    int B5(uint16_t p) const { return p & 31; }
    int GFull(uint16_t p) const { return (p >> greenShift) & ((1 << greenBits) - 1); }
};
inline Layout LayoutOf(bool rgb555) {
    return rgb555 ? Layout{true, 10, 5, 5} : Layout{false, 11, 5, 6};
}

// How far a wave swings a row at `degrees` of its cosine: amplitude x cos, cut toward 0.
inline int Offset(int amplitude, int degrees) {
    return static_cast<int>(amplitude * std::cos(degrees * 6.283185307179586 / 360.0));
}

class EffectTest : public testing_support::FrameworkTest,
                   public ::testing::WithParamInterface<bool> {
  protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;
    void SetUp() override {
        testing_support::ResetFramework();
        kzDraw::SetRgb555ForTests(GetParam());
        plat::OpenWindow("Tolvane");
        ASSERT_EQ(kzDraw::Screen(kWidth, kHeight, 0), 1);
        layout = LayoutOf(GetParam());
    }
    void TearDown() override { kzDraw::SetRgb555ForTests(false); }

    // A picture whose pixels come from pixel(x, y).
    template <class F>
    static ImageHandle MakePicture(int w, int h, F pixel) {
        const ImageHandle image = kzDraw::CreateObject(w, h, 0);
        Surface16* s = kzDraw::ObjectSurface(image);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) s->Row(y)[x] = pixel(x, y);
        return image;
    }
    static Surface16& Back() { return *kzDraw::BackSurface(); }
    static void FillBack(uint16_t value) {
        std::fill(Back().pixels.begin(), Back().pixels.end(), value);
    }
    static std::vector<uint16_t> BackPixels() { return Back().pixels; }

    Layout layout{};
};

inline std::string FormatName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "Rgb555" : "Rgb565";
}

}  // namespace effects_test
