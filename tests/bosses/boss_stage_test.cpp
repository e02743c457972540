// Each boss in its own stage scene, run by the real program loop at fixed 16 ms frames: the
// time-out and a death by hits end the stage with the boss's scene change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/common/boss_pools.h"
#include "game/flow/keys.h"
#include "game/flow/scenes.h"
#include "game/flow/sounds.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "tests/harness/harness.h"
#include "tests/support/framework_fixture.h"

namespace {

using harness::Game;

struct StageCase {
    int scene;
    BossState* boss;
    void (*setHit)(int);
    float phaseFrom, timeOut;
    float startHp;
    int nextScene, wipeLength;
};

#define BOSS(n) &boss##n##State, &Boss##n::SetHit

const StageCase kStages[] = {
    {scene::kStage1, BOSS(1), 1100, 10000, 1020, scene::kStage2, 30},
    {scene::kStage2, BOSS(7), 1060, 11000, 1000, scene::kStage3, 60},
    {scene::kStage2Alt, BOSS(2), 1050, 11000, 600, scene::kStage3, 30},
    {scene::kStage3, BOSS(4), 1470, 11000, 800, scene::kStage4, 30},
    {scene::kStage4, BOSS(5), 1300, 11000, 1000, scene::kStage5, 30},
    {scene::kStage4Alt, BOSS(6), 1250, 11000, 1400, scene::kStage5, 30},
    {scene::kStage5, BOSS(3), 1260, 11000, 1500, scene::kEnding, 30},
    {scene::kStage5Alt, BOSS(8), 1800, 11000, 1220, scene::kEnding, 60},
};

// At 16 ms a frame every Die call adds 0.16 to the death clock, so the 438th call is the
// first above 70.
constexpr int kLastDieCall = 438;

class BossStage : public ::testing::Test {
  protected:
    BossStage() { harness::WriteDataFolder(data.Path()); }
    harness::Options Options() const {
        harness::Options options;
        options.dataDir = data.Path();
        options.fixedFrameMs = 16;
        return options;
    }
    // Into the stage as the select screen leaves it: a fresh stage, an undying ship.
    static void Enter(Game& game, const StageCase& c) {
        game.RunFrames(2);
        ResetStage();
        ResetGame();
        game.EnterScene(c.scene);
        game.RunFrames(2);
        noDeath = 1;
    }
    static std::string Change(const StageCase& c) {
        return "scene " + std::to_string(c.scene) + " -> " + std::to_string(c.nextScene) +
               " wipe 3/" + std::to_string(c.wipeLength);
    }
    static int Explosions(const Game& game) {
        return game.Count("sound " + std::to_string(snd::BOM));
    }

    testing_support::TempDir data;
    harness::WorkDir work;
};

TEST_F(BossStage, ABossNeverHitDiesAtTheTimeOutAndEndsItsStage) {
    for (const StageCase& c : kStages) {
        SCOPED_TRACE(c.scene);
        Game game(Options());
        Enter(game, c);
        scrollDistance = c.timeOut;
        const int soundsBefore = Explosions(game);
        // The first frame's Die comes from the time-out alone, every later frame has two.
        int frames = 0;
        while (currentScene == c.scene && frames < 400) {
            game.RunFrames(1);
            ++frames;
        }
        EXPECT_EQ(frames, (kLastDieCall + 2) / 2);
        EXPECT_EQ(currentScene, c.nextScene);
        EXPECT_EQ(game.TraceLines().back(), Change(c));
        // The call that ended the stage was the last: the time-out test of that frame read
        // the fresh clock and left the fresh boss whole.
        EXPECT_GT(Explosions(game), soundsBefore);
        EXPECT_FLOAT_EQ(c.boss->hp, c.startHp);
        EXPECT_FLOAT_EQ(c.boss->deathTimer, 0);
        EXPECT_FLOAT_EQ(scrollDistance, 0);
        EXPECT_GE(game.Count("music stop"), 1);
    }
}

TEST_F(BossStage, ABossKilledByHitsEndsItsStageTheSameWay) {
    for (const StageCase& c : kStages) {
        SCOPED_TRACE(c.scene);
        Game game(Options());
        Enter(game, c);
        scrollDistance = c.phaseFrom + 50;
        c.boss->hp = 3;  // two main shots: 100 hit points a second each
        const int soundsBefore = Explosions(game);
        int frames = 0;
        while (currentScene == c.scene && frames < 600) {
            game.RunFrames(1);
            ++frames;
            // After the presentation, as the weapon code hits: the boss flags the hit and
            // loses the shot's share, on and on while it dies.
            c.setHit(0);
            c.boss->hp -= 100 * frameSeconds;
        }
        // Two frames of hits, then one Die a frame from the boss's Draw.
        EXPECT_EQ(frames, 2 + kLastDieCall);
        EXPECT_EQ(currentScene, c.nextScene);
        EXPECT_EQ(game.TraceLines().back(), Change(c));
        EXPECT_GT(Explosions(game), soundsBefore);
        EXPECT_GE(game.Count("music stop"), 1);
    }
}

}  // namespace
