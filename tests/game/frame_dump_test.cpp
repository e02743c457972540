// Whole frames of a stage backdrop with the score panel, drawn with the game's pictures and
// written as BMP files for a look by eye (TOLVANE_FRAME_DUMPS names the folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/draw/kz_draw.h"
#include "game/flow/game.h"
#include "game/world/background.h"
#include "game/world/reset.h"
#include "game/world/score.h"
#include "layout/layout_profile.h"
#include "platform/headless/headless.h"
#include "tests/game/game_pictures_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GamePicturesTest;

// BBACK1S.BMP is the probe picture; without it, the fixture skips the tests.
class FrameDump : public GamePicturesTest {
  protected:
    FrameDump() : GamePicturesTest("BBACK1S.BMP") {}

    // Runs frames of a stage backdrop and returns the last one presented.
    const plat::headless::Frame* Run(void (*backdrop)(), int frames) {
        // Each frame is cleared, scrollDistance moves on by 20 pixels a second (1/3 of a pixel at
        // 1/60 s), the backdrop is drawn with the panel over it, and the frame is presented.
        for (int i = 0; i < frames; ++i) {
            kzDraw::Clear();
            scrollDistance += 20 * frameSeconds;
            backdrop();
            DrawScorePanel();
            kzDraw::Present();
        }
        return plat::headless::LastFrame();
    }

    // The file goes to TOLVANE_FRAME_DUMPS or else to the temporary directory, with the screen
    // width added to its name; the row pitch is width·2 bytes because each pixel takes 16 bits.
    void Dump(const plat::headless::Frame& frame, const std::string& name) {
        const char* folder = std::getenv("TOLVANE_FRAME_DUMPS");
        fs::path dir = folder ? fs::path(folder) : fs::temp_directory_path();
        std::string path =
            (dir / (name + std::to_string(LayoutProfile::screenWidth) + ".bmp")).string();
        EXPECT_TRUE(kzDraw::WriteBmp24(path.c_str(), frame.pixels.data(), frame.width * 2,
                                       frame.width, frame.height));
    }

    // Nothing the game draws shows outside the play field.
    static void ExpectBlackMargins(const plat::headless::Frame& frame) {
        ASSERT_EQ(frame.width, LayoutProfile::screenWidth);
        ASSERT_EQ(frame.height, LayoutProfile::screenHeight);
        // Every pixel of every row is checked, skipping only the columns from fieldLeft up to but
        // not including fieldRight.
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                if (x >= LayoutProfile::fieldLeft && x < LayoutProfile::fieldRight) continue;
                ASSERT_EQ(frame.pixels[y * frame.width + x], 0) << x << "," << y;
            }
        }
    }

    // Counts the non-zero pixels in the half-open rectangle [left, right) × [top, bottom).
    static int LitPixels(const plat::headless::Frame& frame, int left, int top, int right,
                         int bottom) {
        int lit = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) lit += frame.pixels[y * frame.width + x] != 0;
        return lit;
    }
};

// After 90 frames, stars and layer 1 fill the field, and the 180×25 corner at the field's top left
// must have lit pixels from the score digits.
TEST_F(FrameDump, StageOneBackdropWithStarsAndPanel) {
    score = 1234;
    hiScore = 987654;
    life = 999;
    bombStock = 5;
    const auto* presented = Run(
        [] {
            UpdateStarfield(80, 80);
            ScrollBackground1();
        },
        90);
    ASSERT_NE(presented, nullptr);
    const auto& frame = *presented;
    ExpectBlackMargins(frame);
    EXPECT_GT(LitPixels(frame, LayoutProfile::fieldLeft, 0, LayoutProfile::fieldLeft + 180, 25), 0)
        << "the score digits";
    Dump(frame, "flow_stage1_");
}

// Layers 3 and 1 drawn in that order for 30 frames; with the most score the panel shows and life
// -1, only the margins are checked.
TEST_F(FrameDump, StageFourTwoLayers) {
    score = 999999999;
    life = -1;  // hidden
    bombStock = 105;
    const auto* presented = Run(
        [] {
            ScrollBackground3();
            ScrollBackground1();
        },
        30);
    ASSERT_NE(presented, nullptr);
    const auto& frame = *presented;
    ExpectBlackMargins(frame);
    Dump(frame, "flow_stage4_");
}

// The wide layer 6 is drawn first and the stars over it, with a speed range of 200 and a base of
// 150.
TEST_F(FrameDump, StageThreeWideLayer) {
    const auto* presented = Run(
        [] {
            ScrollBackground6();
            UpdateStarfield(200, 150);
        },
        30);
    ASSERT_NE(presented, nullptr);
    const auto& frame = *presented;
    ExpectBlackMargins(frame);
    Dump(frame, "flow_stage3_");
}

}  // namespace
