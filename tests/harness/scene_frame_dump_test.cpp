// Frame dumps of the menu screens and the ending from the generated data, for looking at.
// Runs only when TOLVANE_DUMP_DIR names a folder to write them to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/flow/keys.h"
#include "game/flow/scenes.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"
#include "tests/harness/harness.h"

namespace {

TEST(SceneFrameDump, MenusAndEnding) {
    const char* dir = std::getenv("TOLVANE_DUMP_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "set TOLVANE_DUMP_DIR to write the frames";
    const std::string prefix =
        std::string(dir) + "/" + std::to_string(LayoutProfile::screenWidth) + "-";
    harness::WorkDir work;
    harness::Game game;
    game.RunFrames(30);
    EXPECT_TRUE(game.DumpFrame(prefix + "title.bmp"));
    game.Tap(vk::kEnter);
    game.RunFrames(10);
    EXPECT_TRUE(game.DumpFrame(prefix + "title-to-select-wipe.bmp"));
    game.RunFrames(30);
    EXPECT_TRUE(game.DumpFrame(prefix + "select.bmp"));
    game.EnterScene(scene::kShipSelect);
    game.RunFrames(5);
    EXPECT_TRUE(game.DumpFrame(prefix + "ship-select.bmp"));
    game.EnterScene(scene::kEnding);
    game.RunFrames(120);
    EXPECT_TRUE(game.DumpFrame(prefix + "ending-picture.bmp"));
    scrollDistance = 400;
    game.RunFrames(2);
    EXPECT_TRUE(game.DumpFrame(prefix + "ending-credits.bmp"));
}

}  // namespace
