// The ship under the keyboard: a key acts from its second frame down, Right beats Left and
// Down beats Up, the clamps hold in both layouts, the bank swings one column a frame.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "framework/draw/kz_draw.h"
#include "framework/system/kz_input.h"
#include "framework/system/kz_system.h"
#include "game/world/background.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"
#include "platform/headless/headless_audio.h"
#include "player/weapons.h"
#include "tests/player/player_fixture.h"

namespace {

using player_test::PlayerTest;

constexpr float kStartX = LayoutProfile::playerStartX;
constexpr float kStartY = LayoutProfile::playerStartY;
constexpr float kMinX = LayoutProfile::playerMinX;
constexpr float kMaxX = LayoutProfile::playerMaxX;
constexpr float kMinY = LayoutProfile::playerMinY;
constexpr float kMaxY = LayoutProfile::playerMaxY;

// 1/64 s keeps every step exact: 160 px/s is 2.5 px a frame, 200 px/s 3.125.
constexpr float kExactFrame = 1.0f / 64.0f;

struct MoveCase;
void PrintTo(const MoveCase& c, std::ostream* os);
struct MoveCase {
    std::string name;
    std::vector<int> keys;
    int frames;  // frames the keys are held, from up
    int type;    // ship type
    float startX, startY;
    float x, y;  // where the ship stands after the last frame
    int bank;
    float seconds = kExactFrame;  // frame time
};

class MoveTable : public PlayerTest, public testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTable, EndsWhereTheRulesPutIt) {
    const MoveCase& c = GetParam();
    shipType = c.type;
    frameSeconds = c.seconds;
    playerX = c.startX;
    playerY = c.startY;
    for (int f = 0; f < c.frames; ++f) {
        kzInput::ClearKeyTable();
        for (int key : c.keys) kzInput::SetKeyDown(key, true);
        MovePlayer();
    }
    EXPECT_FLOAT_EQ(playerX, c.x);
    EXPECT_FLOAT_EQ(playerY, c.y);
    EXPECT_EQ(bankFrame, c.bank);
}

// The first held frame reads "pressed" and does nothing; the keys act from the second on.
INSTANTIATE_TEST_SUITE_P(
    Keys, MoveTable,
    testing::Values(
        MoveCase{
            "OneFrameTapDoesNothing", {vk::kLeft}, 1, 1, kStartX, kStartY, kStartX, kStartY, 3},
        MoveCase{"LeftFiveFrames", {vk::kLeft}, 5, 1, kStartX, kStartY, kStartX - 10, kStartY, 6},
        MoveCase{"RightFiveFrames", {vk::kRight}, 5, 1, kStartX, kStartY, kStartX + 10, kStartY, 0},
        MoveCase{"LeftWithRightGoesRight",
                 {vk::kLeft, vk::kRight},
                 3,
                 1,
                 kStartX,
                 kStartY,
                 kStartX + 5,
                 kStartY,
                 2},
        MoveCase{"UpWithDownGoesDown",
                 {vk::kUp, vk::kDown},
                 3,
                 1,
                 kStartX,
                 kMinY + 20,
                 kStartX,
                 kMinY + 25,
                 3},
        MoveCase{"DiagonalIsFullSpeedOnEachAxis",
                 {vk::kUp, vk::kLeft},
                 3,
                 1,
                 kStartX,
                 kStartY,
                 kStartX - 5,
                 kStartY - 5,
                 4},
        MoveCase{"ClampLeft", {vk::kLeft}, 300, 1, kStartX, kStartY, kMinX, kStartY, 6},
        MoveCase{"ClampRight", {vk::kRight}, 300, 1, kStartX, kStartY, kMaxX, kStartY, 0},
        MoveCase{"ClampTop", {vk::kUp}, 300, 1, kStartX, kStartY, kStartX, kMinY, 3},
        MoveCase{"ClampBottom", {vk::kDown}, 300, 1, kStartX, kMinY, kStartX, kMaxY, 3},
        MoveCase{"ClampCorner", {vk::kDown, vk::kRight}, 300, 1, kStartX, kMinY, kMaxX, kMaxY, 0},
        // Whole-millisecond frames as the clock gives them: 2.56 and 2.72 pixels a frame.
        MoveCase{"LeftAtSixteenMs",
                 {vk::kLeft},
                 5,
                 1,
                 kStartX,
                 kStartY,
                 kStartX - 10.24f,
                 kStartY,
                 6,
                 0.016f},
        MoveCase{"DownRightAtSeventeenMs",
                 {vk::kDown, vk::kRight},
                 4,
                 1,
                 kStartX,
                 kMinY,
                 kStartX + 8.16f,
                 kMinY + 8.16f,
                 1,
                 0.017f},
        // Inside the box by less than a step: the clamp stops it exactly on the edge.
        MoveCase{"ClampFromJustInside", {vk::kLeft}, 2, 1, kMinX + 1, kStartY, kMinX, kStartY, 3},
        MoveCase{"ShipTypeTwoIsFaster",
                 {vk::kLeft},
                 3,
                 2,
                 kStartX,
                 kStartY,
                 kStartX - 6.25f,
                 kStartY,
                 4},
        // A ship type without a speed banks but stays where it is.
        MoveCase{"ShipTypeZeroDoesNotMove",
                 {vk::kLeft, vk::kUp},
                 5,
                 0,
                 kStartX,
                 kStartY,
                 kStartX,
                 kStartY,
                 6}),
    [](const testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

TEST_F(PlayerTest, BankSwingsBackFromTheLeftEndOneColumnAFrame) {
    std::vector<int> seen;
    for (int f = 0; f < 5; ++f) {
        Move({vk::kLeft});
        seen.push_back(bankFrame);
    }
    for (int f = 0; f < 5; ++f) {
        Move({});
        seen.push_back(bankFrame);
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 3, 4, 5, 6, 6, 5, 4, 3, 3}));
    EXPECT_EQ(bankStep, 0);
}

TEST_F(PlayerTest, BankSwingsBackFromTheRightEnd) {
    std::vector<int> seen;
    for (int f = 0; f < 6; ++f) Move({vk::kRight});
    for (int f = 0; f < 5; ++f) {
        Move({});
        seen.push_back(bankFrame);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 3}));
}

TEST_F(PlayerTest, ABankBetweenItsEndsFinishesItsSwingFirst) {
    std::vector<int> seen;
    for (int f = 0; f < 3; ++f) Move({vk::kLeft});  // 3, 3, 4
    for (int f = 0; f < 6; ++f) {
        Move({});
        seen.push_back(bankFrame);
    }
    EXPECT_EQ(seen, (std::vector<int>{5, 6, 5, 4, 3, 3}));
}

TEST_F(PlayerTest, ABankedSheetStaysWhileTheShipStillMovesVertically) {
    for (int f = 0; f < 6; ++f) Move({vk::kLeft, vk::kUp});
    for (int f = 0; f < 4; ++f) {
        Move({vk::kUp});
        EXPECT_EQ(bankFrame, 6);
    }
}

TEST_F(PlayerTest, PassingLevelWhileADirectionIsHeldDoesNotStopTheSwing) {
    for (int f = 0; f < 6; ++f) Move({vk::kLeft});
    std::vector<int> seen;
    for (int f = 0; f < 7; ++f) {
        Move({vk::kRight});
        seen.push_back(bankFrame);
    }
    EXPECT_EQ(seen, (std::vector<int>{6, 5, 4, 3, 2, 1, 0}));
}

TEST_F(PlayerTest, KeysReadNothingDuringAWipe) {
    wipeStep = 5;
    for (int f = 0; f < 10; ++f) Move({vk::kLeft, vk::kUp, vk::kShift});
    EXPECT_EQ(playerX, kStartX);
    EXPECT_EQ(playerY, kStartY);
    EXPECT_EQ(bankFrame, 3);
    EXPECT_EQ(mainShotCounter, 0);
    // Once the wipe is over a held key needs its two frames again.
    wipeStep = 0;
    Move({vk::kLeft});
    EXPECT_EQ(playerX, kStartX);
    Move({vk::kLeft});
    EXPECT_LT(playerX, kStartX);
}

TEST_F(PlayerTest, GameOverBlocksTheKeysButNotTheMouseButtons) {
    gameOver = 1;
    for (int f = 0; f < 8; ++f) Move({vk::kLeft, vk::kZ});
    EXPECT_EQ(playerX, kStartX);
    EXPECT_EQ(mainShotCounter, 0);
    leftButton = 1;
    Move({});
    EXPECT_EQ(mainShotCounter, 1);
}

// Joystick 0 at rest in the middle; a position at most half the centre reads -1, at least one
// and a half times it +1.
class JoystickTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        plat::headless::ResetJoysticks();
        plat::headless::PlugJoystick(0, kCentre, kCentre);
        kzInput::InitJoystick();
        frameSeconds = kExactFrame;
    }
    void TearDown() override {
        plat::headless::ResetJoysticks();
        kzInput::InitJoystick();
        PlayerTest::TearDown();
    }
    static constexpr uint32_t kCentre = 32768;
};

TEST_F(JoystickTest, SteersFromItsFirstFrame) {
    plat::headless::MoveJoystick(0, kCentre / 2, kCentre * 3 / 2);
    Move({});
    EXPECT_EQ(playerX, kStartX - 2.5f);
    EXPECT_EQ(playerY, kStartY + 2.5f);
    EXPECT_EQ(bankStep, 1);
    plat::headless::MoveJoystick(0, kCentre * 3 / 2, kCentre / 2);
    Move({});
    EXPECT_EQ(playerX, kStartX);
    EXPECT_EQ(playerY, kStartY);
    EXPECT_EQ(bankStep, -1);
    // Inside the dead band nothing moves.
    plat::headless::MoveJoystick(0, kCentre / 2 + 1, kCentre * 3 / 2 - 1);
    Move({});
    EXPECT_EQ(playerX, kStartX);
    EXPECT_EQ(playerY, kStartY);
}

TEST_F(JoystickTest, TheKeyboardOverridesItOnAnAxis) {
    plat::headless::MoveJoystick(0, 0, kCentre);
    Move({vk::kRight});
    Move({vk::kRight});
    EXPECT_EQ(playerX, kStartX - 2.5f + 2.5f);
    EXPECT_EQ(bankStep, -1);
}

TEST_F(JoystickTest, StillSteersAndFiresDuringTheGameOverBanner) {
    gameOver = 1;
    plat::headless::MoveJoystick(0, 0, kCentre);
    plat::headless::SetJoystickButtons(0, 1);
    for (int f = 0; f < 4; ++f) Move({vk::kRight, vk::kZ});
    EXPECT_EQ(playerX, kStartX - 10);
    EXPECT_EQ(mainShotCounter, 4);
}

// Button 1 schedules the main shot and button 2 the second shot, once a held frame, and only
// for the first ship type; the others fire nothing from the joystick.
struct JoyFireCase {
    const char* name;
    uint32_t buttons;  // bit 0: button 1, bit 1: button 2
    int shipType;
    int main, second;  // the cadence counters after three frames
};

void PrintTo(const JoyFireCase& c, std::ostream* os) {
    *os << c.name;
}

class JoystickFire : public JoystickTest, public testing::WithParamInterface<JoyFireCase> {};

TEST_P(JoystickFire, EachButtonSchedulesItsWeapon) {
    const JoyFireCase& c = GetParam();
    shipType = c.shipType;
    plat::headless::SetJoystickButtons(0, c.buttons);
    for (int f = 0; f < 3; ++f) Move({});
    EXPECT_EQ(mainShotCounter, c.main);
    EXPECT_EQ(secondShotCounter, c.second);
}

INSTANTIATE_TEST_SUITE_P(Buttons, JoystickFire,
                         testing::Values(JoyFireCase{"OneOnTheFirstShip", 1, 1, 3, 0},
                                         JoyFireCase{"TwoOnTheFirstShip", 2, 1, 0, 3},
                                         JoyFireCase{"OneOnTheSecondShip", 1, 2, 0, 0},
                                         JoyFireCase{"TwoOnTheSecondShip", 2, 2, 0, 0},
                                         JoyFireCase{"TwoOnTheThirdShip", 2, 3, 0, 0}),
                         [](const testing::TestParamInfo<JoyFireCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(JoystickTest, AbsentJoystickGivesNothing) {
    plat::headless::UnplugJoystick(0);
    for (int f = 0; f < 4; ++f) Move({});
    EXPECT_EQ(playerX, kStartX);
    EXPECT_EQ(mainShotCounter, 0);
}

TEST_F(PlayerTest, LeftAndRightGiveTheParallaxLayersTheirDrift) {
    Move({vk::kLeft});
    EXPECT_EQ(layerATiles[0].vx, 0.0f);
    Move({vk::kLeft});
    EXPECT_EQ(layerATiles[0].vx, 50.0f);
    EXPECT_EQ(layerBTiles[kLayerTiles - 1].vx, 55.0f);
    EXPECT_EQ(layerCTiles[17].vx, 65.0f);
    Move({vk::kRight});
    Move({vk::kRight});
    EXPECT_EQ(layerATiles[0].vx, -50.0f);
    EXPECT_EQ(layerBTiles[0].vx, -55.0f);
    EXPECT_EQ(layerCTiles[kLayerTiles - 1].vx, -65.0f);
}

// Under mouse control the ship is drawn where it was, jumps to the cursor, and the same
// frame's move clamps it.
TEST_F(PlayerTest, MouseControlFollowsTheCursorAndTheMoveClampsIt) {
    keyboardControl = 0;
    mouseControl = 1;
    mouseX = LayoutProfile::fieldLeft + 10;
    mouseY = 5;
    UpdatePlayer();
    EXPECT_EQ(playerX, LayoutProfile::fieldLeft - 20);
    EXPECT_EQ(playerY, -25);
    Move({});
    EXPECT_EQ(playerX, kMinX);
    EXPECT_EQ(playerY, kMinY);
    mouseX = LayoutProfile::playerStartX + 30;
    mouseY = LayoutProfile::playerStartY + 30;
    UpdatePlayer();
    Move({});
    EXPECT_EQ(playerX, kStartX);
    EXPECT_EQ(playerY, kStartY);
}

TEST_F(PlayerTest, TheShipIsDrawnFromItsBankColumn) {
    // Seven columns of 60x70, each its own colour.
    shipImage = kzDraw::CreateObject(420, 70, 2);
    Surface16* sheet = kzDraw::ObjectSurface(shipImage);
    ASSERT_NE(sheet, nullptr);
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 420; ++x) sheet->Row(y)[x] = static_cast<uint16_t>(0x100 + x / 60);
    playerX = kStartX + 0.9f;
    playerY = kStartY + 0.9f;
    for (int column : {3, 0, 6}) {
        kzDraw::Clear();
        bankFrame = column;
        UpdatePlayer();
        // Truncated to whole pixels: the sprite's corner is at the start point.
        EXPECT_EQ(PixelAt(LayoutProfile::playerStartX, LayoutProfile::playerStartY),
                  0x100 + column);
        EXPECT_EQ(PixelAt(LayoutProfile::playerStartX + 59, LayoutProfile::playerStartY + 69),
                  0x100 + column);
        EXPECT_EQ(PixelAt(LayoutProfile::playerStartX + 60, LayoutProfile::playerStartY), 0);
        EXPECT_EQ(PixelAt(LayoutProfile::playerStartX - 1, LayoutProfile::playerStartY), 0);
    }
}

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace
