// The falling drops in their stages: each family launches its first group at the attack count
// its window and its first tick give, and the arms only at the higher levels.
#include <gtest/gtest.h>

#include <ostream>
#include <span>

#include "tests/bosses/boss_shot_fixture.h"

namespace {

using boss_shot_test::Fight;
using boss_shot_test::kBoss1Fight;
using boss_shot_test::kBoss3Fight;
using boss_shot_test::kBoss4Fight;

struct StageDrop {
    const char* name;
    std::span<ShotRecord> records;
    Fight fight;
    int level;
    int from;   // the attack count before the family's window opens
    int first;  // the count of the first launch; 0: none up to `to`
    int to;
};

void PrintTo(const StageDrop& c, std::ostream* os) {
    *os << c.name << " level " << c.level;
}

const StageDrop kStageDrops[] = {
    {"Boss1ShotA", Boss1ShotA::records, kBoss1Fight, 1, 499, 509, 509},
    {"Boss1ShotB", Boss1ShotB::records, kBoss1Fight, 3, 499, 509, 509},
    {"Boss1ShotE", Boss1ShotE::records, kBoss1Fight, 1, 599, 609, 609},
    {"Boss1ShotF", Boss1ShotF::records, kBoss1Fight, 3, 599, 609, 609},
    {"Boss1ShotC", Boss1ShotC::records, kBoss1Fight, 1, 799, 859, 859},
    {"Boss1ShotD", Boss1ShotD::records, kBoss1Fight, 3, 799, 859, 859},
    {"Boss1ShotG", Boss1ShotG::records, kBoss1Fight, 1, 899, 924, 924},
    {"Boss1ArmA", Boss1ArmA::records, kBoss1Fight, 3, 19, 29, 29},
    {"Boss1ArmB", Boss1ArmB::records, kBoss1Fight, 3, 19, 29, 29},
    {"Boss1ArmA", Boss1ArmA::records, kBoss1Fight, 1, 19, 0, 40},
    {"Boss1ArmB", Boss1ArmB::records, kBoss1Fight, 1, 19, 0, 40},
    {"Boss3ShotA", Boss3ShotA::records, kBoss3Fight, 1, 479, 489, 489},
    {"Boss3ShotB", Boss3ShotB::records, kBoss3Fight, 3, 479, 489, 489},
    {"Boss3ShotC", Boss3ShotC::records, kBoss3Fight, 1, 449, 479, 479},
    {"Boss3ShotD", Boss3ShotD::records, kBoss3Fight, 3, 49, 79, 79},
    {"Boss3ShotE", Boss3ShotE::records, kBoss3Fight, 1, 49, 79, 79},
    {"Boss3ShotF", Boss3ShotF::records, kBoss3Fight, 3, 99, 179, 179},
    {"Boss3ShotG", Boss3ShotG::records, kBoss3Fight, 1, 99, 179, 179},
    {"Boss3ArmA", Boss3ArmA::records, kBoss3Fight, 3, 679, 689, 689},
    {"Boss3ArmB", Boss3ArmB::records, kBoss3Fight, 3, 679, 689, 689},
    {"Boss3ArmC", Boss3ArmC::records, kBoss3Fight, 3, 1499, 1509, 1509},
    {"Boss3ArmD", Boss3ArmD::records, kBoss3Fight, 3, 1499, 1509, 1509},
    {"Boss3ArmA", Boss3ArmA::records, kBoss3Fight, 1, 679, 0, 700},
    {"Boss3ArmC", Boss3ArmC::records, kBoss3Fight, 1, 1499, 0, 1520},
    {"Boss4TwinA", Boss4TwinA::records, kBoss4Fight, 1, 59, 69, 69},
    {"Boss4TwinB", Boss4TwinB::records, kBoss4Fight, 3, 59, 69, 69},
    {"Boss4TwinC", Boss4TwinC::records, kBoss4Fight, 1, 59, 69, 69},
};

bool AnyFlying(std::span<const ShotRecord> records) {
    for (const ShotRecord& r : records)
        if (r.active != 0) return true;
    return false;
}

class DropsInTheirStage : public ::testing::TestWithParam<StageDrop> {
  protected:
    harness::WorkDir work;
};

TEST_P(DropsInTheirStage, TheFirstGroupComesAtItsAttackCount) {
    const StageDrop& c = GetParam();
    harness::Options options;
    options.fixedFrameMs = 16;
    harness::Game game(options);
    boss_shot_test::EnterFight(game, c.fight, c.level, c.from);
    const BossState& boss = *c.fight.boss;
    while (boss.attackCounter < c.to) {
        const bool due = boss.attackCounter + 1 == c.first;
        game.RunFrames(1);
        ASSERT_EQ(AnyFlying(c.records), due) << "at " << boss.attackCounter;
        if (due) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, DropsInTheirStage, ::testing::ValuesIn(kStageDrops),
                         [](const auto& info) {
                             return std::string(info.param.name) + "Level" +
                                    std::to_string(info.param.level);
                         });

// Where two windows of boss 3's timeline meet, the groups under both get two Schedule calls.
TEST(DropsWhereWindowsMeet, BothWindowsAdvanceTheCycle) {
    harness::WorkDir work;
    harness::Options options;
    options.fixedFrameMs = 16;
    harness::Game game(options);
    boss_shot_test::EnterFight(game, kBoss3Fight, 1, 698);  // the windows 500..700 and 700..1000
    game.RunFrames(1);
    const int before = Boss3ShotD::records[0].fireTimer;
    game.RunFrames(1);
    ASSERT_EQ(boss3State.attackCounter, 700);
    for (const ShotRecord& r : Boss3ShotD::records) EXPECT_EQ(r.fireTimer, before + 2);
    for (const ShotRecord& r : Boss3ShotE::records) EXPECT_EQ(r.fireTimer, before + 2);
}

// Boss 4's first twin window runs 21 frames: the pairs of ticks 10 and 20 fall from all three
// families, and the timers wait at 21 until the next window.
TEST(DropsWhereWindowsMeet, Boss4sFirstTwinWindowLaunchesTwoPairsAndHoldsTheTimers) {
    harness::WorkDir work;
    harness::Options options;
    options.fixedFrameMs = 16;
    harness::Game game(options);
    boss_shot_test::EnterFight(game, kBoss4Fight, 1, 59);
    while (boss4State.attackCounter < 100) game.RunFrames(1);
    for (std::span<ShotRecord> twins :
         {std::span<ShotRecord>(Boss4TwinA::records), std::span<ShotRecord>(Boss4TwinB::records),
          std::span<ShotRecord>(Boss4TwinC::records)}) {
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(twins[i].active, i < 4 ? 1 : 0) << i;
            EXPECT_EQ(twins[i].fireTimer, 21) << i;
        }
    }
}

}  // namespace
