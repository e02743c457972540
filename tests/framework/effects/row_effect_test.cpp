// The row effects: where each source row lands, how their phases move and wrap, and the rows
// the random ones draw, in both layouts. A picture's row r is filled with the value 100 + r, so
// a screen row tells which source row it shows and where it starts.
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "tests/framework/effects/effect_fixture.h"
#include "tests/support/reference_rand.h"

namespace {

using effects_test::EffectTest;
using effects_test::Offset;
using testing_support::ReferenceRand;

constexpr uint16_t kFloor = 0x0001;

class RowEffect : public EffectTest {
  protected:
    void SetUp() override {
        EffectTest::SetUp();
        frameSeconds = 0.5f;
        FillBack(kFloor);
    }
    // A w x h picture whose row r holds 100 + r.
    static ImageHandle Rows(int w, int h) {
        return MakePicture(w, h, [](int, int y) { return static_cast<uint16_t>(100 + y); });
    }
    // The source row shown on screen row y (-1: none) and the column where it starts.
    static int RowAt(int y) {
        for (int x = 0; x < kWidth; ++x)
            if (Back().Row(y)[x] != kFloor) return Back().Row(y)[x] - 100;
        return -1;
    }
    static int StartOf(int y) {
        for (int x = 0; x < kWidth; ++x)
            if (Back().Row(y)[x] != kFloor) return x;
        return -1;
    }
};

TEST_P(RowEffect, WaveSwingsEachRowOnACosine) {
    const ImageHandle image = Rows(4, 4);
    // Amplitude 10, one degree a row, phase 0: 10 cos 0, 10 cos 1, ...
    kzDraw::PutWave(50, 20, 10, 0, 90.0f, image, 0, 0, 4, 4, 0);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(RowAt(20 + r), r);
        EXPECT_EQ(StartOf(20 + r), 50 + Offset(10, r)) << "row " << r;
    }
    EXPECT_EQ(StartOf(20), 60);
    EXPECT_EQ(StartOf(21), 59);
    EXPECT_FLOAT_EQ(wavePhase, 45.0f) << "half a second at 90 degrees a second";
    FillBack(kFloor);
    kzDraw::PutWave(50, 20, 10, 0, 90.0f, image, 0, 0, 4, 4, 0);
    EXPECT_EQ(StartOf(20), 57) << "10 cos 45 degrees";
    // Amplitude 0: the picture unchanged.
    FillBack(kFloor);
    kzDraw::PutWave(50, 20, 0, 3, 90.0f, image, 0, 0, 4, 4, 0);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(StartOf(20 + r), 50);
}

TEST_P(RowEffect, WavePhaseWrapsOnlyFromAbove) {
    const ImageHandle image = Rows(1, 1);
    wavePhase = 350.0f;
    kzDraw::PutWave(0, 0, 0, 0, 40.0f, image, 0, 0, 1, 1, 0);
    EXPECT_FLOAT_EQ(wavePhase, 10.0f);
    kzDraw::PutWave(0, 0, 0, 0, -60.0f, image, 0, 0, 1, 1, 0);
    EXPECT_FLOAT_EQ(wavePhase, -20.0f) << "no wrap below 0";
}

TEST_P(RowEffect, AlternatingRowsSwingAwayFromEachOtherAndCarryTheSign) {
    const ImageHandle image = Rows(2, 3);
    // The source row number drives the angle: rows 10..12 of a taller picture.
    const ImageHandle tall = Rows(2, 13);
    const int o = Offset(20, 0);
    kzDraw::PutWave(60, 10, 20, 100, 0.0f, image, 0, 0, 2, 3, 1);
    EXPECT_EQ(StartOf(10), 60 + o);
    EXPECT_EQ(StartOf(11), 60 - o);
    EXPECT_EQ(StartOf(12), 60 + o);
    EXPECT_EQ(waveSign, -1) << "three rows turn the sign three times";
    FillBack(kFloor);
    kzDraw::PutWave(60, 10, 20, 100, 0.0f, image, 0, 0, 2, 3, 1);
    EXPECT_EQ(StartOf(10), 60 - o);
    EXPECT_EQ(StartOf(11), 60 + o);
    EXPECT_EQ(StartOf(12), 60 - o);
    // Rows off the clip still turn the sign.
    FillBack(kFloor);
    waveSign = 1;
    kzDraw::SetClip(0, 11, kWidth, kHeight);
    kzDraw::PutWave(60, 10, 20, 100, 0.0f, tall, 0, 10, 2, 13, 1);
    EXPECT_EQ(RowAt(10), -1);
    EXPECT_EQ(StartOf(11), 60 - o);
    EXPECT_EQ(waveSign, -1);
}

TEST_P(RowEffect, TilesCoverTheScreenAndScrollSeamlessly) {
    const ImageHandle image = Rows(40, 30);
    kzDraw::PutTiled(0.0f, 0.0f, image, 0, 0, 40, 30);
    for (int y : {0, 29, 30, 119}) {
        EXPECT_EQ(RowAt(y), y % 30) << y;
        EXPECT_EQ(Back().Row(y)[kWidth - 1], 100 + y % 30) << "the whole width, row " << y;
    }
    EXPECT_FLOAT_EQ(tileScrollX, 0.0f);
    // Moving right: the offset passes 0 and jumps back a tile; moving up it falls below a tile.
    kzDraw::PutTiled(10.0f, -70.0f, image, 0, 0, 40, 30);
    EXPECT_FLOAT_EQ(tileScrollX, 5.0f - 40.0f);
    EXPECT_FLOAT_EQ(tileScrollY, -35.0f + 30.0f);
    FillBack(kFloor);
    kzDraw::PutTiled(0.0f, 0.0f, image, 0, 0, 40, 30);
    EXPECT_EQ(RowAt(0), 5) << "the grid starts 5 rows up";
    kzDraw::PutTiled(1.0f, 1.0f, image, 0, 0, 0, 30);  // no tile: nothing, no hang
}

// A huge speed carries the tile offset far right of the screen. Tiles as wide as an int allows
// then lie at trunc(offset) and w + trunc(offset), both right of the screen: nothing is drawn,
// not even where a place past the int range would wrap round to the screen's left edge.
TEST_P(RowEffect, TilesCarriedPastTheIntRangeStayOffTheScreen) {
    frameSeconds = 1.0f;
    const ImageHandle image = Rows(kWidth + 40, 8);
    kzDraw::PutTiled(3e9f, 0.0f, image, 0, 0, 8, 8);  // offset 3e9 - 8
    FillBack(kFloor);
    kzDraw::PutTiled(0.0f, 0.0f, image, -2, 0, INT32_MAX - 2, 8);
    for (int y = 0; y < kHeight; ++y) EXPECT_EQ(RowAt(y), -1) << "row " << y;
}

TEST_P(RowEffect, WaveScrollTurnsTheRowsThroughTheRectangle) {
    const ImageHandle image = Rows(4, 12);
    // Rows 2..9 of the picture, offset 0, amplitude 0: unchanged, also with srcTop not 0.
    kzDraw::PutWaveScroll(10, 10, 0, 0, 0.0f, 0.0f, image, 0, 2, 4, 10);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(RowAt(10 + k), 2 + k);
    // Offset 3: screen row 10 shows source row 5, and rows wrap from 9 back to 2.
    FillBack(kFloor);
    waveScrollOffset = 3.0f;
    kzDraw::PutWaveScroll(10, 10, 0, 0, 0.0f, 0.0f, image, 0, 2, 4, 10);
    const int shown[] = {5, 6, 7, 8, 9, 2, 3, 4};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(RowAt(10 + k), shown[k]) << k;
    // A positive speed moves the picture down: the offset falls and wraps by the height.
    waveScrollOffset = 1.0f;
    kzDraw::PutWaveScroll(10, 10, 0, 0, 0.0f, 4.0f, image, 0, 2, 4, 10);
    EXPECT_FLOAT_EQ(waveScrollOffset, 7.0f);
}

TEST_P(RowEffect, WaveTiledFillsABandAcrossTheScreen) {
    const ImageHandle image = Rows(30, 5);
    waveTileOffset = 2.0f;
    kzDraw::PutWaveTiled(40, 52, 0, 0, 0.0f, 0.0f, image, 0, 0, 30, 5);
    EXPECT_EQ(RowAt(39), -1);
    EXPECT_EQ(RowAt(52), -1);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(RowAt(40 + i), (i % 5 + 2) % 5) << "band row " << i;
        EXPECT_EQ(Back().Row(40 + i)[kWidth - 1], Back().Row(40 + i)[0]);
    }
    // With an amplitude the tiles start left of column 0 by amplitude - offset.
    FillBack(kFloor);
    waveTileOffset = 0.0f;
    const ImageHandle marked =
        MakePicture(30, 1, [](int x, int) { return static_cast<uint16_t>(x == 0 ? 7 : 100); });
    kzDraw::PutWaveTiled(60, 61, 8, 1, 0.0f, 0.0f, marked, 0, 0, 30, 1);
    EXPECT_EQ(Back().Row(60)[30 + Offset(8, 0) - 8], 7);
    kzDraw::PutWaveTiled(60, 61, 8, 1, 0.0f, 0.0f, marked, 0, 0, 30, 0);  // no tile
    kzDraw::PutWaveTiled(INT32_MIN, INT32_MAX, 0, 0, 0.0f, 0.0f, marked, 0, 0, 30, 1);
    EXPECT_EQ(Back().Row(0)[0], 7) << "a band over the whole screen";
}

TEST_P(RowEffect, BlockRowsRepeatTheFirstRowOfEachBlock) {
    const ImageHandle image = Rows(4, 10);
    kzDraw::PutBlockRows(0, 0, 1, image, 0, 0, 4, 10);
    for (int r = 0; r < 10; ++r) EXPECT_EQ(RowAt(r), r);
    FillBack(kFloor);
    kzDraw::PutBlockRows(0, 0, 4, image, 0, 0, 4, 10);
    const int shown[] = {0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, -1};
    for (int y = 0; y < 13; ++y) EXPECT_EQ(RowAt(y), shown[y]) << y;
    FillBack(kFloor);
    kzDraw::PutBlockRows(0, 0, 0, image, 0, 0, 4, 10);
    EXPECT_EQ(RowAt(0), -1) << "a step of 0 draws nothing";
    kzDraw::PutBlockRows(0, INT32_MIN, 3, image, 0, INT32_MIN, 4, INT32_MAX);  // ends at once
}

TEST_P(RowEffect, ScanlinesDrawEveryGapthRowOrRandomGaps) {
    const ImageHandle image = Rows(4, 12);
    kzDraw::PutScanlines(0, 0, 2, image, 0, 0, 4, 12);
    const int every2[] = {-1, -1, 2, -1, 4, -1, 6, -1, 8, -1, 10, -1};
    for (int y = 0; y < 12; ++y) EXPECT_EQ(RowAt(y), every2[y]) << y;
    FillBack(kFloor);
    kzDraw::PutScanlines(0, 0, 0, image, 0, 0, 4, 12);
    for (int y = 0; y < 12; ++y) EXPECT_EQ(RowAt(y), -1);
    // Negative: gaps of 1 to 3 drawn from the shared generator, worked out here by its rule.
    kzRandom::Seed(77);
    ReferenceRand reference{77};
    std::vector<int> expected(12, -1);
    for (int r = reference.Next() % 3 + 1; r < 12; r += reference.Next() % 3 + 1)
        expected[static_cast<size_t>(r)] = r;
    kzDraw::PutScanlines(0, 0, -3, image, 0, 0, 4, 12);
    for (int y = 0; y < 12; ++y) EXPECT_EQ(RowAt(y), expected[static_cast<size_t>(y)]) << y;
    EXPECT_EQ(kzRandom::Rand(), reference.Next()) << "no draw more or less";
}

TEST_P(RowEffect, JitterShiftsEachRowByARandomAmount) {
    const ImageHandle image = Rows(4, 6);
    kzDraw::PutJitter(30, 0, 0, image, 0, 0, 4, 6);
    for (int y = 0; y < 6; ++y) EXPECT_EQ(StartOf(y), 30) << "amount 0 is a plain blit";
    FillBack(kFloor);
    kzRandom::Seed(5);
    ReferenceRand reference{5};
    kzDraw::PutJitter(30, 0, 3, image, 0, 0, 4, 6);
    for (int y = 0; y < 6; ++y) EXPECT_EQ(StartOf(y), 30 + reference.Next() % 6 - 3) << y;
}

TEST_P(RowEffect, RollWrapsThePictureRoundACylinder) {
    const ImageHandle image = Rows(4, 5);
    // Five rows, half 2, a turn every 4 rows of phase: row 0 lands on 4 (drawn down from 0),
    // rows 1 and 2 fall behind, row 3 on 1, row 4 on 4 (drawn from 2).
    kzDraw::PutRoll(10, 20, 1, 2.0f, image, 0, 0, 4, 5);
    const int shown[] = {0, 3, 4, 4, 4, -1};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(RowAt(20 + k), shown[k]) << k;
    EXPECT_FLOAT_EQ(rollPhase, 1.0f);
    kzDraw::PutRoll(10, 20, 1, 9.0f, image, 0, 0, 4, 5);
    EXPECT_FLOAT_EQ(rollPhase, 0.5f) << "5.5 wraps by the height";
    kzDraw::PutRoll(10, 20, 0, 2.0f, image, 0, 0, 4, 5);
    EXPECT_FLOAT_EQ(rollPhase, 4.5f) << "the other way, below 0 wraps up";
    FillBack(kFloor);
    kzDraw::PutRoll(10, 20, 1, 2.0f, image, 0, 0, 4, 1);
    EXPECT_EQ(RowAt(20), -1) << "one row has nothing to roll";
}

// The cylinder's plain walk: every source row in turn, drawn from below the row before it
// down to its own end; the screen row's last writer is what shows. Offsets from the roll's top.
std::vector<int> RollOwners(long long h, float phase) {
    const long long half = h / 2;
    std::vector<int> owner(static_cast<size_t>(2 * half + 1), -1);
    long long next = 0;
    for (long long i = 0; i < h; ++i) {
        const float turned = static_cast<float>(i) + phase;
        const double c = std::cos(turned * 3.141592653589793 * 2 / static_cast<double>(h - 1));
        const auto e = static_cast<long long>(static_cast<double>(half) + half * c);
        for (long long k = next; k <= e; ++k) owner[static_cast<size_t>(k)] = static_cast<int>(i);
        next = e + 1;
    }
    return owner;
}

TEST_P(RowEffect, ATallRollShowsWhatTheWholeCylinderPutsOnTheRowsSeen) {
    // 3000 rows: the screen's 120 rows see a slice of the roll's 3001; the rows ending far from
    // it are passed over, and the slice must still show each screen row's last writer.
    const ImageHandle image = Rows(2, 3000);
    for (float phase : {0.0f, 123.5f, 2999.0f}) {
        const std::vector<int> owner = RollOwners(3000, phase);
        for (int top : {0, -60, -1400, -2900, -2950}) {
            FillBack(kFloor);
            rollPhase = phase;
            kzDraw::PutRoll(10, top, 1, 0.0f, image, 0, 0, 2, 3000);
            for (int y = 0; y < kHeight; ++y) {
                const long long k = y - top;
                const int expected =
                    k < static_cast<long long>(owner.size()) ? owner[static_cast<size_t>(k)] : -1;
                ASSERT_EQ(RowAt(y), expected) << "phase " << phase << ", top " << top;
            }
        }
    }
}

TEST_P(RowEffect, ASpeedWithNoValueStartsThePhaseAgainFromNought) {
    const ImageHandle image = Rows(2, 4);
    const float noValue[] = {std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()};
    for (float speed : noValue) {
        rollPhase = wavePhase = tileScrollX = waveScrollOffset = waveTilePhase = 2.0f;
        kzDraw::PutRoll(0, 0, 1, speed, image, 0, 0, 2, 4);
        kzDraw::PutWave(0, 0, 3, 1, speed, image, 0, 0, 2, 4, 0);
        kzDraw::PutTiled(speed, 0.0f, image, 0, 0, 2, 4);
        kzDraw::PutWaveScroll(0, 0, 3, 1, 0.0f, speed, image, 0, 0, 2, 4);
        kzDraw::PutWaveTiled(0, 4, 3, 1, speed, 0.0f, image, 0, 0, 2, 4);
        EXPECT_EQ(rollPhase, 0.0f) << speed;
        EXPECT_EQ(wavePhase, 0.0f) << speed;
        EXPECT_EQ(tileScrollX, 0.0f) << speed;
        EXPECT_EQ(waveScrollOffset, 0.0f) << speed;
        EXPECT_EQ(waveTilePhase, 0.0f) << speed;
    }
    // The next roll draws as from phase 0 (rows 0, 3, 4, 4, 4; see the five-row roll above).
    FillBack(kFloor);
    kzDraw::PutRoll(10, 20, 1, 0.0f, Rows(4, 5), 0, 0, 4, 5);
    const int shown[] = {0, 3, 4, 4, 4};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(RowAt(20 + k), shown[k]) << k;
}

TEST_P(RowEffect, RandomRowsDrawOnlyForTheRowsThePictureHas) {
    // A 6-row picture in a rectangle from row -100 to 106: rows 0 to 5 exist, drawn at
    // y + r + 100; one number a row for the jitter, one a gap for the scan lines.
    const ImageHandle image = Rows(4, 6);
    ReferenceRand reference{9};
    kzRandom::Seed(9);
    kzDraw::PutJitter(30, 0, 3, image, 0, -100, 4, 106);
    for (int r = 0; r < 6; ++r) EXPECT_EQ(StartOf(100 + r), 30 + reference.Next() % 6 - 3) << r;
    EXPECT_EQ(kzRandom::Rand(), reference.Next()) << "six draws";
    FillBack(kFloor);
    std::vector<int> expected(6, -1);
    for (int r = reference.Next() % 2 + 1; r < 6; r += reference.Next() % 2 + 1)
        expected[static_cast<size_t>(r)] = r;
    kzDraw::PutScanlines(0, 0, -2, image, 0, -100, 4, 106);
    for (int r = 0; r < 6; ++r) EXPECT_EQ(RowAt(100 + r), expected[static_cast<size_t>(r)]) << r;
    EXPECT_EQ(kzRandom::Rand(), reference.Next()) << "a draw a gap, up to the picture's end";
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, RowEffect, ::testing::Bool(), effects_test::FormatName);

}  // namespace
