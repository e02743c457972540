// Boss 6's lightning lasers: six beams of six points aimed at the ship and turned off it, drawn
// as five lines from thin at the back to wide at the front in colours that flicker every frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "framework/system/kz_random.h"
#include "tests/bosses/aimed_fixture.h"
#include "tests/bosses/late_boss_fixture.h"
#include "tests/support/reference_rand.h"

namespace {

constexpr double kPi = std::numbers::pi;

struct Beam {
    const char* name;
    void (*aim)(int, int);
    void (*move)(int, int);
    void (*draw)(int, int);
    std::span<AimedChainShot> records;
    float emitX;  // from boss 6's corner; every beam leaves 150 below it
    double turnDegrees;
};

#define BEAM(name) #name, &name::Aim, &name::Move, &name::Draw, name::records

const Beam kBeams[] = {
    {BEAM(Boss6LaserA), 205, -12}, {BEAM(Boss6LaserB), 245, 12},  {BEAM(Boss6LaserC), 205, -24},
    {BEAM(Boss6LaserD), 245, 24},  {BEAM(Boss6LaserE), 205, -36}, {BEAM(Boss6LaserF), 245, 36},
};

constexpr float kSpeeds[] = {260, 280, 300, 320, 340, 360};

// The segments from the back of the beam: pen width and green before the flicker.
struct Segment {
    int pen, green;
};
constexpr Segment kSegments[] = {{5, 230}, {6, 220}, {7, 210}, {8, 200}, {9, 230}};

class Boss6Lasers : public late_boss_test::LateBossTest {
  protected:
    void SetUp() override {
        LateBossTest::SetUp();
        frameSeconds = 1.0f / 64;
    }
    // The ship so that the beam's aim point lies `dy` straight below its emitter.
    static void ShipBelow(const Beam& b, float dy) {
        playerX = boss6State.x + b.emitX - 25;
        playerY = boss6State.y + 150 - 25 + dy;
    }
    static void Idle(const Beam& b) {
        for (AimedChainShot& r : b.records) r = AimedChainShot{0, kParkX, kParkY};
    }
};

// Point k lies speed_k x t from the emitter along the aim line turned by the beam's angle, so
// the beam runs from 260 t to 360 t, each segment 20 t long.
TEST_F(Boss6Lasers, EveryPointFliesFromTheEmitterAtItsOwnSpeedAlongTheTurnedAim) {
    for (const Beam& b : kBeams) {
        SCOPED_TRACE(b.name);
        ShipBelow(b, 200);
        b.aim(0, 0);
        const double heading = (90 + b.turnDegrees) * kPi / 180;
        ASSERT_EQ(b.records.size(), 6u);
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(b.records[k].speed, kSpeeds[k]);
            EXPECT_NEAR(b.records[k].angle, heading, 1e-6);
        }
        int frames = 0;
        for (int sample : {16, 32, 48}) {  // a quarter, half and three quarters of a second
            while (frames < sample) {
                b.move(0, 0);
                ++frames;
            }
            const double t = frames / 64.0;
            for (int k = 0; k < 6; ++k) {
                EXPECT_EQ(b.records[k].active, 1);
                EXPECT_NEAR(b.records[k].x, 123 + b.emitX + kSpeeds[k] * t * std::cos(heading),
                            0.02)
                    << k << " at " << t;
                EXPECT_NEAR(b.records[k].y, 7 + 150 + kSpeeds[k] * t * std::sin(heading), 0.02)
                    << k << " at " << t;
            }
        }
        Idle(b);
    }
}

// With the ship midway below the two emitters, the left beam of a pair turns right of its aim
// and the right beam left of its own, so their fronts have crossed.
TEST_F(Boss6Lasers, TheTwoBeamsOfAPairCross) {
    playerX = boss6State.x + 225 - 25;
    playerY = boss6State.y + 150 - 25 + 250;
    for (int pair = 0; pair < 3; ++pair) {
        const Beam& left = kBeams[2 * pair];
        const Beam& right = kBeams[2 * pair + 1];
        left.aim(0, 0);
        right.aim(0, 0);
        for (int frame = 0; frame < 32; ++frame) {
            left.move(0, 0);
            right.move(0, 0);
        }
        EXPECT_GT(left.records[5].x, right.records[5].x) << left.name;
        EXPECT_NEAR(left.records[5].x - 123 - 225, 123 + 225 - right.records[5].x, 0.02);
        Idle(left);
        Idle(right);
    }
}

TEST_F(Boss6Lasers, ABeamInFlightIgnoresAimAndAStoppedOneStartsAgain) {
    for (const Beam& b : kBeams) {
        SCOPED_TRACE(b.name);
        ShipBelow(b, 200);
        b.aim(0, 0);
        b.move(0, 0);
        const AimedChainShot flying = b.records[3];
        playerX -= 100;
        b.aim(0, 0);
        EXPECT_EQ(b.records[3].x, flying.x);
        EXPECT_EQ(b.records[3].angle, flying.angle);
        b.records[0].y = late_boss_test::kBottom + 0.5f;
        b.move(0, 0);
        for (const AimedChainShot& r : b.records) EXPECT_EQ(r.active, 0);
        b.aim(0, 0);
        for (const AimedChainShot& r : b.records) {
            EXPECT_EQ(r.active, 1);
            EXPECT_EQ(r.x, boss6State.x + b.emitX);
            EXPECT_EQ(r.y, boss6State.y + 150);
        }
        Idle(b);
    }
}

// Point 0 on the screen's edge or on the margin of 20 keeps the beam flying; past them every
// point stops where it lies.
TEST_F(Boss6Lasers, PointZeroLeavingTheScreenBoxStopsTheWholeBeam) {
    frameSeconds = 0;
    for (const Beam& b : kBeams) {
        for (const aimed_test::LeaveCase& l : aimed_test::kLeaves) {
            SCOPED_TRACE(std::string(b.name) + " " + l.what);
            for (AimedChainShot& r : b.records) r = AimedChainShot{0, 300, 200};
            for (AimedChainShot& r : b.records) r.active = 1;
            b.records[0].x = aimed_test::LeaveX(l, -20);
            b.records[0].y = aimed_test::LeaveY(l, -20);
            b.records[5].x = late_boss_test::kRight + 90;  // beyond the edge, point 0 decides
            b.move(0, 0);
            for (const AimedChainShot& r : b.records) EXPECT_EQ(r.active, l.out ? 0 : 1);
            EXPECT_EQ(b.records[5].x, late_boss_test::kRight + 90);
        }
        Idle(b);
    }
}

// Each point, flying or stopped, hits when it lies 10 to 30 px right of and 20 to 30 px below
// the ship's corner, edges included.
TEST_F(Boss6Lasers, EveryPointTestsTheShipFlyingOrStopped) {
    frameSeconds = 0;
    playerX = 200;
    playerY = 300;
    struct Spot {
        float ex, ey;
        bool hits;
    };
    const Spot spots[] = {
        {10, 20, true},    {30, 30, true},     {10, 30, true},     {30, 20, true},
        {9.5f, 20, false}, {30.5f, 30, false}, {10, 19.5f, false}, {30, 30.5f, false},
    };
    for (const Beam& b : kBeams) {
        for (const Spot& s : spots) {
            for (int flying = 0; flying < 2; ++flying) {
                for (AimedChainShot& r : b.records) r = AimedChainShot{0, 600, 20, 0, 0, 0, 0};
                for (AimedChainShot& r : b.records) r.active = flying;
                b.records[4].x = playerX + s.ex;
                b.records[4].y = playerY + s.ey;
                playerVulnerable = 1;
                b.move(0, 0);
                EXPECT_EQ(playerVulnerable, s.hits ? 0 : 1)
                    << b.name << " " << s.ex << "," << s.ey << " flying " << flying;
            }
        }
        Idle(b);
    }
}

// The colours of the last of the six passes stay on screen: red 250 - r1, green from the
// segment's own value less r2, blue 5, the two numbers the pass's pair of draws.
TEST_F(Boss6Lasers, FiveSegmentsInTheLastPassesColoursThinAtTheBackWideAtTheFront) {
    const Beam& b = kBeams[0];
    ShipBelow(b, 200);
    b.aim(0, 0);
    for (int frame = 0; frame < 48; ++frame) b.move(0, 0);
    kzRandom::SetState(4242);
    testing_support::ReferenceRand g{4242};
    std::vector<int> draws;
    for (int i = 0; i < 12; ++i) draws.push_back(g.Next() % 100);
    const int r1 = draws[10], r2 = draws[11];
    kzDraw::Clear();
    b.draw(0, 0);
    EXPECT_EQ(kzRandom::State(), g.state);
    const Surface16& s = *kzDraw::BackSurface();
    for (int seg = 0; seg < 5; ++seg) {
        SCOPED_TRACE(seg);
        const AimedChainShot& back = b.records[seg];
        const AimedChainShot& front = b.records[seg + 1];
        const int mx = (static_cast<int>(back.x) + static_cast<int>(front.x)) / 2;
        const int my = (static_cast<int>(back.y) + static_cast<int>(front.y)) / 2;
        const uint32_t colour = Rgb(250 - r1, kSegments[seg].green - r2, 5);
        EXPECT_EQ(PixelAt(mx, my), kzDraw::MatchColor(s, colour));
        // Across the line, the pen's width: the heading is 78 degrees, so nearly vertical, and
        // a row holds about pen / sin(78) pixels of it.
        int across = 0;
        for (int x = mx - 12; x <= mx + 12; ++x) across += PixelAt(x, my) != 0;
        EXPECT_NEAR(across, kSegments[seg].pen / std::sin(78 * kPi / 180), 1.5);
    }
    Idle(b);
}

// An idle beam draws nothing, wherever its stopped points lie, and still takes its twelve
// numbers from the generator.
TEST_F(Boss6Lasers, AnIdleBeamDrawsNothingButStillDrawsItsNumbers) {
    for (const Beam& b : kBeams) {
        SCOPED_TRACE(b.name);
        for (int k = 0; k < 6; ++k) b.records[k] = AimedChainShot{0, 200.0f + 10 * k, 200};
        kzRandom::SetState(77);
        testing_support::ReferenceRand g{77};
        for (int i = 0; i < 12; ++i) g.Next();
        kzDraw::Clear();
        b.draw(0, 0);
        EXPECT_EQ(kzRandom::State(), g.state);
        EXPECT_EQ(CountPixels(0), static_cast<int>(kzDraw::BackSurface()->pixels.size()));
    }
}

// Lines keep to the surface only: a beam wholly far off, or flung to positions that are no
// numbers, draws nothing; one reaching from the screen to far off draws just its visible part.
TEST_F(Boss6Lasers, ABeamFarOffScreenDrawsNothingAndOneReachingOutIsCut) {
    const Beam& b = kBeams[0];
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct FarOff {
        std::vector<float> xs, ys;
    };
    const FarOff farOff[] = {
        {{1e30f, 2e30f, 3e30f, 4e30f, 5e30f, 6e30f}, {1e30f, 2e30f, 3e30f, 4e30f, 5e30f, 6e30f}},
        {{-1e30f, -2e30f, -3e30f, -4e30f, -5e30f, -6e30f}, {-1e30f, 0, 1e30f, 300, -9, 7}},
        {{3e9f, 5e9f, 1e10f, 2e10f, 1e12f, inf}, {-7, 100, nan, -inf, 1e30f, 200}},
        {{nan, nan, -inf, -1e20f, nan, -3e9f}, {inf, 100, 200, nan, -3e9f, 3e9f}},
        {{100, 200, 300, 400, 500, 600}, {-3e9f, -1e20f, -inf, nan, -1e30f, -5e9f}},
    };
    for (const FarOff& f : farOff) {
        for (int k = 0; k < 6; ++k) b.records[k] = AimedChainShot{0, f.xs[k], f.ys[k]};
        for (AimedChainShot& r : b.records) r.active = 1;
        kzDraw::Clear();
        b.draw(0, 0);
        EXPECT_EQ(CountPixels(0), static_cast<int>(kzDraw::BackSurface()->pixels.size()));
    }
    // From the middle of the screen to far below and beyond the right edge.
    for (int k = 0; k < 6; ++k) b.records[k] = AimedChainShot{0, 300.0f, 200.0f + 100 * k};
    b.records[5].x = 1e30f;
    b.records[5].y = 1e30f;
    for (AimedChainShot& r : b.records) r.active = 1;
    kzDraw::Clear();
    b.draw(0, 0);
    EXPECT_NE(PixelAt(300, 250), 0);
    EXPECT_GT(CountPixels(0), 0);
    Idle(b);
}

}  // namespace
