// Frames of the lock lasers, which no scene draws: a drifter and boss 3 locked from the ship,
// the lasers fired and flown, and their Draw operations called directly over a stage backdrop,
// as sprites for ship type 1 and lightning bolts for ship type 2. At launch the drifter's laser
// shows where it starts; a flying frame is written as a BMP file for a look by eye when
// TOLVANE_DUMP_DIR names a folder; the lasers fly on until they strike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bosses/common/boss_pools.h"
#include "framework/draw/kz_draw.h"
#include "game/flow/assets.h"
#include "game/flow/game.h"
#include "game/world/background.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "tests/game/game_pictures_fixture.h"

namespace {

class LockLaserDump : public testing_support::GamePicturesTest,
                      public testing::WithParamInterface<int> {
  protected:
    LockLaserDump() : GamePicturesTest("FLZ01_l.BMP") {}
    void SetUp() override {
        GamePicturesTest::SetUp();
        gameMode = 1;
    }

    // The drifter's laser alone on a black frame, just launched: ship type 1 shows its picture
    // with the corner at (playerX + 20, playerY + 10); ship type 2 a bolt whose first, widest
    // line runs right from (playerX + 27 +- 4, playerY + 40) in full blue with no red.
    static void ExpectDrifterLaserAtItsStart() {
        kzDraw::Clear();
        LockLaserC::Draw();
        const Surface16* back = kzDraw::BackSurface();
        ASSERT_NE(back, nullptr);
        const int x = static_cast<int>(playerX), y = static_cast<int>(playerY);
        if (shipType == 2) {
            const uint16_t p = back->Row(y + 40)[x + 34];
            EXPECT_EQ(p >> 11, 0) << std::hex << p;
            EXPECT_EQ(p & 0x1F, 31) << std::hex << p;
            EXPECT_EQ(back->Row(y + 40)[x + 20], 0);
            return;
        }
        const Surface16* picture = kzDraw::ObjectSurface(img::FLZ01_l);
        ASSERT_NE(picture, nullptr);
        int shown = 0;
        for (int j = 0; j < 60; ++j) {
            for (int i = 0; i < 20; ++i) {
                const uint16_t p = picture->Row(j)[i];
                if (p == picture->colorKey) continue;
                ++shown;
                ASSERT_EQ(back->Row(y + 10 + j)[x + 20 + i], p) << i << ", " << j;
            }
        }
        EXPECT_GT(shown, 0);
        EXPECT_EQ(back->Row(y + 40)[x + 19], 0);
        EXPECT_EQ(back->Row(y + 40)[x + 40], 0);
    }

    static int Flying() {
        int n = 0;
        for (const LaserSegment& laser : LockLaserC::segments) n += laser.active;
        for (const LaserSegment& laser : BossLockLaser3A::segments) n += laser.active;
        for (const LaserSegment& laser : BossLockLaser3B::segments) n += laser.active;
        return n;
    }
};

TEST_P(LockLaserDump, LockedDrifterAndBossThreeUnderFire) {
    shipType = GetParam();
    playerVulnerable = 1;
    playerX = LayoutProfile::playerStartX;
    playerY = LayoutProfile::playerStartY;
    EnemySlot& drifter = Szak21DrifterA::slots[0];
    drifter.x = LayoutProfile::offsetX + 380;
    drifter.y = 150 + LayoutProfile::offsetY;
    drifter.active = 1;
    boss3State.x = LayoutProfile::offsetX + 40;
    boss3State.y = 20;
    SetLockBox();
    MarkEnemyLocks();
    ASSERT_EQ(Szak21DrifterA::locks[0].locked, 1);
    // The boss box, centred on the boss.
    lockBoxX = LayoutProfile::offsetX + 40 + 200 - 150;
    lockBoxY = 20 + 150 - 120;
    MarkBossLocks();
    ASSERT_EQ(Boss3::lockListA[0].locked, 1);
    // The drifter's point follows it once its Draw has run.
    Szak21DrifterA::Draw();
    LockLaserC::Fire();
    BossLockLaser3A::Fire();
    BossLockLaser3B::Fire();
    ASSERT_EQ(Flying(), 1 + 5 + 5);
    ExpectDrifterLaserAtItsStart();
    const float hp = boss3State.hp;
    bool drifterHit = false;
    for (int frame = 0; frame < 90; ++frame) {
        kzDraw::Clear();
        ScrollBackground1();
        Boss3::Draw();
        Szak21DrifterA::Draw();
        LockLaserC::Move();
        drifterHit = drifterHit || drifter.hitFlag > 0;
        BossLockLaser3A::Move();
        BossLockLaser3B::Move();
        LockLaserC::Draw();
        BossLockLaser3A::Draw();
        BossLockLaser3B::Draw();
        kzDraw::Present();
        if (frame != 12) continue;
        EXPECT_GT(Flying(), 0);
        const char* dir = std::getenv("TOLVANE_DUMP_DIR");
        if (!dir || !*dir) continue;
        const plat::headless::Frame* shown = plat::headless::LastFrame();
        ASSERT_NE(shown, nullptr);
        const std::string path = std::string(dir) + "/" +
                                 std::to_string(LayoutProfile::screenWidth) + "-lock-lasers-ship" +
                                 std::to_string(shipType) + ".bmp";
        EXPECT_TRUE(kzDraw::WriteBmp24(path.c_str(), shown->pixels.data(), shown->width * 2,
                                       shown->width, shown->height));
    }
    EXPECT_EQ(Flying(), 0);
    EXPECT_TRUE(drifterHit);
    EXPECT_LT(boss3State.hp, hp);
}

INSTANTIATE_TEST_SUITE_P(ShipTypes, LockLaserDump, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Ship" + std::to_string(info.param);
                         });

}  // namespace
