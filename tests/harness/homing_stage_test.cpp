// Stage 2 through the crossers' first window, the ship holding still and not firing: at level 3
// the homing lasers leave while the crossers live and strike where the crossers' lock points
// rest once they have left, hitting the slots and scoring 300 each; at level 1 none leaves.
// The bomb, which nothing in play starts, runs when the shots are cleared by hand. With
// TOLVANE_DUMP_DIR set, frames with the bomb and with the (never drawn) homing lasers drawn
// directly are written there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/draw/kz_draw.h"
#include "game/flow/scenes.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"
#include "player/player.h"
#include "tests/harness/harness.h"
#include "tests/support/framework_fixture.h"

namespace {

// Where the ship holds: from here the segments' straight flight after the curve crosses the
// square of a crosser's lock point resting at the top of the field.
constexpr float kShipX = LayoutProfile::offsetX + 440;
constexpr float kShipY = 310;

class HomingStage : public ::testing::Test {
  protected:
    void SetUp() override {
        // The stand-in pictures when the build made them, else plain colours.
        const char* standIns = std::getenv("TOLVANE_DATA_DIR");
        if (!standIns || !*standIns) {
            harness::WriteDataFolder(data_.Path());
            options_.dataDir = data_.Path();
        }
        options_.fixedFrameMs = 16;
        options_.calendarSeconds = 1700000000;
    }
    // Stage 2 from just before the crossers' window, at the level given.
    void Enter(harness::Game& game, int lvl) {
        ASSERT_TRUE(game.RunFrames(3));
        game.StartGameAt(scene::kStage2);
        game.RunFrames(2);
        level = lvl;
        shipType = 1;
        noDeath = 1;
        scrollDistance = 140;
    }
    static void HoldShip() {
        playerX = kShipX;
        playerY = kShipY;
    }
    static bool AnySegmentFlies() {
        for (const auto* group : {&HomingLaserA::segments, &HomingLaserB::segments,
                                  &HomingLaserC::segments, &HomingLaserD::segments})
            for (const LaserSegment& seg : *group)
                if (seg.active) return true;
        return false;
    }
    static void Dump(harness::Game& game, const std::string& name) {
        const char* dir = std::getenv("TOLVANE_DUMP_DIR");
        if (!dir || !*dir) return;
        EXPECT_TRUE(game.DumpFrame(std::string(dir) + "/" +
                                   std::to_string(LayoutProfile::screenWidth) + "-" + name +
                                   ".bmp"));
    }

    harness::WorkDir work_;
    testing_support::TempDir data_;
    harness::Options options_;
};

TEST_F(HomingStage, LevelThreeStrikesTheCrossersLevelOneLaunchesNothing) {
    for (int lvl : {1, 3}) {
        harness::Game game(options_);
        Enter(game, lvl);
        int strikes = 0, framesFlying = 0, crosserHits = 0;
        bool dumped = false;
        for (int frame = 0; frame < 1500; ++frame) {
            // The first window's crossers have left; the next window brings new ones.
            if (frame == 750) scrollDistance = 745;
            HoldShip();
            const int before = score;
            game.RunFrames(1);
            const int gained = score - before;
            // The ship never fires; a capsule pays 500, a strike 300.
            if (gained > 0 && gained % 300 == 0) {
                strikes += gained / 300;
                for (const auto* slots : {&Szak6CrosserA::slots, &Szak6CrosserB::slots})
                    for (const EnemySlot& slot : *slots) crosserHits += slot.hitFlag > 0;
            }
            if (AnySegmentFlies()) ++framesFlying;
            if (lvl == 3 && !dumped && framesFlying > 60 && AnySegmentFlies()) {
                // No scene draws the segments: drawn here over the last frame.
                for (auto draw : {HomingLaserA::Draw, HomingLaserB::Draw, HomingLaserC::Draw,
                                  HomingLaserD::Draw})
                    draw(0, 0);
                kzDraw::Present();
                Dump(game, "homing-lasers");
                dumped = true;
            }
        }
        if (lvl == 1) {
            EXPECT_EQ(framesFlying, 0);
            EXPECT_EQ(strikes, 0);
        } else {
            EXPECT_GT(framesFlying, 100);
            EXPECT_GT(strikes, 0);
            EXPECT_GT(crosserHits, 0);
            // Stage 2 has no Szak13 crossers, so C and D never leave.
            for (const auto* group : {&HomingLaserC::segments, &HomingLaserD::segments})
                for (const LaserSegment& seg : *group) EXPECT_EQ(seg.active, 0);
        }
        // In play the bomb never starts.
        for (const BombFragmentSlot& fragment : Bomb::fragments) EXPECT_EQ(fragment.active, 0);
        std::printf("level %d: %d frames with segments flying, %d strikes\n", lvl, framesFlying,
                    strikes);
    }
}

TEST_F(HomingStage, TheBombRunsInAStageOnceTheShotsAreCleared) {
    harness::Game game(options_);
    Enter(game, 1);
    game.RunFrames(30);
    bombStock = 5;
    clearShotsFlag = 1;
    int most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        HoldShip();
        game.RunFrames(1);
        int live = 0;
        for (const BombFragmentSlot& fragment : Bomb::fragments) live += fragment.active;
        most = std::max(most, live);
        if (frame == 12) Dump(game, "bomb");
    }
    EXPECT_GE(most, 20);
    EXPECT_EQ(clearShotsFlag, 0);
    EXPECT_EQ(bombStock, 4);
    EXPECT_EQ(mainShotEnabled, 1);
}

}  // namespace
