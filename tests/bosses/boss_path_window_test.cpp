// Every window of every boss path, probed at both of its ends and one clock step beyond each,
// in both screen layouts. The paths are written out here as the game's rules give them, with the
// play field's offset taken from the program being built rather than from the layout profile.
#include <vector>

#include "tests/bosses/boss_fixture.h"

namespace {

using boss_test::Boss;
using boss_test::BossTest;

constexpr float kOffsetX = TOLVANE_SCREEN == 800 ? 80 : 0;
constexpr float kStepSeconds = 1.0f / 64;
constexpr float kClockStep = 10 * kStepSeconds;  // 0.15625, exact in binary

// A window of the path clock T: from `lo` (included or not) up to `hi` (included). A set puts
// the boss at (offsetX + a, b); a move adds (a, b) px/s.
struct Window {
    bool loIncluded;
    float lo, hi;
    bool set;
    float a, b;
};

constexpr Window From(float lo, float hi, float vx, float vy) {
    return {true, lo, hi, false, vx, vy};
}
constexpr Window SetFrom(float lo, float hi, float x, float y) {
    return {true, lo, hi, true, x, y};
}
constexpr Window SetAbove(float lo, float hi, float x, float y) {
    return {false, lo, hi, true, x, y};
}

struct PathRules {
    int boss;
    std::vector<Window> windows;  // the intro pictures' windows leave the boss alone
    float loopAt, loopTo;
};

// The dance that bosses 1, 3, 5 and 6 share after their resting place.
std::vector<Window> WithDance(std::vector<Window> w) {
    for (const Window& d : {From(162, 171, 80, 0), From(172, 190, -80, 0), From(191, 200, 80, 0),
                            From(201, 210, 100, 50), From(211, 220, -100, -50),
                            From(221, 230, -100, 50), From(231, 240, 100, -50)})
        w.push_back(d);
    return w;
}

const PathRules kRules[] = {
    {1, WithDance({SetAbove(60, 90, 100, -360), From(91, 135, 0, 80), SetFrom(135, 162, 100, 0)}),
     160, 138},
    {2,
     {SetAbove(0, 30, 100, -380), From(31, 75, 0, 78), SetFrom(75, 100, 100, 0),
      From(101, 110, 100, 50), From(111, 120, -100, -50), From(121, 130, -100, 50),
      From(131, 140, 100, -50), SetFrom(141, 160, 100, 0), From(161, 190, 40, 0),
      From(191, 250, -40, 0), From(251, 280, 40, 0)},
     281,
     0},
    {3, WithDance({SetAbove(0, 31, 90, -380), From(31, 75, 0, 77), SetAbove(75, 161, 90, 0)}), 241,
     160},
    {4,
     {SetAbove(0, 30, 100, -480), From(31, 75, 0, 104),      SetFrom(75, 90, 100, 0),
      From(91, 115, 0, 60),       From(116, 140, 0, -60),    SetFrom(141, 162, 100, 0),
      From(162, 171, 80, 0),      From(172, 190, -80, 0),    From(191, 200, 80, 0),
      From(201, 210, 100, 50),    From(211, 220, -100, -50), From(221, 230, -100, 50),
      From(231, 240, 100, -50),   SetFrom(240, 250, 100, 0), From(250, 260, 150, 0),
      From(261, 280, -150, 0),    From(281, 290, 150, 0),    From(291, 300, 200, 100),
      From(301, 310, -200, -100), From(311, 320, -200, 100), From(321, 330, 200, -100)},
     331,
     80},
    {5, WithDance({SetAbove(60, 90, 130, -460), From(91, 135, 0, 100), SetFrom(135, 162, 130, 0)}),
     241, 151},
    {6, WithDance({SetFrom(0, 90, 90, -400), From(91, 135, 0, 80), SetFrom(135, 162, 90, 0)}), 241,
     151},
    {7,
     {SetAbove(60, 90, 70, -400), From(91, 135, 0, 93), SetFrom(135, 162, 70, 0),
      From(162, 171, 80, 0), From(172, 190, -80, 0), From(191, 200, 80, 0), From(201, 210, 100, 0),
      From(211, 220, -100, 0), From(221, 230, -100, 0), From(231, 240, 100, 0),
      SetFrom(241, 250, 70, 0), From(251, 270, 100, 0), From(271, 290, -100, 0),
      From(291, 310, -100, 0), From(311, 330, 100, 0)},
     331,
     145},
    {8,
     {SetAbove(0, 30, 80, -400), From(31, 74, 0, 86), SetFrom(75, 100, 80, 0),
      From(101, 130, 40, 0), From(131, 190, -40, 0), From(191, 220, 40, 0)},
     221,
     80},
};

struct Where {
    float clock, x, y;
};

// Where the rules put a boss standing at (x, y) whose clock has just become t.
Where Expected(const PathRules& rules, float t, float x, float y) {
    for (const Window& w : rules.windows) {
        const bool holds = (w.loIncluded ? t >= w.lo : t > w.lo) && t <= w.hi;
        if (!holds) continue;
        if (w.set) {
            x = kOffsetX + w.a;
            y = w.b;
        } else {
            x += w.a * kStepSeconds;
            y += w.b * kStepSeconds;
        }
    }
    return {t >= rules.loopAt ? rules.loopTo : t, x, y};
}

TEST_F(BossTest, EveryPathWindowHoldsExactlyBetweenItsEnds) {
    frameSeconds = kStepSeconds;
    constexpr float kFromX = 7, kFromY = 3;  // nowhere a window sets
    for (const PathRules& rules : kRules) {
        std::vector<float> probes = {rules.loopAt - kClockStep, rules.loopAt};
        for (const Window& w : rules.windows)
            for (float end : {w.lo, w.hi})
                for (float d : {-kClockStep, 0.0f, kClockStep}) probes.push_back(end + d);
        BossState& s = *Boss(rules.boss).state;
        for (float t : probes) {
            s.pathTimer = t - kClockStep;
            s.x = kFromX;
            s.y = kFromY;
            Boss(rules.boss).move(0, 0);
            const Where want = Expected(rules, t, kFromX, kFromY);
            EXPECT_FLOAT_EQ(s.pathTimer, want.clock) << "boss " << rules.boss << " at " << t;
            EXPECT_FLOAT_EQ(s.x, want.x) << "boss " << rules.boss << " at " << t;
            EXPECT_FLOAT_EQ(s.y, want.y) << "boss " << rules.boss << " at " << t;
        }
    }
}

// The fixed places of the paths as each program shows them.
struct PlaceCase {
    int boss;
    float clock;
    float x640, x800, y;
};

const PlaceCase kPlaces[] = {
    {1, 75, 100, 180, -360}, {1, 140, 100, 180, 0}, {2, 20, 100, 180, -380}, {2, 150, 100, 180, 0},
    {3, 20, 90, 170, -380},  {3, 100, 90, 170, 0},  {4, 20, 100, 180, -480}, {4, 245, 100, 180, 0},
    {5, 75, 130, 210, -460}, {5, 140, 130, 210, 0}, {6, 50, 90, 170, -400},  {6, 140, 90, 170, 0},
    {7, 75, 70, 150, -400},  {7, 245, 70, 150, 0},  {8, 20, 80, 160, -400},  {8, 90, 80, 160, 0},
};

TEST_F(BossTest, FixedPathPlacesInEachProgram) {
    frameSeconds = kStepSeconds;
    for (const PlaceCase& c : kPlaces) {
        BossState& s = *Boss(c.boss).state;
        s.pathTimer = c.clock - kClockStep;
        s.x = -1;
        s.y = -1;
        Boss(c.boss).move(0, 0);
        EXPECT_FLOAT_EQ(s.x, TOLVANE_SCREEN == 800 ? c.x800 : c.x640) << "boss " << c.boss;
        EXPECT_FLOAT_EQ(s.y, c.y) << "boss " << c.boss;
    }
}

}  // namespace
