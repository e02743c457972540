// Frame dumps of every stage in play and of every boss in its stage: coming in, fighting back
// through its attack timeline, with its damage fire, and exploding; and of attacks at their
// height. The files are named by scene. Runs only when TOLVANE_DUMP_DIR names a folder to write
// them to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "bosses/common/boss_pools.h"
#include "framework/draw/kz_draw.h"
#include "game/flow/scenes.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "player/player.h"
#include "tests/harness/harness.h"

namespace {

struct Shot {
    int boss, scene;
    BossState* state;
    float phaseFrom;
    const char* stage;  // the scene's name in the files
    float attackHp;     // hit points below which the boss's attack timeline runs
};

const Shot kShots[] = {
    {1, scene::kStage1, &boss1State, 1100, "stage1", 1000},
    {2, scene::kStage2Alt, &boss2State, 1050, "stage2alt", 580},
    {3, scene::kStage5, &boss3State, 1260, "stage5", 1470},
    {4, scene::kStage3, &boss4State, 1470, "stage3", 770},
    {5, scene::kStage4, &boss5State, 1300, "stage4", 970},
    {6, scene::kStage4Alt, &boss6State, 1250, "stage4alt", 1370},
    {7, scene::kStage2, &boss7State, 1060, "stage2", 970},
    {8, scene::kStage5Alt, &boss8State, 1800, "stage5alt", 1190},
};

harness::Options Options() {
    harness::Options options;
    options.fixedFrameMs = 16;
    return options;
}

// A fresh stage with an undying ship, its clock just inside the boss's phase.
void EnterBossPhase(harness::Game& game, int scene, float phaseFrom) {
    game.RunFrames(2);
    ResetStage();
    ResetGame();
    game.EnterScene(scene);
    game.RunFrames(2);
    noDeath = 1;
    scrollDistance = phaseFrom + 1;
}

// The ship as the select screen leaves it: its sheet loaded, the type that moves and fires.
void ShowShip() {
    shipImage = kzDraw::LoadObject("IMAGE/MYME1.BMP", 1);
    shipType = 1;
}

// Every stage in play, with its common enemies, the score panel and the ship, early and later.
TEST(BossFrameDump, EveryStageInPlay) {
    const char* dir = std::getenv("TOLVANE_DUMP_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "set TOLVANE_DUMP_DIR to write the frames";
    for (const Shot& s : kShots) {
        const std::string prefix = std::string(dir) + "/" +
                                   std::to_string(LayoutProfile::screenWidth) + "-" + s.stage + "-";
        harness::WorkDir work;
        harness::Game game(Options());
        game.RunFrames(2);
        game.StartGameAt(s.scene);
        noDeath = 1;
        ShowShip();
        score = 1234560;
        game.RunFrames(400);
        EXPECT_TRUE(game.DumpFrame(prefix + "play-early.bmp"));
        game.RunFrames(500);
        EXPECT_TRUE(game.DumpFrame(prefix + "play-late.bmp"));
    }
}

TEST(BossFrameDump, EveryBossComingInAtRestAndExploding) {
    const char* dir = std::getenv("TOLVANE_DUMP_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "set TOLVANE_DUMP_DIR to write the frames";
    for (const Shot& s : kShots) {
        const std::string prefix = std::string(dir) + "/" +
                                   std::to_string(LayoutProfile::screenWidth) + "-" + s.stage +
                                   "-boss" + std::to_string(s.boss) + "-";
        harness::WorkDir work;
        harness::Game game(Options());
        EnterBossPhase(game, s.scene, s.phaseFrom);
        level = 1;
        gameMode = 1;
        ShowShip();
        game.RunFrames(250);  // the path clock at 40: intros rising, bosses waiting above
        EXPECT_TRUE(game.DumpFrame(prefix + "coming-in.bmp"));
        // Worn down below its threshold from the frame it comes to rest, the boss fights back
        // through its attack timeline.
        for (int i = 0; i < 1500 && s.state->y != 0; ++i) game.RunFrames(1);
        s.state->hp = s.attackHp;
        for (int moment = 1; moment <= 4; ++moment) {
            game.RunFrames(moment == 1 ? 150 : 300);
            EXPECT_TRUE(game.DumpFrame(prefix + "attacks-" + std::to_string(moment) + ".bmp"));
        }
        s.state->hp = 50;
        game.RunFrames(3);
        EXPECT_TRUE(game.DumpFrame(prefix + "damage-fire.bmp"));
        s.state->hp = 0;
        game.RunFrames(30);
        EXPECT_TRUE(game.DumpFrame(prefix + "exploding.bmp"));
    }
}

struct Attack {
    const char* name;
    int scene;
    BossState* state;
    float phaseFrom, hp;
    int counter, frames;  // the attack counter to start from, frames to run before the dump
};

const Attack kAttacks[] = {
    // All six spirals of boss 1 at once.
    {"boss1-spirals", scene::kStage1, &boss1State, 1100, 1000, 2000, 300},
    // Boss 3's eight beams, with spirals E and F.
    {"boss3-beams", scene::kStage5, &boss3State, 1260, 1400, 0, 200},
    // Boss 3's turned spirals A to H at level 1.
    {"boss3-spirals", scene::kStage5, &boss3State, 1260, 1400, 2000, 300},
};

TEST(BossFrameDump, AttacksAtTheirHeight) {
    const char* dir = std::getenv("TOLVANE_DUMP_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "set TOLVANE_DUMP_DIR to write the frames";
    for (const Attack& a : kAttacks) {
        harness::WorkDir work;
        harness::Game game(Options());
        level = 1;
        EnterBossPhase(game, a.scene, a.phaseFrom);
        game.RunFrames(950);  // the boss at rest
        a.state->hp = a.hp;
        a.state->attackCounter = a.counter;
        game.RunFrames(a.frames);
        EXPECT_TRUE(game.DumpFrame(std::string(dir) + "/" +
                                   std::to_string(LayoutProfile::screenWidth) + "-" + a.name +
                                   ".bmp"));
    }
}

}  // namespace
