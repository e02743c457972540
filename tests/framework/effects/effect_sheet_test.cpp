// Every blend, per-pixel and row effect drawn once into its own cell of a 640x480 frame over a
// gradient: each must change its cell and nothing outside it. With TOLVANE_FRAME_DUMP=<folder>
// the frame is written there as effects.bmp, to be looked at.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>
#include "framework/effects/kz_effects.h"

#include "framework/system/kz_system.h"
#include "tests/framework/effects/effect_fixture.h"

namespace {

constexpr int kCellW = 106, kCellH = 96;

uint16_t Pack(int r, int g, int b) {
    return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}

// A shaded ball on value 0, with a ring cut out so outlines show.
uint16_t Ball(int x, int y) {
    const int dx = x - 32, dy = y - 32, d2 = dx * dx + dy * dy;
    if (d2 > 30 * 30 || (d2 > 12 * 12 && d2 < 15 * 15)) return 0;
    const int shade = 31 - 20 * d2 / (30 * 30);
    return Pack(shade, (63 * (64 - y)) / 64, (31 * x) / 64);
}

class EffectSheet : public ::testing::Test {
  protected:
    void SetUp() override {
        testing_support::ResetFramework();
        plat::OpenWindow("Tolvane");
        ASSERT_EQ(kzDraw::Screen(640, 480, 0), 1);
        frameSeconds = 0.25f;
    }
};

using Draw = std::function<void(int x, int y)>;

// Draws each effect into its own cell over a gradient: each must change its cell and nothing
// outside it. The last one may be a band that takes its top row as its first argument.
void DrawSheet(const std::vector<Draw>& effects, const char* name, bool lastIsBand) {
    for (int y = 0; y < 480; ++y)
        kzDraw::FillColor(0, y, 640, y + 1, Pack(4 + y * 20 / 480, 10 + y * 30 / 480, 12));
    const std::vector<uint16_t> floor = kzDraw::BackSurface()->pixels;
    int changedBefore = 0;  // by the cells drawn so far
    for (size_t k = 0; k < effects.size(); ++k) {
        const int left = 8 + static_cast<int>(k % 6) * kCellW;
        const int top = 8 + static_cast<int>(k / 6) * kCellH;
        kzDraw::SetClip(left, top, left + kCellW - 8, top + kCellH - 8);
        if (lastIsBand && k + 1 == effects.size())
            effects[k](top, 0);
        else
            effects[k](left + 10, top + 12);
        int inside = 0, outside = 0;
        const Surface16& s = *kzDraw::BackSurface();
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const bool changed = s.Row(y)[x] != floor[static_cast<size_t>(y) * 640 + x];
                const bool in = x >= clipLeft && x < clipRight && y >= clipTop && y < clipBottom;
                (in ? inside : outside) += changed;
            }
        EXPECT_GT(inside, 200) << name << ", effect " << k;
        // The earlier cells count as outside: nothing more may have changed there.
        EXPECT_EQ(outside, changedBefore) << name << ", effect " << k << " drew outside its cell";
        changedBefore = outside + inside;
    }
    if (const char* folder = std::getenv("TOLVANE_FRAME_DUMP")) {
        const Surface16& s = *kzDraw::BackSurface();
        const std::string path = std::string(folder) + "/" + name + ".bmp";
        EXPECT_TRUE(kzDraw::WriteBmp24(path.c_str(), s.pixels.data(), s.pitch, s.width, s.height));
    }
}

ImageHandle MakeBall() {
    const ImageHandle ball = kzDraw::CreateObject(64, 64, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) kzDraw::ObjectSurface(ball)->Row(y)[x] = Ball(x, y);
    return ball;
}

TEST_F(EffectSheet, BlendsPixelAndRowEffects) {
    const int b = MakeBall();
    DrawSheet(
        {
            [&](int x, int y) { kzDraw::PutAddLevel(x, y, 0.5f, b, 0, 0, 64, 64); },
            [&](int x, int y) { kzDraw::PutSub(x, y, b, 0, 0, 64, 64); },
            [&](int x, int y) { kzDraw::PutShade(x, y, 12, b, 0, 0, 64, 64); },
            [&](int x, int y) { kzDraw::PutFade(x, y, 16, b, 0, 0, 64, 64); },
            [&](int x, int y) { kzDraw::PutFadeRGB(x, y, 31, 8, 0, b, 0, 0, 64, 64); },
            [&](int x, int y) { kzDraw::PutFadeRamp(x, y, 0, 0, 0, 0, 10, 1, b, 0, 0, 64, 64); },
            [&](int x, int y) { kzDraw::PutFlip(x, y, 1, b, 0, 0, 64, 64); },
            [&](int x, int y) { kzDraw::PutFlip(x, y, 3, b, 0, 0, 64, 64); },
            [&](int x, int y) { kzDraw::PutAlpha(x, y, 0.5f, b, 0, 0, 64, 64); },
            [&](int x, int y) { kzDraw::PutAlphaRGB(x, y, 1.0f, 0.2f, 0.6f, b, 0, 0, 64, 64); },
            [&](int x, int y) { kzDraw::PutAlphaRamp(x, y, 0, 0, 0, 1, 8, 1, b, 0, 0, 64, 64); },
            [&](int x, int y) { kzDraw::PutChannels(x, y, 1, 0, 1, b, 0, 0, 64, 64); },
            [&](int x, int y) { kzDraw::PutBright(x, y, 0.5f, b, 0, 0, 64, 64); },
            [&](int x, int y) { kzDraw::PutBrightRGB(x, y, 0.2f, 1.0f, 1.0f, b, 0, 0, 64, 64); },
            [&](int x, int y) { kzDraw::PutSoftEdge(x, y, b, 0, 0, 64, 64); },
            [&](int x, int y) { kzDraw::PutWave(x + 8, y, 8, 2, 0.0f, b, 0, 0, 64, 64, 0); },
            [&](int x, int y) { kzDraw::PutWave(x + 8, y, 4, 4, 0.0f, b, 0, 0, 64, 64, 1); },
            [&](int x, int y) {
                waveScrollOffset = 20.0f;
                kzDraw::PutWaveScroll(x + 8, y, 6, 1, 0.0f, 0.0f, b, 0, 0, 64, 64);
            },
            [&](int x, int y) { kzDraw::PutBlockRows(x, y, 6, b, 0, 0, 64, 64); },
            [&](int x, int y) { kzDraw::PutScanlines(x, y, 3, b, 0, 0, 64, 64); },
            [&](int x, int y) { kzDraw::PutScanlines(x, y, -4, b, 0, 0, 64, 64); },
            [&](int x, int y) { kzDraw::PutJitter(x + 4, y, 4, b, 0, 0, 64, 64); },
            [&](int x, int y) {
                rollPhase = 10.0f;
                kzDraw::PutRoll(x, y, 1, 0.0f, b, 0, 0, 64, 64);
            },
            [&](int, int) { kzDraw::PutTiled(0.0f, 0.0f, b, 0, 0, 64, 64); },
            [&](int y, int) { kzDraw::PutWaveTiled(y, y + 90, 6, 2, 0.0f, 0.0f, b, 0, 0, 64, 64); },
        },
        "effects", true);
}

TEST_F(EffectSheet, FiltersAreaEffectsDistortionsAndTheTunnel) {
    const int b = MakeBall();
    // A texture of bands for the tunnel.
    const ImageHandle bands = kzDraw::CreateObject(64, 64, 0);
    for (int v = 0; v < 64; ++v)
        for (int u = 0; u < 64; ++u)
            kzDraw::ObjectSurface(bands)->Row(v)[u] =
                Pack(((u / 8) & 1) * 31, (v * 63) / 64, ((v / 8) & 1) * 31);
    kzDraw::BuildTunnel(64, 64, 80, 70, -1, -1, -1, 0, 0, 0);
    // Area effects rework what is there: the ball first.
    auto ballThen = [&](int x, int y, auto effect) {
        kzDraw::Put(x, y, b, 0, 0, 64, 64);
        effect();
    };
    DrawSheet(
        {
            [&](int x, int y) { kzDraw::PutShadeRGB(x, y, 31, 10, 20, b, 0, 0, 64, 64); },
            [&](int x, int y) { kzDraw::PutBlur(x, y, 5, b, 0, 0, 64, 64); },
            [&](int x, int y) { kzDraw::PutGray(x, y, b, 0, 0, 64, 64); },
            [&](int x, int y) { kzDraw::PutGlow(x + 8, y + 8, 2, 1, 3, 0xFF, 1, b, 8, 8, 56, 56); },
            [&](int x, int y) {
                ballThen(x, y, [&] {
                    for (int k = 0; k < 6; ++k) kzDraw::RiseArea(x, y + 20, 64, 44);
                });
            },
            [&](int x, int y) {
                ballThen(x, y, [&] {
                    for (int k = 0; k < 6; ++k) kzDraw::RiseAreaFade(1, 1, 0, x, y + 20, 64, 44);
                });
            },
            [&](int x, int y) {
                ballThen(x, y, [&] {
                    for (int k = 0; k < 4; ++k) kzDraw::BlurArea(x, y, 64, 64);
                });
            },
            [&](int x, int y) {
                ballThen(x, y, [&] {
                    for (int k = 0; k < 8; ++k) kzDraw::BlurAreaFade(0, 1, 1, x, y, 64, 64);
                });
            },
            [&](int x, int y) {
                ballThen(x, y, [&] { kzDraw::ZoomArea2(x + 16, y + 16, 32, 32, 0); });
            },
            [&](int x, int y) {
                ballThen(x, y, [&] { kzDraw::ZoomArea4(x + 24, y + 24, 16, 16, 1); });
            },
            [&](int x, int y) {
                ballThen(x, y, [&] { kzDraw::MosaicCircle(x + 32, y + 32, 28, 6); });
            },
            [&](int x, int y) { ballThen(x, y, [&] { kzDraw::NoiseArea(2, x, y, 64, 64); }); },
            [&](int x, int y) {
                ballThen(x, y, [&] { kzDraw::NoiseAreaRGB(1, 0, 0, 3, x, y, 64, 64); });
            },
            [&](int x, int y) { kzDraw::PutRipple(x, y, 12, 6, 1, 1.0f, 0.2f, b, 0, 0, 64, 64); },
            [&](int x, int y) { kzDraw::PutRipple(x, y, 0, 6, 2, 1.2f, 0.0f, b, 0, 0, 64, 64); },
            [&](int x, int y) { kzDraw::PutSmear(x, y, 0, 40, b, 0, 0, 64, 64); },
            [&](int x, int y) { kzDraw::PutSmear(x, y, 2, 20, b, 0, 0, 64, 64); },
            [&](int x, int y) {
                ballThen(x, y, [&] { kzDraw::PutDisplace(x, y, 1.0f, b, 0, 0, 64, 64); });
            },
            [&](int x, int y) { kzDraw::DrawTunnel(x - 5, y - 7, 12, 20, bands); },
        },
        "effects-more", false);
}

}  // namespace
