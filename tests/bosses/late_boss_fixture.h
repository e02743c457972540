// What the tests of the attacks of bosses 6 to 8 share: the three bosses at one known place on
// a screen to draw on, the ship out of reach, a quarter of a second a frame; and the three
// fights in their stages, entered through the harness.
#pragma once

#include <gtest/gtest.h>

#include "bosses/common/boss_pools.h"
#include "framework/system/kz_system.h"
#include "player/player.h"
#include "tests/bosses/boss_fixture.h"
#include "tests/bosses/boss_shot_fixture.h"

namespace late_boss_test {

constexpr float kRight = TOLVANE_SCREEN == 800 ? 800 : 640;
using boss_shot_test::kBottom;

// Bosses 6 to 8 at (123, 7).
class LateBossTest : public boss_test::BossTest {
  protected:
    void SetUp() override {
        BossTest::SetUp();
        for (BossState* b : {&boss6State, &boss7State, &boss8State}) {
            b->x = 123;
            b->y = 7;
        }
        playerX = 2000;
        playerY = -2000;
        playerVulnerable = 1;
        clearShotsFlag = 0;
        frameSeconds = 0.25f;
    }
    void TearDown() override {
        clearShotsFlag = 0;
        BossTest::TearDown();
    }
};

using boss_shot_test::Fight;
using boss_shot_test::kBoss6Fight;
using boss_shot_test::kBoss7Fight;
using boss_shot_test::kBoss8Fight;

inline harness::Options PacedOptions() {
    harness::Options options;
    options.fixedFrameMs = 16;
    return options;
}

}  // namespace late_boss_test
