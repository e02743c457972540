// The harness drives the program as its entry point does: paced frames, fixed frame times,
// and Esc ends the program.
#include <gtest/gtest.h>

#include "framework/draw/kz_draw.h"
#include "layout/layout_profile.h"
#include "platform/headless/headless.h"
#include "tests/harness/harness.h"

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

}  // namespace
