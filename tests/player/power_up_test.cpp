// The power-up capsule: where it enters and how fast it falls, where it leaves, what a
// collected capsule gives by the capsules spawned since the last death, that it is taken once,
// and what the two resets do to its count.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "game/flow/assets.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "player/weapons.h"
#include "tests/player/player_fixture.h"

namespace {

using player_test::MakePicture;
using player_test::SoundedPlayerTest;

// The first seed whose n-th draw leaves `want` modulo `range`.
uint32_t SeedGiving(int n, int range, int want) {
    for (uint32_t seed = 1; seed < 10'000'000; ++seed) {
        kzRandom::Seed(seed);
        int value = 0;
        for (int i = 0; i < n; ++i) value = kzRandom::Rand();
        if (value % range == want) return seed;
    }
    return 0;
}

class Capsule : public SoundedPlayerTest {
  protected:
    void SetUp() override {
        SoundedPlayerTest::SetUp();
        frameSeconds = 0.016f;
    }
    void TearDown() override {
        img::SPOWER1 = 0;
        SoundedPlayerTest::TearDown();
    }
    // A capsule spawned and brought under the ship, as far down as the pick-up needs.
    static void SpawnUnderTheShip() {
        PowerUp::Spawn();
        powerUp.x = playerX;
        powerUp.y = playerY;
    }
    // The capsule's and the pick-up's part of a stage frame.
    static void Frame() {
        PowerUp::Draw();
        PowerUp::Move();
        CollideShots();
    }
};

TEST_F(Capsule, EntersAcrossTheFieldAboveTheScreen) {
    // Profile 640: x 130 to 449; profile 800: x 210 to 529.
    const int left = LayoutProfile::screenWidth == 800 ? 210 : 130;
    const int right = LayoutProfile::screenWidth == 800 ? 529 : 449;
    struct Case {
        int draw, range, want;
        float x, fall;  // 0: not checked
    };
    const Case cases[] = {
        {1, 320, 0, static_cast<float>(left), 0},
        {1, 320, 319, static_cast<float>(right), 0},
        {2, 130, 0, 0, 100},
        {2, 130, 129, 0, 229},
    };
    for (const Case& c : cases) {
        const uint32_t seed = SeedGiving(c.draw, c.range, c.want);
        ASSERT_NE(seed, 0u);
        kzRandom::Seed(seed);
        powerUp.active = 0;
        PowerUp::Spawn();
        EXPECT_EQ(powerUp.y, -60);
        EXPECT_EQ(powerUp.active, 1);
        EXPECT_EQ(powerUp.collected, 0);
        if (c.x != 0) {
            EXPECT_EQ(powerUp.x, c.x);
        }
        if (c.fall != 0) {
            EXPECT_EQ(powerUp.fallSpeed, c.fall);
        }
    }
}

TEST_F(Capsule, OneAtATime) {
    PowerUp::Spawn();
    const float x = powerUp.x;
    powerUp.y = 200;
    PowerUp::Spawn();
    EXPECT_EQ(powerUp.x, x);
    EXPECT_EQ(powerUp.y, 200);
    EXPECT_EQ(powerUp.spawnCount, 1);
}

TEST_F(Capsule, FallsAndIsFreedBelowTheScreen) {
    const float bottom = LayoutProfile::screenWidth == 800 ? 600 : 480;
    PowerUp::Spawn();
    powerUp.fallSpeed = 125;
    powerUp.y = 100;
    PowerUp::Move();
    EXPECT_FLOAT_EQ(powerUp.y, 102);
    // On the bottom edge it is still in play; past it, it is freed.
    powerUp.fallSpeed = 0;
    powerUp.y = bottom;
    PowerUp::Move();
    EXPECT_EQ(powerUp.active, 1);
    powerUp.y = bottom + 0.5f;
    PowerUp::Move();
    EXPECT_TRUE(powerUp.active == 0 && powerUp.x == -500 && powerUp.y == 2550);
    // A window still open puts the next one in at once.
    PowerUp::Spawn();
    EXPECT_EQ(powerUp.y, -60);
    EXPECT_EQ(powerUp.spawnCount, 2);
}

struct GrantCase;
void PrintTo(const GrantCase& c, std::ostream* os);
struct GrantCase {
    std::string name;
    int spawnCount;
    int bombs;  // added
    int countAfter;
};
void PrintTo(const GrantCase& c, std::ostream* os) {
    *os << c.name;
}

class Grant : public Capsule, public testing::WithParamInterface<GrantCase> {};

TEST_P(Grant, GivesTheSpreadShotAndBombsOneFrameAfterThePickUp) {
    const GrantCase& c = GetParam();
    powerUp.spreadShot = 0;
    powerUp.active = 1;
    powerUp.x = playerX;
    powerUp.y = playerY;
    powerUp.spawnCount = c.spawnCount;
    bombStock = 5;
    score = 0;
    CollideShots();
    EXPECT_EQ(score, 500);
    EXPECT_EQ(bombStock, 5) << "not yet";
    EXPECT_TRUE(BombSoundStarted());
    PowerUp::Draw();
    EXPECT_EQ(bombStock, 5 + c.bombs);
    EXPECT_EQ(powerUp.spreadShot, 1);
    EXPECT_EQ(powerUp.spawnCount, c.countAfter);
    EXPECT_TRUE(powerUp.active == 0 && powerUp.collected == 0 && powerUp.x == -500 &&
                powerUp.y == 2550);
}

INSTANTIATE_TEST_SUITE_P(BySpawnCount, Grant,
                         testing::Values(GrantCase{"SpawnedBeforeADeath", 0, 2, 1},
                                         GrantCase{"First", 1, 1, 1}, GrantCase{"Second", 2, 1, 2},
                                         GrantCase{"Third", 3, 2, 3},
                                         GrantCase{"Seventh", 7, 2, 7}),
                         [](const testing::TestParamInfo<GrantCase>& info) {
                             return info.param.name;
                         });

TEST_F(Capsule, IsCollectedOnceOnly) {
    bombStock = 5;
    score = 0;
    SpawnUnderTheShip();
    powerUp.fallSpeed = 0;
    CollideShots();
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(frame == 0, BombSoundStarted()) << frame;
        Frame();
    }
    EXPECT_EQ(score, 500);
    EXPECT_EQ(bombStock, 6);
}

TEST_F(Capsule, TheSpreadShotFiresThreeStreams) {
    auto liveShots = [] {
        int n = 0;
        for (const PlayerShot& s : MainShot::shots) n += s.active;
        return n;
    };
    HoldKeys({});
    for (int i = 0; i < 8; ++i) MainShot::Schedule();
    const int single = liveShots();
    for (PlayerShot& s : MainShot::shots) s.active = 0;
    mainShotCounter = 0;
    SpawnUnderTheShip();
    CollideShots();
    PowerUp::Draw();
    for (int i = 0; i < 8; ++i) MainShot::Schedule();
    EXPECT_GT(single, 0);
    EXPECT_EQ(liveShots(), 3 * single);
}

TEST_F(Capsule, CountsSinceTheLastDeathAndAcrossStagesUntilANewGame) {
    enum What { Spawn, PickUp, Death, StageReset, NewGame };
    struct Step {
        What what;
        int bombsAfter;  // from 5
    };
    const Step steps[] = {
        {Spawn, 5},      {PickUp, 6},   // first: +1
        {Spawn, 6},      {PickUp, 7},   // second: +1
        {StageReset, 7},                // the count carries into the next stage
        {Spawn, 7},      {PickUp, 9},   // third: +2
        {Spawn, 9},      {Death, 9},    // spawned before the death, collected after it
        {PickUp, 11},                   // +2, and it counts as the first
        {Spawn, 11},     {PickUp, 12},  // second: +1
        {NewGame, 5},                   // a new game clears the count and the bombs
        {Spawn, 5},      {PickUp, 6},   // first: +1
    };
    bombStock = 5;
    for (const Step& s : steps) {
        switch (s.what) {
            case Spawn:
                SpawnUnderTheShip();
                break;
            case PickUp:
                CollideShots();
                PowerUp::Draw();
                break;
            case Death:
                playerVulnerable = 0;
                HandlePlayerHit();
                EXPECT_EQ(powerUp.spreadShot, 0);
                break;
            case StageReset:
                ResetStage();
                EXPECT_EQ(powerUp.spreadShot, 1);
                break;
            case NewGame:
                ResetGame();
                ResetStage();
                EXPECT_EQ(powerUp.spreadShot, 0);
                break;
        }
        EXPECT_EQ(bombStock, s.bombsAfter) << "step " << &s - steps;
    }
}

TEST_F(Capsule, DrawnAddedAtItsTruncatedCorner) {
    const uint16_t colour = 0x0841;
    img::SPOWER1 = MakePicture(60, 60, colour);
    kzDraw::Clear();
    powerUp.active = 1;
    powerUp.x = LayoutProfile::fieldLeft + 100.9f;
    powerUp.y = 200.9f;
    PowerUp::Draw();
    EXPECT_EQ(PixelAt(LayoutProfile::fieldLeft + 100, 200), colour);
    EXPECT_EQ(PixelAt(LayoutProfile::fieldLeft + 159, 259), colour);
    EXPECT_EQ(PixelAt(LayoutProfile::fieldLeft + 160, 259), 0);
    // Added to what lies below it.
    PowerUp::Draw();
    EXPECT_EQ(PixelAt(LayoutProfile::fieldLeft + 100, 200), 2 * colour);
}

}  // namespace
