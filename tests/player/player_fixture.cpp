#include "tests/player/player_fixture.h"

#include <cstddef>

#include "framework/system/kz_input.h"
#include "framework/system/kz_system.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "player/weapons.h"

namespace player_test {

void PlayerTest::SetUp() {
    testing_support::FrameworkTest::SetUp();
    plat::OpenWindow("test");
    ASSERT_EQ(kzDraw::Screen(LayoutProfile::screenWidth, LayoutProfile::screenHeight, 2), 1);
    kzDraw::SetClip(LayoutProfile::fieldLeft, LayoutProfile::fieldTop, LayoutProfile::fieldRight,
                    LayoutProfile::screenHeight);
    kzInput::InitState();
    keyStateLeft = keyStateRight = keyStateUp = keyStateDown = 0;
    keyStateZ = keyStateX = keyStateShift = keyStateCtrl = 0;
    secondShotFlash = 0;
    ResetGame();
    ResetStage();
    level = 1;
    shipType = 1;
    keyboardControl = 1;
    mouseControl = 0;
    gameMode = 1;
    gameVariant = 0;
    frameSeconds = 0.016f;
}

void PlayerTest::TearDown() {
    kzDraw::Release();
}

void PlayerTest::HoldKeys(std::initializer_list<int> keys) {
    kzInput::ClearKeyTable();
    for (int key : keys) kzInput::SetKeyDown(key, true);
}

void PlayerTest::Move(std::initializer_list<int> keys) {
    HoldKeys(keys);
    MovePlayer();
}

void PlayerTest::StageFrame(std::initializer_list<int> keys) {
    kzDraw::Clear();
    DrawPlayerShots();
    HoldKeys(keys);
    MovePlayer();
    if (specialAttackActive == 1) SpecialShot::Schedule();
    CollideShots();
}

uint16_t PlayerTest::PixelAt(int x, int y) {
    Surface16* back = kzDraw::BackSurface();
    if (!back || x < 0 || y < 0 || x >= back->width || y >= back->height) return 0;
    return back->Row(y)[x];
}

ImageHandle MakePicture(int width, int height, uint16_t value) {
    ImageHandle image = kzDraw::CreateObject(width, height, 2);
    Surface16* surface = kzDraw::ObjectSurface(image);
    if (surface)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) surface->Row(y)[x] = value;
    return image;
}

}  // namespace player_test
