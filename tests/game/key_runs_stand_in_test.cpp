// Every stand-in picture drawn by its runs of keyed pixels gives the frame the pixel-by-pixel
// keyed blit gives, whole and cut by the play field and by each edge of the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/draw/kz_draw.h"
#include "layout/layout_profile.h"
#include "platform/headless/headless.h"
#include "tests/support/framework_fixture.h"

namespace {

namespace fs = std::filesystem;

// The screen size, used both for the whole-screen clip and to place pictures half off the right
// and bottom edges.
constexpr int kW = LayoutProfile::screenWidth, kH = LayoutProfile::screenHeight;
// Each frame is filled with this value before the draw, so pixels the draw skips (keyed or
// clipped) keep it and show up in the comparison.
constexpr uint16_t kBackground = 0x1234;

// Returns the variable's value, or an empty string when it is unset; SetUp skips the test on an
// empty result.
std::string DataDir() {
    const char* dir = std::getenv("TOLVANE_DATA_DIR");
    return dir ? dir : "";
}

class StandInKeyRuns : public ::testing::Test {
  protected:
    // The program path is set inside the data folder whose IMAGE subfolder the test lists and
    // loads from.
    void SetUp() override {
        if (DataDir().empty() || !fs::exists(DataDir() + "/IMAGE"))
            GTEST_SKIP() << "no generated data: TOLVANE_DATA_DIR must name the build's bin folder";
        testing_support::ResetFramework();
        plat::headless::SetExecutablePath(DataDir() + "/Tolvane");
        plat::OpenWindow("Tolvane");
        ASSERT_EQ(kzDraw::Screen(kW, kH, 2), 1);
    }
    // Turns run drawing back on, the state Frame also leaves it in, before the screen is released.
    void TearDown() override {
        kzDraw::UseKeyRunsForTests(true);
        kzDraw::Release();
    }
    // Fills the back surface, draws the whole picture (source 0, 0, w, ht) at x, y with run
    // drawing on or off, switches runs back on and returns the back surface's pixels as a new
    // vector.
    std::vector<uint16_t> Frame(ImageHandle h, int x, int y, int w, int ht, bool runs) {
        kzDraw::UseKeyRunsForTests(runs);
        Surface16& back = *kzDraw::BackSurface();
        std::fill(back.pixels.begin(), back.pixels.end(), kBackground);
        kzDraw::Put(x, y, h, 0, 0, w, ht);
        kzDraw::UseKeyRunsForTests(true);
        return kzDraw::BackSurface()->pixels;
    }
};

TEST_F(StandInKeyRuns, EveryPictureDrawsAsTheKeyedBlitDrawsIt) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(DataDir() + "/IMAGE"))
        if (entry.is_regular_file()) names.push_back("IMAGE/" + entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // Without any pictures the loop below would check nothing and pass.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const ImageHandle h = kzDraw::LoadObject(name.c_str(), 1);
        ASSERT_GE(h, kFirstFreeObject) << name;
        const Surface16& s = *kzDraw::ObjectSurface(h);
        const int w = s.width, ht = s.height;
        // For a 90 by 60 picture, the second place is (-30, -20), a third off the left and top;
        // the third hangs half off the right and bottom; the field places start half or a third
        // left of each field edge.
        const struct {
            const char* where;
            int x, y;
            bool field;
        } places[] = {
            {"whole", 3, 5, false},
            {"over the left and top edges", -w / 3, -ht / 3, false},
            {"over the right and bottom edges", kW - w / 2, kH - ht / 2, false},
            {"over the field's left edge", LayoutProfile::fieldLeft - w / 2, 7, true},
            {"over the field's right edge", LayoutProfile::fieldRight - w / 3, 7, true},
        };
        kzDraw::SetClip(0, 0, kW, kH);
        Frame(h, 0, 0, w, ht, true);  // the picture is unchanged from here on: runs are made
        for (const auto& p : places) {
            // Field places clip from the field's left edge to its right edge and from its top down
            // to the bottom of the screen; the others clip to the whole screen.
            if (p.field)
                kzDraw::SetClip(LayoutProfile::fieldLeft, LayoutProfile::fieldTop,
                                LayoutProfile::fieldRight, kH);
            else
                kzDraw::SetClip(0, 0, kW, kH);
            // The runs are drawn first and then checked as ready, so a picture whose runs were
            // never built cannot pass by drawing pixel by pixel both times.
            const std::vector<uint16_t> byRuns = Frame(h, p.x, p.y, w, ht, true);
            ASSERT_TRUE(kzDraw::ObjectSurface(h)->keyRuns.ready) << name;
            ASSERT_EQ(byRuns, Frame(h, p.x, p.y, w, ht, false)) << name << " " << p.where;
        }
        // Each picture is released before the next one is loaded.
        kzDraw::ReleaseObject(h);
    }
}

}  // namespace
