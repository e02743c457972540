// A stage entered straight from the harness plays as one a player reaches through the title and
// the select screen: the same options and ship, its sheet loaded, and its held fire
// bringing down the bosses of the stages no scene change enters as well as one that play reaches.
#include <gtest/gtest.h>

#include <string>

#include "bosses/common/boss_pools.h"
#include "game/flow/keys.h"
#include "game/flow/scenes.h"
#include "game/world/game_state.h"
#include "player/player.h"
#include "player/weapons.h"
#include "tests/bosses/boss_shot_fixture.h"
#include "tests/harness/harness.h"
#include "tests/support/framework_fixture.h"

namespace {

class DirectEntry : public ::testing::Test {
  protected:
    DirectEntry() { harness::WriteDataFolder(data.Path()); }
    // Frames 16 ms apart, on stand-in pictures of one plain colour each.
    harness::Game NewGame() const {
        return harness::Game({.fixedFrameMs = 16, .dataDir = data.Path()});
    }
    // What the title (Enter) and the select screen (F1) leave a level-1 game: the title's
    // options, keyboard control, the select screen's ship (type 1, which moves and fires).
    static void ExpectMenuState(const char* how) {
        SCOPED_TRACE(how);
        EXPECT_EQ(shipType, 1);
        EXPECT_NE(shipImage, 0);
        EXPECT_EQ(keyboardControl, 1);
        EXPECT_EQ(mouseControl, 0);
        EXPECT_EQ(effectsFlag, 1);
        EXPECT_EQ(noDeath, 0);
        EXPECT_EQ(backgroundOff, 0);
        EXPECT_EQ(level, 1);
        EXPECT_EQ(gameMode, 1);
        EXPECT_EQ(gameVariant, 0);
    }
    testing_support::TempDir data;
    harness::WorkDir work;
};

TEST_F(DirectEntry, LeavesWhatTheMenusLeave) {
    {
        harness::Game game = NewGame();
        ASSERT_TRUE(game.StartFromTitle(vk::kF1));
        game.RunFrames(30);  // past the wipe
        ExpectMenuState("through the menus");
    }
    for (int scene : {scene::kStage1, scene::kStage2Alt, scene::kStage4Alt, scene::kStage5Alt}) {
        harness::Game game = NewGame();
        game.RunFrames(3);
        game.StartGameAt(scene);
        game.RunFrames(2);
        ASSERT_EQ(currentScene, scene);
        ExpectMenuState(("straight into scene " + std::to_string(scene)).c_str());
    }
}

// Fire held from the ship's starting place hits the boss above it soon after it arrives.
TEST_F(DirectEntry, HeldFireBringsABossDown) {
    constexpr int kMaxFrames = 1500;
    // Each boss comes once the stage clock passes its phase's start.
    for (const boss_shot_test::Fight& f :
         {boss_shot_test::kBoss7Fight, boss_shot_test::kBoss6Fight, boss_shot_test::kBoss8Fight}) {
        SCOPED_TRACE(f.scene);
        harness::Game game = NewGame();
        game.RunFrames(3);
        game.StartGameAt(f.scene);
        game.RunFrames(2);
        noDeath = 1;
        scrollDistance = f.phaseFrom + 1;
        const float startHp = f.boss->hp;
        game.Press(vk::kZ);
        int frames = 0;
        while (f.boss->hp >= startHp && frames < kMaxFrames && currentScene == f.scene) {
            game.RunFrames(1);
            ++frames;
        }
        EXPECT_LT(f.boss->hp, startHp) << "after " << frames << " frames of fire";
        game.Release(vk::kZ);
    }
}

}  // namespace
