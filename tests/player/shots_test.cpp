// The main and second shots: their cadence under every fire input, the sound and the flash of
// a volley, the spread streams, the rise of 10 pixels a frame, the exit above y -60, and the
// pictures of each level.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "framework/system/kz_input.h"
#include "game/flow/assets.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"
#include "platform/headless/headless_audio.h"
#include "player/weapons.h"
#include "tests/player/player_fixture.h"

namespace {

using player_test::MakePicture;
using player_test::PlayerTest;
using player_test::SoundedPlayerTest;
using ShotPool = std::array<PlayerShot, 78>;

// Sums the active flags of the records from first to first + count - 1. Each flag is 0 or 1, so
// the sum is the live count.
int LiveShots(const ShotPool& pool, int first, int count) {
    int live = 0;
    for (int i = first; i < first + count; ++i) live += pool[static_cast<size_t>(i)].active;
    return live;
}

struct CadenceCase;
void PrintTo(const CadenceCase& c, std::ostream* os);
struct CadenceCase {
    std::string name;
    std::vector<int> keys;
    int mouseLeft, mouseRight;
    uint32_t joyButtons;                        // bit 0 = button 1
    std::vector<int> mainFrames, secondFrames;  // frames (from 1) in which a volley leaves
};

// Built on SoundedPlayerTest so the shot sound can be checked frame by frame.
class Cadence : public SoundedPlayerTest, public testing::WithParamInterface<CadenceCase> {};

TEST_P(Cadence, VolleysLeaveOnTheirCalls) {
    const CadenceCase& c = GetParam();
    // Joysticks are cleared first so one case's buttons never carry into the next. A stick is
    // plugged only when the case names buttons.
    plat::headless::ResetJoysticks();
    if (c.joyButtons != 0) {
        plat::headless::PlugJoystick(0, 32768, 32768, c.joyButtons);
        kzInput::InitJoystick();
    }
    leftButton = c.mouseLeft;
    rightButton = c.mouseRight;
    std::vector<int> mainSeen, secondSeen, soundSeen;
    // Thirteen frames give room for three volleys at one every fourth call.
    for (int frame = 1; frame <= 13; ++frame) {
        // A volley is seen as a rise in live centre-stream records across one MovePlayer and
        // CollideShots.
        int mainBefore = LiveShots(MainShot::shots, 0, kShotStream);
        int secondBefore = LiveShots(SecondShot::shots, 0, kShotStream);
        // Clears every key, then holds this case's keys, every frame.
        HoldKeys({});
        for (int key : c.keys) kzInput::SetKeyDown(key, true);
        MovePlayer();
        CollideShots();
        if (LiveShots(MainShot::shots, 0, kShotStream) > mainBefore) mainSeen.push_back(frame);
        if (LiveShots(SecondShot::shots, 0, kShotStream) > secondBefore)
            secondSeen.push_back(frame);
        // ShotSoundStarted stops the sound it finds, so each frame reports only a start in that
        // frame.
        if (ShotSoundStarted()) soundSeen.push_back(frame);
    }
    EXPECT_EQ(mainSeen, c.mainFrames);
    EXPECT_EQ(secondSeen, c.secondFrames);
    // Every centre shot that leaves plays the shot sound.
    std::vector<int> either;
    // Builds, in frame order, the frames in which either weapon fired, which is what the sound
    // list must equal.
    for (int frame = 1; frame <= 13; ++frame) {
        bool any = false;
        for (int f : c.mainFrames) any = any || f == frame;
        for (int f : c.secondFrames) any = any || f == frame;
        if (any) either.push_back(frame);
    }
    EXPECT_EQ(soundSeen, either);
    // The joystick state is reset and re-read after the case, so later tests see no stick.
    plat::headless::ResetJoysticks();
    kzInput::InitJoystick();
}

const std::vector<int> kNone;
const std::vector<int> kEveryFourthFromHeld{5, 9, 13};  // keys count from their second frame
const std::vector<int> kEveryFourthFromDown{4, 8, 12};  // buttons count from their first
// Two calls a frame from frame 2 put a volley every other frame.
const std::vector<int> kTwiceAsOften{3, 5, 7, 9, 11, 13};

INSTANTIATE_TEST_SUITE_P(
    Inputs, Cadence,
    testing::Values(
        CadenceCase{"Shift", {vk::kShift}, 0, 0, 0, kEveryFourthFromHeld, kNone},
        CadenceCase{"Z", {vk::kZ}, 0, 0, 0, kEveryFourthFromHeld, kNone},
        CadenceCase{"Ctrl", {vk::kCtrl}, 0, 0, 0, kNone, kEveryFourthFromHeld},
        CadenceCase{"X", {vk::kX}, 0, 0, 0, kNone, kEveryFourthFromHeld},
        CadenceCase{"LeftButton", {}, 1, 0, 0, kEveryFourthFromDown, kNone},
        CadenceCase{"RightButton", {}, 0, 1, 0, kNone, kEveryFourthFromDown},
        CadenceCase{"JoystickButtonOne", {}, 0, 0, 1, kEveryFourthFromDown, kNone},
        CadenceCase{"JoystickButtonTwo", {}, 0, 0, 2, kNone, kEveryFourthFromDown},
        CadenceCase{"ZWithShiftTwiceAsOften", {vk::kZ, vk::kShift}, 0, 0, 0, kTwiceAsOften, kNone},
        CadenceCase{"XWithCtrlTwiceAsOften", {vk::kX, vk::kCtrl}, 0, 0, 0, kNone, kTwiceAsOften},
        // Shift and the left button share one call.
        CadenceCase{"ShiftWithLeftButtonOnce", {vk::kShift}, 1, 0, 0, kEveryFourthFromDown, kNone},
        // Z adds its call from its second frame: counter 1, 3, 5, ... after frames 1, 2, 3.
        CadenceCase{"ZWithLeftButton", {vk::kZ}, 1, 0, 0, kTwiceAsOften, kNone},
        // Three calls a frame from frame 2 on: the counter reads 3f - 2 after frame f.
        CadenceCase{
            "ThreeInputs", {vk::kZ, vk::kShift}, 0, 0, 1, {2, 4, 5, 6, 8, 9, 10, 12, 13}, kNone},
        CadenceCase{"BothWeapons",
                    {vk::kShift, vk::kX},
                    0,
                    0,
                    0,
                    kEveryFourthFromHeld,
                    kEveryFourthFromHeld}),
    [](const testing::TestParamInfo<CadenceCase>& info) { return info.param.name; });

TEST_F(PlayerTest, AVolleyUsesTheNextStepsRecordsAndTheCounterWrapsAtOneHundred) {
    // From 95 the first call fills record 24. The fourth call after it fills record 25 and leaves
    // the counter at 0, and four more calls fill record 1.
    mainShotCounter = 95;
    MainShot::Schedule();
    EXPECT_EQ(LiveShots(MainShot::shots, 0, 78), 1);
    EXPECT_EQ(MainShot::shots[24].active, 1);
    for (int i = 0; i < 4; ++i) MainShot::Schedule();
    EXPECT_EQ(MainShot::shots[25].active, 1);
    EXPECT_EQ(mainShotCounter, 0);
    // The first record of every stream is never filled.
    for (int i = 0; i < 4; ++i) MainShot::Schedule();
    EXPECT_EQ(MainShot::shots[0].active, 0);
    EXPECT_EQ(MainShot::shots[1].active, 1);
}

TEST_F(PlayerTest, TheCounterKeepsItsValueWhileFireIsReleased) {
    // Keys count from their second held frame, so three frames leave the counter at 2.
    for (int f = 0; f < 3; ++f) Move({vk::kShift});  // counter 2
    for (int f = 0; f < 5; ++f) Move({});
    EXPECT_EQ(mainShotCounter, 2);
    // After the release the first held frame again adds nothing and the second makes 3. The third
    // makes 4, which fires the only volley.
    Move({vk::kShift});
    Move({vk::kShift});
    EXPECT_EQ(LiveShots(MainShot::shots, 0, 78), 0);
    Move({vk::kShift});
    EXPECT_EQ(LiveShots(MainShot::shots, 0, 78), 1);
}

// Records 3, 29 and 55 are the same step in the centre, left and right streams. A live centre
// skips only the centre: no flash and no move of that record, while both sides still fill.
TEST_F(PlayerTest, ARecordStillInFlightSkipsItsVolleyPerStream) {
    powerUp.spreadShot = 1;
    playerX = 300.7f;
    playerY = 200.7f;
    MainShot::shots[3].active = 1;  // the centre of step 3 is still flying
    MainShot::shots[3].y = 77;
    mainShotFlash = 0;
    MainShot::Spawn(3, 29, 55);
    EXPECT_EQ(mainShotFlash, 0);
    EXPECT_EQ(MainShot::shots[3].y, 77);
    EXPECT_EQ(MainShot::shots[29].active, 1);
    EXPECT_EQ(MainShot::shots[55].active, 1);
}

struct SpreadCase;
void PrintTo(const SpreadCase& c, std::ostream* os);
struct SpreadCase {
    std::string name;
    bool second;
    int side;   // start offset of the side streams
    int drift;  // their outward drift a frame
};

class Spread : public PlayerTest, public testing::WithParamInterface<SpreadCase> {};

TEST_P(Spread, SidesStartBesideTheShipAndDriftOutward) {
    const SpreadCase& c = GetParam();
    // A reference into the stream pool chosen by the case, so one test body checks both weapons.
    ShotPool& pool = c.second ? SecondShot::shots : MainShot::shots;
    powerUp.spreadShot = 1;
    playerX = 300.9f;  // truncated to 300
    playerY = 200.9f;  // truncated to 200
    if (c.second)
        SecondShot::Spawn(7, 33, 59);
    else
        MainShot::Spawn(7, 33, 59);
    EXPECT_EQ(pool[7].x, 300);
    // The centre starts 38 above the truncated ship: 200 - 38 = 162.
    EXPECT_EQ(pool[7].y, 162);
    EXPECT_EQ(pool[33].x, 300 - c.side);
    EXPECT_EQ(pool[59].x, 300 + c.side);
    EXPECT_EQ(pool[33].y, 162);
    CollideShots();
    CollideShots();
    EXPECT_EQ(pool[7].x, 300);
    EXPECT_EQ(pool[7].y, 142);
    // The main spread's left record starts at 300 - 15 = 285 and is at 281 after two passes of
    // drift 2.
    EXPECT_EQ(pool[33].x, 300 - c.side - 2 * c.drift);
    EXPECT_EQ(pool[59].x, 300 + c.side + 2 * c.drift);
    EXPECT_EQ(pool[59].y, 142);
}

INSTANTIATE_TEST_SUITE_P(Weapons, Spread,
                         testing::Values(SpreadCase{"Main", false, 15, 2},
                                         SpreadCase{"Second", true, 30, 3}),
                         [](const testing::TestParamInfo<SpreadCase>& info) {
                             return info.param.name;
                         });

TEST_F(PlayerTest, WithoutTheSpreadFlagOnlyTheCentreLeaves) {
    // The spread flag is 0 after the fixture's reset, so the left and right records stay empty.
    MainShot::Spawn(2, 28, 54);
    EXPECT_EQ(LiveShots(MainShot::shots, 0, 78), 1);
    EXPECT_EQ(MainShot::shots[2].active, 1);
}

struct ExitCase;
void PrintTo(const ExitCase& c, std::ostream* os);
struct ExitCase {
    std::string name;
    float shipY;
    int movesWhileLive;  // moves after which the shot is still flying
    int lastY;           // its y then
};

class Exit : public PlayerTest, public testing::WithParamInterface<ExitCase> {};

// A shot rises 10 pixels a frame and leaves in the first move that takes it below y -60.
TEST_P(Exit, LeavesOnlyBelowMinusSixty) {
    // The shot starts at the truncated ship y minus 38. From 98 it starts at 60, is at -60 after
    // 12 moves and still live, and leaves on the 13th at -70. From 97 it starts at 59, is at -51
    // after 11 moves, and leaves at -61.
    const ExitCase& c = GetParam();
    playerX = 300;
    playerY = c.shipY;
    MainShot::Spawn(1, 27, 53);
    for (int m = 1; m <= c.movesWhileLive; ++m) {
        CollideShots();
        ASSERT_EQ(MainShot::shots[1].active, 1) << "move " << m;
        EXPECT_EQ(MainShot::shots[1].y, static_cast<int>(c.shipY) - 38 - 10 * m);
    }
    EXPECT_EQ(MainShot::shots[1].y, c.lastY);
    CollideShots();
    EXPECT_EQ(MainShot::shots[1].active, 0);
    // Only flagged: it stays where it left.
    EXPECT_EQ(MainShot::shots[1].y, c.lastY - 10);
    EXPECT_EQ(MainShot::shots[1].x, 300);
}

INSTANTIATE_TEST_SUITE_P(Rise, Exit,
                         testing::Values(ExitCase{"ExactlyMinusSixtyStays", 98, 12, -60},
                                         ExitCase{"MinusSixtyOneLeaves", 97, 11, -51},
                                         ExitCase{"FromTheTop", 100, 12, -58}),
                         [](const testing::TestParamInfo<ExitCase>& info) {
                             return info.param.name;
                         });

// Pictures made for the test, one colour per handle.
class ShotPictures : public PlayerTest {
  protected:
    // Each of the 14 handles is saved, then replaced by a 120 by 60 picture of its own colour, 1
    // to 14, so a drawn pixel shows which handle was used.
    void SetUp() override {
        PlayerTest::SetUp();
        uint16_t colour = 1;
        for (ImageHandle* handle :
             {&img::SFLH1, &img::SFLH2, &img::SFLH3, &img::SFLH11, &img::SFLH22, &img::SFLH33,
              &img::FLHST, &img::FLHST2, &img::FLHST3, &img::FLW1_3, &img::FLW2_1, &img::FLW3_2,
              &img::KOR1, &img::KOR2}) {
            saved_.push_back(*handle);
            *handle = MakePicture(120, 60, colour++);
        }
    }
    void TearDown() override {
        // The restoring list must name the handles in the same order as in SetUp, or a handle gets
        // another's saved value.
        size_t i = 0;
        for (ImageHandle* handle :
             {&img::SFLH1, &img::SFLH2, &img::SFLH3, &img::SFLH11, &img::SFLH22, &img::SFLH33,
              &img::FLHST, &img::FLHST2, &img::FLHST3, &img::FLW1_3, &img::FLW2_1, &img::FLW3_2,
              &img::KOR1, &img::KOR2})
            *handle = saved_[i++];
        PlayerTest::TearDown();
    }
    std::vector<ImageHandle> saved_;
};

uint16_t ColourOf(ImageHandle image) {
    // Every pixel of a test picture has its colour, so the top-left one stands for it. With no
    // surface it reads 0, like an empty pixel.
    Surface16* surface = kzDraw::ObjectSurface(image);
    return surface ? surface->Row(0)[0] : 0;
}

struct PictureCase;
void PrintTo(const PictureCase& c, std::ostream* os);
struct PictureCase {
    std::string name;
    int level;
    bool second;
    int record;
    ImageHandle* picture;
    int offsetX;  // drawn this far right of the shot's x
    int width;
};

class Pictures : public ShotPictures, public testing::WithParamInterface<PictureCase> {};

TEST_P(Pictures, EachStreamDrawsItsPicture) {
    const PictureCase& c = GetParam();
    // Level 3 swaps the main stream's pictures, while the second stream's centre and right
    // pictures stay the same at both levels.
    level = c.level;
    ShotPool& pool = c.second ? SecondShot::shots : MainShot::shots;
    const int x = LayoutProfile::fieldLeft + 150, y = 200;
    // Records 5, 31 and 57 are step 5 of the centre, left and right streams.
    pool[static_cast<size_t>(c.record)] = PlayerShot{x, y, 0, 10, 1};
    kzDraw::Clear();
    DrawPlayerShots();
    uint16_t colour = ColourOf(*c.picture);
    // The five pixels fix the drawn box exactly: its left and right edges, a height of 60 rows and
    // width columns, and nothing just outside.
    EXPECT_EQ(PixelAt(x + c.offsetX, y), colour);
    EXPECT_EQ(PixelAt(x + c.offsetX + c.width - 1, y + 59), colour);
    EXPECT_EQ(PixelAt(x + c.offsetX + c.width, y), 0);
    EXPECT_EQ(PixelAt(x + c.offsetX, y + 60), 0);
    EXPECT_EQ(PixelAt(x + c.offsetX - 1, y), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Pictures,
    testing::Values(PictureCase{"MainCentre", 1, false, 5, &img::SFLH1, 0, 60},
                    PictureCase{"MainLeft", 1, false, 31, &img::SFLH2, 0, 60},
                    PictureCase{"MainRight", 1, false, 57, &img::SFLH3, 0, 60},
                    PictureCase{"MainCentreLevel3", 3, false, 5, &img::SFLH11, 0, 60},
                    PictureCase{"MainLeftLevel3", 3, false, 31, &img::SFLH22, 0, 60},
                    PictureCase{"MainRightLevel3", 3, false, 57, &img::SFLH33, 0, 60},
                    PictureCase{"SecondCentre", 1, true, 5, &img::FLW1_3, -30, 120},
                    PictureCase{"SecondLeft", 1, true, 31, &img::FLW2_1, 0, 60},
                    PictureCase{"SecondRight", 1, true, 57, &img::FLW3_2, 0, 60},
                    PictureCase{"SecondCentreLevel3", 3, true, 5, &img::FLW1_3, -30, 120},
                    PictureCase{"SecondRightLevel3", 3, true, 57, &img::FLW3_2, 0, 60}),
    [](const testing::TestParamInfo<PictureCase>& info) { return info.param.name; });

struct FlashCase;
void PrintTo(const FlashCase& c, std::ostream* os);
struct FlashCase {
    std::string name;
    int level;
    bool second;
    ImageHandle* picture;
};

class Flash : public ShotPictures, public testing::WithParamInterface<FlashCase> {};

// The flash of a volley is drawn once, in the next frame, at the ship's place then.
TEST_P(Flash, DrawnOnceAtTheShipInTheNextFrame) {
    const FlashCase& c = GetParam();
    level = c.level;
    // The fractional parts are truncated, so the ship draws from whole pixels. The flash is
    // checked after the ship moves 20 right, at the new x minus 5 and y minus 15.
    playerX = LayoutProfile::fieldLeft + 100.8f;
    playerY = 300.8f;
    if (c.second)
        SecondShot::Spawn(1, 27, 53);
    else
        MainShot::Spawn(1, 27, 53);
    CollideShots();  // the shot rises 48 above the ship: clear of the flash below
    playerX += 20;
    const int fx = LayoutProfile::fieldLeft + 120 - 5, fy = 300 - 15;
    kzDraw::Clear();
    DrawPlayerShots();
    uint16_t colour = ColourOf(*c.picture);
    // The flash box is 70 columns wide, and its last row is fy + 35. Here the lone checks are on
    // that row and the one below it.
    EXPECT_EQ(PixelAt(fx, fy + 35), colour);
    EXPECT_EQ(PixelAt(fx + 69, fy + 35), colour);
    EXPECT_EQ(PixelAt(fx + 70, fy + 35), 0);
    EXPECT_EQ(PixelAt(fx, fy + 36), 0);
    // A second draw with no new volley leaves the place empty, so the flash is drawn once only.
    kzDraw::Clear();
    DrawPlayerShots();
    EXPECT_EQ(PixelAt(fx, fy + 35), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, Flash,
                         testing::Values(FlashCase{"Main", 1, false, &img::FLHST},
                                         FlashCase{"MainLevel3", 3, false, &img::FLHST3},
                                         FlashCase{"Second", 1, true, &img::FLHST2},
                                         FlashCase{"SecondLevel3", 3, true, &img::FLHST2}),
                         [](const testing::TestParamInfo<FlashCase>& info) {
                             return info.param.name;
                         });

// A shot spawned in a frame is moved in the same frame: first seen 48 above the ship.
TEST_F(ShotPictures, AShotIsFirstDrawnFortyEightAboveTheShip) {
    playerX = LayoutProfile::fieldLeft + 100;
    playerY = 300;
    // With the counter at 3, the released Move keeps it. The left button's first frame then counts
    // at once, which makes 4 and fires step 1.
    mainShotCounter = 3;
    Move({});
    leftButton = 1;
    Move({});
    CollideShots();
    ASSERT_EQ(MainShot::shots[1].active, 1);
    kzDraw::Clear();
    DrawPlayerShots();
    EXPECT_EQ(PixelAt(LayoutProfile::fieldLeft + 100, 300 - 48), ColourOf(img::SFLH1));
    EXPECT_EQ(PixelAt(LayoutProfile::fieldLeft + 100, 300 - 49), 0);
}

TEST_F(ShotPictures, OtherShipTypesNeitherFireNorDraw) {
    // The fixture uses ship type 1. With types 0 and 2, held fire keys leave both counters at 0,
    // and a live shot is not drawn.
    shipType = 0;
    for (int f = 0; f < 10; ++f) Move({vk::kShift, vk::kCtrl});
    EXPECT_EQ(mainShotCounter, 0);
    EXPECT_EQ(secondShotCounter, 0);
    MainShot::shots[5] = PlayerShot{LayoutProfile::fieldLeft + 50, 100, 0, 10, 1};
    kzDraw::Clear();
    DrawPlayerShots();
    EXPECT_EQ(PixelAt(LayoutProfile::fieldLeft + 50, 100), 0);
    shipType = 2;
    for (int f = 0; f < 10; ++f) Move({vk::kShift, vk::kCtrl});
    EXPECT_EQ(mainShotCounter, 0);
}

// Google Test prints a parameter with this function, so a failing case shows its name.
void PrintTo(const CadenceCase& c, std::ostream* os) {
    *os << c.name;
}
void PrintTo(const SpreadCase& c, std::ostream* os) {
    *os << c.name;
}
void PrintTo(const ExitCase& c, std::ostream* os) {
    *os << c.name;
}
void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}
void PrintTo(const FlashCase& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace
