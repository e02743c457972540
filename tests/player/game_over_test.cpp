// The continue prompt's two answers in a running stage: Y gives a fresh gauge and the grace,
// N lets the explosion finish under a banner that grows from a line, and the title follows nine
// seconds later; a second game over starts again from nothing, and a boss that dies under the
// banner does not take the next stage's continue away.
#include <gtest/gtest.h>

#include <cstdint>

#include "framework/system/kz_input.h"
#include "framework/system/kz_system.h"
#include "game/flow/assets.h"
#include "game/flow/game.h"
#include "game/flow/keys.h"
#include "game/flow/scenes.h"
#include "game/stages/stage_frame.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "platform/headless/headless.h"
#include "player/weapons.h"
#include "tests/player/player_fixture.h"

namespace {

using player_test::MakePicture;
using player_test::PlayerTest;

constexpr uint16_t kBannerColour = 0x39E7;

class GameOver : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        backgroundOff = 1;
        sceneEntered = 0;
        noDeath = 0;
        frameSeconds = 1.0f / 64;  // the banner's height then grows by exact steps
        // Only the banner's strip of the panel picture has a colour; the digits and stars
        // drawn from the same picture show nothing.
        img::MYMY = MakePicture(240, 100, 0);
        Surface16* panel = kzDraw::ObjectSurface(img::MYMY);
        ASSERT_NE(panel, nullptr);
        for (int y = 70; y < 80; ++y)
            for (int x = 81; x < 136; ++x) panel->Row(y)[x] = kBannerColour;
        // The ship and its fragments draw nothing, so the banner's colour is the banner's.
        img::GFBAK1 = MakePicture(480, 120, 0);
        savedShip_ = shipImage;
        shipImage = MakePicture(420, 70, 0);
        Enter(scene::kStage1);
    }
    void TearDown() override {
        img::MYMY = 0;
        img::GFBAK1 = 0;
        shipImage = savedShip_;
        lastKey = 0;
        PlayerTest::TearDown();
    }
    void Enter(int scene) {
        currentScene = previousScene = scene;
        stage_ = stage::DefinitionOf(scene);
    }
    void Frame() const { stage::RunFrame(*stage_); }
    // The last death of a gauge, up to its prompt in the explosion's frame 40.
    void LoseTheLastLife() const {
        life = 16;
        playerVulnerable = 0;
        for (int frame = 1; frame <= 40; ++frame) {
            ASSERT_EQ(paused, 0) << frame;
            Frame();
        }
        ASSERT_EQ(continuePrompt, 1);
        ASSERT_EQ(paused, 1);
    }
    void Answer(int key) const {
        lastKey = key;
        Frame();
        lastKey = 0;
    }
    // The first row, and the number of rows, of the presented frame in which column x shows the
    // banner; -1 and 0 when it shows nowhere.
    static int BannerTop(int x) {
        const plat::headless::Frame* f = plat::headless::LastFrame();
        for (int y = 0; f && y < f->height; ++y)
            if (f->pixels[static_cast<size_t>(y * f->width + x)] == kBannerColour) return y;
        return -1;
    }
    static int BannerRows(int x = kBannerLeft) {
        const plat::headless::Frame* f = plat::headless::LastFrame();
        int rows = 0;
        for (int y = 0; f && y < f->height; ++y)
            rows += f->pixels[static_cast<size_t>(y * f->width + x)] == kBannerColour;
        return rows;
    }
    static constexpr int kBannerLeft = LayoutProfile::offsetX + 170;
    const stage::Definition* stage_ = nullptr;
    int savedShip_ = 0;
};

TEST_F(GameOver, YesGivesAFreshGaugeAndTheGrace) {
    struct Case {
        int scene;
        int bombs;
    };
    for (const Case& c : {Case{scene::kStage1, 5}, Case{scene::kStage5, 3}}) {
        ResetGame();
        ResetStage();
        Enter(c.scene);
        score = 1234;
        bombStock = 0;
        LoseTheLastLife();
        const DeathFragmentSlot lastRing = DeathFragment::fragments[64];
        Frame();  // frozen: nothing moves
        EXPECT_EQ(DeathFragment::fragments[64].x, lastRing.x);
        Answer(vk::kY);
        EXPECT_EQ(life, 111) << c.scene;
        EXPECT_EQ(score, 0) << c.scene;
        EXPECT_EQ(bombStock, c.bombs) << c.scene;
        EXPECT_TRUE(paused == 0 && continuePrompt == 0 && continueDeclined == 0);
        EXPECT_TRUE(playerVulnerable == 1 && playerInvulnerable == 1) << "the grace";
        // The explosion stops where it was, until the grace ends.
        for (int frame = 1; frame < 1000 && playerInvulnerable == 1; ++frame) {
            ASSERT_EQ(DeathFragment::fragments[64].x, lastRing.x) << frame;
            Frame();
        }
        EXPECT_EQ(DeathFragment::fragments[64].x, -500);
        EXPECT_EQ(playerInvulnerable, 0);
        EXPECT_EQ(life, 111);
        // Nothing sends the continued game to the title.
        plat::headless::AdvanceMs(20000);
        Frame();
        EXPECT_EQ(currentScene, c.scene);
    }
}

TEST_F(GameOver, NoLetsTheExplosionEndUnderAGrowingBannerAndTheTitleFollowsNineSecondsLater) {
    LoseTheLastLife();
    Answer(vk::kN);
    EXPECT_TRUE(paused == 0 && continuePrompt == 1 && continueDeclined == 1);
    EXPECT_EQ(gameOver, 0) << "the answer's frame runs nothing else";
    Frame();  // frame 41 of the explosion; the game over starts at its end
    EXPECT_EQ(DeathFragment::fragments[0].frameCount, 41);
    EXPECT_EQ(gameOver, 1);
    EXPECT_EQ(gameOverZoom, 0);
    // The banner grows from nothing by 30 pixels a second, centred on the screen.
    Frame();
    EXPECT_EQ(BannerRows(), 0);
    for (int frame = 2; frame <= 64; ++frame) Frame();
    Frame();  // drawn 30 high
    // 300 wide from x 170 (250 in the 800x600 program), rows 225 to 254 (285 to 314).
    const int left = LayoutProfile::screenWidth == 800 ? 250 : 170;
    const int top = LayoutProfile::screenWidth == 800 ? 285 : 225;
    for (int x : {left, left + 150, left + 299}) {
        EXPECT_EQ(BannerTop(x), top) << x;
        EXPECT_EQ(BannerRows(x), 30) << x;
    }
    EXPECT_EQ(BannerRows(left - 1), 0);
    EXPECT_EQ(BannerRows(left + 300), 0);
    // The explosion finished and the grace runs on under the banner.
    EXPECT_EQ(DeathFragment::fragments[0].frameCount, 50);
    EXPECT_EQ(playerInvulnerable, 1);
    EXPECT_EQ(continuePrompt, 1) << "the prompt does not come back";
    // The keyboard no longer steers the ship.
    const float x = playerX;
    HoldKeys({vk::kLeft});
    Frame();
    Frame();
    HoldKeys({});
    EXPECT_EQ(playerX, x);
    // Nine seconds after the game over started, on the clock, not in frames.
    plat::headless::AdvanceMs(8999);
    Frame();
    EXPECT_EQ(currentScene, scene::kStage1);
    plat::headless::AdvanceMs(1);
    Frame();
    EXPECT_EQ(currentScene, scene::kTitle);
    EXPECT_EQ(previousScene, 0) << "no wipe";
    EXPECT_EQ(kzSystem::IsWaitOver(1), 0) << "the wait is idle again";
}

TEST_F(GameOver, ASecondGameOverStartsFromNothingAgain) {
    for (int game = 1; game <= 2; ++game) {
        ResetGame();
        ResetStage();
        Enter(scene::kStage1);
        LoseTheLastLife();
        Answer(vk::kN);
        Frame();
        ASSERT_EQ(gameOver, 1) << game;
        Frame();
        EXPECT_EQ(BannerRows(), 0) << game;
        for (int frame = 2; frame <= 65; ++frame) Frame();
        EXPECT_EQ(BannerRows(), 30) << game;
        plat::headless::AdvanceMs(8999);
        Frame();
        EXPECT_EQ(currentScene, scene::kStage1) << game;
        plat::headless::AdvanceMs(1);
        Frame();
        EXPECT_EQ(currentScene, scene::kTitle) << game;
        // The first banner grew on to its full height before the title.
        if (game == 1) gameOverZoom = 270;
    }
}

TEST_F(GameOver, ABossDeadUnderTheBannerLeavesTheNextStagesContinueAlone) {
    LoseTheLastLife();
    Answer(vk::kN);
    Frame();
    ASSERT_EQ(gameOver, 1);
    plat::headless::AdvanceMs(3000);
    Frame();
    // The boss's death resets the stage and moves on.
    ResetStage();
    Enter(scene::kStage2);
    Frame();
    ASSERT_EQ(continuePrompt, 1) << "no life left: the prompt comes up at once";
    ASSERT_EQ(paused, 1);
    plat::headless::AdvanceMs(7000);
    Answer(vk::kY);
    EXPECT_EQ(life, 111);
    for (int frame = 0; frame < 10; ++frame) {
        plat::headless::AdvanceMs(1000);
        Frame();
    }
    EXPECT_EQ(currentScene, scene::kStage2) << "the continue holds";
}

TEST_F(GameOver, TheSKeyDoesNotPauseUnderThePrompt) {
    LoseTheLastLife();
    HandleKeyCommand(vk::kS);
    EXPECT_EQ(paused, 1);
    Answer(vk::kN);
    HandleKeyCommand(vk::kS);
    EXPECT_EQ(paused, 0) << "after N the prompt's flag stays and S still does nothing";
}

}  // namespace
