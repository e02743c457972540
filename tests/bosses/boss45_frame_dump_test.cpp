// Frame dumps of bosses 4 and 5 lashing their whips, sweeping their bead beams and raining
// their falling groups, boss 5 also flashing its arms (level 3) and shedding pellets (level 1).
// Runs only when TOLVANE_DUMP_DIR names a folder to write them to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/draw/kz_draw.h"
#include "layout/layout_profile.h"
#include "tests/bosses/boss_shot_fixture.h"

namespace {

using boss_shot_test::Fight;
using boss_shot_test::kBoss4Fight;
using boss_shot_test::kBoss5Fight;

struct Moment {
    const char* name;
    int from, to;  // the attack count run through before the frame is taken
};

struct Fighting {
    int boss;
    Fight fight;
    int level;
    std::vector<Moment> moments;
};

const Fighting kRuns[] = {
    {4,
     kBoss4Fight,
     1,
     {{"rains-f-g", 195, 300},
      {"rains-d-e", 395, 520},
      {"whips-a-b", 595, 700},
      {"rain-a", 795, 900},
      {"whips-a-to-d", 1245, 1340},
      {"beams", 1505, 1600}}},
    {5,
     kBoss5Fight,
     1,
     {{"beams-and-arcs", 0, 70},
      {"whips-and-beams", 70, 110},
      {"pellets", 295, 340},
      {"rains", 765, 880}}},
    {5, kBoss5Fight, 3, {{"arm-flashes", 295, 301}, {"late-beams", 1495, 1600}}},
};

TEST(Boss45FrameDump, WhipsBeamsRainAndFlashes) {
    const char* dir = std::getenv("TOLVANE_DUMP_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "set TOLVANE_DUMP_DIR to write the frames";
    for (const Fighting& run : kRuns) {
        for (const Moment& m : run.moments) {
            harness::WorkDir work;
            harness::Options options;  // the stand-in pictures of the data folder
            options.fixedFrameMs = 16;
            harness::Game game(options);
            boss_shot_test::EnterFight(game, run.fight, run.level, m.from);
            gameMode = 1;
            shipImage = kzDraw::LoadObject("IMAGE/MYME1.BMP", 1);  // as the select screen does
            Boss5ArmFlashA::records[0].frame = 0;
            Boss5ArmFlashB::records[0].frame = 0;
            while (run.fight.boss->attackCounter < m.to) game.RunFrames(1);
            EXPECT_TRUE(game.DumpFrame(std::string(dir) + "/" +
                                       std::to_string(LayoutProfile::screenWidth) + "-boss" +
                                       std::to_string(run.boss) + "-" + m.name + ".bmp"));
        }
    }
}

}  // namespace
