// The ship's death: fifty frames of explosion whose rings leave at frames 1, 10, 20, 30 and 40,
// sixteen life lost in frame 40, the explosion sound in every frame, the grace that follows,
// the deaths a life gauge holds, the continue prompt and the option that makes the ship immune.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>

#include "framework/draw/kz_draw.h"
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

constexpr double kPi = std::numbers::pi;
constexpr float kFrame = 0.016f;
constexpr float kStep = 280 * kFrame;  // a fragment's first move, the frame it leaves

class Death : public SoundedPlayerTest {
  protected:
    void SetUp() override {
        SoundedPlayerTest::SetUp();
        frameSeconds = kFrame;
        noDeath = 0;
        img::GFBAK1 = -1;  // no picture: thousands of explosion frames run quickly
    }
    void TearDown() override {
        img::CONTINU1 = 0;
        img::GFBAK1 = 0;
        SoundedPlayerTest::TearDown();
    }
    // What an enemy bullet does when it finds the ship.
    static void Hit() { playerVulnerable = 0; }
    // The ship's part of a stage frame, with the prompt drawn after it.
    static void Frame() {
        UpdatePlayer();
        ShowContinuePrompt();
    }
    static bool Flying() { return playerVulnerable == 1 && playerInvulnerable == 0; }
    // One whole death from the hit: frames until the ship can be hit again or the prompt is up.
    static int Die() {
        Hit();
        int frames = 0;
        do {
            Frame();
            ++frames;
        } while (!Flying() && continuePrompt == 0 && frames < 1000);
        return frames;
    }
    static const DeathFragmentSlot& Fragment(int i) {
        return DeathFragment::fragments[static_cast<size_t>(i)];
    }
};

TEST_F(Death, OneDeathAtFullLifeLaunchesFiveRingsAndCostsSixteen) {
    ASSERT_EQ(life, 999);
    const int launch[] = {1, 10, 20, 30, 40};
    Hit();
    for (int frame = 1; frame <= 50; ++frame) {
        Frame();
        EXPECT_TRUE(BombSoundStarted()) << "frame " << frame;
        EXPECT_EQ(life, frame < 40 ? 999 : 983) << "frame " << frame;
        for (int ring = 0; ring < 5; ++ring) {
            const DeathFragmentSlot& first = Fragment(16 * ring);
            const DeathFragmentSlot& last = Fragment(16 * ring + 15);
            if (frame == launch[ring] - 1) {
                EXPECT_TRUE(first.active == 0 && first.x == -500 && first.y == 2550)
                    << "ring " << ring << " waits in frame " << frame;
            }
            if (frame == launch[ring]) {
                // Launched from the ship's corner and moved once in the same frame.
                EXPECT_TRUE(first.active == 1 && last.active == 1) << "ring " << ring;
                EXPECT_NEAR(std::hypot(first.x - playerX, first.y - playerY), kStep, 0.01)
                    << "ring " << ring;
                EXPECT_NEAR(std::hypot(last.x - playerX, last.y - playerY), kStep, 0.01)
                    << "ring " << ring;
            }
        }
        EXPECT_EQ(continuePrompt, 0);
        // The explosion ends in frame 50, not before.
        EXPECT_EQ(playerVulnerable == 1 && playerInvulnerable == 1, frame == 50) << frame;
    }
    Frame();
    EXPECT_FALSE(BombSoundStarted()) << "the grace is silent";
    EXPECT_EQ(life, 983);
}

struct RingCase;
void PrintTo(const RingCase& c, std::ostream* os);
struct RingCase {
    std::string name;
    float shipX, shipY;
    double heading;  // of each ring's first fragment, radians, 0 = right, pi/2 = down
};
void PrintTo(const RingCase& c, std::ostream* os) {
    *os << c.name;
}

class Rings : public Death, public testing::WithParamInterface<RingCase> {};

TEST_P(Rings, EachRingStartsAtTheTopLeftCornerAndTurnsByASixteenth) {
    const RingCase& c = GetParam();
    playerX = c.shipX;
    playerY = c.shipY;
    Hit();
    HandlePlayerHit();  // frame 1: the first ring leaves
    for (int k = 0; k < 16; ++k) {
        const DeathFragmentSlot& f = Fragment(k);
        const double heading = c.heading + k * kPi / 8;
        EXPECT_NEAR(f.x - c.shipX, kStep * std::cos(heading), 0.01) << "fragment " << k;
        EXPECT_NEAR(f.y - c.shipY, kStep * std::sin(heading), 0.01) << "fragment " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    TowardTwentyTwenty, Rings,
    testing::Values(
        // From the start point of a new game: up and to the left.
        RingCase{
            "FromTheStart", LayoutProfile::playerStartX, LayoutProfile::playerStartY,
            std::atan2(20.0 - LayoutProfile::playerStartY, 20.0 - LayoutProfile::playerStartX)},
        RingCase{"RightOfThePoint", 300, 20, kPi}, RingCase{"LeftAndAbove", 10, 10, kPi / 4},
        // Straight below or on the point: no atan, straight up (on the point atan2 says right).
        RingCase{"StraightBelow", 20, 300, 3 * kPi / 2},
        RingCase{"OnThePoint", 20, 20, 3 * kPi / 2}, RingCase{"StraightAbove", 20, -30, kPi / 2}),
    [](const testing::TestParamInfo<RingCase>& info) { return info.param.name; });

TEST_F(Death, TheLastRingLeavesFromWhereverTheShipIsThen) {
    Hit();
    for (int frame = 1; frame < 40; ++frame) Frame();
    playerX = LayoutProfile::playerMinX;
    playerY = LayoutProfile::playerMinY;
    Frame();
    const DeathFragmentSlot& f = Fragment(64);
    EXPECT_NEAR(std::hypot(f.x - LayoutProfile::playerMinX, f.y - LayoutProfile::playerMinY), kStep,
                0.01);
}

TEST_F(Death, FragmentsLeaveAtTheScreensEdges) {
    constexpr float kRight = 0, kDown = kPi / 2, kLeft = kPi, kUp = 3 * kPi / 2;
    constexpr float kW = LayoutProfile::screenWidth, kH = LayoutProfile::screenHeight;
    struct Case {
        float x, y, angle;
        bool stays;
    };
    // Each moves one pixel: speed 60 in a frame of 1/60 s.
    const Case cases[] = {
        {kW - 1, 100, kRight, true}, {kW - 0.5f, 100, kRight, false},
        {100, kH - 1, kDown, true},  {100, kH - 0.5f, kDown, false},
        {-59, 100, kLeft, true},     {-59.5f, 100, kLeft, false},
        {100, -59, kUp, true},       {100, -59.5f, kUp, false},
    };
    frameSeconds = 1.0f / 60;
    for (const Case& c : cases) {
        DeathFragmentSlot& f = DeathFragment::fragments[0];
        f = DeathFragmentSlot{c.x, c.y, c.angle, 60, 1, 0, 0, 0, 0};
        DeathFragment::Move();
        EXPECT_EQ(f.active == 1, c.stays) << c.x << "," << c.y;
        if (!c.stays) {
            EXPECT_TRUE(f.x == -500 && f.y == 2550) << c.x << "," << c.y;
        }
    }
}

TEST_F(Death, TheCellsTurnThroughFifteenPictures) {
    // Row 0 columns 0 to 7, then row 1 from column 1; row 1 column 0 is never shown.
    const std::array<std::array<int, 2>, 16> cells{{{0, 0},
                                                    {1, 0},
                                                    {2, 0},
                                                    {3, 0},
                                                    {4, 0},
                                                    {5, 0},
                                                    {6, 0},
                                                    {7, 0},
                                                    {1, 1},
                                                    {2, 1},
                                                    {3, 1},
                                                    {4, 1},
                                                    {5, 1},
                                                    {6, 1},
                                                    {7, 1},
                                                    {0, 0}}};
    for (size_t i = 0; i < cells.size(); ++i) {
        const DeathFragmentSlot& f = Fragment(79);
        EXPECT_EQ(f.animColumn, cells[i][0]) << "draw " << i;
        EXPECT_EQ(f.animRow, cells[i][1]) << "draw " << i;
        DeathFragment::Draw();
    }
}

// Each cell of the 8x2 sheet in a colour of its own (no lowest green bit, which the addition
// drops); added to black it shows as itself.
TEST_F(Death, AFragmentDrawsItsWholeCellOfTheSheet) {
    auto colour = [](int column, int row) {
        return static_cast<uint16_t>(((column + 1) << 11) | ((row + 1) << 7));
    };
    img::GFBAK1 = kzDraw::CreateObject(480, 120, 2);
    Surface16* sheet = kzDraw::ObjectSurface(img::GFBAK1);
    ASSERT_NE(sheet, nullptr);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 480; ++x) sheet->Row(y)[x] = colour(x / 60, y / 60);
    const int x = LayoutProfile::fieldLeft + 100, y = 100;
    DeathFragmentSlot& f = DeathFragment::fragments[0];
    for (const auto& [column, row] :
         {std::pair{0, 0}, std::pair{7, 0}, std::pair{1, 1}, std::pair{7, 1}}) {
        SCOPED_TRACE(testing::Message() << column << "," << row);
        f.x = x + 0.5f;
        f.y = y + 0.5f;
        f.animColumn = column;
        f.animRow = row;
        kzDraw::Clear();
        DeathFragment::Draw();
        EXPECT_EQ(PixelAt(x, y), colour(column, row));
        EXPECT_EQ(PixelAt(x + 59, y + 59), colour(column, row));
        EXPECT_EQ(PixelAt(x + 60, y), 0);
        EXPECT_EQ(PixelAt(x, y + 60), 0);
    }
}

TEST_F(Death, TheGraceLastsTwoHundredFortyNineFramesWithoutAHit) {
    struct Case {
        std::array<int, 3> hitsInGrace;  // grace frames in which a bullet finds the ship, 0: none
        int frames;
    };
    const Case cases[] = {{{0, 0, 0}, 249}, {{1, 0, 0}, 250}, {{5, 100, 248}, 252}};
    for (const Case& c : cases) {
        ResetStage();
        life = 999;
        Hit();
        for (int frame = 1; frame <= 50; ++frame) Frame();
        ASSERT_TRUE(playerVulnerable == 1 && playerInvulnerable == 1);
        int frames = 0;
        while (!Flying() && frames < 1000) {
            ++frames;
            for (int at : c.hitsInGrace)
                if (at == frames) Hit();  // the bullet of the frame before
            Frame();
            if (!Flying()) {
                // Until the end the explosion's fragments stay where they were.
                EXPECT_EQ(Fragment(0).frameCount, 50);
            }
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(life, 983) << "a bullet in the grace costs nothing";
        for (const DeathFragmentSlot& f : DeathFragment::fragments)
            EXPECT_TRUE(f.x == -500 && f.y == 2550 && f.active == 0 && f.frameCount == 0 &&
                        f.animCounter == 0);
        // Flying again: the next bullet starts a new explosion from its first ring.
        Hit();
        Frame();
        EXPECT_EQ(Fragment(0).frameCount, 1);
        EXPECT_EQ(Fragment(0).active, 1);
    }
}

TEST_F(Death, ABulletInTheExplosionCostsNothingMore) {
    Hit();
    for (int frame = 1; frame <= 50; ++frame) {
        Hit();  // the explosion's own flag; another bullet changes nothing
        Frame();
    }
    EXPECT_EQ(life, 983);
    EXPECT_EQ(Fragment(0).frameCount, 50);
}

TEST_F(Death, ALifeGaugeHoldsSixtyThreeDeathsOfANewGameAndSevenOfAContinue) {
    struct Case {
        int life;
        int deaths;
        int lifeBeforeLast, lifeAfterLast;
    };
    const Case cases[] = {{999, 63, 7, -9}, {111, 7, 15, -1}};
    for (const Case& c : cases) {
        ResetStage();
        life = c.life;
        for (int d = 1; d < c.deaths; ++d) {
            Die();
            ASSERT_EQ(continuePrompt, 0) << "death " << d;
        }
        EXPECT_EQ(life, c.lifeBeforeLast);
        // The last death brings the prompt up in its explosion's frame 40.
        EXPECT_EQ(Die(), 40);
        EXPECT_EQ(life, c.lifeAfterLast);
        EXPECT_EQ(continuePrompt, 1);
        EXPECT_EQ(paused, 1);
    }
}

TEST_F(Death, ThePromptFreezesTheShipAndTakesBackTheFirstMainShots) {
    const uint16_t colour = 0x7BEF;
    img::CONTINU1 = MakePicture(200, 100, colour);
    img::GFBAK1 = MakePicture(480, 120, 0);  // fragments that add nothing
    life = 16;
    for (size_t i = 0; i < MainShot::shots.size(); ++i)
        MainShot::shots[i] = PlayerShot{200, 300, 0, 10, 1};
    Hit();
    for (int frame = 1; frame < 40; ++frame) {
        playerVX = 160;
        Frame();
        ASSERT_EQ(continuePrompt, 0);
    }
    playerVX = 160;
    playerVY = -160;
    kzDraw::Clear();
    Frame();
    EXPECT_EQ(continuePrompt, 1);
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(playerVulnerable, 0);
    EXPECT_EQ(playerVX, 0);
    EXPECT_EQ(playerVY, 0);
    for (size_t i = 0; i < MainShot::shots.size(); ++i) {
        const PlayerShot& s = MainShot::shots[i];
        if (i <= 38)
            EXPECT_TRUE(s.active == 0 && s.x == -500 && s.y == 500) << i;
        else
            EXPECT_TRUE(s.active == 1 && s.x == 200 && s.y == 300) << i;
    }
    // The same screen point in both programs, 200 by 100.
    EXPECT_EQ(PixelAt(220, 190), colour);
    EXPECT_EQ(PixelAt(419, 289), colour);
    EXPECT_NE(PixelAt(219, 190), colour);
    EXPECT_NE(PixelAt(420, 289), colour);
    EXPECT_NE(PixelAt(220, 290), colour);
    // Up once: another frame with no life left puts nothing up again.
    kzDraw::Clear();
    ShowContinuePrompt();
    EXPECT_NE(PixelAt(220, 190), colour);
}

TEST_F(Death, WithoutDeathsTheFirstHitMakesTheShipUntouchableUntilTheStageResets) {
    noDeath = 1;
    Hit();
    for (int frame = 1; frame <= 400; ++frame) Frame();
    EXPECT_EQ(life, 999);
    EXPECT_EQ(playerVulnerable, 0) << "no bullet tests the ship any more";
    EXPECT_EQ(playerInvulnerable, 0);
    EXPECT_FALSE(BombSoundStarted());
    for (const DeathFragmentSlot& f : DeathFragment::fragments) EXPECT_EQ(f.active, 0);
    ResetStage();
    EXPECT_EQ(playerVulnerable, 1);
}

TEST_F(Death, TheExplosionTakesTheSpreadShotAway) {
    powerUp.spreadShot = 1;
    powerUp.spawnCount = 4;
    Frame();
    EXPECT_EQ(powerUp.spreadShot, 1) << "no hit, no loss";
    Hit();
    Frame();
    EXPECT_EQ(powerUp.spreadShot, 0);
    EXPECT_EQ(powerUp.spawnCount, 0);
    // Collected during the explosion: taken away again in its next frame.
    powerUp.spreadShot = 1;
    powerUp.spawnCount = 1;
    Frame();
    EXPECT_EQ(powerUp.spreadShot, 0);
    EXPECT_EQ(powerUp.spawnCount, 0);
}

TEST_F(Death, TheEntryAnimationHandsTheShipOverNearTheTop) {
    // Each ship type runs its own record, held at its own place for ten frames.
    const struct {
        int type;
        int holdX;
    } kinds[] = {{1, LayoutProfile::offsetX + 100}, {2, LayoutProfile::offsetX + 80}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.type);
        shipType = kind.type;
        frameSeconds = 0.1f;
        FlyInRecord& r = flyInPlayers[static_cast<size_t>(kind.type - 1)];
        FlyInRecord& other = flyInPlayers[static_cast<size_t>(2 - kind.type)];
        r = FlyInRecord{};
        other = FlyInRecord{};
        for (int i = 0; i < 10; ++i) FlyInPlayer();
        EXPECT_EQ(r.x, kind.holdX);
        EXPECT_EQ(r.y, LayoutProfile::screenHeight);
        EXPECT_EQ(r.frameCounter, 10);
        FlyInPlayer();
        EXPECT_FLOAT_EQ(r.y, LayoutProfile::screenHeight - 16.0f);
        playerX = playerY = 0;
        int calls = 11;
        while (r.finished == 0 && calls < 1000) {
            FlyInPlayer();
            ++calls;
        }
        EXPECT_EQ(r.finished, 1);
        EXPECT_TRUE(r.x == -500 && r.y == -500 && r.frameCounter == 0);
        EXPECT_EQ(playerX, LayoutProfile::playerStartX);
        EXPECT_EQ(playerY, 210 + LayoutProfile::offsetY);
        FlyInPlayer();  // done: nothing more
        EXPECT_EQ(r.frameCounter, 0);
        EXPECT_EQ(other.frameCounter, 0) << "only the current ship type's record runs";
    }
}

TEST_F(Death, TheUnusedBombSoundPlaysTheExplosion) {
    PlayBombSound();
    EXPECT_TRUE(BombSoundStarted());
}

}  // namespace
