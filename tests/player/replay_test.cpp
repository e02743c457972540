// The recorded flight: a run played back with the R key's reset reproduces the ship's path
// exactly, whatever is pressed meanwhile; the table is bounded at both ends of its use.
#include <gtest/gtest.h>

#include <vector>

#include "framework/system/kz_input.h"
#include "framework/system/kz_system.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "player/weapons.h"
#include "tests/player/player_fixture.h"

namespace {

using player_test::PlayerTest;

// A flight over every direction, with frames of 16, 17 and 17 ms.
std::vector<ReplayFrame> FlyScript(int frames) {
    static const std::vector<std::vector<int>> kSteps{
        {vk::kLeft}, {vk::kLeft, vk::kUp}, {}, {vk::kRight}, {vk::kDown, vk::kRight}, {vk::kUp}};
    std::vector<ReplayFrame> path;
    for (int f = 0; f < frames; ++f) {
        frameSeconds = f % 3 == 0 ? 0.016f : 0.017f;
        kzInput::ClearKeyTable();
        for (int key : kSteps[static_cast<size_t>(f / 23) % kSteps.size()])
            kzInput::SetKeyDown(key, true);
        MovePlayer();
        path.push_back(ReplayFrame{bankFrame, playerX, playerY});
    }
    return path;
}

// What the R key does to the ship: a new game, a stage reset, replay mode.
void StartReplay() {
    ResetGame();
    ResetStage();
    replayMode = 1;
}

TEST_F(PlayerTest, AReplayReproducesTheRecordedPathExactly) {
    std::vector<ReplayFrame> recorded = FlyScript(400);
    EXPECT_EQ(replayIndex, 400);
    StartReplay();
    for (size_t f = 0; f < recorded.size(); ++f) {
        // Keys do nothing in replay mode.
        frameSeconds = 0.1f;
        HoldKeys({vk::kRight, vk::kDown, vk::kShift});
        MovePlayer();
        ASSERT_EQ(bankFrame, recorded[f].bankFrame) << "frame " << f;
        ASSERT_EQ(playerX, recorded[f].x) << "frame " << f;
        ASSERT_EQ(playerY, recorded[f].y) << "frame " << f;
    }
    EXPECT_EQ(mainShotCounter, 0);
}

TEST_F(PlayerTest, FramesBeyondTheRecordingReplayAnOlderLongerOne) {
    std::vector<ReplayFrame> older = FlyScript(150);
    ResetGame();
    ResetStage();
    std::vector<ReplayFrame> newer = FlyScript(60);
    StartReplay();
    for (int f = 0; f < 150; ++f) {
        MovePlayer();
        const ReplayFrame& expected =
            f < 60 ? newer[static_cast<size_t>(f)] : older[static_cast<size_t>(f)];
        ASSERT_EQ(playerX, expected.x) << "frame " << f;
        ASSERT_EQ(playerY, expected.y) << "frame " << f;
    }
}

TEST_F(PlayerTest, AReplayShowsARecordedPlaceOutsideTheClampBox) {
    replayTable[0] = ReplayFrame{5, LayoutProfile::playerMaxX + 40.0f, 10.0f};
    StartReplay();
    MovePlayer();
    EXPECT_EQ(playerX, LayoutProfile::playerMaxX + 40.0f);
    EXPECT_EQ(playerY, 10.0f);
    EXPECT_EQ(bankFrame, 5);
}

TEST_F(PlayerTest, PlaybackStopsAtTheTableEnd) {
    replayTable[kReplayFrames - 1] = ReplayFrame{2, 123.0f, 234.0f};
    replayMode = 1;
    replayIndex = kReplayFrames - 1;
    MovePlayer();
    EXPECT_EQ(replayIndex, kReplayFrames);
    EXPECT_EQ(playerX, 123.0f);
    // Past the end the ship stays at the last frame played.
    for (int f = 0; f < 3; ++f) MovePlayer();
    EXPECT_EQ(replayIndex, kReplayFrames);
    EXPECT_EQ(playerX, 123.0f);
    EXPECT_EQ(playerY, 234.0f);
    EXPECT_EQ(bankFrame, 2);
}

TEST_F(PlayerTest, RecordingStopsAtTheTableEnd) {
    replayIndex = kReplayFrames - 1;
    Move({});
    EXPECT_EQ(replayIndex, kReplayFrames);
    EXPECT_EQ(replayTable[kReplayFrames - 1].x, playerX);
    for (int f = 0; f < 3; ++f) Move({vk::kLeft});
    EXPECT_EQ(replayIndex, kReplayFrames);
    EXPECT_LT(playerX, LayoutProfile::playerStartX);  // the ship still flies
}

}  // namespace
