// The program's screen with the game's own pictures (from $TOLVANE_DATA_DIR) and a new game at a
// stage start, for frames drawn with the real pictures. Skipped when the probe picture is not
// there.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/draw/kz_draw.h"
#include "game/flow/game.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "platform/headless/headless.h"
#include "tests/game/game_world_fixture.h"

namespace testing_support {

class GamePicturesTest : public GameWorldTest {
  protected:
    explicit GamePicturesTest(const char* probe) : probe_(probe) {}
    void SetUp() override {
        GameWorldTest::SetUp();
        const char* data = std::getenv("TOLVANE_DATA_DIR");
        if (!data || !std::filesystem::exists(std::filesystem::path(data) / "IMAGE" / probe_)) {
            GTEST_SKIP() << "no pictures beside the programs";
        }
        plat::headless::SetExecutablePath(std::string(data) + "/Tolvane" +
                                          std::to_string(LayoutProfile::screenWidth));
        plat::OpenWindow("test");
        LoadGameAssets();
        plat::headless::SetCalendarSeconds(1700000000);
        ResetGame();
        ResetStage();
        frameSeconds = 1.0f / 60;
    }
    void TearDown() override { kzDraw::Release(); }

  private:
    const char* probe_;
};

}  // namespace testing_support
