// Boss 3's bead beams: births on each family's own counter, the steps of every path at the edges
// of its age windows, the bottom of both screens, the ship's box and drawing.
#include <gtest/gtest.h>

#include <algorithm>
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
constexpr bool k800 = LayoutProfile::screenWidth == 800;
// A colour the additive blit keeps as it is on a black screen.
constexpr uint16_t kBead = 0xF81F;

struct Family {
    const char* name;
    void (*schedule)(int, int);
    void (*move)(int, int);
    void (*draw)(int, int);
    std::span<BeamBead> beads;
};

#define FAMILY(name)                                                    \
    Family {                                                            \
#name, &name::Schedule, &name::Move, &name::Draw, name::records \
    }

std::set<int> Active(std::span<const BeamBead> beads) {
    return boss_test::Active(beads);
}

using boss_test::HoldBead;

class BeamTest : public boss_test::AttackTest {};

// Births: one bead every `spacing` calls, bead 1 first, bead 0 on the call that wraps.
struct Birth {
    Family family;
    int counter;  // schedCounter entry of boss 3
    int spacing, period;
};

void PrintTo(const Birth& c, std::ostream* os) {
    *os << c.family.name;
}

const Birth kBirths[] = {
    {FAMILY(Boss3BeamA), 10, 3, 150}, {FAMILY(Boss3BeamB), 11, 3, 150},
    {FAMILY(Boss3BeamC), 12, 3, 150}, {FAMILY(Boss3BeamD), 13, 3, 150},
    {FAMILY(Boss3BeamE), 14, 3, 150}, {FAMILY(Boss3BeamF), 15, 3, 150},
    {FAMILY(Boss3BeamG), 16, 2, 100}, {FAMILY(Boss3BeamH), 17, 2, 100},
};

class BeamBirth : public BeamTest, public ::testing::WithParamInterface<Birth> {};

TEST_P(BeamBirth, OnItsOwnCounterAtTheTruncatedEmitter) {
    const Birth& c = GetParam();
    // Truncation toward zero: x 90.7 gives 90, y -0.5 gives 0.
    boss3State.x = 90.7f + kOffsetX;
    boss3State.y = -0.5f;
    for (int call = 1; call < c.spacing; ++call) c.family.schedule(0, 0);
    EXPECT_TRUE(Active(c.family.beads).empty());
    c.family.schedule(0, 0);
    ASSERT_EQ(Active(c.family.beads), std::set<int>{1});
    EXPECT_EQ(c.family.beads[1].x, 310 + kOffsetX);
    EXPECT_EQ(c.family.beads[1].y, 60);
    EXPECT_EQ(c.family.beads[1].age, 0);

    for (int call = c.spacing + 1; call < c.period; ++call) c.family.schedule(0, 0);
    EXPECT_EQ(c.family.beads[0].active, 0);
    EXPECT_EQ(c.family.beads[49].active, 1);
    EXPECT_EQ(boss3State.schedCounter[c.counter], c.period - 1);
    c.family.schedule(0, 0);
    EXPECT_EQ(c.family.beads[0].active, 1);
    for (int entry = 0; entry < static_cast<int>(boss3State.schedCounter.size()); ++entry)
        EXPECT_EQ(boss3State.schedCounter[entry], 0) << entry;
}

INSTANTIATE_TEST_SUITE_P(Families, BeamBirth, ::testing::ValuesIn(kBirths));

TEST_F(BeamTest, ABeadStillInFlightIsNotReborn) {
    BeamBead& b = HoldBead(Boss3BeamC::records, 1, 333, 222, 7.5f);
    boss3State.x = 90 + kOffsetX;
    boss3State.schedCounter[12] = 2;
    Boss3BeamC::Schedule(0, 0);
    EXPECT_EQ(b.x, 333);
    EXPECT_EQ(b.y, 222);
    EXPECT_EQ(b.age, 7.5f);
}

// One Move of a bead at a given age: the step of the window holding the new age, both bounds
// included, none in the gaps; mirrored paths turn dx the other way.
struct Step {
    Family family;
    float age, seconds;
    int dx, dy;
};

void PrintTo(const Step& c, std::ostream* os) {
    *os << c.family.name << " age " << c.age << " +" << c.seconds << "s";
}

// clang-format off
const Step kSteps[] = {
    // Long bend.
    {FAMILY(Boss3BeamA), 0, 0, -4, 6},    {FAMILY(Boss3BeamA), 3, 0, -4, 6},
    {FAMILY(Boss3BeamA), 3.5f, 0, 0, 0},  {FAMILY(Boss3BeamA), 4, 0, -3, 6},
    {FAMILY(Boss3BeamA), 13, 0, 0, 6},    {FAMILY(Boss3BeamA), 30, 0, 5, 6},
    {FAMILY(Boss3BeamA), 31, 0, 7, 6},    {FAMILY(Boss3BeamA), 33.5f, 0, 0, 0},
    {FAMILY(Boss3BeamA), 34, 0, 9, 6},    {FAMILY(Boss3BeamA), 280, 0, 9, 6},
    {FAMILY(Boss3BeamA), 8, 0, -2, 6},    {FAMILY(Boss3BeamA), 11, 0, -1, 6},
    {FAMILY(Boss3BeamA), 17, 0, 1, 6},    {FAMILY(Boss3BeamA), 20, 0, 2, 6},
    {FAMILY(Boss3BeamA), 23, 0, 3, 6},    {FAMILY(Boss3BeamA), 26, 0, 4, 6},
    {FAMILY(Boss3BeamB), 3, 0, 4, 6},     {FAMILY(Boss3BeamB), 31, 0, -7, 6},
    {FAMILY(Boss3BeamB), 34, 0, -9, 6},
    // Medium bend.
    {FAMILY(Boss3BeamC), 12, 0, -1, 6},   {FAMILY(Boss3BeamC), 15.5f, 0, 0, 0},
    {FAMILY(Boss3BeamC), 16, 0, 1, 6},    {FAMILY(Boss3BeamC), 200, 0, 1, 6},
    {FAMILY(Boss3BeamC), 2, 0, -4, 6},    {FAMILY(Boss3BeamC), 5, 0, -3, 6},
    {FAMILY(Boss3BeamC), 8, 0, -2, 6},    {FAMILY(Boss3BeamC), 14, 0, 0, 6},
    {FAMILY(Boss3BeamD), 16, 0, -1, 6},   {FAMILY(Boss3BeamD), 4, 0, 3, 6},
    // Short bend.
    {FAMILY(Boss3BeamE), 6.5f, 0, 0, 0},  {FAMILY(Boss3BeamE), 7, 0, -2, 6},
    {FAMILY(Boss3BeamE), 250, 0, -2, 6},  {FAMILY(Boss3BeamF), 7, 0, 2, 6},
    {FAMILY(Boss3BeamE), 1, 0, -4, 6},    {FAMILY(Boss3BeamE), 5, 0, -3, 6},
    // Left sweep.
    {FAMILY(Boss3BeamG), 10, 0, -4, 2},   {FAMILY(Boss3BeamG), 10.5f, 0, 0, 0},
    {FAMILY(Boss3BeamG), 11, 0, -4, 4},   {FAMILY(Boss3BeamG), 16, 0, -4, 6},
    {FAMILY(Boss3BeamG), 21, 0, -3, 6},   {FAMILY(Boss3BeamH), 10, 0, 4, 2},
    {FAMILY(Boss3BeamH), 21, 0, 3, 6},
    // The age grows by 20 a second (the sweeps by 50) before the window is looked up.
    {FAMILY(Boss3BeamA), 0, 0.25f, -3, 6},  // age 5
    {FAMILY(Boss3BeamE), 1, 0.125f, 0, 0},  // age 3.5
    {FAMILY(Boss3BeamG), 0, 0.25f, -4, 4},  // age 12.5
    {FAMILY(Boss3BeamH), 0, 0.125f, 4, 2},  // age 6.25
};
// clang-format on

class BeamStep : public BeamTest, public ::testing::WithParamInterface<Step> {};

TEST_P(BeamStep, TakesTheStepOfItsAgeWindow) {
    const Step& c = GetParam();
    const BeamBead& b = HoldBead(c.family.beads, 7, 300 + kOffsetX, 100, c.age);
    frameSeconds = c.seconds;
    c.family.move(0, 0);
    EXPECT_EQ(b.active, 1);
    EXPECT_EQ(b.x, 300 + kOffsetX + c.dx);
    EXPECT_EQ(b.y, 100 + c.dy);
}

INSTANTIATE_TEST_SUITE_P(Paths, BeamStep, ::testing::ValuesIn(kSteps));

// The bottom of the screen, 480 or 600: a bead on it stays, one below it is freed where it is.
enum class Stays { InBoth, Only800, InNeither };

struct Bottom {
    int y;  // after the step of 6
    Stays stays;
};

void PrintTo(const Bottom& c, std::ostream* os) {
    *os << "y " << c.y;
}

const Bottom kBottoms[] = {
    {480, Stays::InBoth},
    {481, Stays::Only800},
    {600, Stays::Only800},
    {601, Stays::InNeither},
};

class BeamBottom : public BeamTest, public ::testing::WithParamInterface<Bottom> {};

TEST_P(BeamBottom, FreedOnlyBelowTheScreen) {
    const Bottom& c = GetParam();
    img::KOR7 = Solid(20, 20, kBead);
    const BeamBead& b = HoldBead(Boss3BeamF::records, 30, 300 + kOffsetX, c.y - 6, 50);
    Boss3BeamF::Move(0, 0);
    const bool stays = c.stays == Stays::InBoth || (c.stays == Stays::Only800 && k800);
    EXPECT_EQ(b.active, stays ? 1 : 0);
    EXPECT_EQ(b.age, stays ? 50 : 0);
    EXPECT_EQ(b.x, 302 + kOffsetX);
    EXPECT_EQ(b.y, c.y);
    // A freed bead is not drawn in the frame that frees it; one on the bottom edge is drawn but
    // lies under the play field's clip.
    Boss3BeamF::Draw(0, 0);
    const bool seen = stays && c.y + 20 <= LayoutProfile::screenHeight;
    EXPECT_EQ(CountPixels(kBead), seen ? 400 : 0);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, BeamBottom, ::testing::ValuesIn(kBottoms));

// A bead whose age passes its path's last window is freed instead of standing still for ever;
// at the last window's edge it still takes its step.
TEST_F(BeamTest, ABeadPastItsLastWindowIsFreed) {
    const BeamBead& edge = HoldBead(Boss3BeamC::records, 3, 200 + kOffsetX, 300, 280);
    const BeamBead& past = HoldBead(Boss3BeamC::records, 4, 200 + kOffsetX, 300, 280.5f);
    Boss3BeamC::Move(0, 0);
    EXPECT_EQ(edge.active, 1);
    EXPECT_EQ(edge.y, 306);
    EXPECT_EQ(past.active, 0);
    EXPECT_EQ(past.age, 0);
}

// At ten frames a second (the longest frame the game hands on) a sweep bead runs through its
// windows in fewer frames than it needs to leave the screen; it must not stay for ever.
TEST_F(BeamTest, AtTenFramesASecondEveryBeadIsFreedInTime) {
    boss3State.x = 90 + kOffsetX;
    boss3State.y = 0;
    for (const Family& f : {FAMILY(Boss3BeamA), FAMILY(Boss3BeamG), FAMILY(Boss3BeamH)}) {
        SCOPED_TRACE(f.name);
        f.schedule(0, 0);
        f.schedule(0, 0);
        f.schedule(0, 0);
        ASSERT_FALSE(Active(f.beads).empty());
    }
    frameSeconds = 0.1f;
    for (int frame = 0; frame < 200; ++frame) {
        Boss3BeamA::Move(0, 0);
        Boss3BeamG::Move(0, 0);
        Boss3BeamH::Move(0, 0);
    }
    EXPECT_TRUE(Active(Boss3BeamA::records).empty());
    EXPECT_TRUE(Active(Boss3BeamG::records).empty());
    EXPECT_TRUE(Active(Boss3BeamH::records).empty());
}

// The bead's corner relative to the ship's, edges included; a hit leaves it in flight.
struct Box {
    int ex, ey;
    bool hits;
};

void PrintTo(const Box& c, std::ostream* os) {
    *os << c.ex << "," << c.ey;
}

const Box kBoxes[] = {
    {10, 30, true},  {30, 20, true},  {9, 25, false},
    {31, 25, false}, {20, 19, false}, {20, 31, false},
};

class BeamBox : public BeamTest, public ::testing::WithParamInterface<Box> {};

TEST_P(BeamBox, EdgesAreInclusive) {
    const Box& c = GetParam();
    playerX = 250 + kOffsetX;
    playerY = 300;
    playerVulnerable = 1;
    // An age in a gap: the bead stands still.
    const BeamBead& b = HoldBead(Boss3BeamH::records, 0, 250 + kOffsetX + c.ex, 300 + c.ey, 10.5f);
    Boss3BeamH::Move(0, 0);
    EXPECT_EQ(playerVulnerable, c.hits ? 0 : 1);
    EXPECT_EQ(b.active, 1);
}

INSTANTIATE_TEST_SUITE_P(HarmfulBeads, BeamBox, ::testing::ValuesIn(kBoxes));

TEST_F(BeamTest, OnlyBeadsInFlightAreDrawn) {
    img::KOR7 = Solid(20, 20, kBead);
    HoldBead(Boss3BeamD::records, 0, 200 + kOffsetX, 100, 0);
    BeamBead& freed = Boss3BeamD::records[1];
    freed.x = 260 + kOffsetX;
    freed.y = 100;
    Boss3BeamD::Draw(0, 0);
    EXPECT_EQ(CountPixels(kBead), 400);
    EXPECT_EQ(PixelAt(200 + kOffsetX, 100), kBead);
    EXPECT_EQ(PixelAt(219 + kOffsetX, 119), kBead);
    EXPECT_EQ(PixelAt(260 + kOffsetX, 100), 0);
}

TEST_F(BeamTest, NothingIsDrawnAfterAStageReset) {
    img::KOR7 = Solid(20, 20, kBead);
    Boss3BeamA::Draw(0, 0);
    Boss3BeamH::Draw(0, 0);
    EXPECT_EQ(CountPixels(kBead), 0);
}

}  // namespace
