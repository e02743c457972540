// Frame dumps of boss 7's level-3 second phase of heavy arms and of boss 6's lightning lasers.
// Runs only when TOLVANE_DUMP_DIR names a folder to write them to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "layout/layout_profile.h"
#include "tests/bosses/late_boss_fixture.h"

namespace {

using late_boss_test::Fight;

struct Moment {
    const char* name;
    Fight fight;
    int level;
    int from, to;  // the attack count run through before the frame is taken
};

const Moment kMoments[] = {
    {"boss7-arms-middle", late_boss_test::kBoss7Fight, 3, 1319, 1500},
    {"boss7-arms-all", late_boss_test::kBoss7Fight, 3, 1319, 2050},
    {"boss7-arms-late", late_boss_test::kBoss7Fight, 3, 1319, 2450},
    {"boss7-spinners", late_boss_test::kBoss7Fight, 1, 340, 380},
    {"boss6-lasers-first-pair", late_boss_test::kBoss6Fight, 1, 25, 70},
    {"boss6-lasers-three-pairs", late_boss_test::kBoss6Fight, 1, 355, 420},
    {"boss6-lasers-late", late_boss_test::kBoss6Fight, 1, 895, 1000},
    {"boss8-pellets", late_boss_test::kBoss8Fight, 1, 385, 470},
};

TEST(LateBossFrameDump, Boss7ArmsAndBoss6Lasers) {
    const char* dir = std::getenv("TOLVANE_DUMP_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "set TOLVANE_DUMP_DIR to write the frames";
    for (const Moment& m : kMoments) {
        harness::WorkDir work;
        harness::Game game(late_boss_test::PacedOptions());
        boss_shot_test::EnterFight(game, m.fight, m.level, m.from);
        while (m.fight.boss->attackCounter < m.to) game.RunFrames(1);
        EXPECT_TRUE(game.DumpFrame(std::string(dir) + "/" +
                                   std::to_string(LayoutProfile::screenWidth) + "-" + m.name +
                                   ".bmp"));
    }
}

}  // namespace
