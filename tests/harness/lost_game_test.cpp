// Whole games through the real program's loop in which the ship never moves and never fires:
// one lost from the title to the title, with the prompt and the growing banner, and one
// continued that plays on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/flow/keys.h"
#include "game/flow/scenes.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "tests/harness/harness.h"
#include "tests/support/framework_fixture.h"

namespace {

using harness::Game;

constexpr int kFrameMs = 16;

// True when `wanted` appear in the trace in this order (other lines may come between).
bool InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
    size_t at = 0;
    for (const std::string& line : lines)
        if (at < wanted.size() && line == wanted[at]) ++at;
    return at == wanted.size();
}

// The frame of the first trace line that is `what` after frame `from`.
uint64_t FrameOf(const Game& game, const std::string& what, uint64_t from = 0) {
    for (const harness::TraceEntry& e : game.Trace())
        if (e.frame >= from && e.what.rfind(what, 0) == 0) return e.frame;
    return 0;
}

bool IsStage(int scene) {
    return scene == scene::kStage1 || scene == scene::kStage2 || scene == scene::kStage3 ||
           scene == scene::kStage4 || scene == scene::kStage5;
}

class WholeGame : public ::testing::Test {
  protected:
    WholeGame() {
        harness::WriteDataFolder(data.Path());
        const char* standIns = std::getenv("TOLVANE_DATA_DIR");
        options.dataDir = standIns ? standIns : data.Path();
        options.fixedFrameMs = kFrameMs;
        const char* dir = std::getenv("TOLVANE_DUMP_DIR");
        if (dir && *dir)
            dumpPrefix = std::string(dir) + "/" + std::to_string(LayoutProfile::screenWidth) + "-";
    }
    // Runs until the continue prompt freezes a stage; false if the game went elsewhere.
    static bool RunUntilPrompt(Game& game, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (continuePrompt == 1 && paused == 1) return true;
            if (!IsStage(currentScene) || !game.RunFrames(1)) return false;
        }
        return false;
    }
    void Dump(const Game& game, const std::string& name) const {
        if (!dumpPrefix.empty()) {
            EXPECT_TRUE(game.DumpFrame(dumpPrefix + name + ".bmp"));
        }
    }
    testing_support::TempDir data;
    harness::WorkDir work;
    harness::Options options;
    std::string dumpPrefix;
};

TEST_F(WholeGame, ALostGameRunsFromTheTitleToTheTitle) {
    Game game(options);
    ASSERT_TRUE(game.StartFromTitle(vk::kF1));
    ASSERT_EQ(life, 999);
    // The enemies so far find a still ship a few times a stage: the gauge starts at its last
    // three deaths, sixteen each.
    life = 48;
    ASSERT_TRUE(RunUntilPrompt(game, 30000)) << ::testing::PrintToString(game.TraceLines());
    const int stage = currentScene;
    EXPECT_EQ(game.Count("death"), 3);
    EXPECT_EQ(life, 0);
    Dump(game, "continue-prompt");
    // The frozen stage waits for its answer.
    const uint64_t frozen = plat::headless::PresentCount();
    game.RunFrames(30);
    EXPECT_EQ(plat::headless::PresentCount(), frozen);
    game.Tap(vk::kN);
    game.RunFrames(1);
    ASSERT_EQ(gameOver, 1);
    // The stage runs on under a banner that grows by 30 pixels a second.
    const float stageClock = scrollDistance;
    game.RunFrames(300);
    Dump(game, "game-over-banner");
    EXPECT_GT(scrollDistance, stageClock);
    EXPECT_NEAR(gameOverZoom, 30 * 300 * kFrameMs / 1000.0f, 0.5f);
    ASSERT_TRUE(game.RunUntilScene(scene::kTitle, 1000));
    const std::vector<std::string> lines = game.TraceLines();
    EXPECT_TRUE(
        InOrder(lines, {"life 999", "scene 11 -> 2 wipe 3/26", "life 48", "death", "life 32",
                        "death", "life 16", "death", "life 0", "continue prompt", "music stop",
                        "game over", "scene " + std::to_string(stage) + " -> 1"}))
        << ::testing::PrintToString(lines);
    // The title came nine seconds after the game over began, without a wipe.
    const uint64_t over = FrameOf(game, "game over");
    const uint64_t title = FrameOf(game, "scene " + std::to_string(stage) + " -> 1", over);
    EXPECT_GE((title - over) * kFrameMs, 9000u);
    EXPECT_LT((title - over) * kFrameMs, 9000u + 2 * kFrameMs);
    EXPECT_EQ(game.Count("continue prompt"), 1);
    EXPECT_EQ(game.Count("game over"), 1);
    game.RunFrames(1);
    EXPECT_EQ(titleFrame, 1) << "the title's entry ran";
}

TEST_F(WholeGame, AContinuedGamePlaysOn) {
    Game game(options);
    ASSERT_TRUE(game.StartFromTitle(vk::kF1));
    game.RunFrames(100);
    score = 4321;
    life = 16;
    ASSERT_TRUE(RunUntilPrompt(game, 20000));
    const int stage = currentScene;
    // S does not pause or unpause under the prompt: the stage stays frozen.
    game.Tap(vk::kS);
    game.RunFrames(10);
    EXPECT_EQ(paused, 1);
    game.Tap(vk::kY);
    EXPECT_EQ(paused, 0);
    EXPECT_EQ(life, 111);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(bombStock, stage == scene::kStage5 ? 3 : 5);
    // It plays on: the ship dies again when the grace is over, and no title comes.
    const uint64_t from = game.FramesRun();
    bool diedAgain = false;
    for (int i = 0; i < 60000 && !diedAgain && IsStage(currentScene); ++i) {
        game.RunFrames(1);
        diedAgain = life == 95;
    }
    EXPECT_TRUE(diedAgain) << ::testing::PrintToString(game.TraceLines());
    EXPECT_GE(game.FramesRun() - from, 249u + 40u) << "not before the grace and an explosion";
    EXPECT_TRUE(IsStage(currentScene));
    EXPECT_EQ(game.Count("game over"), 0);
    EXPECT_TRUE(InOrder(game.TraceLines(), {"continue prompt", "life 111", "death", "life 95"}));
}

}  // namespace
