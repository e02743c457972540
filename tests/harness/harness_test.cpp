// The harness drives the program as its entry point does: the title runs at 60 frames a
// second and Esc ends the program.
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
    // 60 frames paced at 60 a second take one second of the fake clock, give or take a frame.
    uint64_t ms = plat::headless::NowNs() / 1'000'000;
    EXPECT_GE(ms, 983u);
    EXPECT_LE(ms, 1034u);
    const plat::headless::Frame* frame = plat::headless::LastFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width, LayoutProfile::screenWidth);
}

TEST(Harness, FixedFrameTimesAreExact) {
    harness::Options options;
    options.fixedFrameMs = 20;
    harness::Game game(options);
    game.RunFrames(2);
    uint64_t before = plat::headless::NowNs();
    game.RunFrames(5);
    EXPECT_EQ(plat::headless::NowNs() - before, 5 * 20'000'000ULL);
}

TEST(Harness, EscEndsTheProgram) {
    harness::Game game;
    game.RunFrames(3);
    game.Press(0x1B);
    EXPECT_FALSE(game.RunFrames(10));
    EXPECT_TRUE(game.Ended());
    ASSERT_FALSE(game.Trace().empty());
    EXPECT_EQ(game.Trace().back().what, "quit");
}

}  // namespace
