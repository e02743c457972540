// A whole game through the real program loop, every boss ending its stage by the time-out:
// title, select, stages 1 to 5, ending and the title again, with each change's wipe and music.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/keys.h"
#include "game/flow/scenes.h"
#include "game/world/game_state.h"
#include "tests/harness/harness.h"
#include "tests/support/framework_fixture.h"

namespace {

using harness::Game;

bool InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted,
             std::string* missing) {
    size_t at = 0;
    for (const std::string& line : lines)
        if (at < wanted.size() && line == wanted[at]) ++at;
    if (at < wanted.size()) *missing = wanted[at];
    return at == wanted.size();
}

struct Stage {
    int scene;
    float timeOut;
};

// The stages in the order a game plays them, with the clock value of each boss's time-out.
constexpr Stage kChain[] = {
    {scene::kStage1, 10000}, {scene::kStage2, 11000}, {scene::kStage3, 11000},
    {scene::kStage4, 11000}, {scene::kStage5, 11000},
};

TEST(BossChain, EveryBossTimesOutAndTheGameRunsFromTitleToTitle) {
    testing_support::TempDir data;
    harness::WorkDir work;
    harness::WriteDataFolder(data.Path());
    harness::Options options;
    options.dataDir = data.Path();
    options.fixedFrameMs = 16;
    Game game(options);

    game.RunFrames(3);
    game.Tap(vk::kEnter);
    ASSERT_TRUE(game.RunUntilScene(scene::kLevelSelect, 3));
    game.RunFrames(30);
    game.Tap(vk::kF1);
    ASSERT_TRUE(game.RunUntilScene(scene::kStage1, 3));
    noDeath = 1;
    for (const Stage& stage : kChain) {
        SCOPED_TRACE(stage.scene);
        ASSERT_EQ(currentScene, stage.scene);
        // The stage's music starts and its wipe runs out; the waves are skipped by moving the
        // clock on to the boss's time-out.
        game.RunFrames(70);
        scrollDistance = stage.timeOut;
        int frames = 0;
        while (currentScene == stage.scene && frames < 400) {
            game.RunFrames(1);
            ++frames;
        }
        ASSERT_NE(currentScene, stage.scene);
    }
    ASSERT_EQ(currentScene, scene::kEnding);
    game.RunFrames(70);
    game.Tap(vk::kSpace);
    ASSERT_TRUE(game.RunUntilScene(scene::kTitle, 3));
    game.RunFrames(70);

    std::string missing;
    EXPECT_TRUE(InOrder(game.TraceLines(),
                        {"scene 0 -> 1",
                         "scene 1 -> 11 wipe 3/26",
                         "wipe done 26",
                         "scene 11 -> 2 wipe 3/26",
                         "music play MIDI/TVM1.MID",
                         "wipe done 26",
                         "music stop",
                         "scene 2 -> 3 wipe 3/30",
                         "music play MIDI/TVM2.MID",
                         "wipe done 30",
                         "music stop",
                         "scene 3 -> 5 wipe 3/60",
                         "music play MIDI/TVM3.MID",
                         "wipe done 60",
                         "music stop",
                         "scene 5 -> 6 wipe 3/30",
                         "music play MIDI/TVM4.MID",
                         "wipe done 30",
                         "music stop",
                         "scene 6 -> 8 wipe 3/30",
                         "music play MIDI/TVM5.MID",
                         "wipe done 30",
                         "music stop",
                         "scene 8 -> 10 wipe 3/30",
                         "music play MIDI/TVM6.MID",
                         "wipe done 30",
                         "scene 10 -> 1 wipe 3/60",
                         "wipe done 60"},
                        &missing))
        << "missing " << missing << " in " << ::testing::PrintToString(game.TraceLines());
    // Each stage's music is started once and stopped only by its boss's death.
    for (const char* music :
         {"music play MIDI/TVM1.MID", "music play MIDI/TVM2.MID", "music play MIDI/TVM3.MID",
          "music play MIDI/TVM4.MID", "music play MIDI/TVM5.MID"})
        EXPECT_EQ(game.Count(music), 1) << music;
}

}  // namespace
