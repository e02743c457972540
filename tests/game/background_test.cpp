// The background layers and the starfield: their motion for scripted frame times, their speed
// bands, the drift, and how they start again.
#include <gtest/gtest.h>

#include <array>

#include "framework/system/kz_random.h"
#include "game/world/background.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "tests/game/game_world_fixture.h"

namespace {

using testing_support::GameWorldTest;

constexpr float kOffsetY = LayoutProfile::offsetY;
constexpr float kFrame = 1.0f / 64;  // exact in binary, so positions add up exactly

class Backgrounds : public GameWorldTest {
  protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        ResetGame();
        frameSeconds = kFrame;
    }
};

// Each tile i starts at y -480·i + kOffsetY, so tile 0 sits at kOffsetY and each later tile is 480
// pixels higher; indices 0, 1 and 4999 cover the first, second and last tile of the 5000-tile
// strip. All layers start with no drift (vx 0); layer D's x is -500 rather than a field edge.
TEST_F(Backgrounds, ANewGameLaysEveryLayerOutFromTheBottom) {
    struct Expect {
        const LayerTiles* tiles;
        float x;
    };
    const Expect layers[] = {
        {&layer1Tiles, LayoutProfile::fieldLeft}, {&layer2Tiles, LayoutProfile::fieldLeft},
        {&layer3Tiles, LayoutProfile::fieldLeft}, {&layer6Tiles, LayoutProfile::offsetX},
        {&layerATiles, LayoutProfile::offsetX},   {&layerBTiles, LayoutProfile::offsetX},
        {&layerCTiles, LayoutProfile::offsetX},   {&layerDTiles, -500}};
    for (const Expect& layer : layers) {
        for (int i : {0, 1, 4999}) {
            EXPECT_EQ((*layer.tiles)[i].y, -480.0f * i + kOffsetY);
            EXPECT_EQ((*layer.tiles)[i].x, layer.x);
            EXPECT_EQ((*layer.tiles)[i].vx, 0);
        }
    }
}

// 640 frames of 1/64 s is 10 s, so layer 1 moves 130·10 = 1300; tile 3 started at -1440 + kOffsetY
// and so ends at -140 + kOffsetY.
TEST_F(Backgrounds, StageOneScrollsAt130PixelsASecond) {
    for (int frame = 0; frame < 640; ++frame) ScrollBackground1();  // 10 seconds
    EXPECT_EQ(layer1Tiles[0].y, 1300 + kOffsetY);
    EXPECT_EQ(layer1Tiles[3].y, -140 + kOffsetY) << "tile 3 covers the top of the field";
    EXPECT_EQ(layer2Tiles[0].y, kOffsetY) << "other layers stand until they are drawn";
}

TEST_F(Backgrounds, StageTwoScrollsAt100PixelsASecond) {
    // 64 frames make one second, so layer 2 moves exactly 100 pixels down while its x stays at the
    // field's left edge.
    for (int frame = 0; frame < 64; ++frame) ScrollBackground2();
    EXPECT_EQ(layer2Tiles[0].y, 100 + kOffsetY);
    EXPECT_EQ(layer2Tiles[0].x, LayoutProfile::fieldLeft);
}

// A layer's speed table, a scrollDistance to look up, and the speed BandSpeed is expected to give
// for it.
struct BandCase {
    SpeedTable table;
    float distance;
    float speed;
};

class SpeedBands : public testing::TestWithParam<BandCase> {};

// BandSpeed adds the speeds of every band of the table that holds the distance: at a bound two
// bands share, such as 500 in Layer3, both count (140 + 150), and outside every band, such as -1,
// the sum is 0.
TEST_P(SpeedBands, EveryBandHoldingTheClockAddsItsSpeed) {
    EXPECT_EQ(BandSpeed(GetParam().table, GetParam().distance), GetParam().speed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpeedBands,
    testing::Values(BandCase{SpeedTable::Layer3, 0, 140}, BandCase{SpeedTable::Layer3, 250, 140},
                    BandCase{SpeedTable::Layer3, 500, 140 + 150},  // a shared bound adds both
                    BandCase{SpeedTable::Layer3, 800, 650}, BandCase{SpeedTable::Layer3, 5000, 150},
                    BandCase{SpeedTable::Layer3, -1, 0}, BandCase{SpeedTable::LayerD, 600, 300},
                    BandCase{SpeedTable::LayerB, 635, 2550}, BandCase{SpeedTable::LayerA, 425, 200},
                    BandCase{SpeedTable::LayerA, 1150, 360 + 140},
                    BandCase{SpeedTable::Layer6, 875, 530},
                    BandCase{SpeedTable::LayerC, 700, 640},  // last moment before the halt
                    BandCase{SpeedTable::LayerC, 725, 0},    // stands still
                    BandCase{SpeedTable::LayerC, 750, 360}, BandCase{SpeedTable::LayerC, 600, 2550},
                    BandCase{SpeedTable::LayerC, 1005, 2550},
                    BandCase{SpeedTable::LayerC, 3000, 260}));

// Each band of each layer's table alone, in its middle: the speed written for it.
const BandCase kBandMiddles[] = {
    {SpeedTable::Layer3, 250, 140},   {SpeedTable::Layer3, 515, 150},
    {SpeedTable::Layer3, 545, 250},   {SpeedTable::Layer3, 575, 350},
    {SpeedTable::Layer3, 605, 450},   {SpeedTable::Layer3, 635, 550},
    {SpeedTable::Layer3, 825, 650},   {SpeedTable::Layer3, 1075, 300},
    {SpeedTable::Layer3, 2000, 150},  {SpeedTable::LayerD, 250, 150},
    {SpeedTable::LayerD, 515, 200},   {SpeedTable::LayerD, 545, 300},
    {SpeedTable::LayerD, 575, 400},   {SpeedTable::LayerD, 605, 300},
    {SpeedTable::LayerD, 635, 400},   {SpeedTable::LayerD, 825, 250},
    {SpeedTable::LayerD, 1075, 200},  {SpeedTable::LayerD, 2000, 150},
    {SpeedTable::LayerB, 250, 150},   {SpeedTable::LayerB, 515, 150},
    {SpeedTable::LayerB, 545, 250},   {SpeedTable::LayerB, 575, 350},
    {SpeedTable::LayerB, 605, 450},   {SpeedTable::LayerB, 635, 2550},
    {SpeedTable::LayerB, 825, 400},   {SpeedTable::LayerB, 1075, 300},
    {SpeedTable::LayerB, 2000, 250},  {SpeedTable::LayerA, 200, 140},
    {SpeedTable::LayerA, 425, 200},   {SpeedTable::LayerA, 475, 250},
    {SpeedTable::LayerA, 525, 320},   {SpeedTable::LayerA, 575, 390},
    {SpeedTable::LayerA, 625, 450},   {SpeedTable::LayerA, 825, 400},
    {SpeedTable::LayerA, 1075, 360},  {SpeedTable::LayerA, 2000, 140},
    {SpeedTable::Layer6, 300, 140},   {SpeedTable::Layer6, 625, 200},
    {SpeedTable::Layer6, 675, 250},   {SpeedTable::Layer6, 725, 300},
    {SpeedTable::Layer6, 775, 370},   {SpeedTable::Layer6, 825, 430},
    {SpeedTable::Layer6, 875, 530},   {SpeedTable::Layer6, 1025, 320},
    {SpeedTable::Layer6, 2000, 140},  {SpeedTable::LayerC, 250, 150},
    {SpeedTable::LayerC, 515, 200},   {SpeedTable::LayerC, 545, 300},
    {SpeedTable::LayerC, 575, 400},   {SpeedTable::LayerC, 605, 2550},
    {SpeedTable::LayerC, 635, 600},   {SpeedTable::LayerC, 675, 640},
    {SpeedTable::LayerC, 775, 360},   {SpeedTable::LayerC, 815, 200},
    {SpeedTable::LayerC, 895, 300},   {SpeedTable::LayerC, 975, 400},
    {SpeedTable::LayerC, 1005, 2550}, {SpeedTable::LayerC, 1035, 600},
    {SpeedTable::LayerC, 1075, 400},  {SpeedTable::LayerC, 2000, 260},
};
// The same check run over one distance in the middle of each band, so that each band's speed is
// seen alone.
INSTANTIATE_TEST_SUITE_P(EveryBandMiddle, SpeedBands, testing::ValuesIn(kBandMiddles));

// At the shared bound 500, one frame moves the first tile by (140 + 150)/64 pixels, the two speeds
// added.
TEST_F(Backgrounds, LayerThreeOnASharedBoundMovesByBothSpeeds) {
    scrollDistance = 500;
    ScrollBackground3();
    EXPECT_EQ(layer3Tiles[0].y, (140 + 150) * kFrame + kOffsetY);
}

// At 725 layer C's speed is 0 and the tile does not move; at 600 it is 2550, a move of 2550/64 ≈
// 39.8 pixels in one frame.
TEST_F(Backgrounds, LayerCStandsStillBetween700And750) {
    scrollDistance = 725;
    ScrollBackgroundC();
    EXPECT_EQ(layerCTiles[0].y, kOffsetY);
    scrollDistance = 600;  // a burst
    ScrollBackgroundC();
    EXPECT_EQ(layerCTiles[0].y, 2550 * kFrame + kOffsetY);
}

// 192 frames at vx 55 would drift 165 pixels in 3 s, but x stops at offsetX + 100; 320 frames at
// -55 would move it 275 pixels back, and x stops at offsetX - 100.
TEST_F(Backgrounds, LayerBDriftsWithTheArrowKeysUpToItsLimits) {
    for (int frame = 0; frame < 64 * 3; ++frame) {
        for (ScrollTile& t : layerBTiles) t.vx = 55;  // the left arrow held
        ScrollBackgroundB();
    }
    EXPECT_EQ(layerBTiles[0].x, LayoutProfile::offsetX + 100);
    // ScrollBackgroundB sets vx back to 0, so the loops set it again before every frame.
    EXPECT_EQ(layerBTiles[0].vx, 0) << "the drift is used up each frame";
    for (int frame = 0; frame < 64 * 5; ++frame) {
        for (ScrollTile& t : layerBTiles) t.vx = -55;  // the right arrow held
        ScrollBackgroundB();
    }
    EXPECT_EQ(layerBTiles[0].x, LayoutProfile::offsetX - 100);
}

// vx 50 is set before each of 64 frames, yet x ends only 50/64 to the right of offsetX: the drift
// does not add up from frame to frame.
TEST_F(Backgrounds, LayerAShowsOnlyOneFrameOfDrift) {
    for (int frame = 0; frame < 64; ++frame) {
        for (ScrollTile& t : layerATiles) t.vx = 50;
        ScrollBackgroundA();
    }
    EXPECT_EQ(layerATiles[0].x, LayoutProfile::offsetX + 50 * kFrame);
}

// ResetGame parks layer D at x -500, and its first scroll sets x to the field's left edge.
TEST_F(Backgrounds, LayerDComesInFromItsParkedColumn) {
    ASSERT_EQ(layerDTiles[0].x, -500);
    ScrollBackgroundD();
    EXPECT_EQ(layerDTiles[0].x, LayoutProfile::fieldLeft);
}

// From y -3, one frame adds 130/64 ≈ 2.03, which leaves y at about -0.97, still below 0, so
// nothing restarts; from -1 the last tile reaches about 1.03, and the whole strip is laid out
// again as a new game lays it, with tile 7's x put back at fieldLeft.
TEST_F(Backgrounds, TheStripStartsAgainOnceItsLastTileHasPassed) {
    // The last tile just short of the top: one more frame of layer 1 moves it 130/64 pixels.
    layer1Tiles[4999].y = -3;
    ScrollBackground1();
    EXPECT_LT(layer1Tiles[4999].y, 0);
    EXPECT_EQ(layer1Tiles[0].y, 130 * kFrame + kOffsetY) << "not yet";

    layer1Tiles[4999].y = -1;
    layer1Tiles[7].x = 3;
    ScrollBackground1();
    // As a new game lays it: tile 0 on the screen's bottom edge (y 120 and tile 1 at -360 in
    // the 800x600 program).
    for (int i : {0, 1, 7, 4999}) {
        EXPECT_EQ(layer1Tiles[i].y, -480.0f * i + kOffsetY);
        EXPECT_EQ(layer1Tiles[i].x, LayoutProfile::fieldLeft);
    }
    // Tile 1's y shows kOffsetY for each profile: 120 when the screen is 600 high, 0 otherwise.
    EXPECT_EQ(layer1Tiles[1].y, LayoutProfile::screenHeight == 600 ? -360 : -480);

    // A wide layer starts again too, keeping its x.
    layerBTiles[4999].y = -1;
    layerBTiles[7].x = LayoutProfile::offsetX + 20;
    ScrollBackgroundB();
    EXPECT_EQ(layerBTiles[7].y, -480.0f * 7 + kOffsetY);
    EXPECT_EQ(layerBTiles[7].x, LayoutProfile::offsetX + 20);
}

class Starfield : public GameWorldTest {
  protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        // Every star starts as variant 2 at x 300, y 10, with vx 0 and vy 100.
        for (StarParticle& s : stars) s = StarParticle{2, 300, 10, 0, 100};
        frameSeconds = kFrame;
    }
};

// Over 64 frames, a star at vy 100 goes from y 10 to 110 and star 5 at vy 192 goes from 10 to 202;
// its vx of 64 is applied for one frame only (64/64 = 1 pixel, so x 300 → 301) and then set to 0.
TEST_F(Starfield, StarsFallAtTheirOwnSpeed) {
    stars[5].vy = 192;
    stars[5].vx = 64;  // nothing sets it in play; used once and cleared
    for (int frame = 0; frame < 64; ++frame) UpdateStarfield(80, 80);
    EXPECT_EQ(stars[0].y, 110);
    EXPECT_EQ(stars[5].y, 202);
    EXPECT_EQ(stars[5].x, 301);
    EXPECT_EQ(stars[5].vx, 0);
}

// a is the range of the random speed and b its base. The test draws the same four numbers from the
// same saved generator state, in the order variant, x, y, vy, and then restores the state so that
// UpdateStarfield gets the same values: for Case{1, 300}, vy = Rand() % 1 + 300 = 300.
TEST_F(Starfield, AStarBelowTheScreenReentersAtTheTop) {
    struct Case {
        int a, b;
    };
    for (Case c : {Case{80, 80}, Case{130, 130}, Case{1, 300}}) {
        stars[3] = StarParticle{2, 300, LayoutProfile::screenHeight - 1.0f, 0, 100};
        kzRandom::Seed(4242);
        uint32_t state = kzRandom::State();
        int variant = kzRandom::Rand() % 7;
        int x = kzRandom::Rand() % 640;
        int y = -(kzRandom::Rand() % 50);
        int vy = kzRandom::Rand() % c.a + c.b;
        kzRandom::SetState(state);
        UpdateStarfield(c.a, c.b);
        EXPECT_EQ(stars[3].variant, variant);
        EXPECT_EQ(stars[3].x, x);
        EXPECT_EQ(stars[3].y, y);
        EXPECT_EQ(stars[3].vy, vy);
        EXPECT_GE(stars[3].y, -49);
        EXPECT_LE(stars[3].y, 0);
        EXPECT_GE(stars[3].vy, c.b);
        EXPECT_LE(stars[3].vy, c.b + c.a - 1);
    }
}

// One frame adds 100/64, which puts y exactly on screenHeight; the star is not re-entered there,
// because that only happens once it is below the bottom edge.
TEST_F(Starfield, AStarExactlyOnTheBottomEdgeStays) {
    stars[3] = StarParticle{2, 300, LayoutProfile::screenHeight - 100 * kFrame, 0, 100};
    UpdateStarfield(80, 80);
    EXPECT_EQ(stars[3].y, LayoutProfile::screenHeight);
    EXPECT_EQ(stars[3].x, 300);
}

// With a range of 0 the new speed is the base alone, 90.
TEST_F(Starfield, AZeroRangeGivesTheBaseSpeedInsteadOfDividingByZero) {
    stars[3] = StarParticle{2, 300, LayoutProfile::screenHeight - 1.0f, 0, 100};
    UpdateStarfield(0, 90);
    EXPECT_EQ(stars[3].vy, 90);
}

}  // namespace
