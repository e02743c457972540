// Boss 7's spinner chains beyond what every aimed chain shares: each chain's points after half a
// second along its turned heading, the wider screen box of the 800x600 program, the middle chain
// of each fan showing its own picture, and the turns the fans reach beyond straight up drawing in
// range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <span>
#include <string>

#include "tests/bosses/aimed_fixture.h"
#include "tests/bosses/late_boss_fixture.h"

namespace {

struct Spinner {
    const char* name;
    void (*aim)(int, int);
    void (*move)(int, int);
    void (*draw)(int, int);
    std::span<AimedChainShot> records;
    bool ownPicture;  // VALL302 instead of VALL301
    int emitX;        // from the boss's corner; every emitter is 100 below it
    int turnDegrees;  // off the aim, clockwise on the screen
};

#define SPINNER(name) #name, &name::Aim, &name::Move, &name::Draw, name::records

const Spinner kSpinners[] = {
    {SPINNER(Boss7SpinnerA), false, 115, 54},  {SPINNER(Boss7SpinnerB), false, 115, 36},
    {SPINNER(Boss7SpinnerC), false, 115, 18},  {SPINNER(Boss7SpinnerD), true, 115, 0},
    {SPINNER(Boss7SpinnerE), false, 115, -18}, {SPINNER(Boss7SpinnerF), false, 115, -36},
    {SPINNER(Boss7SpinnerG), false, 355, -54}, {SPINNER(Boss7SpinnerH), false, 355, -36},
    {SPINNER(Boss7SpinnerI), false, 355, -18}, {SPINNER(Boss7SpinnerJ), true, 355, 0},
    {SPINNER(Boss7SpinnerK), false, 355, 18},  {SPINNER(Boss7SpinnerL), false, 355, 36},
};

class Boss7Spinners : public late_boss_test::LateBossTest {};

class Boss7SpinnerChain : public late_boss_test::LateBossTest,
                          public ::testing::WithParamInterface<Spinner> {};

void PrintTo(const Spinner& s, std::ostream* os) {
    *os << s.name;
}

// The ship's aim point straight below the emitter: the heading is straight down turned by the
// chain's own angle. After half a second, in two quarter-second steps, the five points lie 85,
// 100, 115, 125 and 135 pixels from the emitter along it, the first the slowest.
TEST_P(Boss7SpinnerChain, PointsLieTheirOwnDistancesAlongTheTurnedAimAfterHalfASecond) {
    const Spinner& s = GetParam();
    const float emitX = 123 + s.emitX, emitY = 7 + 100;  // the boss stands at (123, 7)
    playerX = emitX - 15;
    playerY = 400;
    s.aim(0, 0);
    s.move(0, 0);
    s.move(0, 0);
    const double heading = (90 + s.turnDegrees) * std::numbers::pi / 180;
    const float distance[5] = {85, 100, 115, 125, 135};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(s.records[k].active, 1);
        EXPECT_NEAR(s.records[k].x, emitX + distance[k] * std::cos(heading), 1e-3);
        EXPECT_NEAR(s.records[k].y, emitY + distance[k] * std::sin(heading), 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Chains, Boss7SpinnerChain, ::testing::ValuesIn(kSpinners),
                         [](const auto& info) { return std::string(info.param.name); });

// Point 0 at x 700, flying straight down: past the 640x480 screen's right edge the chain stops
// where it is; the 800x600 screen's box reaches x 800, so there it flies on.
TEST_F(Boss7Spinners, PointZeroAtX700StopsTheChainOnlyOnTheNarrowScreen) {
    const bool fliesOn = TOLVANE_SCREEN == 800;
    for (const Spinner& s : kSpinners) {
        SCOPED_TRACE(s.name);
        const float speeds[5] = {170, 200, 230, 250, 270};
        for (int k = 0; k < 5; ++k) {
            s.records[k] = AimedChainShot{};
            s.records[k].active = 1;
            s.records[k].x = 700;
            s.records[k].y = 300 + 10.0f * k;
            s.records[k].angle = std::numbers::pi_v<float> / 2;
            s.records[k].speed = speeds[k];
        }
        s.move(0, 0);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(s.records[k].active, fliesOn ? 1 : 0) << k;
            EXPECT_NEAR(s.records[k].y, 300 + 10.0f * k + speeds[k] / 4, 1e-3) << k;
            EXPECT_NEAR(s.records[k].x, 700, 1e-3) << k;
        }
    }
}

TEST_F(Boss7Spinners, TheMiddleChainOfEachFanShowsItsOwnPicture) {
    constexpr uint16_t kUsual = 0x07E0, kOwn = 0x001F;
    img::VALL301 = Solid(30, 30, kUsual);
    img::VALL302 = Solid(30, 30, kOwn);
    playerX = 300;
    playerY = 400;
    for (const Spinner& s : kSpinners) {
        SCOPED_TRACE(s.name);
        s.aim(0, 0);
        kzDraw::Clear();
        s.draw(0, 0);
        EXPECT_GT(CountPixels(s.ownPicture ? kOwn : kUsual), 0);
        EXPECT_EQ(CountPixels(s.ownPicture ? kUsual : kOwn), 0);
    }
}

// Chain G aimed up and to the right gives a raw rotation of 370, chain A aimed up and to the
// left one of -40: they draw as 10 and 320.
TEST_F(Boss7Spinners, RotationsBeyondTheRangeDrawAsTheSameTurn) {
    img::VALL301 = aimed_test::TopMarked(30);
    struct Case {
        const Spinner* spinner;
        aimed_test::RotationCase rotation;
    };
    const Case cases[] = {{&kSpinners[6], {-100.5, 10}}, {&kSpinners[0], {310.5, 320}}};
    const int left = 200 + LayoutProfile::offsetX;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spinner->name);
        aimed_test::ExpectSameTurn(c.rotation, img::VALL301, 30, left, 150, [&](float heading) {
            for (AimedChainShot& r : c.spinner->records) r = AimedChainShot{0, kParkX, kParkY};
            c.spinner->records[0].x = left + 0.7f;
            c.spinner->records[0].y = 150.2f;
            c.spinner->records[0].angle = heading;
            c.spinner->draw(0, 0);
        });
    }
}

// Points flung far along their heading, or to no number at all, draw nothing.
TEST_F(Boss7Spinners, ChainsFarOffScreenDrawNothing) {
    img::VALL301 = Solid(30, 30, 0x07E0);
    img::VALL302 = Solid(30, 30, 0x07E0);
    const float far[] = {1e30f, -1e30f, 5e9f, -5e9f, std::numeric_limits<float>::quiet_NaN()};
    for (const Spinner& s : kSpinners) {
        for (size_t k = 0; k < s.records.size(); ++k) {
            s.records[k].active = 1;
            s.records[k].x = far[k];
            s.records[k].y = far[(k + 2) % 5];
            s.records[k].angle = far[(k + 1) % 5];
        }
    }
    kzDraw::Clear();
    for (const Spinner& s : kSpinners) s.draw(0, 0);
    EXPECT_EQ(CountPixels(0), static_cast<int>(kzDraw::BackSurface()->pixels.size()));
}

}  // namespace
