// The aimed chains, spreads and rings in their stages, run by the real program loop: each
// family first flies on the attack counter its timeline window gives, the families no window
// launches in play stay parked, and boss 8's scene launches boss 3's rings from where boss 3
// waits, off the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "bosses/common/boss_pools.h"
#include "framework/draw/kz_draw.h"
#include "game/flow/scenes.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "player/player.h"
#include "tests/harness/harness.h"
#include "tests/support/framework_fixture.h"

namespace {

using harness::Game;

template <auto& Pool>
bool Flying() {
    for (const auto& record : Pool)
        if (record.active != 0) return true;
    return false;
}

constexpr int kNever = -1;

struct Launch {
    const char* name;
    bool (*flying)();
    int counter;  // the attack counter of the frame it first flies in
};

#define FAMILY(name) #name, &Flying < name::records>

// Stage 1 at level 1, in the ordinary game mode.
const Launch kStage1[] = {
    {FAMILY(Boss1SpreadA), 40},    {FAMILY(Boss1AimedI), 100},    {FAMILY(Boss1AimedJ), 100},
    {FAMILY(Boss1AimedC), 170},    {FAMILY(Boss1AimedD), 170},    {FAMILY(Boss1AimedE), 170},
    {FAMILY(Boss1AimedF), 170},    {FAMILY(Boss1AimedG), 170},    {FAMILY(Boss1AimedH), 170},
    {FAMILY(Boss1SpreadB), 239},   {FAMILY(Boss1SpreadC), 279},   {FAMILY(Boss1SpreadD), 419},
    {FAMILY(Boss1AimedA), kNever}, {FAMILY(Boss1AimedB), kNever}, {FAMILY(Boss1VolleyA), kNever},
};

// Stage 5's rings, watched from just before their windows open.
const Launch kStage5RingC[] = {
    {FAMILY(Boss3RingC), 409},    {FAMILY(Boss3RingA), kNever}, {FAMILY(Boss3RingB), kNever},
    {FAMILY(Boss3RingD), kNever}, {FAMILY(Boss3RingE), kNever},
};
const Launch kStage5RingE[] = {
    {FAMILY(Boss3RingE), 909},
    {FAMILY(Boss3RingC), kNever},
};

// Stage 3 at level 1: boss 4's fans, chains and rings from its first attack on.
const Launch kStage3[] = {
    {FAMILY(Boss4FanA), 49},         {FAMILY(Boss4FanB), 49},
    {FAMILY(Boss4SpinnerAC), 100},   {FAMILY(Boss4SpinnerAD), 100},
    {FAMILY(Boss4SpinnerY), 160},    {FAMILY(Boss4SpinnerZ), 160},
    {FAMILY(Boss4SpinnerC), 250},    {FAMILY(Boss4SpinnerH), 250},
    {FAMILY(Boss4SpinnerO), 250},    {FAMILY(Boss4SpinnerT), 250},
    {FAMILY(Boss4SpinnerAA), 300},   {FAMILY(Boss4SpinnerAB), 300},
    {FAMILY(Boss4SpinnerI), kNever}, {FAMILY(Boss4SpinnerU), kNever},
    {FAMILY(Boss4SpinnerA), kNever}, {FAMILY(Boss4SpinnerB), kNever},
    {FAMILY(Boss4SpinnerJ), kNever}, {FAMILY(Boss4SpinnerM), kNever},
    {FAMILY(Boss4SpinnerN), kNever}, {FAMILY(Boss4SpinnerX), kNever},
    {FAMILY(Boss4RingA), kNever},    {FAMILY(Boss4RingB), kNever},
};
// The seven-way fans of chains come only in the window from 1200.
const Launch kStage3Late[] = {
    {FAMILY(Boss4SpinnerI), 1200},
    {FAMILY(Boss4SpinnerU), 1200},
};

// Stage 4 at level 1: boss 5's fans.
const Launch kStage4[] = {
    {FAMILY(Boss5FanA), 269},
    {FAMILY(Boss5FanB), 269},
    {FAMILY(Boss5FanC), 519},
    {FAMILY(Boss5FanD), 519},
};

class BossAimedStage : public ::testing::Test {
  protected:
    BossAimedStage() { harness::WriteDataFolder(data.Path()); }
    harness::Options Options() const {
        harness::Options options;
        options.dataDir = data.Path();
        options.fixedFrameMs = 16;
        return options;
    }
    // Into the stage's boss phase with the boss at rest and already hit, so that its attack
    // timeline runs from the first frame.
    static void Enter(Game& game, int scene, BossState& boss, float phase, float restClock,
                      float hp) {
        game.RunFrames(2);
        ResetStage();
        ResetGame();
        level = 1;
        game.EnterScene(scene);
        game.RunFrames(2);
        noDeath = 1;
        playerX = LayoutProfile::playerStartX;  // where the select screen puts the ship
        playerY = LayoutProfile::playerStartY;
        scrollDistance = phase + 1;
        boss.pathTimer = restClock;
        boss.hp = hp;
    }
    // Runs until the attack counter reaches `last`; notes the counter at each first flight.
    static void Watch(Game& game, const BossState& boss, std::span<const Launch> launches, int last,
                      std::vector<int>& seen) {
        seen.assign(launches.size(), kNever);
        int frames = 0;
        while (boss.attackCounter < last && frames < 500) {
            game.RunFrames(1);
            ++frames;
            for (size_t i = 0; i < launches.size(); ++i)
                if (seen[i] == kNever && launches[i].flying()) seen[i] = boss.attackCounter;
        }
        ASSERT_EQ(boss.attackCounter, last);
    }

    testing_support::TempDir data;
    harness::WorkDir work;
};

struct Fight {
    int scene;
    BossState* boss;
    float phase, restClock, hp;
    std::span<const Launch> launches;
    int fromCounter, toCounter;
};

const Fight kFights[] = {
    {scene::kStage1, &boss1State, 1100, 140, 1000, kStage1, 0, 450},
    {scene::kStage5, &boss3State, 1260, 100, 1400, kStage5RingC, 395, 420},
    {scene::kStage5, &boss3State, 1260, 100, 1400, kStage5RingE, 875, 915},
    {scene::kStage3, &boss4State, 1470, 80, 700, kStage3, 0, 310},
    {scene::kStage3, &boss4State, 1470, 80, 700, kStage3Late, 1190, 1205},
    {scene::kStage4, &boss5State, 1300, 140, 900, kStage4, 230, 530},
};

TEST_F(BossAimedStage, FamiliesLaunchInTheirTimelineWindows) {
    for (const Fight& f : kFights) {
        SCOPED_TRACE(f.scene);
        Game game(Options());
        Enter(game, f.scene, *f.boss, f.phase, f.restClock, f.hp);
        f.boss->attackCounter = f.fromCounter;
        std::vector<int> seen;
        Watch(game, *f.boss, f.launches, f.toCounter, seen);
        for (size_t i = 0; i < f.launches.size(); ++i)
            EXPECT_EQ(seen[i], f.launches[i].counter) << f.launches[i].name;
    }
}

TEST_F(BossAimedStage, RingsFromTheParkedBoss3InBoss8sSceneAreParkedAtOnce) {
    Game game(Options());
    Enter(game, scene::kStage5Alt, boss8State, 1800, 0, 1100);
    boss8State.attackCounter = 250;
    // Its window opens at 260: the 30th call, at 289, launches ring 0 far below the screen,
    // and the same frame's Move parks it again.
    std::vector<int> seen;
    const Launch ringE[] = {{FAMILY(Boss3RingE), kNever}};
    Watch(game, boss8State, ringE, 300, seen);
    EXPECT_EQ(seen[0], kNever);
    for (const AimedRingShot& r : Boss3RingE::records) {
        EXPECT_EQ(r.timer, 300 - 259);
        EXPECT_EQ(r.x, kParkX);
        EXPECT_EQ(r.y, kParkY);
    }
}

// Frame dumps of boss 1's attack rows in play, in both programs: the first spreads, the chains
// straight at the ship, the fans of chains and the three later spreads. Runs only when
// TOLVANE_DUMP_DIR names a folder to write them to.
TEST_F(BossAimedStage, FrameDumpsOfBoss1sAimedAttacks) {
    const char* dir = std::getenv("TOLVANE_DUMP_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "set TOLVANE_DUMP_DIR to write the frames";
    harness::Options options;  // the stand-in pictures of the data folder, not plain colours
    options.fixedFrameMs = 16;
    Game game(options);
    Enter(game, scene::kStage1, boss1State, 1100, 140, 1000);
    shipImage = kzDraw::LoadObject("IMAGE/MYME1.BMP", 1);  // as the select screen does
    const std::pair<int, const char*> shots[] = {
        {75, "spread-a"},  {130, "chains-i-j"}, {195, "chain-fans"},
        {275, "spread-b"}, {330, "spread-c"},   {450, "spread-d"},
    };
    for (const auto& [counter, what] : shots) {
        while (boss1State.attackCounter < counter) game.RunFrames(1);
        EXPECT_TRUE(game.DumpFrame(std::string(dir) + "/" +
                                   std::to_string(LayoutProfile::screenWidth) + "-boss1-" + what +
                                   ".bmp"));
    }
}

// Frame dumps of bosses 4 and 5 attacking in play, in both programs: boss 4's fans, twin
// drops, sliding chains, chains straight at the ship, side fans of chains and the low chains,
// and boss 5's fans of seven and five. Runs only when TOLVANE_DUMP_DIR names a folder.
TEST_F(BossAimedStage, FrameDumpsOfBoss4And5sAttacks) {
    const char* dir = std::getenv("TOLVANE_DUMP_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "set TOLVANE_DUMP_DIR to write the frames";
    struct Shot {
        int counter;
        const char* what;
    };
    struct Boss {
        int number, scene;
        BossState* state;
        float phase, restClock, hp;
        std::vector<Shot> shots;
    };
    const Boss bosses[] = {
        {4,
         scene::kStage3,
         &boss4State,
         1470,
         80,
         700,
         {{70, "fans"},
          {85, "twins"},
          {135, "sliding-chains"},
          {185, "chains-y-z"},
          {265, "side-fans"},
          {340, "chains-aa-ab"}}},
        {5, scene::kStage4, &boss5State, 1300, 140, 900, {{285, "fans-a-b"}, {560, "fans-c-d"}}},
    };
    for (const Boss& b : bosses) {
        harness::Options options;  // the stand-in pictures of the data folder
        options.fixedFrameMs = 16;
        Game game(options);
        Enter(game, b.scene, *b.state, b.phase, b.restClock, b.hp);
        shipImage = kzDraw::LoadObject("IMAGE/MYME1.BMP", 1);  // as the select screen does
        playerX = LayoutProfile::playerStartX - 90;  // off the centre line, so the fans lean
        for (const Shot& s : b.shots) {
            while (b.state->attackCounter < s.counter) game.RunFrames(1);
            EXPECT_TRUE(game.DumpFrame(std::string(dir) + "/" +
                                       std::to_string(LayoutProfile::screenWidth) + "-boss" +
                                       std::to_string(b.number) + "-" + s.what + ".bmp"));
        }
    }
}

}  // namespace
