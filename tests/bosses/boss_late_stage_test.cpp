// Bosses 6 to 8 in their stages: boss 7's drops, rings, fans, arcs and walls launch in stage 2
// at the attack counts their windows and first ticks give, bosses 6 and 8 likewise in the
// alternative stages, entered directly; and the attack counters of stages 2 and 5 wrap at
// every level; out of stage 2 boss 7's shots never fly.
#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tests/bosses/boss_shot_fixture.h"

namespace {

using boss_shot_test::Fight;
using boss_shot_test::kBoss3Fight;
using boss_shot_test::kBoss6Fight;
using boss_shot_test::kBoss7Fight;
using boss_shot_test::kBoss8Fight;

// A stage run by the real program loop at fixed 16 ms frames.
template <typename Case>
class InStage : public ::testing::TestWithParam<Case> {
  protected:
    static harness::Options Fixed() {
        harness::Options options;
        options.fixedFrameMs = 16;
        return options;
    }
    harness::WorkDir work;
};

template <auto& records>
bool Flying() {
    for (const auto& r : records)
        if (r.active != 0) return true;
    return false;
}

struct Launch {
    const char* name;
    bool (*flying)();
    Fight fight;
    int from;   // the attack count before the family's window opens
    int first;  // the count of the first launch
};

void PrintTo(const Launch& c, std::ostream* os) {
    *os << c.name;
}

#define FAMILY(name) #name, &Flying < name::records>

const Launch kLaunches[] = {
    // Boss 7, stage 2.
    {FAMILY(Boss7ShotA), kBoss7Fight, 29, 49},
    {FAMILY(Boss7ShotB), kBoss7Fight, 29, 49},
    {FAMILY(Boss7ShotC), kBoss7Fight, 109, 119},
    {FAMILY(Boss7ShotD), kBoss7Fight, 109, 119},
    {FAMILY(Boss7ShotJ), kBoss7Fight, 199, 209},
    {FAMILY(Boss7ShotK), kBoss7Fight, 199, 209},
    // 50 calls in 200..249, two at 250 where the windows meet, then one a count.
    {FAMILY(Boss7ShotH), kBoss7Fight, 199, 278},
    {FAMILY(Boss7ShotI), kBoss7Fight, 199, 278},
    {FAMILY(Boss7RingA), kBoss7Fight, 399, 429},
    {FAMILY(Boss7RingB), kBoss7Fight, 399, 429},
    {FAMILY(Boss7ShotG), kBoss7Fight, 449, 469},
    {FAMILY(Boss7ShotE), kBoss7Fight, 479, 489},
    {FAMILY(Boss7ShotF), kBoss7Fight, 479, 489},
    {FAMILY(Boss7ShotL), kBoss7Fight, 579, 589},
    {FAMILY(Boss7ShotM), kBoss7Fight, 579, 589},
    // Boss 6, the alternative stage 4.
    {FAMILY(Boss6ShotA), kBoss6Fight, 0, 10},
    {FAMILY(Boss6ShotB), kBoss6Fight, 0, 10},
    {FAMILY(Boss6ShotC), kBoss6Fight, 99, 129},
    {FAMILY(Boss6ShotH), kBoss6Fight, 399, 409},
    {FAMILY(Boss6ShotI), kBoss6Fight, 399, 409},
    {FAMILY(Boss6RingA), kBoss6Fight, 449, 479},
    {FAMILY(Boss6ShotF), kBoss6Fight, 649, 729},
    {FAMILY(Boss6ShotG), kBoss6Fight, 649, 729},
    {FAMILY(Boss6ShotD), kBoss6Fight, 799, 879},
    {FAMILY(Boss6ShotE), kBoss6Fight, 799, 879},
    // Boss 8, the alternative stage 5.
    {FAMILY(Boss8ShotD), kBoss8Fight, 19, 79},
    {FAMILY(Boss8ShotE), kBoss8Fight, 19, 79},
    {FAMILY(Boss8ShotB), kBoss8Fight, 79, 139},
    {FAMILY(Boss8ShotC), kBoss8Fight, 79, 139},
    {FAMILY(Boss8ShotA), kBoss8Fight, 159, 179},
};

using LateBossLaunches = InStage<Launch>;

TEST_P(LateBossLaunches, TheFirstGroupComesAtItsAttackCount) {
    const Launch& c = GetParam();
    harness::Game game(Fixed());
    boss_shot_test::EnterFight(game, c.fight, 1, c.from);
    const BossState& boss = *c.fight.boss;
    for (int frame = 0; boss.attackCounter < c.first; ++frame) {
        ASSERT_LT(frame, 1000) << "the attack counter stands at " << boss.attackCounter;
        const bool due = boss.attackCounter + 1 == c.first;
        game.RunFrames(1);
        ASSERT_EQ(c.flying(), due) << "at " << boss.attackCounter;
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, LateBossLaunches, ::testing::ValuesIn(kLaunches),
                         [](const auto& info) { return std::string(info.param.name); });

// One whole level-1 cycle of boss 7's attack count in stage 2, run frame by frame: each
// family takes off only inside its own windows, first at the count its first fire value
// gives, and in every one of its windows.
struct Window {
    int from, to;
};

struct Timeline {
    const char* name;
    int (*tookOff)(std::vector<int>&);
    std::vector<Window> windows;
    int first;  // the count of the first launch
};

// Records that went from parked to flying since the last look.
template <auto& records>
int TookOff(std::vector<int>& was) {
    was.resize(std::size(records));
    int n = 0;
    for (size_t i = 0; i < std::size(records); ++i) {
        n += was[i] == 0 && records[i].active != 0;
        was[i] = records[i].active;
    }
    return n;
}

#define TAKE_OFF(name) #name, &TookOff < name::records>

const Timeline kBoss7Timeline[] = {
    {TAKE_OFF(Boss7ShotA), {{30, 150}}, 49},
    {TAKE_OFF(Boss7ShotB), {{30, 150}}, 49},
    {TAKE_OFF(Boss7ShotC), {{110, 200}}, 119},
    {TAKE_OFF(Boss7ShotD), {{110, 200}}, 119},
    {TAKE_OFF(Boss7ShotJ), {{200, 400}, {750, 1100}}, 209},
    {TAKE_OFF(Boss7ShotK), {{200, 400}, {750, 1100}}, 209},
    {TAKE_OFF(Boss7ShotH), {{200, 400}, {500, 1000}}, 278},
    {TAKE_OFF(Boss7ShotI), {{200, 400}, {500, 1000}}, 278},
    {TAKE_OFF(Boss7RingA), {{400, 500}}, 429},
    {TAKE_OFF(Boss7RingB), {{400, 500}}, 429},
    {TAKE_OFF(Boss7ShotG), {{450, 500}}, 469},
    {TAKE_OFF(Boss7ShotE), {{480, 580}}, 489},
    {TAKE_OFF(Boss7ShotF), {{480, 580}}, 489},
    {TAKE_OFF(Boss7ShotL), {{580, 700}, {1050, 1300}}, 589},
    {TAKE_OFF(Boss7ShotM), {{580, 700}, {1050, 1300}}, 589},
};

class Boss7Cycle : public ::testing::Test {
  protected:
    harness::WorkDir work;
};

TEST_F(Boss7Cycle, EveryFamilyLaunchesInItsWindowsAndOnlyThere) {
    harness::Options options;
    options.fixedFrameMs = 16;
    harness::Game game(options);
    boss_shot_test::EnterFight(game, kBoss7Fight, 1, 0);
    constexpr size_t kFamilies = std::size(kBoss7Timeline);
    std::vector<std::vector<int>> was(kFamilies), counts(kFamilies);
    for (size_t f = 0; f < kFamilies; ++f) kBoss7Timeline[f].tookOff(was[f]);
    for (int frame = 0; frame < 1300; ++frame) {
        const int tested = boss7State.attackCounter + 1;
        game.RunFrames(1);
        for (size_t f = 0; f < kFamilies; ++f) {
            if (kBoss7Timeline[f].tookOff(was[f]) > 0) counts[f].push_back(tested);
        }
    }
    ASSERT_EQ(boss7State.attackCounter, 0) << "the cycle did not wrap after 1300";
    for (size_t f = 0; f < kFamilies; ++f) {
        const Timeline& t = kBoss7Timeline[f];
        SCOPED_TRACE(t.name);
        ASSERT_FALSE(counts[f].empty());
        EXPECT_EQ(counts[f].front(), t.first);
        for (int count : counts[f]) {
            bool inside = false;
            for (const Window& w : t.windows) inside = inside || (count >= w.from && count <= w.to);
            EXPECT_TRUE(inside) << "launched at " << count;
        }
        for (const Window& w : t.windows) {
            bool seen = false;
            for (int count : counts[f]) seen = seen || (count >= w.from && count <= w.to);
            EXPECT_TRUE(seen) << "nothing in [" << w.from << ", " << w.to << "]";
        }
    }
}

// Boss 7 flies only in stage 2. The alternative stage 2 schedules its pairs and triplets from
// boss 2's timeline, from the parked boss 7, so each is parked by the Move of the frame that
// launched it; stage 5 moves and draws boss 7's other families and never launches them.
struct ParkedCase {
    const char* name;
    Fight fight;
    int frames;
    std::vector<std::pair<std::span<ShotRecord>, int>> timers;  // each pool's timer at the end
    std::vector<std::span<AimedRingShot>> rings;
};

void PrintTo(const ParkedCase& c, std::ostream* os) {
    *os << c.name;
}

// Boss 2 in the alternative stage 2, below its attack gate.
constexpr Fight kBoss2AltFight{scene::kStage2Alt, &boss2State, 1050, 0, 500};

const ParkedCase kParked[] = {
    // Counts 1 to 250: [0, 100] calls A and B 100 times, [100, 200] C and D 101 times.
    {"Stage2AltPairsAndTriplets",
     kBoss2AltFight,
     250,
     {{Boss7ShotA::records, 100},
      {Boss7ShotB::records, 100},
      {Boss7ShotC::records, 101},
      {Boss7ShotD::records, 101}},
     {}},
    {"Stage5",
     kBoss3Fight,
     400,
     {{Boss7ShotE::records, 0},
      {Boss7ShotF::records, 0},
      {Boss7ShotG::records, 0},
      {Boss7ShotH::records, 0},
      {Boss7ShotI::records, 0},
      {Boss7ShotJ::records, 0},
      {Boss7ShotK::records, 0},
      {Boss7ShotL::records, 0},
      {Boss7ShotM::records, 0}},
     {Boss7RingA::records, Boss7RingB::records}},
};

using Boss7Parked = InStage<ParkedCase>;

TEST_P(Boss7Parked, ItsShotsNeverFlyOutsideStage2) {
    const ParkedCase& c = GetParam();
    harness::Game game(Fixed());
    boss_shot_test::EnterFight(game, c.fight, 1, 0);
    for (int frame = 0; frame < c.frames; ++frame) {
        game.RunFrames(1);
        for (const auto& [pool, timer] : c.timers) {
            for (const ShotRecord& r : pool) {
                ASSERT_EQ(r.active, 0) << "frame " << frame;
                ASSERT_EQ(r.y, 2550) << "frame " << frame;
            }
        }
        for (std::span<AimedRingShot> pool : c.rings) {
            for (const AimedRingShot& r : pool) ASSERT_EQ(r.active, 0) << "frame " << frame;
        }
    }
    ASSERT_GE(c.fight.boss->attackCounter, c.frames) << "the boss stopped attacking";
    for (const auto& [pool, timer] : c.timers) EXPECT_EQ(pool[0].fireTimer, timer);
}

INSTANTIATE_TEST_SUITE_P(Stages, Boss7Parked, ::testing::ValuesIn(kParked),
                         [](const auto& info) { return std::string(info.param.name); });

// Boss 7 wraps after 1300 at every level but 3, where the arm phase runs on to 2710; boss 3
// (stage 5) after 3000 at every level but 2 and 3, where it runs on to 4390. A level outside
// 1 to 3 (0 until the select screen sets it) wraps as the lowest.
struct WrapCase {
    const char* name;
    Fight fight;
    int level;
    int from;   // the count before the frame
    int after;  // the count after it
};

void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

const WrapCase kWraps[] = {
    {"Boss7Level0", kBoss7Fight, 0, 1299, 0},    {"Boss7Level1", kBoss7Fight, 1, 1299, 0},
    {"Boss7Level2", kBoss7Fight, 2, 1299, 0},    {"Boss7Level3", kBoss7Fight, 3, 1299, 1300},
    {"Boss7Level3End", kBoss7Fight, 3, 2709, 0}, {"Boss7Level4", kBoss7Fight, 4, 1299, 0},
    {"Boss3Level0", kBoss3Fight, 0, 2999, 0},    {"Boss3Level1", kBoss3Fight, 1, 2999, 0},
    {"Boss3Level2", kBoss3Fight, 2, 2999, 3000}, {"Boss3Level2End", kBoss3Fight, 2, 4389, 0},
    {"Boss3Level3End", kBoss3Fight, 3, 4389, 0}, {"Boss3Level4", kBoss3Fight, 4, 2999, 0},
};

using AttackCounterWrap = InStage<WrapCase>;

TEST_P(AttackCounterWrap, TheCounterGoesBackToTheStartOfItsCycle) {
    const WrapCase& c = GetParam();
    harness::Game game(Fixed());
    boss_shot_test::EnterFight(game, c.fight, c.level, c.from);
    game.RunFrames(1);
    EXPECT_EQ(c.fight.boss->attackCounter, c.after);
}

INSTANTIATE_TEST_SUITE_P(Stages, AttackCounterWrap, ::testing::ValuesIn(kWraps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
