// The second attacks of bosses 6 to 8 in their stages, through the harness: boss 7's arms only
// at level 3, its spinners and pellets; boss 6's lasers in the scene nothing else enters, its
// pellets never; boss 8's pellets in the other such scene.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "tests/bosses/late_boss_fixture.h"

namespace {

using late_boss_test::Fight;
using late_boss_test::kBoss6Fight;
using late_boss_test::kBoss7Fight;
using late_boss_test::kBoss8Fight;

template <typename Record>
int Flying(std::span<const Record> records) {
    int n = 0;
    for (const Record& r : records) n += r.active != 0;
    return n;
}

struct Launch {
    const char* name;
    int (*flying)();
    Fight fight;
    int level;
    int from;   // the attack count before the window opens
    int first;  // the count that launches the family's first shot
};

void PrintTo(const Launch& c, std::ostream* os) {
    *os << c.name << " level " << c.level;
}

#define FLYING(name) \
#name, [] { return Flying<decltype(name::records)::value_type>(name::records); }

const Launch kLaunches[] = {
    // Boss 7's arms: the tenth call of each family's first level-3 window.
    {FLYING(Boss7ArmA), kBoss7Fight, 3, 1319, 1329},
    {FLYING(Boss7ArmB), kBoss7Fight, 3, 1379, 1389},
    {FLYING(Boss7ArmC), kBoss7Fight, 3, 1379, 1389},
    {FLYING(Boss7ArmD), kBoss7Fight, 3, 1659, 1669},
    {FLYING(Boss7ArmE), kBoss7Fight, 3, 1689, 1699},
    {FLYING(Boss7ArmF), kBoss7Fight, 3, 1689, 1699},
    {FLYING(Boss7ArmG), kBoss7Fight, 3, 1659, 1669},
    {FLYING(Boss7ArmH), kBoss7Fight, 3, 1689, 1699},
    {FLYING(Boss7ArmI), kBoss7Fight, 3, 1689, 1699},
    // Boss 7's spinners, at both levels, and its pellets on the cycle's first count.
    {FLYING(Boss7SpinnerA), kBoss7Fight, 1, 340, 350},
    {FLYING(Boss7SpinnerF), kBoss7Fight, 3, 340, 350},
    {FLYING(Boss7SpinnerG), kBoss7Fight, 1, 790, 800},
    {FLYING(Boss7SpinnerL), kBoss7Fight, 3, 790, 800},
    {FLYING(Boss7PelletA), kBoss7Fight, 1, 0, 1},
    {FLYING(Boss7PelletI), kBoss7Fight, 3, 0, 1},
    // Boss 6's laser pairs.
    {FLYING(Boss6LaserA), kBoss6Fight, 1, 20, 30},
    {FLYING(Boss6LaserB), kBoss6Fight, 1, 20, 30},
    {FLYING(Boss6LaserC), kBoss6Fight, 1, 210, 220},
    {FLYING(Boss6LaserD), kBoss6Fight, 1, 210, 220},
    {FLYING(Boss6LaserE), kBoss6Fight, 1, 230, 240},
    {FLYING(Boss6LaserF), kBoss6Fight, 1, 230, 240},
    // Boss 8's pellets, in both of their windows.
    {FLYING(Boss8PelletA), kBoss8Fight, 1, 380, 390},
    {FLYING(Boss8PelletI), kBoss8Fight, 1, 1130, 1140},
};

class LaunchedInTheirStage : public ::testing::TestWithParam<Launch> {
  protected:
    harness::WorkDir work;
};

TEST_P(LaunchedInTheirStage, TheFirstShotComesAtItsAttackCount) {
    const Launch& c = GetParam();
    harness::Game game(late_boss_test::PacedOptions());
    boss_shot_test::EnterFight(game, c.fight, c.level, c.from);
    const BossState& boss = *c.fight.boss;
    while (boss.attackCounter < c.first) {
        ASSERT_EQ(c.flying(), 0) << "at " << boss.attackCounter;
        game.RunFrames(1);
    }
    EXPECT_GT(c.flying(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, LaunchedInTheirStage, ::testing::ValuesIn(kLaunches),
                         [](const auto& info) {
                             return std::string(info.param.name) + "Level" +
                                    std::to_string(info.param.level) + "At" +
                                    std::to_string(info.param.first);
                         });

// At level 1 the counter wraps at 1300, before any arm window opens.
TEST(LateBossStage, Boss7SendsNoArmAtLevel1) {
    harness::WorkDir work;
    harness::Game game(late_boss_test::PacedOptions());
    boss_shot_test::EnterFight(game, kBoss7Fight, 1, 1250);
    game.RunFrames(120);
    EXPECT_LT(boss7State.attackCounter, 100);
    EXPECT_EQ(Flying<ShotRecord>(Boss7ArmA::records), 0);
    EXPECT_EQ(Flying<ShotRecord>(Boss7ArmD::records), 0);
    for (const ShotRecord& r : Boss7ArmA::records) EXPECT_EQ(r.fireTimer, 0);
}

// The whole release of a cycle's first count: 25 pellets, and none more in the rest of the
// window while they fall.
TEST(LateBossStage, Boss7ReleasesItsTwentyFivePelletsOnceAWindow) {
    harness::WorkDir work;
    harness::Game game(late_boss_test::PacedOptions());
    boss_shot_test::EnterFight(game, kBoss7Fight, 1, 0);
    const std::vector<std::span<ShotRecord>> pellets = {
        Boss7PelletA::records, Boss7PelletB::records, Boss7PelletC::records,
        Boss7PelletD::records, Boss7PelletE::records, Boss7PelletF::records,
        Boss7PelletG::records, Boss7PelletH::records, Boss7PelletI::records};
    auto all = [&] {
        int n = 0;
        for (std::span<ShotRecord> p : pellets) n += Flying<ShotRecord>(p);
        return n;
    };
    game.RunFrames(1);
    ASSERT_EQ(boss7State.attackCounter, 1);
    EXPECT_EQ(all(), 25);
    const float y = Boss7PelletA::records[0].y;
    game.RunFrames(29);
    EXPECT_EQ(all(), 25);
    EXPECT_GT(Boss7PelletA::records[0].y, y);
}

// Scene 7 moves and draws boss 6's pellets but its timeline releases none of them.
TEST(LateBossStage, Boss6NeverReleasesItsPellets) {
    harness::WorkDir work;
    harness::Game game(late_boss_test::PacedOptions());
    boss_shot_test::EnterFight(game, kBoss6Fight, 1, 0);
    int seen = 0;
    for (int frame = 0; frame < 400; ++frame) {
        game.RunFrames(1);
        for (std::span<ShotRecord> p : {std::span<ShotRecord>(Boss6PelletA::records),
                                        std::span<ShotRecord>(Boss6PelletD::records),
                                        std::span<ShotRecord>(Boss6PelletI::records)})
            seen += Flying<ShotRecord>(p);
    }
    EXPECT_GT(Flying<AimedChainShot>(Boss6LaserA::records), 0);  // the boss did attack
    EXPECT_EQ(seen, 0);
}

// In its scene a pair leaves boss 6's two emitters in the frame of its launch and has taken one
// frame's step: point k lies (260 + 20k) x 16 ms along its heading.
TEST(LateBossStage, Boss6sFirstPairLeavesItsEmittersInTheScene) {
    harness::WorkDir work;
    harness::Game game(late_boss_test::PacedOptions());
    boss_shot_test::EnterFight(game, kBoss6Fight, 1, 29);
    game.RunFrames(1);
    ASSERT_EQ(boss6State.attackCounter, 30);
    struct Pair {
        std::span<AimedChainShot> records;
        float emitX;
    };
    for (const Pair& p : {Pair{Boss6LaserA::records, 205}, Pair{Boss6LaserB::records, 245}}) {
        const double heading = p.records[0].angle;
        for (int k = 0; k < 6; ++k) {
            const double step = (260 + 20 * k) * 0.016;
            EXPECT_NEAR(p.records[k].x, boss6State.x + p.emitX + step * std::cos(heading), 1e-3);
            EXPECT_NEAR(p.records[k].y, boss6State.y + 150 + step * std::sin(heading), 1e-3);
        }
    }
}

}  // namespace
