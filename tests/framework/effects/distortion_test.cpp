// The distortions and the tunnel in both layouts: the ripple's mapping at rest and thinned,
// the four smears with their margins, the displacement's threshold, and the tunnel's table.
#include <climits>
#include <cmath>
#include <vector>

#include "tests/framework/effects/effect_fixture.h"

namespace {

using effects_test::EffectTest;

class Distortion : public EffectTest {
  protected:
    // Pixel (x, y) holds 1000 + 10x + y; column 0 of row 1 is transparent.
    static ImageHandle Numbered(int w, int h) {
        return MakePicture(w, h, [](int x, int y) {
            return x == 0 && y == 1 ? uint16_t{0} : static_cast<uint16_t>(1000 + 10 * x + y);
        });
    }
    static uint16_t At(int x, int y) { return Back().Row(y)[x]; }
};

TEST_P(Distortion, RippleAtRestIsAnOpaqueCopyAndStepsThinIt) {
    const ImageHandle image = Numbered(6, 4);
    FillBack(7);
    kzDraw::PutRipple(20, 30, 0, 5, 1, 1.0f, 0.0f, image, 0, 0, 6, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(At(20 + x, 30 + y), x == 0 && y == 1 ? 0 : 1000 + 10 * x + y)
                << x << "," << y << ": 0 is written too";
    FillBack(7);
    kzDraw::PutRipple(20, 30, 0, 5, 2, 1.0f, 0.0f, image, 0, 0, 6, 4);
    EXPECT_EQ(At(20, 30), 1000);
    EXPECT_EQ(At(22, 32), 1022);
    EXPECT_EQ(At(21, 30), 7) << "every other column";
    EXPECT_EQ(At(20, 31), 7) << "every other row";
    // Shear and scale move the pixels: (i + j x 1) x 2 across, j x 2 down.
    FillBack(7);
    kzDraw::PutRipple(20, 30, 0, 5, 1, 2.0f, 1.0f, image, 0, 0, 6, 4);
    EXPECT_EQ(At(20 + (3 + 2) * 2, 30 + 2 * 2), 1032);
    EXPECT_EQ(kzDraw::PutRipple(20, 30, 4, 5, 0, 1.0f, 0.0f, image, 0, 0, 6, 4), 1) << "step 0";
}

TEST_P(Distortion, RippleFollowsTheRadialWave) {
    const ImageHandle image = Numbered(4, 4);
    FillBack(7);
    kzDraw::PutRipple(40, 40, 8, 3, 1, 1.0f, 0.0f, image, 0, 0, 4, 4);
    // (i, j) = (2, 1): nx = 0, ny = -0.5: D = e^0.25, E = cos(1.5); G = (E D + 1) 4 + 1.
    const double g = (std::cos(0.5 * 3) * std::exp(0.25) + 1) * 8 / 2 + 1;
    EXPECT_EQ(At(42, 40 + static_cast<int>(static_cast<float>(g))), 1021);
}

TEST_P(Distortion, SmearsRepeatAColumnOrRowToTheEdge) {
    const ImageHandle image = Numbered(6, 4);
    // Kind 0, edge 2: the rectangle reaches the screen's right edge, columns past 2 repeat it.
    FillBack(7);
    kzDraw::PutSmear(50, 10, 0, 2, image, 0, 0, 6, 4);
    EXPECT_EQ(At(51, 10), 1010);
    EXPECT_EQ(At(52, 12), 1022);
    EXPECT_EQ(At(53, 12), 1022);
    EXPECT_EQ(At(kWidth - 1, 13), 1023);
    EXPECT_EQ(At(50, 11), 7) << "transparent stays transparent";
    // Kind 1 at x 100, edge 3: columns up to 3 show column 3, and screen columns 0..99 too.
    FillBack(7);
    kzDraw::PutSmear(100, 10, 1, 3, image, 0, 0, 6, 4);
    EXPECT_EQ(At(0, 11), 1031);
    EXPECT_EQ(At(99, 11), 1031);
    EXPECT_EQ(At(100, 11), 1031);
    EXPECT_EQ(At(104, 11), 1041);
    // Kind 2, edge 0: every row down to the screen's bottom shows row 0.
    FillBack(7);
    kzDraw::PutSmear(10, 20, 2, 0, image, 0, 0, 6, 4);
    EXPECT_EQ(At(12, 20), 1020);
    EXPECT_EQ(At(12, kHeight - 1), 1020);
    // Kind 3 at y 50, edge 2: rows up to 2 show row 2, and screen rows 0..49 above it too.
    FillBack(7);
    kzDraw::PutSmear(10, 50, 3, 2, image, 0, 0, 6, 4);
    EXPECT_EQ(At(13, 0), 1032);
    EXPECT_EQ(At(13, 49), 1032);
    EXPECT_EQ(At(13, 51), 1032);
    EXPECT_EQ(At(13, 53), 1033);
    EXPECT_EQ(At(16, 0), 7) << "only the sprite's columns";
    // Another kind draws nothing; an edge outside the picture reads nothing.
    FillBack(7);
    EXPECT_EQ(kzDraw::PutSmear(10, 50, 4, 2, image, 0, 0, 6, 4), 1);
    EXPECT_EQ(kzDraw::PutSmear(10, 50, 3, 900, image, 0, 0, 6, 4), 1);
    EXPECT_EQ(At(13, 40), 0) << "the margin takes the missing row as 0";
}

TEST_P(Distortion, DisplaceShiftsTheFrameUpUnderBrightRed) {
    // Frame row y holds y + 1; the sprite's reds 20 (5 rows up at strength 0.5) and 10 (none).
    for (int y = 0; y < kHeight; ++y)
        std::fill_n(Back().Row(y), kWidth, static_cast<uint16_t>(y + 1));
    const ImageHandle image = MakePicture(
        2, 8, [&](int x, int) { return x == 0 ? layout.Pack5(20, 0, 0) : layout.Pack5(10, 0, 0); });
    kzDraw::PutDisplace(30, 40, 0.5f, image, 0, 0, 2, 8);
    EXPECT_EQ(At(30, 40), 46) << "row 45 moved up to 40";
    EXPECT_EQ(At(30, 42), 48);
    EXPECT_EQ(At(30, 43), 44) << "5 rows from the sprite's bottom: no room, it stays";
    EXPECT_EQ(At(31, 40), 41) << "red 10 is under the threshold 15";
    kzDraw::PutDisplace(30, 60, 0.0f, image, 0, 0, 2, 8);
    EXPECT_EQ(At(30, 60), 61) << "strength 0 changes nothing";
}

TEST_P(Distortion, TunnelTurnsAndFliesThroughTheTexture) {
    // A 64 x 32 texture whose pixel (u, v) holds 1 + u + 64 v.
    const ImageHandle texture =
        MakePicture(64, 32, [](int u, int v) { return static_cast<uint16_t>(1 + u + 64 * v); });
    kzDraw::BuildTunnel(64, 32, 100, 80, -1, -1, -1, 0, 0, 0);
    EXPECT_EQ(tunnelWidth, 100);
    auto entry = [](int x, int y) { return tunnelTable[static_cast<size_t>(y) * 100 + x]; };
    // The centre (50, 40): to the right the angle is 0, below it a quarter turn.
    EXPECT_EQ(entry(60, 40).u, 0);
    EXPECT_EQ(entry(50, 50).u, 16);
    EXPECT_EQ(entry(40, 40).u, 32);
    EXPECT_EQ(entry(50, 30).u, 48);
    EXPECT_EQ(entry(60, 40).v, entry(50, 50).v) << "one distance, one depth";
    EXPECT_EQ(entry(60, 40).v, entry(40, 40).v);
    FillBack(0);
    ASSERT_EQ(kzDraw::DrawTunnel(10, 10, 0, 0, texture), 1);
    const TunnelEntry e = entry(60, 40);
    EXPECT_EQ(At(70, 50), 1 + e.u + 64 * e.v);
    ASSERT_EQ(kzDraw::DrawTunnel(10, 10, 65, -1, texture), 1);
    EXPECT_EQ(At(70, 50), 1 + (e.u + 1) % 64 + 64 * ((e.v + 31) % 32)) << "turned and moved";
    // The centre rising from the bottom: row 0 has its centre on row 79.
    kzDraw::BuildTunnel(64, 32, 100, 80, -1, -1, -1, 1, 0, 0);
    EXPECT_EQ(entry(50, 0).u, 48) << "straight above the centre";
    EXPECT_EQ(entry(50, 79).u, 16) << "the last row's centre has risen to row 0: below it";
    // More than 640 x 480 pixels is refused and the table stays.
    kzDraw::BuildTunnel(64, 32, 1000, 1000, -1, -1, -1, 0, 0, 0);
    EXPECT_EQ(tunnelWidth, 100);
}

// Each metric, depth mode and centre motion pinned at chosen pixels. Texture 64 x 32, fov 8:
// base = 32 / (2 tan(pi / 16)) = 80.437, so depth mode 0 has K = base / 32 = 2.5137. With the
// centre (cx, cy) = (50, 40) the depth term sqrt(cx^2 + cy^2) is 64.031. Pixel A = (56, 48) has
// (dx, dy) = (6, 8), u = trunc(atan2(8, 6) x 64 / 2pi) = trunc(9.45) = 9; pixel B = (58, 43)
// has (8, 3), u = trunc(3.65) = 3. v = trunc((64.031 - dist) x K / dist), taken modulo 32.
TEST_P(Distortion, TunnelMetricsDepthModesAndCentreMotions) {
    struct Probe {
        int x, y, u, v;
    };
    struct Case {
        const char* name;
        int width, height, centreX, motion, metric, depth;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        // dist at A / B, then v = trunc((64.031 - dist) x 2.5137 / dist).
        {"metric 0: 10 / 8.544", 100, 80, -1, 0, 0, 0, {{56, 48, 9, 13}, {58, 43, 3, 16}}},
        {"metric 1, the larger: 8 / 8", 100, 80, -1, 0, 1, 0, {{56, 48, 9, 17}, {58, 43, 3, 17}}},
        {"metric 2, the mean: 7 / 5.5", 100, 80, -1, 0, 2, 0, {{56, 48, 9, 20}, {58, 43, 3, 26}}},
        // 3: 51.14 at B wraps to 19.
        {"metric 3, the smaller: 6 / 3", 100, 80, -1, 0, 3, 0, {{56, 48, 9, 24}, {58, 43, 3, 19}}},
        {"metric 4, |dx|: 6 / 8", 100, 80, -1, 0, 4, 0, {{56, 48, 9, 24}, {58, 43, 3, 17}}},
        {"metric 5, |dy|: 8 / 3", 100, 80, -1, 0, 5, 0, {{56, 48, 9, 17}, {58, 43, 3, 19}}},
        // Centre (20, 40): dist = cx = 20, depth term 44.721: (44.721 - 20) x 2.5137 / 20 = 3.11;
        // A has (36, 8), u = trunc(2.23).
        {"metric 6, the centre's x", 100, 80, 20, 0, 6, 0, {{56, 48, 2, 3}}},
        // Metric 0 at A (dist 10): v = trunc(54.031 x K / 10) with K = base / ...
        {"depth 1: (|dy| + 1) / 10 = 0.9", 100, 80, -1, 0, 0, 1, {{56, 48, 9, 2}}},   // 482.9
        {"depth 2: (|dx| + 1) / 10 = 0.7", 100, 80, -1, 0, 0, 2, {{56, 48, 9, 12}}},  // 620.9
        {"depth 3: max(|dx|, |dy|) = 8", 100, 80, -1, 0, 0, 3, {{56, 48, 9, 22}}},    // 54.33
        {"depth 4: (|dx| + |dy|) / 2 = 7", 100, 80, -1, 0, 0, 4, {{56, 48, 9, 30}}},  // 62.09
        {"depth 5: min(|dx|, |dy|) = 6", 100, 80, -1, 0, 0, 5, {{56, 48, 9, 8}}},     // 72.44
        // Motion 2: column j uses cx = 99 - j (cy 40). (60, 50): cx 39, (21, 10): u 4.53,
        // v 3.52. (49, 30): cx 50, (-1, -10): u -17.0 + 64, v 13.50.
        {"motion 2: the centre right to left along each row",
         100,
         80,
         -1,
         2,
         0,
         0,
         {{60, 50, 4, 3}, {49, 30, 47, 13}}},
        // Motion 3: row i uses cx = max(99 - i, 0). (70, 60): cx 39, (31, 20): u 5.84, v 1.29.
        // Width 20, height 40 (cy 20): row i uses max(19 - i, 0); (5, 18): cx 1, (4, -2):
        // u -4.72 + 64, v 8.74; (5, 30): cx 0, (5, 10): u 11.28, v 1.98.
        {"motion 3: the centre leftwards a row", 100, 80, -1, 3, 0, 0, {{70, 60, 5, 1}}},
        {"motion 3 stops at 0", 20, 40, -1, 3, 0, 0, {{5, 18, 60, 8}, {5, 30, 11, 1}}},
        // Motion 4: row i uses cx = min(i + 1, width). (70, 60): cx 61, (9, 20): u 11.69,
        // v 5.85. Width 20: (5, 18): cx 19, (-14, -2): u -30.56 + 64, v 2.39; (5, 30): cx 20,
        // (-15, 10): u 26.01, v 1.43.
        {"motion 4: the centre rightwards a row", 100, 80, -1, 4, 0, 0, {{70, 60, 11, 5}}},
        {"motion 4 stops at the width", 20, 40, -1, 4, 0, 0, {{5, 18, 34, 2}, {5, 30, 26, 1}}},
    };
    for (const Case& c : cases) {
        kzDraw::BuildTunnel(64, 32, c.width, c.height, c.centreX, -1, -1, c.motion, c.metric,
                            c.depth);
        for (const Probe& p : c.probes) {
            const TunnelEntry e = tunnelTable[static_cast<size_t>(p.y) * c.width + p.x];
            EXPECT_EQ(e.u, p.u) << c.name << " at " << p.x << "," << p.y;
            EXPECT_EQ(e.v, p.v) << c.name << " at " << p.x << "," << p.y;
        }
    }
}

TEST_P(Distortion, TunnelCentreAtTheIntLimit) {
    // A centre at INT_MIN, 2^31 columns left of the area: every angle is 0 (trunc of at most
    // 4e-8) and every distance is within 2e-8 of the depth term 2^31, so v is 0 too. The
    // table is rebuilt, not refused.
    kzDraw::BuildTunnel(64, 64, 10, 10, -1, -1, -1, 0, 0, 0);
    ASSERT_NE(tunnelTable[99].u, 0);
    kzDraw::BuildTunnel(64, 64, 10, 10, INT_MIN, 0, -1, 0, 0, 0);
    for (int k = 0; k < 100; ++k) {
        EXPECT_EQ(tunnelTable[static_cast<size_t>(k)].u, 0) << k;
        EXPECT_EQ(tunnelTable[static_cast<size_t>(k)].v, 0) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, Distortion, ::testing::Bool(), effects_test::FormatName);

}  // namespace
