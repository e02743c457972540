// Frames of the lock lasers, which no scene draws: a drifter and boss 3 locked from the ship,
// the lasers fired and flown, and their Draw operations called directly over a stage backdrop,
// as sprites for ship type 1 and lightning bolts for ship type 2. Written as BMP files for a
// look by eye when TOLVANE_DUMP_DIR names a folder; flown on until they strike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bosses/common/boss_pools.h"
#include "framework/draw/kz_draw.h"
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
