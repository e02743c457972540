// Stage 1's first two minutes through the real program's loop, at 60 frames a second: every
// family of the stage comes into the field once its script window has opened, in the script's
// order. When TOLVANE_STAGE_DUMPS names a folder, a frame every four seconds is written there for
// a look.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "enemies/enemy_pools.h"
#include "framework/system/kz_system.h"
#include "game/flow/scenes.h"
#include "game/stages/stage_frame.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "tests/harness/harness.h"
#include "tests/support/framework_fixture.h"

namespace {

constexpr int kFrameMs = 17;
constexpr int kTwoMinutes = 120000 / kFrameMs;
constexpr int kFourSeconds = 4000 / kFrameMs;

struct Arrival {
    const char* name;
    std::span<EnemySlot> slots;
    float opens;  // the stage clock at which its first window opens
    float seen = -1;
};

// Some part of a live body over the play field.
bool InField(const EnemySlot& slot) {
    return slot.active == 1 && slot.x + 90 > LayoutProfile::fieldLeft &&
           slot.x < LayoutProfile::fieldRight && slot.y + 90 > 0 &&
           slot.y < LayoutProfile::screenHeight;
}

TEST(StageOneEnemies, EveryFamilyComesInOnceItsWindowOpens) {
    const char* dumps = std::getenv("TOLVANE_STAGE_DUMPS");
    if (dumps && !*dumps) dumps = nullptr;
    testing_support::TempDir data;
    harness::WriteDataFolder(data.Path());
    harness::WorkDir work;
    harness::Options options;
    const char* standIns = std::getenv("TOLVANE_DATA_DIR");
    options.dataDir = standIns ? standIns : data.Path();
    options.fixedFrameMs = kFrameMs;
    harness::Game game(options);
    ASSERT_TRUE(game.RunFrames(3));
    game.StartGameAt(scene::kStage1);

    // The windows of stage 1's script, in stage-clock units (20 a second).
    Arrival arrivals[] = {
        {"Szak30SweeperB", Szak30SweeperB::slots, 160},
        {"Szak31SweeperB", Szak31SweeperB::slots, 200},
        {"Szak32SweeperB", Szak32SweeperB::slots, 400},
        {"Szak33SweeperB", Szak33SweeperB::slots, 500},
        {"Szak21DrifterB", Szak21DrifterB::slots, 550},
        {"Szak22DrifterB", Szak22DrifterB::slots, 550},
        {"Szak40RotorA", Szak40RotorA::slots, 600},
        {"Szak41RotorA", Szak41RotorA::slots, 600},
        {"Szak6SeekerA", Szak6SeekerA::slots, 650},
        {"Szak6SeekerB", Szak6SeekerB::slots, 750},
        {"Szak6Descender", Szak6Descender::slots, 800},
        {"Szak21DrifterC", Szak21DrifterC::slots, 1050},
        {"Szak22DrifterC", Szak22DrifterC::slots, 1050},
    };
    for (int frame = 1; frame <= kTwoMinutes; ++frame) {
        ASSERT_TRUE(game.RunFrames(1));
        ASSERT_EQ(currentScene, scene::kStage1);
        for (Arrival& arrival : arrivals) {
            if (arrival.seen >= 0) continue;
            for (const EnemySlot& slot : arrival.slots)
                if (InField(slot)) arrival.seen = scrollDistance;
        }
        if (dumps && frame % kFourSeconds == 0) {
            // What the frame shows, for the one who looks at it.
            std::string shown;
            for (const Arrival& arrival : arrivals) {
                int inField = 0;
                for (const EnemySlot& slot : arrival.slots) inField += InField(slot) ? 1 : 0;
                if (inField > 0)
                    shown += " " + std::string(arrival.name) + "x" + std::to_string(inField);
            }
            std::printf("%ds:%s\n", frame / kFourSeconds * 4, shown.c_str());
            game.DumpFrame(std::string(dumps) + "/stage1_enemies_" +
                           std::to_string(LayoutProfile::screenWidth) + "_" +
                           std::to_string(frame / kFourSeconds * 4) + "s.bmp");
        }
    }
    // Each comes in within five seconds (100 clock units) of its window opening.
    for (const Arrival& arrival : arrivals) {
        EXPECT_GT(arrival.seen, arrival.opens) << arrival.name;
        EXPECT_LT(arrival.seen, arrival.opens + 100) << arrival.name;
    }
}

}  // namespace
