// The start-up loader: every picture takes its object number in load order, a missing picture
// shows one error box and keeps its slot, and the ship sheet takes one slot for the whole run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/draw/kz_draw.h"
#include "game/flow/asset_list.h"
#include "game/flow/assets.h"
#include "game/flow/scenes.h"
#include "game/flow/sounds.h"
#include "game/world/game_state.h"
#include "platform/headless/headless.h"
#include "tests/harness/harness.h"
#include "tests/support/framework_fixture.h"

namespace {

struct PictureRow {
    std::string name;
    const ImageHandle* handle;
};

std::vector<PictureRow> PictureRows() {
    std::vector<PictureRow> rows;
#define TEST_PICTURE_ROW(handle, name) rows.push_back({name, &img::handle});
#define TEST_NO_SOUND(handle, path)
    TOLVANE_GAME_ASSETS(TEST_PICTURE_ROW, TEST_NO_SOUND)
#undef TEST_PICTURE_ROW
#undef TEST_NO_SOUND
    return rows;
}

// The first four objects are the framework's own; pictures follow from object 4.
constexpr int kFirstPictureObject = 4;

class StartUp : public ::testing::Test {
  protected:
    testing_support::TempDir data;
    harness::Options Options() const {
        harness::Options options;
        options.dataDir = data.Path();
        return options;
    }
};

TEST_F(StartUp, EveryPictureTakesTheNextObjectInLoadOrder) {
    harness::WriteDataFolder(data.Path());
    harness::Game game(Options());
    const std::vector<PictureRow> rows = PictureRows();
    ASSERT_EQ(rows.size(), 148u);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(*rows[i].handle, kFirstPictureObject + static_cast<int>(i)) << rows[i].name;
    EXPECT_GE(snd::SHOT, 0);
    EXPECT_GE(snd::BOM, 0);
    EXPECT_NE(snd::SHOT, snd::BOM);
    EXPECT_EQ(img::ZBAK1B, 4);
    EXPECT_EQ(img::CONTINU1, 151);
    EXPECT_TRUE(plat::headless::MessageBoxes().empty());
    EXPECT_EQ(hiScore, 500);
    EXPECT_EQ(currentScene, 1);
    EXPECT_EQ(previousScene, 0);
}

TEST_F(StartUp, VAL402IsLoadedTwiceIntoTwoObjects) {
    harness::WriteDataFolder(data.Path());
    harness::Game game(Options());
    std::vector<int> handles;
    for (const PictureRow& row : PictureRows())
        if (row.name == "VAL402") handles.push_back(*row.handle);
    EXPECT_EQ(handles, (std::vector<int>{100, 101}));
}

TEST_F(StartUp, AMissingPictureShowsOneBoxAndKeepsItsSlot) {
    harness::WriteDataFolder(data.Path(), "SZAK10");
    harness::Game game(Options());
    ASSERT_EQ(plat::headless::MessageBoxes().size(), 1u);
    EXPECT_NE(testing_support::BoxTextsUtf8()[0].find("kzDraw::LoadObject"), std::string::npos);
    const std::vector<PictureRow> rows = PictureRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const int expected =
            rows[i].name == "SZAK10" ? 0 : kFirstPictureObject + static_cast<int>(i);
        EXPECT_EQ(*rows[i].handle, expected) << rows[i].name;
    }
    EXPECT_EQ(currentScene, 1);
}

TEST_F(StartUp, AMissingSoundLeavesMinusOneAndLoadingGoesOn) {
    harness::WriteDataFolder(data.Path());
    std::remove((data.Path() + "/SOUND/SHOT.WAV").c_str());
    harness::Game game(Options());
    EXPECT_EQ(snd::SHOT, -1);
    EXPECT_GE(snd::BOM, 0);
    EXPECT_EQ(img::BBACK1S, 144);  // the pictures after the sounds still load
    EXPECT_EQ(img::CONTINU1, 151);
}

TEST_F(StartUp, TheShipSheetTakesOneSlotForEveryGame) {
    harness::WriteDataFolder(data.Path());
    harness::WorkDir work;
    harness::Game game(Options());
    std::vector<int> sheets;
    for (int run = 0; run < 3; ++run) {
        game.RunFrames(2);
        game.Tap(13);  // Enter: to the select screen
        ASSERT_TRUE(game.RunUntilScene(11, 5));
        game.RunFrames(2);
        sheets.push_back(shipImage);
        EXPECT_EQ(shipType, 1);
        game.Tap(84);  // T: back to the title
        ASSERT_TRUE(game.RunUntilScene(1, 5));
    }
    // The first free object after the 148 pictures, every time.
    EXPECT_EQ(sheets, (std::vector<int>{152, 152, 152}));
    EXPECT_TRUE(plat::headless::MessageBoxes().empty());
}

TEST_F(StartUp, AMissingShipSheetLeavesTheShipOnObjectZero) {
    harness::WriteDataFolder(data.Path());
    std::remove((data.Path() + "/IMAGE/MYME1.BMP").c_str());
    harness::WorkDir work;
    harness::Game game(Options());
    game.RunFrames(2);
    game.Tap(13);
    ASSERT_TRUE(game.RunUntilScene(11, 5));
    game.RunFrames(2);
    EXPECT_EQ(shipImage, 0);
    EXPECT_EQ(plat::headless::MessageBoxes().size(), 1u);
}

TEST_F(StartUp, AMissingShipSheetIsRetriedInItsOneSlot) {
    harness::WriteDataFolder(data.Path());
    std::remove((data.Path() + "/IMAGE/MYME1.BMP").c_str());
    harness::WorkDir work;
    harness::Game game(Options());
    constexpr int kVisits = 5;
    for (int visit = 0; visit < kVisits; ++visit) {
        game.RunFrames(2);
        game.Tap(13);  // Enter: to the select screen
        ASSERT_TRUE(game.RunUntilScene(11, 5));
        game.RunFrames(2);
        EXPECT_EQ(shipImage, 0);
        game.Tap(84);  // T: back to the title
        ASSERT_TRUE(game.RunUntilScene(1, 5));
    }
    // Every visit tries again and says so; all of them use the first free object after the
    // 148 pictures, and the one after it stays free.
    EXPECT_EQ(plat::headless::MessageBoxes().size(), static_cast<size_t>(kVisits));
    EXPECT_STREQ(objectTable[152].name, "IMAGE/MYME1.BMP");
    EXPECT_STREQ(objectTable[153].name, "");
}

}  // namespace
