// The scene chain run through the real programs' loop: start-up, the menus' keys and wipes,
// the global keys, the ending's two ways out, and where the menus put their pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/draw/kz_draw.h"
#include "framework/system/kz_input.h"
#include "game/flow/asset_list.h"
#include "game/flow/keys.h"
#include "game/flow/scenes.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "tests/harness/harness.h"
#include "tests/support/framework_fixture.h"

namespace {

using harness::Game;

// The picture's row in the load order, which gives its colour in the stand-in data folder.
int RowOf(const std::string& picture) {
    int row = 0, found = 0;
#define TEST_ROW(handle, name) \
    ++row;                     \
    if (picture == name && found == 0) found = row;
#define TEST_NO_SOUND(handle, path)
    TOLVANE_GAME_ASSETS(TEST_ROW, TEST_NO_SOUND)
#undef TEST_ROW
#undef TEST_NO_SOUND
    return found;
}

uint16_t PixelAt(int x, int y) {
    const plat::headless::Frame* f = plat::headless::LastFrame();
    if (!f || x < 0 || y < 0 || x >= f->width || y >= f->height) return 0xFFFF;
    return f
        ->pixels[static_cast<size_t>(y) * static_cast<size_t>(f->width) + static_cast<size_t>(x)];
}

// True when `wanted` appear in the trace in this order (other lines may come between).
bool InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
    size_t at = 0;
    for (const std::string& line : lines)
        if (at < wanted.size() && line == wanted[at]) ++at;
    return at == wanted.size();
}

class SceneChain : public ::testing::Test {
  protected:
    SceneChain() { harness::WriteDataFolder(data.Path()); }
    harness::Options Options(int fixedFrameMs = 0) const {
        harness::Options options;
        options.dataDir = data.Path();
        options.fixedFrameMs = fixedFrameMs;
        return options;
    }
    // From the title through the select screen into stage 1 or 3... the wipes run out.
    static void StartGame(Game& game, int levelKey) {
        game.RunFrames(3);
        game.Tap(vk::kEnter);
        ASSERT_TRUE(game.RunUntilScene(scene::kLevelSelect, 3));
        game.RunFrames(30);
        game.Tap(levelKey);
        ASSERT_TRUE(game.RunUntilScene(scene::kStage1, 3));
        game.RunFrames(30);
    }
    testing_support::TempDir data;
    harness::WorkDir work;
};

TEST_F(SceneChain, EnterAndALevelKeyReachStageOneThroughTwoWipes) {
    struct Case {
        int key;
        int level;
    };
    for (const Case& c : {Case{vk::kF1, 1}, Case{vk::kF2, 3}}) {
        Game game(Options());
        StartGame(game, c.key);
        EXPECT_TRUE(
            InOrder(game.TraceLines(),
                    {"scene 0 -> 1", "score read", "scene 1 -> 11 wipe 3/26", "wipe done 26",
                     "score read", "scene 11 -> 2 wipe 3/26", "wipe done 26"}))
            << ::testing::PrintToString(game.TraceLines());
        EXPECT_EQ(game.Count("score read"), 2);
        EXPECT_EQ(level, c.level);
        EXPECT_EQ(gameMode, 1);
        EXPECT_EQ(gameVariant, 0);
        EXPECT_EQ(shipType, 1);
    }
}

TEST_F(SceneChain, TReturnsToTheTitleFromEverySceneWithoutAWipe) {
    for (int from : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
        Game game(Options());
        game.RunFrames(2);
        game.EnterScene(from);
        game.RunFrames(3);
        game.Tap(vk::kT);
        EXPECT_EQ(currentScene, scene::kTitle) << from;
        const std::vector<std::string> lines = game.TraceLines();
        EXPECT_EQ(lines.back(), "scene " + std::to_string(from) + " -> 1") << from;
        EXPECT_EQ(game.Count("music stop"), 1) << from;
        EXPECT_EQ(wipeStep, 0) << from;
        // The title's entry ran on the very next frame, its picture unbroken by any wipe.
        EXPECT_EQ(titleFrame, 1) << from;
        EXPECT_EQ(PixelAt(LayoutProfile::fieldLeft + 220, LayoutProfile::pictureTop + 240),
                  harness::PictureColour(RowOf("TITLEC")))
            << from;
    }
}

TEST_F(SceneChain, EscSavesTheHighScoreOnceAndEndsTheProgram) {
    for (int from : {1, 11, 2, 10}) {
        harness::WorkDir here;
        Game game(Options());
        game.RunFrames(2);
        game.EnterScene(from);
        game.RunFrames(3);
        hiScore = 4321;
        const uint64_t frames = game.FramesRun();
        game.Press(vk::kEscape);
        EXPECT_FALSE(game.RunFrames(5)) << from;
        EXPECT_EQ(game.FramesRun(), frames) << from;  // no frame after Esc
        EXPECT_EQ(game.Count("score write"), 1) << from;
        EXPECT_EQ(game.Count("music stop"), 1) << from;
        EXPECT_EQ(game.TraceLines().back(), "quit");
        // Kept beside the data folders, in the program's folder; nothing in the current one.
        const std::filesystem::path program = plat::ExecutablePath();
        std::ifstream file(program.parent_path() / "SCORE/score.dat", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ASSERT_EQ(bytes.size(), 255u) << from;
        EXPECT_EQ(bytes.substr(0, 5), std::string("4321\0", 5)) << from;
        EXPECT_TRUE(std::filesystem::is_empty(here.Path())) << from;
    }
}

TEST_F(SceneChain, TheSelectScreenKeysSetTheOptionsUntilTheNextTitle) {
    struct Case {
        std::vector<int> keys;
        int mouse, keyboard, immortal, noBackground;
    };
    const Case cases[] = {
        {{}, 0, 1, 0, 0},
        {{vk::kM}, 1, 0, 0, 0},
        {{vk::kM, vk::kK}, 0, 1, 0, 0},
        {{vk::kO}, 0, 1, 1, 0},
        {{vk::kSpace}, 0, 1, 0, 1},
        {{vk::kM, vk::kO, vk::kSpace}, 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        Game game(Options());
        game.RunFrames(3);
        game.Tap(vk::kEnter);
        ASSERT_TRUE(game.RunUntilScene(scene::kLevelSelect, 3));
        game.RunFrames(30);
        for (int key : c.keys) {
            game.Tap(key);
            EXPECT_EQ(lastKey, 0);  // each option key is taken at once
            game.RunFrames(1);
        }
        game.Tap(vk::kF2);
        ASSERT_TRUE(game.RunUntilScene(scene::kStage1, 3));
        const std::string name = ::testing::PrintToString(c.keys);
        EXPECT_EQ(mouseControl, c.mouse) << name;
        EXPECT_EQ(keyboardControl, c.keyboard) << name;
        EXPECT_EQ(noDeath, c.immortal) << name;
        EXPECT_EQ(backgroundOff, c.noBackground) << name;
        EXPECT_EQ(level, 3) << name;
        // Back at the title every option is as a fresh start has it.
        game.Tap(vk::kT);
        game.RunFrames(1);
        EXPECT_EQ(mouseControl, 0) << name;
        EXPECT_EQ(keyboardControl, 1) << name;
        EXPECT_EQ(noDeath, 0) << name;
        EXPECT_EQ(backgroundOff, 0) << name;
        EXPECT_EQ(effectsFlag, 1) << name;
        EXPECT_EQ(shipType, 0) << name;
    }
}

TEST_F(SceneChain, RStartsStageOneInReplayModeWithoutAWipe) {
    Game game(Options());
    game.RunFrames(3);
    game.Tap(vk::kR);
    EXPECT_EQ(currentScene, scene::kStage1);
    // A direct change: the stage's first frame starts its music, but no wipe runs.
    EXPECT_EQ(game.Count("scene 1 -> 2"), 1);
    EXPECT_EQ(game.Count("music stop"), 0);
    EXPECT_EQ(replayMode, 1);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(gameMode, 0);
    EXPECT_EQ(shipType, 0);
}

TEST_F(SceneChain, HoldingSTogglesThePauseOnEveryRepeat) {
    Game game(Options());
    StartGame(game, vk::kF1);
    paused = 0;
    game.Press(vk::kS);
    plat::headless::PushKey(vk::kS, true, true);
    plat::headless::PushKey(vk::kS, true, true);
    game.RunFrames(1);
    EXPECT_EQ(paused, 1);
    game.Release(vk::kS);
    game.Tap(vk::kS);
    EXPECT_EQ(paused, 0);
}

TEST_F(SceneChain, TheTitleShowsItsPictureFor460FramesThenOneBlackFrame) {
    Game game(Options());
    const uint16_t title = harness::PictureColour(RowOf("TITLEC"));
    const int cx = LayoutProfile::fieldLeft + 220, cy = LayoutProfile::pictureTop + 240;
    game.RunFrames(460);
    EXPECT_EQ(PixelAt(cx, cy), title);
    game.RunFrames(1);
    EXPECT_EQ(PixelAt(cx, cy), 0);
    game.RunFrames(1);
    EXPECT_EQ(PixelAt(cx, cy), title);
}

TEST_F(SceneChain, TheMenuPicturesCoverTheFieldFromThePictureTop) {
    struct Case {
        int scene;
        const char* picture;
    };
    for (const Case& c : {Case{1, "TITLEC"}, Case{11, "LEVEL1"}, Case{12, "LEVEL0"}}) {
        Game game(Options());
        game.RunFrames(2);
        game.EnterScene(c.scene);
        game.RunFrames(2);
        const uint16_t colour = harness::PictureColour(RowOf(c.picture));
        const int left = LayoutProfile::fieldLeft, top = LayoutProfile::pictureTop;
        EXPECT_EQ(PixelAt(left, top), colour) << c.picture;
        EXPECT_EQ(PixelAt(left + 439, top + 479), colour) << c.picture;
        EXPECT_EQ(PixelAt(left - 1, top), 0) << c.picture;
        EXPECT_EQ(PixelAt(left + 440, top + 479), 0) << c.picture;
        if (top > 0) {
            EXPECT_EQ(PixelAt(left, top - 1), 0) << c.picture;
            EXPECT_EQ(PixelAt(left, top + 480), 0) << c.picture;
        }
    }
}

TEST_F(SceneChain, TheShipSelectChoiceGivesWayToTheSelectScreensOwnSheet) {
    struct Case {
        int key;
        int shipTypeChosen;
        int sheetRow;
    };
    for (const Case& c :
         {Case{vk::kF5, 1, harness::kShipSheetRow}, Case{vk::kF6, 2, harness::kShipSheetRow + 1}}) {
        Game game(Options());
        game.RunFrames(2);
        game.EnterScene(scene::kShipSelect);
        game.RunFrames(2);
        game.Press(c.key);
        game.RunFrames(1);
        EXPECT_EQ(game.TraceLines().back(), "scene 12 -> 11 wipe 1/26");
        EXPECT_EQ(shipType, c.shipTypeChosen);
        const int sheet = shipImage;
        ASSERT_NE(kzDraw::ObjectSurface(sheet), nullptr);
        EXPECT_EQ(kzDraw::ObjectSurface(sheet)->pixels[0], harness::PictureColour(c.sheetRow));
        game.Release(c.key);
        game.RunFrames(1);
        // The select screen's entry loads IMAGE/MYME1.BMP into the same slot.
        EXPECT_EQ(shipType, 1);
        EXPECT_EQ(shipImage, sheet);
        EXPECT_EQ(kzDraw::ObjectSurface(sheet)->pixels[0],
                  harness::PictureColour(harness::kShipSheetRow));
        EXPECT_TRUE(plat::headless::MessageBoxes().empty())
            << ::testing::PrintToString(testing_support::BoxTextsUtf8());
    }
}

TEST_F(SceneChain, SpaceEndsTheEndingWithAFullReset) {
    Game game(Options());
    game.RunFrames(2);
    game.EnterScene(scene::kEnding);
    score = 1234;
    game.RunFrames(20);
    game.Tap(vk::kSpace);
    EXPECT_EQ(currentScene, scene::kTitle);
    game.RunFrames(70);
    EXPECT_TRUE(
        InOrder(game.TraceLines(), {"scene 1 -> 10", "music play MIDI/TVM6.MID", "music stop",
                                    "scene 10 -> 1 wipe 3/60", "wipe done 60"}))
        << ::testing::PrintToString(game.TraceLines());
    EXPECT_EQ(game.Count("music play MIDI/TVM6.MID"), 1);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(scrollDistance, 0.0f);
}

TEST_F(SceneChain, TheEndingEndsOnItsClockKeepingTheScore) {
    // Each ending frame lasts the scripted 10 ms and its own 10 ms rest: 0.36 units a frame.
    Game game(Options(10));
    game.RunFrames(2);
    game.EnterScene(scene::kEnding);
    score = 4321;
    const uint64_t start = plat::headless::NowNs();
    ASSERT_TRUE(game.RunUntilScene(scene::kTitle, 5000));
    const double seconds = static_cast<double>(plat::headless::NowNs() - start) / 1e9;
    // 1400 units at 18 a second, give or take a frame.
    EXPECT_NEAR(seconds, 1400.0 / 18.0, 0.05);
    EXPECT_EQ(game.TraceLines().back(), "scene 10 -> 1 wipe 3/60");
    EXPECT_EQ(game.Count("music play MIDI/TVM6.MID"), 1);
    EXPECT_EQ(game.Count("music stop"), 1);
    EXPECT_EQ(score, 4321);
}

TEST_F(SceneChain, TheEndingShowsItsPictureThenItsCreditLines) {
    Game game(Options());
    game.RunFrames(2);
    game.EnterScene(scene::kEnding);
    game.RunFrames(5);
    const uint16_t picture = harness::PictureColour(RowOf("MYGOODN"));
    const int left = LayoutProfile::offsetX + 170;
    EXPECT_EQ(PixelAt(left, 100), picture);
    EXPECT_EQ(PixelAt(left + 299, 199), picture);
    EXPECT_NE(PixelAt(left + 300, 150), picture);
    EXPECT_NE(PixelAt(left, 200), picture);
    // Past 300 units the picture goes and the credit lines stand on their navy bands.
    scrollDistance = 400;
    game.RunFrames(1);
    EXPECT_NE(PixelAt(left + 150, 150), picture);
    constexpr uint16_t kNavy = 0x0010;
    for (int y : {220, 240, 260}) {
        int navy = 0;
        for (int x = LayoutProfile::offsetX + 200; x < LayoutProfile::offsetX + 260; ++x)
            navy += PixelAt(x, y + 2) == kNavy;
        EXPECT_GT(navy, 0) << y;
        EXPECT_NE(PixelAt(LayoutProfile::offsetX + 199, y + 2), kNavy) << y;
    }
}

// Where the ending puts its picture and its three lines, in each program's own numbers: the
// picture's 300x100 at (170, 100) and the lines' left edge at 200 on 640x480, both 80 further
// right on 800x600 (the ending's x follow the score panel, its y stay); the lines at y 220, 240
// and 260. The clock stands still (frameSeconds 0), so each frame shows exactly the d it is given:
// the picture while 0 <= d <= 300, the lines while 301 <= d <= 600, nothing of either between
// them or after.
TEST_F(SceneChain, TheEndingPutsItsPictureAndLinesAtTheLayoutsPlaces) {
    struct Layout {
        int screenWidth, pictureLeft, lineLeft;
    };
    const Layout kLayouts[] = {{640, 170, 200}, {800, 250, 280}};
    const Layout* layout = nullptr;
    for (const Layout& l : kLayouts)
        if (l.screenWidth == LayoutProfile::screenWidth) layout = &l;
    ASSERT_NE(layout, nullptr);
    const int left = layout->pictureLeft, lineLeft = layout->lineLeft;
    const int lineTops[] = {220, 240, 260};
    // The lines' band, RGB (0, 0, 128): a cell's edge rows and columns around its character.
    constexpr uint16_t kNavy = 0x0010;
    constexpr int kCell = 12;  // the band's height: the debug font's cell

    Game game(Options());
    game.RunFrames(2);
    game.EnterScene(scene::kEnding);
    game.RunFrames(2);
    const uint16_t picture = harness::PictureColour(RowOf("MYGOODN"));
    // The picture's four corners are its own and the pixels just outside them are not.
    auto pictureShown = [&] {
        return PixelAt(left, 100) == picture && PixelAt(left + 299, 100) == picture &&
               PixelAt(left, 199) == picture && PixelAt(left + 299, 199) == picture;
    };
    auto pictureOnly = [&] {
        return PixelAt(left - 1, 150) != picture && PixelAt(left + 300, 150) != picture &&
               PixelAt(left + 150, 99) != picture && PixelAt(left + 150, 200) != picture;
    };
    auto anyPicture = [&] { return PixelAt(left + 150, 150) == picture; };
    // A line's band starts exactly at (lineLeft, top) and is one cell high.
    auto lineAt = [&](int top) {
        return PixelAt(lineLeft, top) == kNavy && PixelAt(lineLeft, top + kCell - 1) == kNavy &&
               PixelAt(lineLeft + 3, top + kCell - 1) == kNavy &&
               PixelAt(lineLeft - 1, top) != kNavy && PixelAt(lineLeft, top - 1) != kNavy &&
               PixelAt(lineLeft + 3, top + kCell) != kNavy;
    };
    auto anyLine = [&](int top) { return PixelAt(lineLeft + 3, top) == kNavy; };

    struct Case {
        float d;
        bool picture, lines;
    };
    const Case cases[] = {{0, true, false},      {150, true, false},    {300, true, false},
                          {300.5f, false, false}, {301, false, true},    {450, false, true},
                          {600, false, true},     {600.5f, false, false}, {1400, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        sceneEntered = 0;
        frameSeconds = 0;
        scrollDistance = c.d;
        RunEndingScene();
        ASSERT_EQ(currentScene, scene::kEnding);
        EXPECT_EQ(anyPicture(), c.picture);
        if (c.picture) {
            EXPECT_TRUE(pictureShown());
            EXPECT_TRUE(pictureOnly());
        }
        for (int top : lineTops) {
            SCOPED_TRACE(top);
            EXPECT_EQ(anyLine(top), c.lines);
            if (c.lines) EXPECT_TRUE(lineAt(top));
        }
    }
}

}  // namespace
