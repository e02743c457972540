// The frame every stage runs: its order, the music, the capsule windows, the pause and the
// continue prompt.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bosses/common/boss_pools.h"
#include "framework/draw/kz_draw.h"
#include "framework/system/kz_input.h"
#include "framework/system/kz_system.h"
#include "game/flow/game.h"
#include "game/flow/keys.h"
#include "game/flow/scenes.h"
#include "game/flow/watch.h"
#include "game/stages/stage_frame.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "tests/game/game_world_fixture.h"

namespace {

using stage::Definition;

// Names of the steps the stage frame reports, in call order; each test clears it before the frame
// it inspects, and IndexOf and Count read from it.
std::vector<std::string> calls;
// Ignores the line pointer and appends every reported name, so one frame's steps accumulate in
// order until the vector is cleared.
void Record(const stage::Line*, const char* name) {
    calls.emplace_back(name);
}
// Holds only MusicPlay events, formatted as file plus loop value, for example "MIDI/TVM1.MID loop
// 1".
std::vector<std::string> music;
void Listen(watch::Event event, const char* detail, int value) {
    if (event == watch::Event::MusicPlay)
        music.push_back(std::string(detail) + " loop " + std::to_string(value));
}

// The eight stage scenes that the pause tests walk through one by one.
constexpr int kAllStages[] = {scene::kStage1, scene::kStage2,   scene::kStage2Alt,
                              scene::kStage3, scene::kStage4,   scene::kStage4Alt,
                              scene::kStage5, scene::kStage5Alt};

class StageFrame : public testing_support::GameWorldTest {
  protected:
    // The base setup runs first; then the screen and the game and stage resets; then the globals
    // the frames read; and the observers are installed last so that they record into emptied
    // vectors.
    void SetUp() override {
        GameWorldTest::SetUp();
        kzDraw::Screen(LayoutProfile::screenWidth, LayoutProfile::screenHeight, 2);
        ResetGame();
        ResetStage();
        level = 1;
        gameMode = 1;
        backgroundOff = 1;
        sceneEntered = 0;
        frameSeconds = 1.0f / 64;
        calls.clear();
        music.clear();
        stage::SetObserver(&Record);
        watch::SetObserver(&Listen);
    }
    // Both observers are cleared so that frames run after this test do not call back into these
    // vectors.
    void TearDown() override {
        stage::SetObserver(nullptr);
        watch::SetObserver(nullptr);
    }
    // Returns the position of the first match, or calls.size() when the name is absent, so a
    // missing step sorts after every recorded one; for calls {"A","B"}, IndexOf("C") is 2.
    static size_t IndexOf(const std::string& name) {
        return static_cast<size_t>(std::find(calls.begin(), calls.end(), name) - calls.begin());
    }
    // Counts every occurrence, so repeated steps in one frame are all counted.
    static int Count(const std::string& name) {
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }
};

// Only the relative order is checked, so other steps may fall between the listed ones.
TEST_F(StageFrame, RunsItsStepsInTheFramesOrder) {
    scrollDistance = 2000;  // the boss phase is open
    stage::RunFrame(stage::kStage1);
    const std::vector<std::string> order = {
        "ClearFrame",         "UpdateStarfield",    "Bomb::Draw",       "Boss1::Move",
        "Boss1::Draw",        "DrawPlayerShots",    "Szak3Riser::Move", "PowerUp::Draw",
        "PowerUp::Move",      "UpdatePlayer",       "Boss1ArmA::Move",  "DrawScorePanel",
        "DrawGameOverBanner", "ShowContinuePrompt", "PresentFrame",     "MovePlayer",
        "CollideBomb",        "CollideShots",       "LockLaserA::Move", "BossLockLaser1B::Move",
        "RunGameOverTimer"};
    // Each adjacent pair is compared; the ASSERT stops the test on a missing name, because an
    // absent step's index would make the later comparison meaningless.
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        ASSERT_LT(IndexOf(order[i]), calls.size()) << order[i];
        EXPECT_LT(IndexOf(order[i]), IndexOf(order[i + 1]))
            << order[i] << " before " << order[i + 1];
    }
    // The loop only asserts presence for names before the last, so this line also proves the final
    // step was recorded.
    EXPECT_EQ(calls.back(), "RunGameOverTimer");
    // The frame is shown exactly once per run.
    EXPECT_EQ(Count("PresentFrame"), 1);
}

TEST_F(StageFrame, TheStagesDifferWhereTheirFramesDo) {
    // Alternative 2 moves the capsule before drawing it and draws the side panels after the
    // prompt; alternative 5 runs its attack groups before its enemies.
    stage::RunFrame(stage::kStage2Alt);
    EXPECT_LT(IndexOf("PowerUp::Move"), IndexOf("PowerUp::Draw"));
    // The side panels come directly after the prompt, with nothing in between.
    EXPECT_EQ(IndexOf("DrawSidePanels"), IndexOf("ShowContinuePrompt") + 1);
    calls.clear();
    stage::RunFrame(stage::kStage5Alt);
    EXPECT_LT(IndexOf("Boss8ShotD::Move"), IndexOf("Szak9Descender::Move"));
    // The attack groups still run after the player's shots are drawn, so only their position
    // relative to the enemies changes.
    EXPECT_GT(IndexOf("Boss8ShotD::Move"), IndexOf("DrawPlayerShots"));
    // Alternative 5 never draws the side panels.
    EXPECT_EQ(Count("DrawSidePanels"), 0);
}

// Each case sets six globals, runs one frame of its scene and counts one named call.
TEST_F(StageFrame, WeaponStepsRunUnderTheirGates) {
    struct Case {
        int scene;
        int clearShots, mainShot, special, lvl, replay, ship;
        const char* call;
        int times;
    };
    // On stage 1 the bomb is scheduled only when main shots are off, while stage 2 schedules it
    // with them on. The level 3 homing laser D appears on stage 2 but not stage 5's laser A, and
    // replay with ship 1 fires the main shot on stage 1 only.
    const Case cases[] = {
        {scene::kStage1, 1, 1, 0, 1, 0, 0, "Bomb::Schedule", 0},
        {scene::kStage1, 1, 0, 0, 1, 0, 0, "Bomb::Schedule", 1},
        {scene::kStage2, 1, 1, 0, 1, 0, 0, "Bomb::Schedule", 1},
        {scene::kStage2, 0, 1, 0, 1, 0, 0, "Bomb::Schedule", 0},
        {scene::kStage3, 0, 1, 1, 1, 0, 0, "SpecialShot::Schedule", 1},
        {scene::kStage2Alt, 0, 1, 1, 1, 0, 0, "SpecialShot::Schedule", 0},
        {scene::kStage2, 0, 1, 0, 3, 0, 0, "HomingLaserD::Schedule", 1},
        {scene::kStage2, 0, 1, 0, 1, 0, 0, "HomingLaserD::Schedule", 0},
        {scene::kStage5, 0, 1, 0, 3, 0, 0, "HomingLaserA::Schedule", 0},
        {scene::kStage1, 0, 1, 0, 1, 1, 1, "MainShot::Schedule", 1},
        {scene::kStage1, 0, 1, 0, 1, 1, 2, "SecondShot::Schedule", 1},
        {scene::kStage1, 0, 1, 0, 1, 1, 0, "BossLockLaser8B::Fire", 1},
        {scene::kStage2, 0, 1, 0, 1, 1, 1, "MainShot::Schedule", 0},
        {scene::kStage2Alt, 0, 1, 0, 1, 1, 1, "MarkBossLocks", 0},
        {scene::kStage5Alt, 0, 1, 0, 1, 1, 0, "MarkBossLocks", 1},
        {scene::kStage4, 0, 1, 0, 1, 0, 1, "MarkBossLocks", 0},
    };
    // Globals are not reset between cases, so every case writes all six that the gates read.
    for (const Case& c : cases) {
        clearShotsFlag = c.clearShots;
        mainShotEnabled = c.mainShot;
        specialAttackActive = c.special;
        level = c.lvl;
        replayMode = c.replay;
        shipType = c.ship;
        calls.clear();
        stage::RunFrame(*stage::DefinitionOf(c.scene));
        EXPECT_EQ(Count(c.call), c.times) << stage::DefinitionOf(c.scene)->name << " " << c.call;
    }
}

TEST_F(StageFrame, TheCapsuleWindowsAreClosedAtBothEnds) {
    struct Case {
        int scene;
        float d;
        int spawns;
    };
    // On stage 1 a capsule spawns at 100 and 850 but not at 99.5 or 851. Its window includes 1000
    // but not 1050, whereas stage 3 spawns at 1050 and not at 950.
    const Case cases[] = {
        {scene::kStage1, 100, 1},     {scene::kStage1, 150, 1},  {scene::kStage1, 99.5f, 0},
        {scene::kStage1, 300, 1},     {scene::kStage1, 550, 1},  {scene::kStage1, 850, 1},
        {scene::kStage1, 851, 0},     {scene::kStage1, 1000, 1}, {scene::kStage1, 1050, 0},
        {scene::kStage3, 1050, 1},    {scene::kStage3, 950, 0},  {scene::kStage5Alt, 1000, 1},
        {scene::kStage5Alt, 1051, 0},
    };
    frameSeconds = 0;
    for (const Case& c : cases) {
        scrollDistance = c.d;
        calls.clear();
        stage::RunFrame(*stage::DefinitionOf(c.scene));
        EXPECT_EQ(Count("PowerUp::Spawn"), c.spawns) << c.scene << " at " << c.d;
    }
}

// Every stage after the first gives its last capsule from 1000 to 1050, both ends included.
TEST_F(StageFrame, TheLastCapsuleWindowOfEveryLaterStage) {
    // Every stage in kAllStages except stage 1.
    const int scenes[] = {scene::kStage2,    scene::kStage3, scene::kStage4, scene::kStage5,
                          scene::kStage2Alt, scene::kStage4Alt, scene::kStage5Alt};
    const struct {
        float d;
        int spawns;
    } ends[] = {{999.5f, 0}, {1000, 1}, {1025, 1}, {1050, 1}, {1050.5f, 0}};
    frameSeconds = 0;
    for (const int s : scenes) {
        for (const auto& e : ends) {
            scrollDistance = e.d;
            calls.clear();
            stage::RunFrame(*stage::DefinitionOf(s));
            EXPECT_EQ(Count("PowerUp::Spawn"), e.spawns) << s << " at " << e.d;
        }
    }
}

TEST_F(StageFrame, TheMusicStartsOnTheStagesFirstRunningFrameAndLoops) {
    struct Case {
        int scene;
        const char* file;  // null: none
    };
    const Case cases[] = {{scene::kStage1, "MIDI/TVM1.MID"}, {scene::kStage2, "MIDI/TVM2.MID"},
                          {scene::kStage3, "MIDI/TVM3.MID"}, {scene::kStage4, "MIDI/TVM4.MID"},
                          {scene::kStage5, "MIDI/TVM5.MID"}, {scene::kStage5Alt, nullptr}};
    for (const Case& c : cases) {
        ResetStage();
        music.clear();
        // Only the first frame is an entry frame. Exactly one MusicPlay across six frames shows
        // that the later frames do not restart the loop, and Stage5Alt plays nothing at all.
        sceneEntered = 1;
        stage::RunFrame(*stage::DefinitionOf(c.scene));
        sceneEntered = 0;
        for (int i = 0; i < 5; ++i) stage::RunFrame(*stage::DefinitionOf(c.scene));
        if (c.file)
            EXPECT_EQ(music, std::vector<std::string>{std::string(c.file) + " loop 1"});
        else
            EXPECT_TRUE(music.empty());
    }
    // Once the frame counter wraps, the next frame starts the music again.
    ResetStage();
    music.clear();
    // From 100999998 one frame leaves stageFrame at 0 with no music, and the following frame plays
    // the stage 3 file once.
    stageFrame = 100999998;
    stage::RunFrame(stage::kStage3);
    EXPECT_EQ(stageFrame, 0);
    EXPECT_TRUE(music.empty());
    stage::RunFrame(stage::kStage3);
    EXPECT_EQ(music, std::vector<std::string>{"MIDI/TVM3.MID loop 1"});
}

TEST_F(StageFrame, TheAlternativeStagesStartTheirMusicOnEntryEvenWhilePaused) {
    // Both alternative stages are entered while paused; the two frames together must play their
    // file exactly once.
    for (auto [scene, file] : {std::pair{scene::kStage2Alt, "MIDI/HXLM3.MID"},
                               std::pair{scene::kStage4Alt, "MIDI/TLV.MID"}}) {
        music.clear();
        paused = 1;
        sceneEntered = 1;
        stage::RunFrame(*stage::DefinitionOf(scene));
        sceneEntered = 0;
        stage::RunFrame(*stage::DefinitionOf(scene));
        EXPECT_EQ(music, std::vector<std::string>{std::string(file) + " loop 1"});
        // stageFrame stays at the 0 that ResetStage left, even after two frames and across both
        // iterations.
        EXPECT_EQ(stageFrame, 0);  // they do not count frames
    }
}

TEST_F(StageFrame, OnlyTheFirstStageClearsThePauseOnEntry) {
    // Every stage is entered with pause, prompt and decline all set, and no key pressed.
    for (int s : kAllStages) {
        paused = 1;
        continuePrompt = 1;
        continueDeclined = 1;
        sceneEntered = 1;
        lastKey = 0;
        stage::RunFrame(*stage::DefinitionOf(s));
        // Stage 1 drops the pause on entry; every other stage keeps it.
        EXPECT_EQ(paused, s == scene::kStage1 ? 0 : 1) << s;
    }
    sceneEntered = 0;
}

TEST_F(StageFrame, APausedFrameDrawsPresentsMovesAndCountsNothing) {
    for (int s : kAllStages) {
        const Definition& def = *stage::DefinitionOf(s);
        // Known values are set so the paused frame can be shown to leave each of them untouched.
        scrollDistance = 500;
        stageFrame = 7;
        paused = 1;
        continuePrompt = 0;
        lastKey = vk::kY;  // Y without the prompt answers nothing
        calls.clear();
        // The present counter is cumulative, so the frame is judged by comparing it before and
        // after.
        const uint64_t presents = plat::headless::PresentCount();
        stage::RunFrame(def);
        EXPECT_TRUE(calls.empty()) << def.name;
        EXPECT_EQ(plat::headless::PresentCount(), presents) << def.name;
        EXPECT_EQ(scrollDistance, 500) << def.name;
        EXPECT_EQ(stageFrame, 7) << def.name;
        EXPECT_EQ(paused, 1) << def.name;
        // Unpausing the same definition must then present exactly one frame, proving the silence
        // came from the pause.
        paused = 0;
        stage::RunFrame(def);
        EXPECT_EQ(Count("PresentFrame"), 1) << def.name;
    }
}

TEST_F(StageFrame, TheContinuePromptReadsOnlyYAndN) {
    struct Case {
        int scene;
        int key;
        int paused, prompt, declined, life, bombs, score;
    };
    // Y unpauses, clears the prompt and resets life to 111 and score to 0, with 5 bombs on most
    // stages but 3 on stage 5. N keeps score and bombs, sets declined and leaves both pause and
    // prompt on. S, T or no key change nothing.
    const Case cases[] = {
        {scene::kStage1, vk::kY, 0, 0, 0, 111, 5, 0},
        {scene::kStage5, vk::kY, 0, 0, 0, 111, 3, 0},
        {scene::kStage5Alt, vk::kY, 0, 0, 0, 111, 5, 0},
        {scene::kStage3, vk::kN, 0, 1, 1, 0, 2, 4321},
        {scene::kStage3, vk::kS, 1, 1, 0, 0, 2, 4321},
        {scene::kStage3, vk::kT, 1, 1, 0, 0, 2, 4321},
        {scene::kStage3, 0, 1, 1, 0, 0, 2, 4321},
    };
    for (const Case& c : cases) {
        // Every field the answer can change is reset before each case, so the cases stay
        // independent.
        paused = 1;
        continuePrompt = 1;
        continueDeclined = 0;
        life = 0;
        bombStock = 2;
        score = 4321;
        hiScore = 9999;
        playerInvulnerable = 0;
        playerVulnerable = 0;
        lastKey = c.key;
        calls.clear();
        stage::RunFrame(*stage::DefinitionOf(c.scene));
        // Even the frame that takes the answer reports no steps.
        EXPECT_TRUE(calls.empty()) << "the answering frame draws nothing";
        EXPECT_EQ(paused, c.paused) << c.key;
        EXPECT_EQ(continuePrompt, c.prompt) << c.key;
        EXPECT_EQ(continueDeclined, c.declined) << c.key;
        EXPECT_EQ(life, c.life) << c.key;
        EXPECT_EQ(bombStock, c.bombs) << c.key;
        EXPECT_EQ(score, c.score) << c.key;
        // No answer touches the high score.
        EXPECT_EQ(hiScore, 9999) << c.key;
        // Y raises both vulnerability flags to 1; other keys leave them at the 0 set above.
        EXPECT_EQ(playerVulnerable, c.key == vk::kY ? 1 : 0) << c.key;
        EXPECT_EQ(playerInvulnerable, c.key == vk::kY ? 1 : 0) << c.key;
        EXPECT_EQ(lastKey, c.key) << "the answer leaves lastKey alone";
    }
}

TEST_F(StageFrame, STogglesThePauseOnEveryPressAndRepeatButNotUnderThePrompt) {
    paused = 0;
    continuePrompt = 0;
    // The key handler is called directly, without running a frame.
    HandleKeyCommand(vk::kS);
    EXPECT_EQ(paused, 1);
    HandleKeyCommand(vk::kS);  // a key repeat toggles again
    EXPECT_EQ(paused, 0);
    HandleKeyCommand(vk::kS);
    EXPECT_EQ(paused, 1);
    // With the prompt up, S leaves the pause as it is.
    continuePrompt = 1;
    HandleKeyCommand(vk::kS);
    EXPECT_EQ(paused, 1);
    paused = 0;  // after N the prompt flag stays, so S no longer pauses
    HandleKeyCommand(vk::kS);
    EXPECT_EQ(paused, 0);
}

}  // namespace
