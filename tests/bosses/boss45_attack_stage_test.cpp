// The whips, arm flashes, bead beams, falling groups and pellets of bosses 4 and 5 in their
// stages, run by the real program loop: each family first flies on the attack count its window
// and its first tick give, at the levels and in the game mode the timeline allows.
#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "layout/layout_profile.h"
#include "tests/bosses/boss_shot_fixture.h"

namespace {

using boss_shot_test::Fight;
using boss_shot_test::kBoss4Fight;
using boss_shot_test::kBoss5Fight;

constexpr int kNever = -1;

template <auto& Pool>
bool Flying() {
    for (const auto& record : Pool)
        if (record.active != 0) return true;
    return false;
}

struct Launch {
    const char* name;
    bool (*flying)();
    int counter;  // the attack count of the frame it first flies in
};

#define FAMILY(name) #name, &Flying < name::records>

struct Watch {
    const char* what;
    Fight fight;
    int level;
    int from, to;  // the attack count before the first frame, and at the last
    std::vector<Launch> launches;
};

void PrintTo(const Watch& c, std::ostream* os) {
    *os << c.what << " level " << c.level;
}

// clang-format off
const Watch kWatches[] = {
    {"boss 4 rains F and G", kBoss4Fight, 1, 195, 262,
     {{FAMILY(Boss4RainF), 259}, {FAMILY(Boss4RainG), 259}, {FAMILY(Boss4RainB), kNever},
      {FAMILY(Boss4RainC), kNever}}},
    {"boss 4 rains D and E", kBoss4Fight, 3, 395, 412,
     {{FAMILY(Boss4RainD), 409}, {FAMILY(Boss4RainE), 409}, {FAMILY(Boss4RainA), kNever}}},
    {"boss 4 whips A and B", kBoss4Fight, 1, 595, 605,
     {{FAMILY(Boss4WhipA), 600}, {FAMILY(Boss4WhipB), 600}, {FAMILY(Boss4WhipC), kNever},
      {FAMILY(Boss4WhipD), kNever}}},
    {"boss 4 rain A", kBoss4Fight, 3, 795, 812, {{FAMILY(Boss4RainA), 809}}},
    {"boss 4 whips A to D", kBoss4Fight, 3, 1245, 1255,
     {{FAMILY(Boss4WhipA), 1250}, {FAMILY(Boss4WhipB), 1250}, {FAMILY(Boss4WhipC), 1250},
      {FAMILY(Boss4WhipD), 1250}}},
    {"boss 4 beams", kBoss4Fight, 1, 1505, 1515,
     {{FAMILY(Boss4BeamA), 1512}, {FAMILY(Boss4BeamB), 1512}, {FAMILY(Boss4BeamC), 1512},
      {FAMILY(Boss4BeamD), 1512}, {FAMILY(Boss4BeamE), 1512}, {FAMILY(Boss4BeamF), 1512}}},
    {"boss 5 beams and arcs", kBoss5Fight, 1, 0, 12,
     {{FAMILY(Boss5BeamA), 7}, {FAMILY(Boss5BeamB), 7}, {FAMILY(Boss5BeamC), 7},
      {FAMILY(Boss5BeamD), 7}, {FAMILY(Boss5BeamE), 7}, {FAMILY(Boss5BeamF), 7},
      {FAMILY(Boss5ArcB), 10}, {FAMILY(Boss5ArcC), 10}, {FAMILY(Boss5ArcA), kNever}}},
    {"boss 5 whips", kBoss5Fight, 3, 45, 55,
     {{FAMILY(Boss5WhipA), 50}, {FAMILY(Boss5WhipB), 50}}},
    {"boss 5 arc A", kBoss5Fight, 3, 195, 212, {{FAMILY(Boss5ArcA), 209}}},
    {"boss 5 at level 1", kBoss5Fight, 1, 295, 305,
     {{FAMILY(Boss5PelletA), 300}, {FAMILY(Boss5PelletE), 300}, {FAMILY(Boss5PelletI), 300},
      {FAMILY(Boss5ArmFlashA), kNever}, {FAMILY(Boss5ArmFlashB), kNever}}},
    {"boss 5 at level 3", kBoss5Fight, 3, 295, 305,
     {{FAMILY(Boss5ArmFlashA), 300}, {FAMILY(Boss5ArmFlashB), 300},
      {FAMILY(Boss5PelletA), kNever}, {FAMILY(Boss5PelletI), kNever}}},
    {"boss 5 second flashes", kBoss5Fight, 3, 995, 1005,
     {{FAMILY(Boss5ArmFlashA), 1000}, {FAMILY(Boss5ArmFlashB), 1000}}},
    {"boss 5 rains C and D", kBoss5Fight, 1, 765, 800,
     {{FAMILY(Boss5RainC), 799}, {FAMILY(Boss5RainD), 799}, {FAMILY(Boss5RainA), kNever}}},
    {"boss 5 rains A and B", kBoss5Fight, 3, 795, 812,
     {{FAMILY(Boss5RainA), 809}, {FAMILY(Boss5RainB), 809}}},
};
// clang-format on

class AttacksInTheirStage : public ::testing::TestWithParam<Watch> {
  protected:
    static harness::Options Options(int frameMs) {
        harness::Options options;
        options.fixedFrameMs = frameMs;
        return options;
    }
    harness::WorkDir work;
};

TEST_P(AttacksInTheirStage, EachFamilyFirstFliesOnItsAttackCount) {
    const Watch& c = GetParam();
    harness::Game game(Options(16));
    boss_shot_test::EnterFight(game, c.fight, c.level, c.from);
    gameMode = 1;  // the mode the title screen sets
    // The first flash after a reset starts from a random frame and may be freed unseen by its
    // first Draw; from frame 0 it shows in the frame it is fired.
    Boss5ArmFlashA::records[0].frame = 0;
    Boss5ArmFlashB::records[0].frame = 0;
    const BossState& boss = *c.fight.boss;
    std::vector<int> seen(c.launches.size(), kNever);
    while (boss.attackCounter < c.to) {
        game.RunFrames(1);
        for (size_t i = 0; i < c.launches.size(); ++i)
            if (seen[i] == kNever && c.launches[i].flying()) seen[i] = boss.attackCounter;
    }
    for (size_t i = 0; i < c.launches.size(); ++i)
        EXPECT_EQ(seen[i], c.launches[i].counter) << c.launches[i].name;
}

INSTANTIATE_TEST_SUITE_P(Stages, AttacksInTheirStage, ::testing::ValuesIn(kWatches));

// Boss 4's pellet rows run on its hit points, inside the attack block, and only while gameMode is
// not 1; the title screen sets it to 1, so in play no pellet of boss 4 ever leaves.
TEST_F(AttacksInTheirStage, Boss4sPelletsNeverLeaveInTheGamesMode) {
    struct Case {
        int mode;
        float hp;
        bool shed;
    };
    const Case cases[] = {{1, 770, false}, {1, 470, false}, {1, 60, false},  {0, 770, true},
                          {0, 460, true},  {0, 90, true},   {0, 771, false}, {0, 500, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << k.mode << " hp " << k.hp);
        harness::Game game(Options(16));
        boss_shot_test::EnterFight(game, kBoss4Fight, 1, 10);
        gameMode = k.mode;
        boss4State.hp = k.hp;
        game.RunFrames(3);
        EXPECT_EQ(Flying<Boss4PelletA::records>(), k.shed);
        EXPECT_EQ(Flying<Boss4PelletH::records>(), k.shed);
        EXPECT_EQ(Flying<Boss4PelletI::records>(), k.shed);
    }
}

// At level 1 the arc volleys' extra window ends where their next begins: at 1200 their cycle
// takes two steps in one frame.
TEST_F(AttacksInTheirStage, AtLevel1Boss5sArcsTakeTwoStepsWhereTheirWindowsMeet) {
    harness::Game game(Options(16));
    boss_shot_test::EnterFight(game, kBoss5Fight, 1, 1198);
    game.RunFrames(1);
    const int before = Boss5ArcB::records[0].fireTimer;
    game.RunFrames(1);
    ASSERT_EQ(boss5State.attackCounter, 1200);
    for (const ShotRecord& r : Boss5ArcB::records) EXPECT_EQ(r.fireTimer, before + 2);
    for (const ShotRecord& r : Boss5ArcC::records) EXPECT_EQ(r.fireTimer, before + 2);
}

// Boss 4's rains D and E launch their first group at 409, and its fire value comes again at 628,
// 219 frames later. At 17 ms a frame the group has fallen 410 px by then: in the 640x480
// program its middle three shots have left the screen and are launched again, which puts the
// two outer shots, still falling, back on their rows; in the 800x600 program all five are still
// falling and nothing is launched.
TEST_F(AttacksInTheirStage, ARelaunchPutsTheShotsStillFallingBackOnTheirRows) {
    harness::Game game(Options(17));
    boss_shot_test::EnterFight(game, kBoss4Fight, 1, 399);
    gameMode = 1;
    auto holdAtRest = [&] {
        boss4State.pathTimer = 150;  // at (100 + offsetX, 0) through the whole test
        game.RunFrames(1);
    };
    while (boss4State.attackCounter < 409) holdAtRest();
    const auto& rain = Boss4RainD::records;
    ASSERT_EQ(rain[0].active, 1);
    ASSERT_FLOAT_EQ(boss4State.y, 0);
    while (boss4State.attackCounter < 627) holdAtRest();
    const auto before = rain;
    const bool relaunched = TOLVANE_SCREEN == 640;
    for (int m = 0; m < 5; ++m) {
        const bool left = relaunched && m >= 1 && m <= 3;
        ASSERT_EQ(before[m].active, left ? 0 : 1) << m;
    }
    holdAtRest();
    const float fell = 110 * 0.017f;
    const float ownDrift[5] = {-10, 40, 90, 140, 190};  // + right: 90 sideways plus the drift
    const float rows[5] = {60, 83, 90, 83, 60};
    for (int m = 0; m < 5; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(rain[m].active, 1);
        if (relaunched) {
            EXPECT_NEAR(rain[m].y, rows[m] + fell, 1e-3);
        } else {
            EXPECT_NEAR(rain[m].y, before[m].y + fell, 1e-3);
        }
        // A launch sets x only for the shots it launches.
        const bool launched = relaunched && m >= 1 && m <= 3;
        const float x = launched ? 100 + LayoutProfile::offsetX + 150 : before[m].x;
        EXPECT_NEAR(rain[m].x, x + ownDrift[m] * 0.017f, 1e-3);
    }
    if (relaunched) {
        EXPECT_GT(before[0].y, 460);
    }
}

}  // namespace
