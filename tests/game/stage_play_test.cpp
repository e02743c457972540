// Each stage played through the real program's loop for a minute of game time, in the layout
// of the program under test, from a game started the way the select screen starts one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "framework/system/kz_system.h"
#include "game/flow/scenes.h"
#include "game/stages/stage_frame.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "tests/harness/harness.h"
#include "tests/support/framework_fixture.h"

namespace {

class StagePlay : public ::testing::TestWithParam<int> {
  protected:
    StagePlay() { harness::WriteDataFolder(data.Path()); }
    testing_support::TempDir data;
    harness::WorkDir work;
};

// Frames of 100 ms, the longest a frame may count: a minute is 600 of them.
constexpr int kFrameMs = 100;
constexpr int kQuarter = 60000 / kFrameMs / 4;
constexpr int kMinute = 4 * kQuarter;

TEST_P(StagePlay, RunsAMinuteWithoutAFault) {
    const int scene = GetParam();
    const stage::Definition& def = *stage::DefinitionOf(scene);
    harness::Options options;
    // The stand-in pictures when the build made them, else plain colours.
    const char* standIns = std::getenv("TOLVANE_DATA_DIR");
    options.dataDir = standIns ? standIns : data.Path();
    options.fixedFrameMs = kFrameMs;
    harness::Game game(options);
    ASSERT_TRUE(game.RunFrames(3));  // the title
    // A game as the select screen starts one, then straight into the stage.
    game.StartGameAt(scene);
    // Frame dumps for a look, on request.
    const char* dumps = std::getenv("TOLVANE_STAGE_DUMPS");
    for (int part = 1; part <= 4; ++part) {
        ASSERT_TRUE(game.RunFrames(kQuarter)) << def.name;
        ASSERT_EQ(currentScene, scene) << def.name;
        if (dumps)
            game.DumpFrame(std::string(dumps) + "/" + def.name + "_" +
                           std::to_string(LayoutProfile::screenWidth) + "_" + std::to_string(part) +
                           ".bmp");
    }
    // The clock ran at its stage's rate for the whole minute.
    EXPECT_NEAR(scrollDistance, def.clockRate * kMinute * kFrameMs / 1000.0f, 1.0f) << def.name;
    EXPECT_EQ(stageFrame, kMinute) << def.name;
    EXPECT_EQ(game.Count(std::string("music play ") + def.music), 1) << def.name;
}

std::string SceneName(const ::testing::TestParamInfo<int>& info) {
    return stage::DefinitionOf(info.param)->name;
}
INSTANTIATE_TEST_SUITE_P(Stages, StagePlay,
                         ::testing::Values(scene::kStage1, scene::kStage2, scene::kStage3,
                                           scene::kStage4, scene::kStage5),
                         SceneName);

}  // namespace
