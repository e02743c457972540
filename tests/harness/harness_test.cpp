// The harness drives the program as its entry point does: paced frames, fixed frame times,
// and Esc ends the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "framework/draw/kz_draw.h"
#include "framework/sound/kz_sound.h"
#include "game/flow/sounds.h"
#include "layout/layout_profile.h"
#include "platform/headless/headless.h"
#include "tests/harness/harness.h"
#include "tests/support/framework_fixture.h"

namespace {

TEST(Harness, StartsOnTheTitleAndRunsPacedFrames) {
    harness::Game game;
    ASSERT_TRUE(game.RunFrames(60));
    EXPECT_EQ(currentScene, 1);
    EXPECT_EQ(screenWidth, LayoutProfile::screenWidth);
    EXPECT_EQ(screenHeight, LayoutProfile::screenHeight);
    // The title rests 20 ms after each frame, so 60 frames take at least 1.2 s and the pacing
    // never holds a frame back: one frame is due the moment the rest is over.
    uint64_t ms = plat::headless::NowNs() / 1'000'000;
    EXPECT_GE(ms, 60u * 20u);
    EXPECT_LE(ms, 60u * 21u + 17u);
    const plat::headless::Frame* frame = plat::headless::LastFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width, LayoutProfile::screenWidth);
    EXPECT_TRUE(frame->waitedVBlank);
}

TEST(Harness, FixedFrameTimesAreExact) {
    harness::Options options;
    options.fixedFrameMs = 20;
    harness::Game game(options);
    game.RunFrames(2);
    uint64_t before = plat::headless::NowNs();
    game.RunFrames(5);
    // Each title frame: the scripted 20 ms and the title's own 20 ms rest.
    EXPECT_EQ(plat::headless::NowNs() - before, 5 * 40'000'000ULL);
}

TEST(Harness, EscEndsTheProgram) {
    harness::WorkDir work;
    harness::Game game;
    game.RunFrames(3);
    game.Press(0x1B);
    EXPECT_FALSE(game.RunFrames(10));
    EXPECT_TRUE(game.Ended());
    ASSERT_FALSE(game.Trace().empty());
    EXPECT_EQ(game.Trace().back().what, "quit");
}

TEST(Harness, TracesEverySoundPlayed) {
    testing_support::TempDir data;
    harness::WriteDataFolder(data.Path());
    harness::Options options;
    options.dataDir = data.Path();
    harness::Game game(options);
    game.RunFrames(2);
    const std::string bom = "sound " + std::to_string(snd::BOM);
    kzSound::Play(snd::BOM, -1);
    game.RunFrames(1);
    EXPECT_EQ(game.Count(bom), 1);
    game.RunFrames(20);  // the stand-in sound lasts a tenth of a second
    EXPECT_EQ(game.Count(bom), 1);
    kzSound::Play(snd::BOM, -1);
    game.RunFrames(1);
    EXPECT_EQ(game.Count(bom), 2);
}

// Paths given relative to the folder the program started in still lead there once a WorkDir has
// moved the current folder: the title shows the data folder's picture, the dump lands in it.
TEST(Harness, RelativePathsAreTakenFromTheStartFolder) {
    testing_support::TempDir data;
    harness::WriteDataFolder(data.Path());
    const std::string relative = std::filesystem::relative(data.Path()).string();
    harness::WorkDir work;
    harness::Options options;
    options.dataDir = relative;
    harness::Game game(options);
    game.RunFrames(3);
    const plat::headless::Frame* frame = plat::headless::LastFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(
        std::any_of(frame->pixels.begin(), frame->pixels.end(), [](uint16_t p) { return p != 0; }));
    ASSERT_TRUE(game.DumpFrame(relative + "/title.bmp"));
    EXPECT_TRUE(std::filesystem::exists(data.Path() + "/title.bmp"));
}

}  // namespace
