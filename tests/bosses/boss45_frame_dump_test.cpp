// Frames of bosses 4 and 5 lashing their whips, sweeping their bead beams and raining their
// falling groups, boss 5 also flashing its arms (level 3) and shedding pellets (level 1): each
// frame shows a family of its moment where its records fly. Written as BMP files for a look by
// eye when TOLVANE_DUMP_DIR names a folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/draw/kz_draw.h"
#include "tests/bosses/boss_shot_fixture.h"
#include "tests/bosses/frame_check.h"

namespace {

using boss_shot_test::Fight;
using boss_shot_test::kBoss4Fight;
using boss_shot_test::kBoss5Fight;

using frame_check::Shows;

struct Moment {
    const char* name;
    int from, to;     // the attack count run through before the frame is taken
    bool (*shows)();  // the family the frame shows where its records fly
};

struct Fighting {
    int boss;
    Fight fight;
    int level;
    std::vector<Moment> moments;
};

// The falling shots are VALL20 (20 x 20), the pellets VAL13 (16 x 16), boss 4's long hooks KOR6
// (50 x 50) and boss 5's beads KOR3 (20 x 20), the arm flashes cells of VALARM51 (90 x 400).
const Fighting kRuns[] = {
    {4,
     kBoss4Fight,
     1,
     {{"rains-f-g", 195, 300, Shows<Boss4RainF::records, 20>},
      {"rains-d-e", 395, 520, Shows<Boss4RainD::records, 20>},
      {"whips-a-b", 595, 700, Shows<Boss4WhipA::records, 30>},
      {"rain-a", 795, 900, Shows<Boss4RainA::records, 20>},
      {"whips-a-to-d", 1245, 1340, Shows<Boss4WhipD::records, 30>},
      {"beams", 1505, 1600, Shows<Boss4BeamE::records, 50>}}},
    {5,
     kBoss5Fight,
     1,
     {{"beams-and-arcs", 0, 70, Shows<Boss5BeamA::records, 20>},
      {"whips-and-beams", 70, 110, Shows<Boss5WhipA::records, 30>},
      {"pellets", 295, 340, Shows<Boss5PelletA::records, 16>},
      {"rains", 765, 880, Shows<Boss5RainC::records, 20>}}},
    {5,
     kBoss5Fight,
     3,
     {{"arm-flashes", 295, 301, Shows<Boss5ArmFlashA::records, 90, 400>},
      {"late-beams", 1495, 1600, Shows<Boss5BeamE::records, 20>}}},
};

// Each moment in a game of mode 1, boss 5's arms not yet flashing.
void Prepare() {
    gameMode = 1;
    Boss5ArmFlashA::records[0].frame = 0;
    Boss5ArmFlashB::records[0].frame = 0;
}

TEST(Boss45FrameDump, WhipsBeamsRainAndFlashes) {
    const std::string pictures = frame_check::StandIns();
    if (pictures.empty()) GTEST_SKIP() << "no stand-in pictures (TOLVANE_DATA_DIR)";
    // One game, entering each fight afresh: the pictures load once.
    harness::WorkDir work;
    harness::Game game(frame_check::Options(pictures, 16));
    // The select screen's ship, loaded as that screen does: entering a fight keeps it.
    shipImage = kzDraw::LoadObject("IMAGE/MYME1.BMP", 1);
    for (const Fighting& run : kRuns) {
        for (const Moment& m : run.moments) {
            frame_check::CheckMoment(game, run.fight, run.level, m.from, m.to, m.shows,
                                     "boss" + std::to_string(run.boss) + "-" + m.name, Prepare);
        }
    }
}

}  // namespace
