// The death sequence every boss shares, step by step, and the end of the stage it brings.
#include "framework/system/kz_random.h"
#include "game/flow/scenes.h"
#include "tests/bosses/boss_fixture.h"

namespace {

using boss_test::Boss;
using boss_test::BossTest;
using boss_test::heard;

constexpr float kStep = 1.0f / 64;  // the death clock then lands exactly on 50, 60 and 70

struct DeathCase {
    int boss;
    float startHp;
    int nextScene, wipeLength;
    int bigWidth, bigHeight, smallWidth, smallHeight;
};

const DeathCase kDeathCases[] = {
    {1, 1020, scene::kStage2, 30, 440, 360, 440, 360},
    {2, 600, scene::kStage3, 30, 440, 280, 440, 280},
    {3, 1500, scene::kEnding, 30, 460, 320, 460, 320},
    {4, 800, scene::kStage4, 30, 440, 320, 440, 310},
    {5, 1000, scene::kStage5, 30, 380, 320, 380, 320},
    {6, 1400, scene::kStage5, 30, 460, 330, 460, 330},
    {7, 1000, scene::kStage3, 60, 500, 350, 500, 350},
    {8, 1220, scene::kEnding, 60, 480, 320, 480, 320},
};

#define EXPLOSIONS(n) \
    case n:           \
        return {Boss##n::bigExplosions.data(), Boss##n::smallExplosions.data()};
std::pair<BossExplosion*, BossExplosion*> ExplosionsOf(int boss) {
    switch (boss) {
        EXPLOSIONS(1)
        EXPLOSIONS(2)
        EXPLOSIONS(3)
        EXPLOSIONS(4)
        EXPLOSIONS(5)
        EXPLOSIONS(6)
        EXPLOSIONS(7)
        EXPLOSIONS(8)
    }
    return {nullptr, nullptr};
}

TEST_F(BossTest, ALivingBossDoesNotDie) {
    frameSeconds = kStep;
    for (const auto& ops : boss_test::kBosses) {
        ops.state->hp = 0.01f;
        ops.die(0, 0);
        EXPECT_EQ(ops.state->deathTimer, 0);
    }
    EXPECT_EQ(heard.bomPlays, 0);
}

TEST_F(BossTest, TheFirstStepScattersTheExplosionsAroundTheBoss) {
    frameSeconds = kStep;
    for (const DeathCase& c : kDeathCases) {
        SCOPED_TRACE(c.boss);
        BossState& s = *Boss(c.boss).state;
        s.x = LayoutProfile::offsetX + 100.5f;
        s.y = 10;
        s.hp = 0;
        kzRandom::Seed(77);
        Boss(c.boss).die(0, 0);
        // The same generator, drawn in the order of the rule: x then y, big ones first.
        kzRandom::Seed(77);
        auto [big, small] = ExplosionsOf(c.boss);
        for (int i = 0; i < 8; ++i) {
            const int rx = kzRandom::Rand() % c.bigWidth;
            const int ry = kzRandom::Rand() % c.bigHeight;
            EXPECT_FLOAT_EQ(big[i].x, s.x + rx - 100);
            EXPECT_FLOAT_EQ(big[i].y, s.y + ry);
            EXPECT_EQ(big[i].frame, 1);
        }
        for (int i = 0; i < 6; ++i) {
            const int rx = kzRandom::Rand() % c.smallWidth;
            const int ry = kzRandom::Rand() % c.smallHeight;
            EXPECT_FLOAT_EQ(small[i].x, s.x + rx - 40);
            EXPECT_FLOAT_EQ(small[i].y, s.y + ry);
            EXPECT_EQ(small[i].frame, 1);
        }
    }
}

TEST_F(BossTest, ExplosionPicturesCycleThroughTheirCells) {
    frameSeconds = kStep;
    boss4State.hp = 0;
    auto [big, small] = ExplosionsOf(4);
    std::vector<int> bigFrames, smallFrames;
    for (int call = 0; call < 11; ++call) {
        Boss4::Die();
        bigFrames.push_back(big[0].frame);
        smallFrames.push_back(small[5].frame);
    }
    EXPECT_EQ(bigFrames, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3}));
    EXPECT_EQ(smallFrames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
}

TEST_F(BossTest, DeathSequenceFrameByFrameEndsTheStage) {
    frameSeconds = kStep;
    for (const DeathCase& c : kDeathCases) {
        SCOPED_TRACE(c.boss);
        ResetStage();
        heard = boss_test::Heard{};
        currentScene = previousScene = 99;
        wipeType = wipeLength = wipeStep = wipeDirection = 0;
        BossState& s = *Boss(c.boss).state;
        s.x = LayoutProfile::offsetX + 100;
        s.y = 0;
        s.hp = 0;
        scrollDistance = 5000;
        std::fill(kzDraw::BackSurface()->pixels.begin(), kzDraw::BackSurface()->pixels.end(),
                  0x1234);

        // The clock grows by 0.15625 a call: the music stops on calls 321 to 383 (strictly
        // between 50 and 60), the stage ends on call 449 (the first above 70).
        int call = 0;
        while (currentScene == 99 && call < 1000) {
            ++call;
            const int stopsBefore = heard.musicStops;
            Boss(c.boss).die(0, 0);
            EXPECT_EQ(heard.bomPlays, call);
            const bool stops = call >= 321 && call <= 383;
            ASSERT_EQ(heard.musicStops - stopsBefore, stops ? 1 : 0) << "call " << call;
        }
        EXPECT_EQ(call, 449);
        EXPECT_EQ(currentScene, c.nextScene);
        EXPECT_EQ(previousScene, 0);
        EXPECT_EQ(wipeType, 3);
        EXPECT_EQ(wipeLength, c.wipeLength);
        EXPECT_EQ(wipeStep, c.wipeLength);
        EXPECT_EQ(wipeDirection, -1);
        EXPECT_EQ(kzDraw::ObjectSurface(1)->pixels, kzDraw::BackSurface()->pixels);
        // The stage reset has run: the boss is whole and parked, the clock back at 0.
        EXPECT_FLOAT_EQ(s.hp, c.startHp);
        EXPECT_FLOAT_EQ(s.deathTimer, 0);
        EXPECT_FLOAT_EQ(s.x, -500);
        EXPECT_FLOAT_EQ(s.y, 2550);
        EXPECT_FLOAT_EQ(scrollDistance, 0);
        auto [big, small] = ExplosionsOf(c.boss);
        EXPECT_FLOAT_EQ(big[0].x, -500);
        EXPECT_FLOAT_EQ(small[5].y, 2550);

        // A second call in the same frame finds a living boss and does nothing.
        Boss(c.boss).die(0, 0);
        EXPECT_EQ(heard.bomPlays, 449);
        EXPECT_FLOAT_EQ(s.hp, c.startHp);
    }
}

TEST_F(BossTest, DeathClockBoundsAreStrict) {
    // Exactly 50 and 60 leave the music alone, exactly 70 does not end the stage.
    frameSeconds = 1.0f;
    boss6State.hp = 0;
    boss6State.deathTimer = 40;
    currentScene = 7;
    for (int expectedScene : {7, 7, 7}) {
        Boss6::Die();
        EXPECT_EQ(currentScene, expectedScene);
    }
    EXPECT_EQ(heard.musicStops, 0);
    Boss6::Die();  // 80
    EXPECT_EQ(currentScene, scene::kStage5);
}

TEST_F(BossTest, ALongFrameCanStepOverTheMusicWindow) {
    frameSeconds = 1.5f;  // 15 tenths a call: 45, 60 (not inside), 75
    boss7State.hp = 0;
    boss7State.deathTimer = 30;
    for (int i = 0; i < 3; ++i) Boss7::Die();
    EXPECT_EQ(heard.musicStops, 0);
    EXPECT_EQ(currentScene, scene::kStage3);
}

}  // namespace
