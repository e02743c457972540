// The ship in the whole program on the headless platform: from the title through the select
// screen's F1 into stage 1, whose frame here is a small stand-in that runs the ship's
// operations in the stage's order, until the stage frames call them themselves.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/draw/kz_draw.h"
#include "framework/system/kz_system.h"
#include "game/flow/assets.h"
#include "game/flow/keys.h"
#include "game/flow/scenes.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"
#include "platform/headless/headless.h"
#include "player/weapons.h"
#include "tests/harness/harness.h"
#include "tests/support/framework_fixture.h"

namespace {

int flightFrames = 0;

// The ship's share of a stage frame, in the stage's order.
void FlightStage() {
    ++flightFrames;
    kzDraw::Clear();
    DrawPlayerShots();
    UpdatePlayer();
    kzDraw::SetVSync(1);
    kzDraw::Present();
    MovePlayer();
    if (specialAttackActive == 1) SpecialShot::Schedule();
    CollideShots();
}

class StageFlight : public ::testing::Test {
  protected:
    // Title, Enter, select screen, F1, stage 1 once its wipe has run out; then the stand-in
    // frame takes stage 1 over.
    void StartStageOne(harness::Game& game) {
        game.RunFrames(3);
        game.Tap(vk::kEnter);
        ASSERT_TRUE(game.RunUntilScene(scene::kLevelSelect, 3));
        game.RunFrames(30);
        game.Tap(vk::kF1);
        ASSERT_TRUE(game.RunUntilScene(scene::kStage1, 3));
        game.RunFrames(30);
        ASSERT_EQ(wipeStep, 0);
        kzSystem::GameHooks hooks = kzSystem::Hooks();
        hooks.scenes[scene::kStage1] = FlightStage;
        kzSystem::SetGameHooks(hooks);
        flightFrames = 0;
    }
    // Runs the stand-in stage; with fixedMs the clock moves that much after every frame, as
    // the harness does for an unpaced run.
    static void Fly(int frames, int fixedMs = 0) {
        int target = flightFrames + frames;
        for (int steps = 0; flightFrames < target && steps < 1000 * (frames + 1); ++steps) {
            int before = flightFrames;
            kzSystem::RunLoopStep();
            if (fixedMs > 0 && flightFrames != before)
                plat::headless::AdvanceMs(static_cast<uint64_t>(fixedMs));
        }
    }
    static uint16_t Shown(int x, int y) {
        const plat::headless::Frame* f = plat::headless::LastFrame();
        if (!f || x < 0 || y < 0 || x >= f->width || y >= f->height) return 0xFFFF;
        return f->pixels[static_cast<size_t>(y) * static_cast<size_t>(f->width) +
                         static_cast<size_t>(x)];
    }
    static uint16_t ColourOf(ImageHandle image) {
        Surface16* surface = kzDraw::ObjectSurface(image);
        return surface ? surface->Row(0)[0] : 0;
    }
    harness::WorkDir work;
};

TEST_F(StageFlight, TheShipFliesUnderTheKeysAndFires) {
    testing_support::TempDir data;
    harness::WriteDataFolder(data.Path());
    // The stand-in ship sheet: seven columns of 60x70.
    const char* standIns = std::getenv("TOLVANE_DATA_DIR");
    ASSERT_NE(standIns, nullptr);
    std::filesystem::copy_file(std::string(standIns) + "/IMAGE/MYME1.BMP",
                               data.File("IMAGE/MYME1.BMP"),
                               std::filesystem::copy_options::overwrite_existing);
    harness::Options options;
    options.dataDir = data.Path();
    options.fixedFrameMs = 16;
    harness::Game game(options);
    StartStageOne(game);
    ASSERT_EQ(shipType, 1);
    EXPECT_EQ(playerX, LayoutProfile::playerStartX);
    EXPECT_EQ(playerY, LayoutProfile::playerStartY);

    // Up and Left for 31 frames: 30 moves of 2.56 pixels on each axis.
    game.Press(0x25);
    game.Press(0x26);
    Fly(31, 16);
    game.Release(0x25);
    game.Release(0x26);
    EXPECT_NEAR(playerX, LayoutProfile::playerStartX - 76.8f, 0.01f);
    EXPECT_NEAR(playerY, LayoutProfile::playerStartY - 76.8f, 0.01f);
    EXPECT_EQ(bankFrame, 6);
    Fly(5, 16);  // the bank swings back to level flight
    EXPECT_EQ(bankFrame, 3);
    const int sx = static_cast<int>(playerX), sy = static_cast<int>(playerY);
    // The ship's level column of the sheet, keyed, at the ship's corner.
    Surface16* sheet = kzDraw::ObjectSurface(shipImage);
    ASSERT_NE(sheet, nullptr);
    int seen = 0;
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 60; ++x) {
            uint16_t pixel = sheet->Row(y)[180 + x];
            if (pixel == 0) continue;
            ASSERT_EQ(Shown(sx + x, sy + y), pixel) << x << "," << y;
            ++seen;
        }
    EXPECT_GT(seen, 0);

    // Shift held: volleys rise from the ship, 10 pixels a frame.
    game.Press(0x10);
    Fly(20, 16);
    game.Release(0x10);
    int live = 0;
    for (const PlayerShot& shot : MainShot::shots) live += shot.active;
    EXPECT_GE(live, 4);
    // The topmost shot, drawn before this frame's pass moved it on.
    const PlayerShot* top = nullptr;
    for (const PlayerShot& shot : MainShot::shots)
        if (shot.active && (!top || shot.y < top->y)) top = &shot;
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->x, sx);
    // Additive drawing onto black keeps the colour but for green's lowest bit.
    EXPECT_EQ(Shown(top->x + 1, top->y + 10) | 0x20, ColourOf(img::SFLH1) | 0x20);
    Fly(60, 16);  // every shot has left the top
    live = 0;
    for (const PlayerShot& shot : MainShot::shots) live += shot.active;
    EXPECT_EQ(live, 0);
}

// With the stand-in pictures; TOLVANE_PLAYER_DUMP names a BMP to keep the frame in.
TEST_F(StageFlight, FiresAndLaunchesTheSpecialAttackWithTheStandInPictures) {
    harness::Game game;
    StartStageOne(game);
    game.Press(0x27);
    Fly(20);
    game.Release(0x27);
    game.Press('Z');
    Fly(24);
    game.Press('X');
    Fly(2);
    EXPECT_EQ(specialAttackActive, 1);
    game.Release('X');
    game.Release('Z');
    Fly(40);
    int live = 0;
    for (const SpecialShotSlot& slot : SpecialShot::slots) live += slot.active;
    EXPECT_GT(live, 40);
    if (const char* dump = std::getenv("TOLVANE_PLAYER_DUMP")) {
        std::string path = std::string(dump) + std::to_string(LayoutProfile::screenWidth) + ".bmp";
        EXPECT_TRUE(game.DumpFrame(path));
    }
}

}  // namespace
