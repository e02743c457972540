// The long hooks of bosses 4 and 5 (beams E and F) in their stages, run by the real program
// loop: every bead leaves by falling past the bottom of the screen, on either screen and at any
// usual frame time, long before its path would run out at age 280.
#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <vector>

#include "layout/layout_profile.h"
#include "tests/bosses/boss_shot_fixture.h"

namespace {

using boss_shot_test::Fight;
using boss_shot_test::kBoss4Fight;
using boss_shot_test::kBoss5Fight;
using boss_shot_test::kBottom;

struct Hooks {
    const char* what;
    Fight fight;
    int from;  // the attack count to start from: the beams' window closes some 120 frames on
    std::span<BeamBead> e, f;
    int frameMs;
};

void PrintTo(const Hooks& c, std::ostream* os) {
    *os << c.what << " at " << c.frameMs << " ms";
}

// Boss 4's beams run while 1510 <= c <= 1900, boss 5's while 5 <= c <= 200.
const Hooks kHooks[] = {
    {"boss 4", kBoss4Fight, 1780, Boss4BeamE::records, Boss4BeamF::records, 10},
    {"boss 4", kBoss4Fight, 1780, Boss4BeamE::records, Boss4BeamF::records, 17},
    {"boss 5", kBoss5Fight, 80, Boss5BeamE::records, Boss5BeamF::records, 10},
    {"boss 5", kBoss5Fight, 80, Boss5BeamE::records, Boss5BeamF::records, 17},
};

class LongHooksInPlay : public ::testing::TestWithParam<Hooks> {
  protected:
    harness::WorkDir work;
};

TEST_P(LongHooksInPlay, EveryBeadLeavesPastTheBottomBeforeItsPathEnds) {
    const Hooks& c = GetParam();
    harness::Options options;
    options.fixedFrameMs = c.frameMs;
    harness::Game game(options);
    boss_shot_test::EnterFight(game, c.fight, 1, c.from);
    gameMode = 1;
    struct Left {
        int y;
        float age;  // the last age seen in flight
    };
    std::vector<Left> left;
    for (std::span<BeamBead> beads : {c.e, c.f}) {
        for (const BeamBead& b : beads) ASSERT_EQ(b.active, 0);
    }
    std::vector<BeamBead> before(c.e.begin(), c.e.end());
    before.insert(before.end(), c.f.begin(), c.f.end());
    for (int frame = 0; frame < 270; ++frame) {
        game.RunFrames(1);
        size_t i = 0;
        for (std::span<BeamBead> beads : {c.e, c.f}) {
            for (const BeamBead& b : beads) {
                if (before[i].active != 0 && b.active == 0) left.push_back({b.y, before[i].age});
                before[i++] = b;
            }
        }
    }
    // Every bead born has left, and by the bottom: a bead freed at its path's end keeps its
    // place on the screen.
    for (const BeamBead& b : before) EXPECT_EQ(b.active, 0);
    // 120 calls of the window, a bead every 3 calls, two families.
    EXPECT_EQ(left.size(), 2u * 40u);
    for (const Left& l : left) {
        EXPECT_GT(l.y, kBottom);
        EXPECT_LT(l.age, 280);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, LongHooksInPlay, ::testing::ValuesIn(kHooks));

}  // namespace
