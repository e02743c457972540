// A whole frame as a scene draws it: background, keyed, opaque and stretched sprites, lines,
// and a reverse wipe over it. With TOLVANE_FRAME_DUMP=<folder> the presented frames are also
// written out with the screenshot writer (frame.bmp, frame-wipe.bmp), to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "framework/draw/kz_draw.h"
#include "framework/system/kz_random.h"
#include "platform/headless/headless.h"
#include "tests/framework/draw/draw_fixture.h"

namespace {

uint16_t Pack(int r, int g, int b) {
    return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}

// A ball: a shaded disc on the key colour.
ImageHandle MakeBall(int size, int r, int g, int b) {
    std::vector<uint16_t> pixels;
    const int c = size / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int d2 = (x - c) * (x - c) + (y - c) * (y - c);
            const int shade = 31 - 20 * d2 / (c * c + 1);
            pixels.push_back(d2 <= c * c ? Pack(r * shade / 31, g * shade / 31, b * shade / 31)
                                         : 0);
        }
    return draw_test::MakeObject(size, size, pixels);
}

class FrameDumpTest : public draw_test::ScreenTest {};

TEST_F(FrameDumpTest, SceneWithSpritesAndAWipe) {
    StartScreen(false);
    // The previous scene, captured as a scene change does: vertical stripes.
    for (int x = 0; x < 640; x += 40) kzDraw::FillColor(x, 0, x + 20, 480, Pack(20, 10, 0));
    kzDraw::Capture(1, 0, 0, 640, 480);

    // The new scene: a blue gradient, the play field narrowed, sprites.
    for (int y = 0; y < 480; ++y)
        kzDraw::FillColor(0, y, 640, y + 1, Pack(0, y * 40 / 480, 8 + y * 20 / 480));
    kzDraw::SetClip(100, 0, 540, 480);
    const ImageHandle ball = MakeBall(60, 31, 40, 8);
    const ImageHandle block = MakeBall(60, 8, 63, 8);
    kzDraw::Put(200, 60, ball, 0, 0, 60, 60);                  // keyed
    kzDraw::Put(510, 60, ball, 0, 0, 60, 60);                  // cut at the field's right edge
    kzDraw::Put(70, 160, ball, 0, 0, 60, 60);                  // cut at the left edge
    kzDraw::PutOpaque(300, 60, block, 0, 0, 60, 60);           // opaque: its black corners show
    kzDraw::PutStretch(20, 400, ball, 0, 0, 60, 60, 300, 40);  // stretched, past the field
    for (int i = 0; i < 8; ++i) kzDraw::Line(320, 300, 140 + i * 50, 230, Rgb(255, 255, 0), 1 + i);

    const char* folder = std::getenv("TOLVANE_FRAME_DUMP");
    auto dump = [&](const char* name) {
        if (!folder) return;
        const plat::headless::Frame* f = plat::headless::LastFrame();
        const std::string path = std::string(folder) + "/" + name;
        ASSERT_TRUE(
            kzDraw::WriteBmp24(path.c_str(), f->pixels.data(), f->width * 2, f->width, f->height));
    };
    kzDraw::Present();
    dump("frame.bmp");

    // A type 3 wipe of 26 frames, half way.
    kzRandom::Seed(1);
    wipeType = 3;
    wipeLength = 26;
    wipeStep = 13;
    wipeDirection = -1;
    kzDraw::Present();
    dump("frame-wipe.bmp");

    const plat::headless::Frame* f = plat::headless::LastFrame();
    ASSERT_NE(f, nullptr);
    auto at = [&](int x, int y) { return f->pixels[static_cast<size_t>(y) * 640 + x]; };
    // Rows that are multiples of 13 show the new scene only.
    EXPECT_EQ(at(230, 13 * 7), Pack(31, 40, 8));  // the ball's centre row
    EXPECT_EQ(at(301, 13 * 5), 0);                // the opaque sprite's black corner
    EXPECT_EQ(at(201, 13 * 5), Pack(0, 13 * 5 * 40 / 480, 8 + 13 * 5 * 20 / 480));  // keyed corner
    EXPECT_EQ(at(99, 13 * 14),
              Pack(0, 13 * 14 * 40 / 480, 8 + 13 * 14 * 20 / 480));  // left of field
    // The stretched ball reaches outside the field.
    EXPECT_EQ(at(170, 13 * 32), Pack(31, 40, 8));
}

}  // namespace
