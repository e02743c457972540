// What the tests of the bosses' shots share: a fresh stage with the bosses at one known
// place and the ship out of reach, and a way into a stage with a boss attacking.
#pragma once

#include <gtest/gtest.h>

#include "bosses/common/boss_pools.h"
#include "framework/system/kz_system.h"
#include "game/flow/scenes.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "player/player.h"
#include "tests/game/game_world_fixture.h"
#include "tests/harness/harness.h"

namespace boss_shot_test {

// The bottom of the screen, where a falling shot leaves.
constexpr float kBottom = TOLVANE_SCREEN == 800 ? 600 : 480;

// The bosses at (123, 7); a quarter of a second a frame, so that every step is exact.
class BossShotTest : public testing_support::GameWorldTest {
  protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        ResetStage();
        for (BossState* b : {&boss1State, &boss2State, &boss3State, &boss4State, &boss5State,
                             &boss6State, &boss7State, &boss8State}) {
            b->x = 123;
            b->y = 7;
        }
        playerX = 2000;
        playerY = -2000;
        playerVulnerable = 1;
        clearShotsFlag = 0;
        frameSeconds = 0.25f;
    }
};

// A flying shot stepped onto the bottom edge still flies; the next step parks it (a parked
// pellet may drift on in the same Move, so only its y is sure).
inline void ExpectLeavesBelowTheBottom(ShotRecord& r, float fall, void (*move)(int, int)) {
    r.y = kBottom - fall * frameSeconds;
    move(0, 0);
    EXPECT_FLOAT_EQ(r.y, kBottom);
    EXPECT_EQ(r.active, 1);
    move(0, 0);
    EXPECT_EQ(r.active, 0);
    EXPECT_FLOAT_EQ(r.y, 2550);
}

// A boss fight in its stage: the boss inside its phase and at rest (its path clock at
// restClock), its hit points below the attack gate and its attack count at `counter`.
struct Fight {
    int scene;
    BossState* boss;
    float phaseFrom, restClock, hp;
};

// Bosses 1 and 3 inside their phases, at rest, below their attack gates.
inline constexpr Fight kBoss1Fight{scene::kStage1, &boss1State, 1100, 140, 1000};
inline constexpr Fight kBoss3Fight{scene::kStage5, &boss3State, 1260, 100, 1400};
// Bosses 4 and 5 inside their phases, at their resting places, below their attack gates.
inline constexpr Fight kBoss4Fight{scene::kStage3, &boss4State, 1470, 80, 700};
inline constexpr Fight kBoss5Fight{scene::kStage4, &boss5State, 1300, 140, 900};
// Boss 7 in stage 2; bosses 6 and 8 in the alternative stages 4 and 5, entered directly.
inline constexpr Fight kBoss6Fight{scene::kStage4Alt, &boss6State, 1250, 140, 1300};
inline constexpr Fight kBoss7Fight{scene::kStage2, &boss7State, 1060, 150, 900};
inline constexpr Fight kBoss8Fight{scene::kStage5Alt, &boss8State, 1800, 80, 1100};

inline void EnterFight(harness::Game& game, const Fight& fight, int level, int counter) {
    game.RunFrames(2);
    // A new game: with no life left the stage would stop at the continue prompt.
    ResetStage();
    ResetGame();
    game.EnterScene(fight.scene);
    game.RunFrames(2);
    noDeath = 1;
    ::level = level;
    scrollDistance = fight.phaseFrom + 1;
    fight.boss->pathTimer = fight.restClock;
    fight.boss->hp = fight.hp;
    fight.boss->attackCounter = counter;
}

}  // namespace boss_shot_test
