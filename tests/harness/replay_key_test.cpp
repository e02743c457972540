// The R key's replay, through the real main loop: a path flown in stage 1, then R, and the ship
// flies that path again frame for frame whatever keys are held.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "framework/system/kz_system.h"
#include "game/flow/keys.h"
#include "game/flow/scenes.h"
#include "game/world/game_state.h"
#include "player/player.h"
#include "player/weapons.h"
#include "tests/harness/harness.h"
#include "tests/support/framework_fixture.h"

namespace {

struct Pose {
    float x, y;
    int bank;
    bool operator==(const Pose& o) const {
        return std::tie(x, y, bank) == std::tie(o.x, o.y, o.bank);
    }
};

// The ship as each frame left it, by the replay record that frame wrote or played.
using Path = std::map<int, Pose>;

void RunNoting(harness::Game& game, int frames, Path* path) {
    for (int i = 0; i < frames; ++i) {
        const int before = replayIndex;
        game.RunFrames(1);
        if (replayIndex != before && replayIndex > 0)
            (*path)[replayIndex - 1] = {playerX, playerY, bankFrame};
    }
}

struct Move {
    int key, frames;
};

TEST(ReplayKey, TheShipFliesTheRecordedPathFrameForFrame) {
    testing_support::TempDir data;
    harness::WriteDataFolder(data.Path());
    harness::WorkDir work;
    harness::Options options;
    options.dataDir = data.Path();
    options.fixedFrameMs = 16;
    harness::Game game(options);
    ASSERT_TRUE(game.StartFromTitle(vk::kF1));
    noDeath = 1;  // the path, not the ship's death, is under test

    // Banks both ways, climbs, dives and rests, long enough to reach the clamp.
    const Move flight[] = {{vk::kLeft, 40}, {0, 10},         {vk::kUp, 30},   {vk::kRight, 90},
                           {0, 20},         {vk::kDown, 25}, {vk::kLeft, 15}, {0, 30}};
    Path flown;
    for (const Move& m : flight) {
        if (m.key) game.Press(m.key);
        RunNoting(game, m.frames, &flown);
        if (m.key) game.Release(m.key);
    }
    ASSERT_EQ(replayMode, 0);
    ASSERT_FALSE(flown.empty());
    const int recorded = flown.rbegin()->first + 1;
    ASSERT_EQ(static_cast<int>(flown.size()), recorded - flown.begin()->first);
    // A path worth replaying: the ship moved both ways and banked both ways.
    std::set<float> xs;
    std::set<int> banks;
    for (const auto& [index, pose] : flown) {
        xs.insert(pose.x);
        banks.insert(pose.bank);
    }
    EXPECT_GT(xs.size(), 50u);
    EXPECT_LT(*banks.begin(), 3);
    EXPECT_GT(*banks.rbegin(), 3);

    // R plays the first record on the frame it comes in; keys held meanwhile change nothing.
    Path replayed;
    game.Press(vk::kR);
    RunNoting(game, 1, &replayed);
    game.Release(vk::kR);
    ASSERT_EQ(replayMode, 1);
    ASSERT_EQ(currentScene, scene::kStage1);
    game.Press(vk::kRight);
    game.Press(vk::kDown);
    while (replayIndex < recorded && game.FramesRun() < 10'000) RunNoting(game, 1, &replayed);
    game.Release(vk::kRight);
    game.Release(vk::kDown);

    for (const auto& [index, pose] : flown) {
        const auto played = replayed.find(index);
        ASSERT_NE(played, replayed.end()) << "record " << index << " was never played";
        EXPECT_EQ(played->second, pose)
            << "record " << index << ": flown (" << pose.x << ", " << pose.y << ") bank "
            << pose.bank << ", replayed (" << played->second.x << ", " << played->second.y
            << ") bank " << played->second.bank;
    }
}

}  // namespace
