// Boss 4's spinner chains: the two side fans of twelve ways each, turned by multiples of 30
// degrees and mirroring each other, and the chains of eight that slide sideways and down before
// they fly on alone.
#include <cmath>
#include <span>
#include <string>

#include "player/player.h"
#include "tests/bosses/aimed_fixture.h"

namespace {

using aimed_test::kPi;
using aimed_test::kRight;
using boss_test::BossTest;

struct Way {
    const char* name;
    void (*aim)(int, int);
    void (*move)(int, int);
    std::span<AimedChainShot> records;
    float emitX;  // from boss 4's corner; every way leaves 100 below it
    int n;        // the turn off the line toward the ship, in steps of 30 degrees
};

#define WAY(name) #name, &name::Aim, &name::Move, name::records

constexpr float kLeft = 85, kRight4 = 325;

// The left fan A to L, then the right fan M to X.
const Way kWays[] = {
    {WAY(Boss4SpinnerA), kLeft, 5},    {WAY(Boss4SpinnerB), kLeft, 4},
    {WAY(Boss4SpinnerC), kLeft, 3},    {WAY(Boss4SpinnerD), kLeft, 2},
    {WAY(Boss4SpinnerE), kLeft, 1},    {WAY(Boss4SpinnerF), kLeft, 0},
    {WAY(Boss4SpinnerG), kLeft, -1},   {WAY(Boss4SpinnerH), kLeft, -2},
    {WAY(Boss4SpinnerI), kLeft, -3},   {WAY(Boss4SpinnerJ), kLeft, -4},
    {WAY(Boss4SpinnerK), kLeft, -5},   {WAY(Boss4SpinnerL), kLeft, -6},
    {WAY(Boss4SpinnerM), kRight4, -5}, {WAY(Boss4SpinnerN), kRight4, -4},
    {WAY(Boss4SpinnerO), kRight4, -3}, {WAY(Boss4SpinnerP), kRight4, -2},
    {WAY(Boss4SpinnerQ), kRight4, -1}, {WAY(Boss4SpinnerR), kRight4, 0},
    {WAY(Boss4SpinnerS), kRight4, 1},  {WAY(Boss4SpinnerT), kRight4, 2},
    {WAY(Boss4SpinnerU), kRight4, 3},  {WAY(Boss4SpinnerV), kRight4, 4},
    {WAY(Boss4SpinnerW), kRight4, 5},  {WAY(Boss4SpinnerX), kRight4, 6},
};

const Way& WayOf(const std::string& name) {
    for (const Way& w : kWays)
        if (name == w.name) return w;
    return kWays[0];
}

class Boss4Spinners : public BossTest {
  protected:
    void SetUp() override {
        BossTest::SetUp();
        boss4State.x = 100 + LayoutProfile::offsetX;
        boss4State.y = 0;
        playerVulnerable = 1;
        frameSeconds = 1.0f / 64;
    }
    // The ship so that the aim point lies `dy` straight below the launch point at `emitX`.
    static void AimBelow(float emitX, float emitY, float dy) {
        playerX = boss4State.x + emitX - 15;
        playerY = boss4State.y + emitY - 15 + dy;
    }
};

TEST_F(Boss4Spinners, EveryWayTurnsOffTheShipByItsOwnMultipleOf30Degrees) {
    for (const Way& w : kWays) {
        SCOPED_TRACE(w.name);
        AimBelow(w.emitX, 100, 240);
        w.aim(0, 0);
        const float speeds[] = {170, 200, 230, 250, 270};
        ASSERT_EQ(w.records.size(), 5u);
        for (int k = 0; k < 5; ++k) {
            const AimedChainShot& r = w.records[k];
            EXPECT_EQ(r.active, 1);
            EXPECT_EQ(r.x, boss4State.x + w.emitX);
            EXPECT_EQ(r.y, boss4State.y + 100);
            EXPECT_EQ(r.speed, speeds[k]);
            EXPECT_NEAR(r.angle, kPi / 2 + w.n * kPi / 6, 1e-6);
        }
    }
}

// The aim point straight below an emitter (dx 0): the unturned way falls straight down, the
// ways turned by a quarter turn fly straight left and right.
TEST_F(Boss4Spinners, WithTheShipStraightBelowTheWaysFlyDownLeftAndRight) {
    struct Direction {
        const char* way;
        float dirX, dirY;
    };
    const Direction directions[] = {
        {"Boss4SpinnerF", 0, 1}, {"Boss4SpinnerC", -1, 0}, {"Boss4SpinnerI", 1, 0},
        {"Boss4SpinnerR", 0, 1}, {"Boss4SpinnerU", -1, 0}, {"Boss4SpinnerO", 1, 0},
    };
    for (const Direction& d : directions) {
        SCOPED_TRACE(d.way);
        const Way& w = WayOf(d.way);
        AimBelow(w.emitX, 100, 200);
        w.aim(0, 0);
        w.move(0, 0);
        const AimedChainShot& r = w.records[0];
        EXPECT_EQ(r.dx, 0);
        EXPECT_NEAR(r.x, boss4State.x + w.emitX + d.dirX * 170 / 64, 1e-3);
        EXPECT_NEAR(r.y, boss4State.y + 100 + d.dirY * 170 / 64, 1e-3);
    }
}

// With the aim point on boss 4's centre line the right fan is the left one's mirror image.
TEST_F(Boss4Spinners, TheTwoFansMirrorEachOtherAboutTheCentreLine) {
    for (float shipY : {300.0f, 40.0f, -200.0f}) {  // below, beside and above the emitters
        SCOPED_TRACE(shipY);
        playerX = boss4State.x + 190;  // the aim point's x midway between the emitters
        playerY = shipY;
        for (const Way& w : kWays) w.aim(0, 0);
        for (int frame = 0; frame < 20; ++frame)
            for (const Way& w : kWays) w.move(0, 0);
        const float centre = boss4State.x + 220;  // the body's middle column
        for (int i = 0; i < 12; ++i) {
            const Way& left = kWays[i];
            const Way& right = kWays[12 + i];
            EXPECT_EQ(left.n, -right.n);
            for (int k = 0; k < 5; ++k) {
                // The bullets' centres, 15 into their 30-pixel pictures.
                EXPECT_NEAR(left.records[k].x + 15 - centre, centre - (right.records[k].x + 15),
                            2e-3)
                    << left.name << " " << k;
                EXPECT_NEAR(left.records[k].y, right.records[k].y, 2e-3) << left.name << " " << k;
            }
        }
        for (const Way& w : kWays)
            for (AimedChainShot& r : w.records) r.active = 0;
    }
}

// ---- The chains of eight that slide first ----------------------------------------------------

struct Slider {
    const char* name;
    void (*aim)(int, int);
    void (*move)(int, int);
    std::span<AimedChainShot> records;
    float emitX;
    float side;  // -1: slides left, +1: right
};

const Slider kSliders[] = {
    {WAY(Boss4SpinnerAC), 105, -1},
    {WAY(Boss4SpinnerAD), 305, 1},
};

// At 1/64 s a frame the slide clock gains 4.0625 a frame: it is at most 300 for 73 frames and
// passes it on the 74th, so every record slides for 73/64 s.
constexpr float kSlideSeconds = 73.0f / 64;

TEST_F(Boss4Spinners, ChainsOfEightSlideOutAndDownThenFallStraight) {
    for (const Slider& s : kSliders) {
        SCOPED_TRACE(s.name);
        AimBelow(s.emitX, 100, 300);
        s.aim(0, 0);
        ASSERT_EQ(s.records.size(), 8u);
        float xAfterSlide[8];
        for (int frame = 1; frame <= 80; ++frame) {
            s.move(0, 0);
            if (frame == 74)
                for (int k = 0; k < 8; ++k) xAfterSlide[k] = s.records[k].x;
        }
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE(k);
            const AimedChainShot& r = s.records[k];
            const float speed = 260 + 20.0f * k;
            EXPECT_EQ(r.active, 1);
            EXPECT_EQ(r.speed, speed);
            // Half its speed sideways and a tenth down while sliding, its heading all along.
            EXPECT_NEAR(r.x, boss4State.x + s.emitX + s.side * speed / 2 * kSlideSeconds, 1e-2);
            EXPECT_NEAR(r.y, boss4State.y + 100 + speed * 80 / 64 + speed / 10 * kSlideSeconds,
                        1e-2);
            EXPECT_NEAR(r.x, xAfterSlide[k], 1e-3);  // straight down after the slide
        }
        // 148 px out for the slowest record, 228 px for the fastest.
        EXPECT_NEAR(std::abs(s.records[0].x - (boss4State.x + s.emitX)), 148.28f, 0.01f);
        EXPECT_NEAR(std::abs(s.records[7].x - (boss4State.x + s.emitX)), 228.13f, 0.01f);
    }
}

TEST_F(Boss4Spinners, AChainAimedUpwardStillSlidesDown) {
    for (const Slider& s : kSliders) {
        SCOPED_TRACE(s.name);
        AimBelow(s.emitX, 100, -200);
        s.aim(0, 0);
        s.move(0, 0);
        const AimedChainShot& r = s.records[0];
        EXPECT_NEAR(r.y, boss4State.y + 100 + (-260.0f + 26) / 64, 1e-3);
        EXPECT_NEAR(r.x, boss4State.x + s.emitX + s.side * 130 / 64, 1e-3);
    }
}

// Record 0 sliding past the left bound (AC) or the right edge (AD) frees the chain where it lies.
TEST_F(Boss4Spinners, ASlideOutOfTheScreenFreesTheChainAtOnce) {
    for (const Slider& s : kSliders) {
        SCOPED_TRACE(s.name);
        // The launch point two pixels inside the bound; one frame slides it 2.03 px out.
        const float launchX = s.side < 0 ? -28.0f : kRight - 2;
        boss4State.x = launchX - s.emitX;
        AimBelow(s.emitX, 100, 300);
        s.aim(0, 0);
        s.move(0, 0);
        const float slid = launchX + s.side * 130.0f / 64;
        EXPECT_NEAR(s.records[0].x, slid, 1e-3);
        EXPECT_TRUE(s.side < 0 ? slid < -30 : slid > kRight);
        for (const AimedChainShot& r : s.records) {
            EXPECT_EQ(r.active, 0);
            EXPECT_LT(r.y, kParkY);  // not parked
        }
    }
}

}  // namespace
