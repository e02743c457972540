// Frame dumps of every boss in its stage: coming in, at rest with its damage fire, and
// exploding. Runs only when TOLVANE_DUMP_DIR names a folder to write them to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "bosses/common/boss_pools.h"
#include "game/flow/scenes.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "tests/harness/harness.h"

namespace {

struct Shot {
    int boss, scene;
    BossState* state;
    float phaseFrom;
};

const Shot kShots[] = {
    {1, scene::kStage1, &boss1State, 1100}, {2, scene::kStage2Alt, &boss2State, 1050},
    {3, scene::kStage5, &boss3State, 1260}, {4, scene::kStage3, &boss4State, 1470},
    {5, scene::kStage4, &boss5State, 1300}, {6, scene::kStage4Alt, &boss6State, 1250},
    {7, scene::kStage2, &boss7State, 1060}, {8, scene::kStage5Alt, &boss8State, 1800},
};

TEST(BossFrameDump, EveryBossComingInAtRestAndExploding) {
    const char* dir = std::getenv("TOLVANE_DUMP_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "set TOLVANE_DUMP_DIR to write the frames";
    for (const Shot& s : kShots) {
        const std::string prefix = std::string(dir) + "/" +
                                   std::to_string(LayoutProfile::screenWidth) + "-boss" +
                                   std::to_string(s.boss) + "-";
        harness::WorkDir work;
        harness::Options options;
        options.fixedFrameMs = 16;
        harness::Game game(options);
        game.RunFrames(2);
        ResetStage();
        ResetGame();
        game.EnterScene(s.scene);
        game.RunFrames(2);
        noDeath = 1;
        scrollDistance = s.phaseFrom + 1;
        game.RunFrames(250);  // the path clock at 40: intros rising, bosses waiting above
        EXPECT_TRUE(game.DumpFrame(prefix + "coming-in.bmp"));
        game.RunFrames(700);  // at rest, or dancing
        s.state->hp = 50;
        game.RunFrames(3);
        EXPECT_TRUE(game.DumpFrame(prefix + "damage-fire.bmp"));
        s.state->hp = 0;
        game.RunFrames(30);
        EXPECT_TRUE(game.DumpFrame(prefix + "exploding.bmp"));
    }
}

}  // namespace
