// Spirals and bead beams in their stages: the attack timeline launches them on their counters,
// and a bullet launched in a frame has been moved once by the end of it.
#include <gtest/gtest.h>

#include "bosses/common/boss_pools.h"
#include "framework/system/kz_system.h"
#include "game/stages/stage_frame.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "tests/bosses/boss_fixture.h"

namespace {

constexpr float kOffsetX = LayoutProfile::offsetX;

class InPlay : public boss_test::BossTest {
  protected:
    void SetUp() override {
        BossTest::SetUp();
        ResetGame();  // a ship with lives: with none the stage stops at the continue prompt
        level = 1;
        gameMode = 1;
        backgroundOff = 1;
        sceneEntered = 0;
        frameSeconds = 1.0f / 64;
    }
    // Frames of a boss at rest, its attack block open from the first.
    static void Frames(const stage::Definition& def, BossState& boss, float pathTimer, float hp,
                       int count) {
        for (int frame = 0; frame < count; ++frame) {
            scrollDistance = def.boss.phaseFrom + 1;
            boss.pathTimer = pathTimer;
            boss.hp = hp;
            stage::RunFrame(def);
        }
    }
};

TEST_F(InPlay, BossOnesFirstSpiralsLeaveOnTheTenthFrameAndMoveOnce) {
    Frames(stage::kStage1, boss1State, 140, 1000, 9);
    EXPECT_EQ(Boss1SpiralC::records[0].active, 0);
    Frames(stage::kStage1, boss1State, 140, 1000, 1);
    ASSERT_EQ(boss1State.attackCounter, 10);
    ASSERT_EQ(boss1State.x, 100 + kOffsetX);
    const float step = 110.0f / 64;
    EXPECT_EQ(Boss1SpiralC::records[0].active, 1);
    EXPECT_NEAR(Boss1SpiralC::records[0].x, 100 + kOffsetX + 120 - step, 1e-3);
    EXPECT_NEAR(Boss1SpiralC::records[0].y, 130, 1e-3);
    EXPECT_EQ(Boss1SpiralE::records[0].active, 1);
    EXPECT_NEAR(Boss1SpiralE::records[0].x, 100 + kOffsetX + 300 + step, 1e-3);
    // A with B and D with F open later in the timeline; the triple spirals never.
    for (const auto* records : {&Boss1SpiralA::records, &Boss1SpiralB::records,
                                &Boss1SpiralD::records, &Boss1SpiralF::records})
        EXPECT_EQ((*records)[0].active, 0);
    EXPECT_EQ(Boss1TripleSpiralA::records[0].active, 0);
}

TEST_F(InPlay, BossThreesBeamsAndFirstSpiralsLeaveOnTheirCounters) {
    Frames(stage::kStage5, boss3State, 100, 1400, 3);
    ASSERT_EQ(boss3State.attackCounter, 3);
    ASSERT_EQ(boss3State.x, 90 + kOffsetX);
    // Born at (boss x + 220, 60) and stepped once by the first window of the long bend.
    EXPECT_EQ(Boss3BeamA::records[1].active, 1);
    EXPECT_EQ(Boss3BeamA::records[1].x, 306 + kOffsetX);
    EXPECT_EQ(Boss3BeamA::records[1].y, 66);
    EXPECT_EQ(Boss3BeamB::records[1].x, 314 + kOffsetX);
    // The sweeps were born a frame earlier and have stepped twice.
    EXPECT_EQ(Boss3BeamG::records[1].x, 302 + kOffsetX);
    EXPECT_EQ(Boss3BeamG::records[1].y, 64);
    EXPECT_EQ(Boss3BeamH::records[2].active, 0);

    // E and F from counter 5: their 20th call, at 24, launches record 1.
    Frames(stage::kStage5, boss3State, 100, 1400, 20);
    EXPECT_EQ(Boss3SpiralE::records[1].active, 0);
    Frames(stage::kStage5, boss3State, 100, 1400, 1);
    EXPECT_EQ(boss3State.attackCounter, 24);
    EXPECT_EQ(Boss3SpiralE::records[1].active, 1);
    EXPECT_EQ(Boss3SpiralF::records[1].active, 1);
    EXPECT_EQ(Boss3SpiralE::records[0].active, 0);
    EXPECT_EQ(Boss3SpiralA::records[1].active, 0);
}

}  // namespace
