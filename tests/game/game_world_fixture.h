// A fresh framework and a fresh game world for every test of the game's own state.
#pragma once

#include <unistd.h>

#include <string>

#include "framework/system/kz_system.h"
#include "game/world/game_state.h"
#include "player/player.h"
#include "tests/support/framework_fixture.h"

namespace testing_support {

// Puts the game flow's globals back to their start-up values.
inline void ResetGameGlobals() {
    score = 0;
    hiScore = 500;
    bestScoreThisRun = 0;
    gameMode = 0;
    gameVariant = 0;
    level = 0;
    life = 0;
    bombStock = 0;
    scrollDistance = 0;
    frameSeconds = 0;
}

class GameWorldTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ResetGameGlobals();
    }
};

}  // namespace testing_support
