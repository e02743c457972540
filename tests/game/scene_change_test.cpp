// The scene change with its wipe and the key commands, called directly.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/draw/kz_draw.h"
#include "framework/system/kz_input.h"
#include "game/flow/game.h"
#include "game/flow/keys.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"
#include "player/player.h"
#include "tests/support/framework_fixture.h"

namespace {

// Each test starts in scene 11 with the previous scene also 11, unpaused and with no continue
// prompt, on a screen whose object surface 1 is where the last frame is kept.
class SceneChange : public testing_support::FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        plat::OpenWindow("Tolvane");
        kzDraw::Screen(LayoutProfile::screenWidth, LayoutProfile::screenHeight, 2);
        currentScene = 11;
        previousScene = 11;
        paused = continuePrompt = 0;
    }
    static void Fill(Surface16& s, uint16_t value) {
        std::fill(s.pixels.begin(), s.pixels.end(), value);
    }
};

// The back surface and object 1 start different, so equal pixels afterwards show the frame was
// copied; the scene switches at once, previousScene becomes 0, and the step starts at the full
// length of 26 with direction -1.
TEST_F(SceneChange, AReverseWipeKeepsTheLastFrameAndShowsTheNewSceneAtOnce) {
    Fill(*kzDraw::BackSurface(), 0x1234);
    Fill(*kzDraw::ObjectSurface(1), 0);
    ChangeScene(2, 3, 26);
    EXPECT_EQ(currentScene, 2);
    EXPECT_EQ(previousScene, 0);
    EXPECT_EQ(wipeType, 3);
    EXPECT_EQ(wipeLength, 26);
    EXPECT_EQ(wipeStep, 26);
    EXPECT_EQ(wipeDirection, -1);
    EXPECT_EQ(kzDraw::ObjectSurface(1)->pixels, kzDraw::BackSurface()->pixels);
}

// Type 13 also runs in reverse from its full length of 30, but object 1 keeps its own fill, so no
// frame is copied.
TEST_F(SceneChange, WipeType13KeepsNothing) {
    Fill(*kzDraw::BackSurface(), 0x1234);
    Fill(*kzDraw::ObjectSurface(1), 0x0F0F);
    ChangeScene(5, 13, 30);
    EXPECT_EQ(currentScene, 5);
    EXPECT_EQ(wipeStep, 30);
    EXPECT_EQ(wipeDirection, -1);
    EXPECT_EQ(kzDraw::ObjectSurface(1)->pixels[0], 0x0F0F);
}

// With type 0 the wipe runs forward: currentScene stays 11 and the new scene waits in
// pendingScene.
TEST_F(SceneChange, AForwardWipeLeavesTheSceneUntilItEnds) {
    ChangeScene(1, 0, 10);
    EXPECT_EQ(currentScene, 11);
    EXPECT_EQ(pendingScene, 1);
    EXPECT_EQ(wipeDirection, 1);
}

TEST_F(SceneChange, SPausesAndResumesUnlessTheContinuePromptIsUp) {
    struct Case {
        int prompt;
        int presses;
        int pausedAfter;
    };
    // Each case holds the prompt state, the number of S presses starting unpaused and the expected
    // pause: S toggles, so 1 and 3 presses pause and 2 resume, while a shown prompt makes S do
    // nothing.
    for (const Case& c : {Case{0, 1, 1}, Case{0, 2, 0}, Case{0, 3, 1}, Case{1, 1, 0}}) {
        paused = 0;
        continuePrompt = c.prompt;
        for (int i = 0; i < c.presses; ++i) HandleKeyCommand(vk::kS);
        EXPECT_EQ(paused, c.pausedAfter) << c.prompt << " " << c.presses;
    }
}

TEST_F(SceneChange, AKeyUnderTheOverlayGoesToTheOverlayAndStillRunsItsCommand) {
    // With the overlay on, the key goes to overlayKey and lastKey keeps Enter, yet S still pauses;
    // with the overlay off, M lands in lastKey and in waitKey.
    lastKey = vk::kEnter;
    overlayOn = 1;
    HandleKeyCommand(vk::kS);
    EXPECT_EQ(overlayKey, vk::kS);
    EXPECT_EQ(lastKey, vk::kEnter);
    EXPECT_EQ(paused, 1);
    overlayOn = 0;
    HandleKeyCommand(vk::kM);
    EXPECT_EQ(lastKey, vk::kM);
    EXPECT_EQ(waitKey, vk::kM);
}

TEST_F(SceneChange, TGoesToTheTitleWithoutAWipeAndResetsTheOptions) {
    // Each option is set away from its title value; T restores these six and switches scene with
    // no wipe, leaving the level and the replay mode as they were.
    mouseControl = 1;
    keyboardControl = 0;
    backgroundOff = 1;
    noDeath = 1;
    effectsFlag = 0;
    shipType = 2;
    level = 3;
    replayMode = 1;
    HandleKeyCommand(vk::kT);
    EXPECT_EQ(currentScene, 1);
    EXPECT_EQ(previousScene, 0);
    EXPECT_EQ(wipeStep, 0);
    EXPECT_EQ(mouseControl, 0);
    EXPECT_EQ(keyboardControl, 1);
    EXPECT_EQ(backgroundOff, 0);
    EXPECT_EQ(noDeath, 0);
    EXPECT_EQ(effectsFlag, 1);
    EXPECT_EQ(shipType, 0);
    // Nothing else is reset until the title or the next game does it.
    EXPECT_EQ(level, 3);
    EXPECT_EQ(replayMode, 1);
}

TEST_F(SceneChange, RStartsTheReplayFromStageOne) {
    // R is pressed from scene 1 with level 3 and mouse control on; it goes to scene 2 at once,
    // with replay on, keyboard control and level 1.
    currentScene = previousScene = 1;
    gameMode = 0;
    mouseControl = 1;
    keyboardControl = 0;
    level = 3;
    HandleKeyCommand(vk::kR);
    EXPECT_EQ(currentScene, 2);
    EXPECT_EQ(previousScene, 0);
    EXPECT_EQ(wipeStep, 0);
    EXPECT_EQ(replayMode, 1);
    EXPECT_EQ(keyboardControl, 1);
    EXPECT_EQ(mouseControl, 0);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(gameMode, 0);  // so nothing the replay hits scores
    EXPECT_EQ(scrollDistance, 0.0f);
}

}  // namespace
