// Frames of the lock lasers, which no scene draws: a drifter and boss 3 locked from the ship,
// the lasers fired and flown, and their Draw operations called directly over a stage backdrop,
// as sprites for ship type 1 and lightning bolts for ship type 2. At launch the drifter's laser
// shows where it starts; a flying frame is written as a BMP file for a look by eye when
// TOLVANE_DUMP_DIR names a folder; the lasers fly on until they strike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bosses/common/boss_pools.h"
#include "framework/draw/kz_draw.h"
#include "framework/system/kz_random.h"
#include "game/flow/assets.h"
#include "game/flow/game.h"
#include "game/world/background.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "tests/game/game_pictures_fixture.h"
#include "tests/support/reference_rand.h"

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

// Ship type 2's lightning bolt, drawn over a black frame, against its seven lines drawn here from
// the bolt's rules: the start from the first two draws, the corners from the launch vector in
// ninths (90 and 180: steps of 10 and 20 pixels), pen widths 7, 6, 5, 4, 3, 2 and 2, the first
// line in full blue and the other six in a blue less the fourth draw.
class LockLaserBolt : public testing_support::GamePicturesTest {
  protected:
    LockLaserBolt() : GamePicturesTest("FLZ01_l.BMP") {}
    static std::vector<uint16_t> Frame() {
        const Surface16* back = kzDraw::BackSurface();
        std::vector<uint16_t> pixels;
        for (int y = 0; y < back->height; ++y)
            pixels.insert(pixels.end(), back->Row(y), back->Row(y) + back->width);
        return pixels;
    }
};

TEST_F(LockLaserBolt, SevenLinesFromTheLaunchVectorAndFourDraws) {
    constexpr uint32_t kSeed = 12345;
    testing_support::ReferenceRand draws{kSeed};
    const int a = draws.Next(), b = draws.Next(), g = draws.Next(), h = draws.Next();
    // Both colour draws must show in the colours for the check to see them.
    ASSERT_NE(g % 100, 0);
    ASSERT_NE(h % 100, 0);
    shipType = 2;
    playerX = LayoutProfile::offsetX + 200.7f;
    playerY = 250.3f;
    const int sx = LayoutProfile::offsetX + 200 + 27 + a % 5 - b % 5;
    const int sy = 250 + 40;
    LaserSegment& laser = LockLaserC::segments[0];
    laser.active = 1;
    laser.launchDx = 90.9f;
    laser.launchDy = 180.6f;
    // The point puts the last line straight below the sixth line's end.
    Szak21DrifterA::locks[0] = LockTarget{sx + 80 - 29, sy + 200 - 29, 1, 0};
    kzDraw::Clear();
    kzRandom::Seed(kSeed);
    LockLaserC::Draw();
    const std::vector<uint16_t> bolt = Frame();

    kzDraw::Clear();
    const uint32_t first = Rgb(0, 155 - g % 100, 255);
    const uint32_t rest = Rgb(0, 155 - g % 100, 255 - h % 100);
    kzDraw::Line(sx, sy, sx + 50, sy, first, 7);
    kzDraw::Line(sx + 50, sy, sx + 80, sy + 20, rest, 6);
    kzDraw::Line(sx + 80, sy + 20, sx + 90, sy + 40, rest, 5);
    kzDraw::Line(sx + 90, sy + 40, sx + 90, sy + 80, rest, 4);
    kzDraw::Line(sx + 90, sy + 80, sx + 80, sy + 120, rest, 3);
    kzDraw::Line(sx + 80, sy + 120, sx + 80, sy + 160, rest, 2);
    kzDraw::Line(sx + 80, sy + 160, sx + 80, sy + 200, rest, 2);
    const std::vector<uint16_t> expected = Frame();
    ASSERT_EQ(bolt.size(), expected.size());
    size_t lit = 0, wrong = 0;
    for (size_t i = 0; i < bolt.size(); ++i) {
        lit += expected[i] != 0;
        wrong += bolt[i] != expected[i];
    }
    EXPECT_GT(lit, 0u);
    EXPECT_EQ(wrong, 0u) << "of " << lit << " pixels of the bolt";
}

INSTANTIATE_TEST_SUITE_P(ShipTypes, LockLaserDump, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Ship" + std::to_string(info.param);
                         });

}  // namespace
