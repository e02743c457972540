// The bead beams of bosses 4 and 5: births on each family's own counter at its emitter, the
// steps of the short, medium and long hooks at the edges of their age windows, the bottom of
// both screens, and beads that pass the ship without harm.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <span>

#include "bosses/common/boss_pools.h"
#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"
#include "player/player.h"
#include "tests/bosses/attack_fixture.h"

namespace {

constexpr int kOffsetX = LayoutProfile::offsetX;
constexpr int kBottom = TOLVANE_SCREEN == 800 ? 600 : 480;

struct Family {
    const char* name;
    void (*schedule)(int, int);
    void (*move)(int, int);
    void (*draw)(int, int);
    std::span<BeamBead> beads;
    BossState* boss;
    int counter;  // the boss's schedCounter entry
    int fromX, fromY;
    int size;
};

void PrintTo(const Family& c, std::ostream* os) {
    *os << c.name;
}

#define BEAM(name) #name, &name::Schedule, &name::Move, &name::Draw, name::records

const Family kFamilies[] = {
    {BEAM(Boss4BeamA), &boss4State, 0, 135, 135, 30},
    {BEAM(Boss4BeamB), &boss4State, 1, 275, 135, 30},
    {BEAM(Boss4BeamC), &boss4State, 2, 130, 130, 40},
    {BEAM(Boss4BeamD), &boss4State, 3, 270, 130, 40},
    {BEAM(Boss4BeamE), &boss4State, 4, 125, 105, 50},
    {BEAM(Boss4BeamF), &boss4State, 5, 265, 105, 50},
    {BEAM(Boss5BeamA), &boss5State, 0, 110, 140, 20},
    {BEAM(Boss5BeamB), &boss5State, 1, 250, 140, 20},
    {BEAM(Boss5BeamC), &boss5State, 2, 110, 140, 20},
    {BEAM(Boss5BeamD), &boss5State, 3, 250, 140, 20},
    {BEAM(Boss5BeamE), &boss5State, 4, 110, 140, 20},
    {BEAM(Boss5BeamF), &boss5State, 5, 250, 140, 20},
};

using boss_test::HoldBead;

class HookedBeam : public boss_test::AttackTest {};

class HookedBeamFamily : public HookedBeam, public ::testing::WithParamInterface<Family> {};

// Bead 1 on the 3rd call, at the emitter from the boss's corner cut toward zero; bead 49 on the
// 147th; bead 0 on the 150th, which puts the counter back to 0.
TEST_P(HookedBeamFamily, BornEveryThirdCallOnItsOwnCounter) {
    const Family& c = GetParam();
    c.boss->x = 90.7f + kOffsetX;
    c.boss->y = -0.5f;
    c.schedule(0, 0);
    c.schedule(0, 0);
    EXPECT_TRUE(boss_test::Active(std::span<const BeamBead>(c.beads)).empty());
    c.schedule(0, 0);
    ASSERT_EQ(boss_test::Active(std::span<const BeamBead>(c.beads)), std::set<int>{1});
    EXPECT_EQ(c.beads[1].x, 90 + kOffsetX + c.fromX);
    EXPECT_EQ(c.beads[1].y, c.fromY);
    for (int call = 4; call < 150; ++call) c.schedule(0, 0);
    EXPECT_EQ(c.beads[49].active, 1);
    EXPECT_EQ(c.beads[0].active, 0);
    EXPECT_EQ(c.boss->schedCounter[c.counter], 149);
    c.schedule(0, 0);
    EXPECT_EQ(c.beads[0].active, 1);
    EXPECT_EQ(c.boss->schedCounter[c.counter], 0);
    for (int entry = 0; entry < 18; ++entry) {
        if (entry != c.counter) {
            EXPECT_EQ(c.boss->schedCounter[entry], 0) << entry;
        }
    }
}

// A bead flies its whole hook over a ship that waits in its way, and the ship is never hit.
TEST_P(HookedBeamFamily, BeadsPassTheShipHarmlessly) {
    const Family& c = GetParam();
    c.boss->x = 100 + kOffsetX;
    c.boss->y = 0;
    c.schedule(0, 0);
    c.schedule(0, 0);
    c.schedule(0, 0);
    frameSeconds = 1.0f / 64;
    const BeamBead& b = c.beads[1];
    int over = 0;
    for (int frame = 0; frame < 200 && b.active != 0; ++frame) {
        // Wherever the bead's next step takes it, it lands in the ship's box.
        playerX = static_cast<float>(b.x - 20);
        playerY = static_cast<float>(b.y - 22);
        playerVulnerable = 1;
        c.move(0, 0);
        if (b.active != 0) ++over;
        EXPECT_EQ(playerVulnerable, 1);
    }
    EXPECT_GT(over, 50);
    EXPECT_EQ(b.active, 0);
}

// On the bottom edge a bead stays in flight; a pixel below it it is freed where it lies.
TEST_P(HookedBeamFamily, FreedOnlyBelowTheScreen) {
    const Family& c = GetParam();
    const BeamBead& on = HoldBead(c.beads, 10, 300, kBottom - 6, 100);
    const BeamBead& below = HoldBead(c.beads, 11, 300, kBottom - 5, 100);
    c.move(0, 0);
    EXPECT_EQ(on.active, 1);
    EXPECT_EQ(on.y, kBottom);
    EXPECT_EQ(below.active, 0);
    EXPECT_EQ(below.y, kBottom + 1);
    EXPECT_EQ(below.age, 0);
}

INSTANTIATE_TEST_SUITE_P(Families, HookedBeamFamily, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

// One Move of a bead at a given age (frame time 0): the step of the window holding that age,
// both bounds included, none in a gap or past the last window; a mirrored hook turns dx over.
struct Step {
    Family family;
    float age;
    int dx, dy;
};

void PrintTo(const Step& c, std::ostream* os) {
    *os << c.family.name << " age " << c.age;
}

// clang-format off
const Step kSteps[] = {
    // Short hook.
    {kFamilies[0], 0, -6, 0},     {kFamilies[0], 3, -6, 0},     {kFamilies[0], 3.5f, 0, 0},
    {kFamilies[0], 4, -6, 3},     {kFamilies[0], 7, -6, 6},     {kFamilies[0], 12, -3, 6},
    {kFamilies[0], 13, 0, 6},     {kFamilies[0], 18, 1, 6},     {kFamilies[0], 21, 2, 6},
    {kFamilies[0], 22, 3, 6},     {kFamilies[0], 24.5f, 3, 6},  {kFamilies[0], 250, 3, 6},
    {kFamilies[1], 0, 6, 0},      {kFamilies[1], 22, -3, 6},
    // Medium hook: a pause after 24, then 4 and 5.
    {kFamilies[2], 24, 3, 6},     {kFamilies[2], 24.5f, 0, 0},  {kFamilies[2], 25, 4, 6},
    {kFamilies[2], 28, 5, 6},     {kFamilies[2], 30.5f, 5, 6},  {kFamilies[2], 250, 5, 6},
    {kFamilies[3], 25, -4, 6},    {kFamilies[9], 28, -5, 6},    {kFamilies[8], 10, -3, 6},
    // Long hook: 5, 6, 7, 8, then 10.
    {kFamilies[4], 30, 5, 6},     {kFamilies[4], 30.5f, 0, 0},  {kFamilies[4], 31, 6, 6},
    {kFamilies[4], 36, 7, 6},     {kFamilies[4], 39, 8, 6},     {kFamilies[4], 39.5f, 0, 0},
    {kFamilies[4], 40, 10, 6},    {kFamilies[4], 280, 10, 6},   {kFamilies[5], 40, -10, 6},
    {kFamilies[10], 34, 7, 6},    {kFamilies[11], 16, -1, 6},   {kFamilies[6], 6, -6, 3},
};
// clang-format on

class HookedBeamStep : public HookedBeam, public ::testing::WithParamInterface<Step> {};

TEST_P(HookedBeamStep, TakesTheStepOfItsAgeWindow) {
    const Step& c = GetParam();
    const BeamBead& b = HoldBead(c.family.beads, 7, 300, 100, c.age);
    c.family.move(0, 0);
    EXPECT_EQ(b.active, 1);
    EXPECT_EQ(b.x, 300 + c.dx);
    EXPECT_EQ(b.y, 100 + c.dy);
}

INSTANTIATE_TEST_SUITE_P(Paths, HookedBeamStep, ::testing::ValuesIn(kSteps));

// Boss 5's three left beams, born together at one point, move as one up to age 24; then the
// short bead falls behind sideways, and after age 30 the medium one behind the long one.
TEST_F(HookedBeam, Boss5sThreeLeftBeamsKeepTogetherAndThenPart) {
    boss5State.x = 100 + kOffsetX;
    boss5State.y = 0;
    for (int call = 0; call < 3; ++call) {
        Boss5BeamA::Schedule(0, 0);
        Boss5BeamC::Schedule(0, 0);
        Boss5BeamE::Schedule(0, 0);
    }
    const BeamBead& a = Boss5BeamA::records[1];
    const BeamBead& c = Boss5BeamC::records[1];
    const BeamBead& e = Boss5BeamE::records[1];
    frameSeconds = 0.25f;  // 5 age units a frame: ages 5, 10, ..., 35
    for (int frame = 1; frame <= 7; ++frame) {
        Boss5BeamA::Move(0, 0);
        Boss5BeamC::Move(0, 0);
        Boss5BeamE::Move(0, 0);
        SCOPED_TRACE(frame);
        if (frame <= 4) {  // up to age 20
            EXPECT_EQ(a.x, c.x);
            EXPECT_EQ(c.x, e.x);
        }
        if (frame <= 6) {
            EXPECT_EQ(c.x, e.x);  // up to age 30
        }
        EXPECT_EQ(a.y, c.y);
        EXPECT_EQ(c.y, e.y);
    }
    // Ages 25, 30, 35: short +3 +3 +3, medium +4 +5 +5, long +4 +5 +7.
    EXPECT_EQ(a.x - c.x, -1 - 2 - 2);
    EXPECT_EQ(e.x - c.x, 2);
}

// Past its last window (250, or 280 for the long hook) a bead is freed.
TEST_F(HookedBeam, ABeadPastItsLastWindowIsFreed) {
    const BeamBead& shortEdge = HoldBead(Boss4BeamA::records, 3, 200, 300, 250);
    const BeamBead& shortPast = HoldBead(Boss4BeamA::records, 4, 200, 300, 250.5f);
    const BeamBead& longEdge = HoldBead(Boss5BeamF::records, 3, 200, 300, 280);
    const BeamBead& longPast = HoldBead(Boss5BeamF::records, 4, 200, 300, 280.5f);
    Boss4BeamA::Move(0, 0);
    Boss5BeamF::Move(0, 0);
    EXPECT_EQ(shortEdge.active, 1);
    EXPECT_EQ(shortPast.active, 0);
    EXPECT_EQ(longEdge.active, 1);
    EXPECT_EQ(longEdge.x, 190);
    EXPECT_EQ(longPast.active, 0);
}

}  // namespace
