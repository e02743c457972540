// The gunships: where they enter (seed 1), how they fly their paths, where they leave in either
// program, and how they burst.
#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>

#include "enemies/enemy_pools.h"
#include "framework/draw/kz_draw.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"
#include "tests/enemies/gunship_fixture.h"

namespace {

using enemy_test::GunshipTest;
using enemy_test::kStep;

constexpr bool k800 = LayoutProfile::screenWidth == 800;
// A position written as the 640x480 program has it and as the 800x600 program has it.
constexpr float At(float v640, float v800) {
    return k800 ? v800 : v640;
}

using Op = void (*)(int, int);

struct Family {
    const char* name;
    std::span<EnemySlot> slots;
    Op spawn, move, draw;
};

#define FAMILY(f)                                \
    Family {                                     \
#f, f::slots, f::Spawn, f::Move, f::Draw \
    }

// ---- Entry -------------------------------------------------------------------------------

// rand() after a seed of 1 gives 41, 18467, 6334: x, then vx, then vy where all three are drawn.
struct EntryCase {
    Family family;
    float x, y, vx, vy;
    bool startsPath = false;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.family.name;
}

const EntryCase kEntries[] = {
    // vy = 41 % 80 + 80; vx is not written
    {FAMILY(Szak52GunshipA), At(-100, -20), -160, 0, 121},
    {FAMILY(Szak52GunshipB), At(540, 620), -160, 0, 121},
    // x = 41 % n + 100, vx = 18467 % 50 + 47, vy = 6334 % 60 + 60
    {FAMILY(Szak50GunshipA), At(141, 221), -120, 64, 94},
    {FAMILY(Szak51Gunship), At(141, 221), -220, 64, 94},
    {FAMILY(Szak52GunshipC), At(141, 221), -160, 64, 94},
    // y = 41 % 60 + 100
    {FAMILY(Szak53GunshipA), At(-100, -20), 141, 200, 280, true},
    {FAMILY(Szak53GunshipB), At(540, 620), 141, 200, 280, true},
    // y = 41 % 50 + 50
    {FAMILY(Szak50GunshipB), At(-100, -20), 91, 200, 280, true},
    {FAMILY(Szak50GunshipC), At(560, 640), 91, 200, 280, true},
    {FAMILY(Szak54GunshipA), At(-100, -20), -150, 200, 280, true},
    {FAMILY(Szak54GunshipB), At(540, 620), -150, 200, 280, true},
    // x = 41 % 140 + 100
    {FAMILY(Szak60Gunship), At(141, 221), -300, 80, 80},
};

class Entry : public GunshipTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(Entry, ComesInAtItsPointOnceWhileBusy) {
    const EntryCase& c = GetParam();
    EnemySlot& slot = c.family.slots[0];
    slot.hitFlag = 1;
    slot.explodeFrame = 3;
    slot.explodeCycle = 1;  // a cycle left from an explosion cut short stays
    slot.movePhase = 77;
    slot.moveCounter = 33;
    slot.hitCount = 24;
    c.family.spawn(0, 0);
    EXPECT_EQ(slot.active, 1);
    EXPECT_EQ(slot.x, c.x);
    EXPECT_EQ(slot.y, c.y);
    EXPECT_EQ(slot.vx, c.vx);
    EXPECT_EQ(slot.vy, c.vy);
    EXPECT_EQ(slot.hitFlag, 0);
    EXPECT_EQ(slot.explodeFrame, 0);
    EXPECT_EQ(slot.explodeCycle, 1);
    // The path gunships start their path; the others keep what the slot held.
    EXPECT_EQ(slot.movePhase, c.startsPath ? 0 : 77);
    if (c.family.slots.data() == Szak60Gunship::slots.data()) {
        EXPECT_EQ(slot.moveCounter, 0);
        EXPECT_EQ(slot.hitCount, 0);
    }
    // Busy: a second call draws nothing and moves nothing.
    const uint32_t state = kzRandom::State();
    slot.y += 5;
    c.family.spawn(0, 0);
    EXPECT_EQ(kzRandom::State(), state);
    EXPECT_EQ(slot.y, c.y + 5);
}

INSTANTIATE_TEST_SUITE_P(Gunships, Entry, ::testing::ValuesIn(kEntries),
                         [](const ::testing::TestParamInfo<EntryCase>& info) {
                             return std::string(info.param.family.name);
                         });

// ---- Bounds ------------------------------------------------------------------------------

// A slot held still (no speed, or inside its stop) at a point; whether one Move frees it.
struct BoundCase {
    const char* name;
    Family family;
    float x, y;
    bool leaves;
};

void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr float kBottom = LayoutProfile::screenHeight;

const BoundCase kBounds[] = {
    // The diagonal gunships leave by the bottom only.
    {"Szak52A_OnTheBottom", FAMILY(Szak52GunshipA), 200, kBottom, false},
    {"Szak52A_PastTheBottom", FAMILY(Szak52GunshipA), 200, kBottom + 0.5f, true},
    {"Szak52A_Bottom590", FAMILY(Szak52GunshipA), 200, 590, !k800},
    {"Szak52B_FarLeftAndHigh", FAMILY(Szak52GunshipB), -900, -900, false},
    {"Szak52B_FarRight", FAMILY(Szak52GunshipB), 2000, 100, false},
    // The falling gunships: the bottom and x < 20 (100 in the 800 program).
    {"Szak51_OnTheLeftBound", FAMILY(Szak51Gunship), At(20, 100), 100, false},
    {"Szak51_PastTheLeftBound", FAMILY(Szak51Gunship), At(19.5f, 99.5f), 100, true},
    {"Szak52C_PastTheBottom", FAMILY(Szak52GunshipC), 300, kBottom + 0.5f, true},
    {"Szak50A_FarRightAndHigh", FAMILY(Szak50GunshipA), 2000, -2000, false},
    // The path gunships: x < -100 (-20), x > 540 (620), y < -160, the bottom.
    {"Szak53A_OnTheLeftBound", FAMILY(Szak53GunshipA), At(-100, -20), 100, false},
    {"Szak53A_PastTheLeftBound", FAMILY(Szak53GunshipA), At(-100.5f, -20.5f), 100, true},
    {"Szak53B_OnTheRightBound", FAMILY(Szak53GunshipB), At(540, 620), 100, false},
    {"Szak53B_PastTheRightBound", FAMILY(Szak53GunshipB), At(540.5f, 620.5f), 100, true},
    {"Szak53B_OnTheTopBound", FAMILY(Szak53GunshipB), 300, -160, false},
    {"Szak53B_PastTheTopBound", FAMILY(Szak53GunshipB), 300, -160.5f, true},
    {"Szak50B_PastTheBottom", FAMILY(Szak50GunshipB), 300, kBottom + 0.5f, true},
    {"Szak50C_OnItsRightBound", FAMILY(Szak50GunshipC), At(560, 640), 100, false},
    {"Szak50C_PastItsRightBound", FAMILY(Szak50GunshipC), At(560.5f, 640.5f), 100, true},
    {"Szak54A_PastTheRightBound", FAMILY(Szak54GunshipA), At(540.5f, 620.5f), 100, true},
    {"Szak54B_PastTheLeftBound", FAMILY(Szak54GunshipB), At(-100.5f, -20.5f), 100, true},
    // The heavy gunship: x < -200 (-120), x > 540 (620), y < -300.
    {"Szak60_OnTheLeftBound", FAMILY(Szak60Gunship), At(-200, -120), 100, false},
    {"Szak60_PastTheLeftBound", FAMILY(Szak60Gunship), At(-200.5f, -120.5f), 100, true},
    {"Szak60_PastTheRightBound", FAMILY(Szak60Gunship), At(540.5f, 620.5f), 100, true},
    {"Szak60_OnTheTopBound", FAMILY(Szak60Gunship), 300, -300, false},
    {"Szak60_PastTheTopBound", FAMILY(Szak60Gunship), 300, -300.5f, true},
};

class Bound : public GunshipTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(Bound, ParksOnlyPastItsBounds) {
    const BoundCase& c = GetParam();
    EnemySlot& slot = c.family.slots[0];
    slot.active = 1;
    slot.x = c.x;
    slot.y = c.y;
    slot.vx = slot.vy = 0;
    slot.movePhase = 60;    // the path gunships stand in their stop
    slot.moveCounter = 30;  // and so does the heavy one
    c.family.move(0, 0);
    EXPECT_EQ(slot.active, c.leaves ? 0 : 1);
    if (c.leaves) {
        EXPECT_EQ(slot.x, -500);
        EXPECT_EQ(slot.y, 2550);
    } else {
        EXPECT_EQ(slot.x, c.x);
        EXPECT_EQ(slot.y, c.y);
    }
}

INSTANTIATE_TEST_SUITE_P(Gunships, Bound, ::testing::ValuesIn(kBounds),
                         [](const ::testing::TestParamInfo<BoundCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- Paths -------------------------------------------------------------------------------

// One second of flight from the entry points (-100, -160) and (540, -160), or (-20, -160) and
// (620, -160) on the 800x600 screen: A draws vy 41 % 80 + 80 = 121, B then 18467 % 80 + 80 = 147,
// and each goes as far across as down.
TEST_F(GunshipTest, Szak52TwinsCrossAtFortyFiveDegrees) {
    Szak52GunshipA::Spawn(0, 0);
    Szak52GunshipB::Spawn(0, 0);
    for (int i = 0; i < 64; ++i) {
        Szak52GunshipA::Move(0, 0);
        Szak52GunshipB::Move(0, 0);
    }
    const EnemySlot& a = Szak52GunshipA::slots[0];
    const EnemySlot& b = Szak52GunshipB::slots[0];
    EXPECT_GT(a.y, -160);
    EXPECT_FLOAT_EQ(a.x, a.y + 60 + LayoutProfile::offsetX);
    EXPECT_FLOAT_EQ(b.x, LayoutProfile::fieldRight - 160 - b.y);
    EXPECT_EQ(a.y, -39);
    EXPECT_EQ(b.y, -13);
    EXPECT_EQ(a.x, At(21, 101));
    EXPECT_EQ(b.x, At(393, 473));
}

// The path gunships' windows of phase, each closed at its far end: a step that lands on the
// end still acts, one that lands half a unit past it (in the gap before the next) does nothing.
struct WindowEnd {
    const char* name;
    Family family;
    float rate;  // phase units a second
    float phase;  // where the step lands
    float dx, dy;  // the step's motion, pixels
    bool stops;    // vx set to 0
};

void PrintTo(const WindowEnd& c, std::ostream* os) {
    *os << c.name;
}

// One step is 1/64 s: vx 200 gives 3.125, vy 280 gives 4.375, 170 down 2.65625, 250 across
// 3.90625, 150 across 2.34375.
const WindowEnd kWindowEnds[] = {
    {"Szak53A_EntryEnd", FAMILY(Szak53GunshipA), 45, 50, 3.125f, 0, false},
    {"Szak53A_AfterEntry", FAMILY(Szak53GunshipA), 45, 50.5f, 0, 0, false},
    {"Szak53A_StopEnd", FAMILY(Szak53GunshipA), 45, 70, 0, 0, true},
    {"Szak53A_AfterStop", FAMILY(Szak53GunshipA), 45, 70.5f, 0, 0, false},
    {"Szak53A_AwayEnd", FAMILY(Szak53GunshipA), 45, 120, 3.90625f, -4.375f, false},
    {"Szak53A_AfterAway", FAMILY(Szak53GunshipA), 45, 120.5f, 0, 0, false},
    {"Szak53B_EntryEnd", FAMILY(Szak53GunshipB), 45, 50, -3.125f, 0, false},
    {"Szak53B_AwayEnd", FAMILY(Szak53GunshipB), 45, 120, -3.90625f, -4.375f, false},
    {"Szak53B_AfterAway", FAMILY(Szak53GunshipB), 45, 120.5f, 0, 0, false},
    {"Szak50B_AwayEnd", FAMILY(Szak50GunshipB), 45, 120, 3.90625f, -4.375f, false},
    {"Szak50B_AfterAway", FAMILY(Szak50GunshipB), 45, 120.5f, 0, 0, false},
    {"Szak50C_StopEnd", FAMILY(Szak50GunshipC), 45, 70, 0, 0, true},
    {"Szak50C_AfterAway", FAMILY(Szak50GunshipC), 45, 120.5f, 0, 0, false},
    {"Szak54A_EntryEnd", FAMILY(Szak54GunshipA), 40, 40, 3.125f, 2.65625f, false},
    {"Szak54A_AfterEntry", FAMILY(Szak54GunshipA), 40, 40.5f, 0, 0, false},
    {"Szak54A_StopEnd", FAMILY(Szak54GunshipA), 40, 70, 0, 0, true},
    {"Szak54A_AfterStop", FAMILY(Szak54GunshipA), 40, 70.5f, 0, 0, false},
    {"Szak54A_AwayEnd", FAMILY(Szak54GunshipA), 40, 120, 2.34375f, 4.375f, false},
    {"Szak54A_AfterAway", FAMILY(Szak54GunshipA), 40, 120.5f, 0, 0, false},
    {"Szak54B_EntryEnd", FAMILY(Szak54GunshipB), 40, 40, -3.125f, 2.65625f, false},
    {"Szak54B_AwayEnd", FAMILY(Szak54GunshipB), 40, 120, -2.34375f, 4.375f, false},
    {"Szak54B_AfterAway", FAMILY(Szak54GunshipB), 40, 120.5f, 0, 0, false},
};

class PathWindow : public GunshipTest, public ::testing::WithParamInterface<WindowEnd> {};

TEST_P(PathWindow, ActsOnItsFarEndAndNotInTheGapAfter) {
    const WindowEnd& c = GetParam();
    EnemySlot& slot = c.family.slots[0];
    slot.active = 1;
    slot.x = 300;
    slot.y = 200;
    slot.vx = 200;
    slot.vy = 280;
    slot.movePhase = c.phase - c.rate * kStep;
    c.family.move(0, 0);
    EXPECT_EQ(slot.movePhase, c.phase);
    EXPECT_EQ(slot.x, 300 + c.dx);
    EXPECT_EQ(slot.y, 200 + c.dy);
    EXPECT_EQ(slot.vx, c.stops ? 0 : 200);
}

INSTANTIATE_TEST_SUITE_P(Gunships, PathWindow, ::testing::ValuesIn(kWindowEnds),
                         [](const ::testing::TestParamInfo<WindowEnd>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(GunshipTest, FallingGunshipsGoStraightDown) {
    struct {
        Family family;
        float entryY;
    } const cases[] = {{FAMILY(Szak50GunshipA), -120},
                       {FAMILY(Szak51Gunship), -220},
                       {FAMILY(Szak52GunshipC), -160}};
    for (const auto& c : cases) {
        kzRandom::Seed(1);
        c.family.spawn(0, 0);
        const EnemySlot& slot = c.family.slots[0];
        const float x = slot.x;
        for (int i = 0; i < 4; ++i) c.family.move(0, 0);
        EXPECT_EQ(slot.x, x) << c.family.name;
        EXPECT_EQ(slot.y, c.entryY + 4 * 94 * kStep) << c.family.name;  // vy 94
    }
}

// From (-100, -150) in 1 second of entry: 200 px/s across and 170 down, to (100, 20); the V
// leaves there, its outer bullets 60 and 120 to the right.
TEST_F(GunshipTest, Szak54StopsAfterItsDiveAndDropsItsV) {
    Szak54GunshipA::Spawn(0, 0);
    EnemySlot& slot = Szak54GunshipA::slots[0];
    for (int i = 0; i < 64; ++i) Szak54GunshipA::Move(0, 0);  // phase 40 exactly
    EXPECT_EQ(slot.x, LayoutProfile::offsetX + 100);
    EXPECT_EQ(slot.y, 20);
    EXPECT_EQ(Szak54GunshipAShotA::records[0].active, 0);
    Szak54GunshipA::Move(0, 0);  // 40.625: between the windows, nothing
    EXPECT_EQ(Szak54GunshipAShotA::records[0].active, 0);
    Szak54GunshipA::Move(0, 0);  // 41.25: the stop
    EXPECT_EQ(slot.x, LayoutProfile::offsetX + 100);
    EXPECT_EQ(slot.vx, 0);
    const float vx[6] = {220, 220, 220, 160, 160, 160};
    const float vy[6] = {80, 125, 140, 140, 125, 80};
    for (int i = 0; i < 6; ++i) {
        const ShotRecord& r = Szak54GunshipAShotA::records[i];
        EXPECT_EQ(r.active, 1) << i;
        EXPECT_EQ(r.x, LayoutProfile::offsetX + vx[i]) << i;
        EXPECT_EQ(r.y, vy[i]) << i;
    }
    // Then it falls away to the right and leaves by the bottom.
    int moves = 66;
    while (slot.active == 1 && moves < 600) {
        Szak54GunshipA::Move(0, 0);
        ++moves;
    }
    EXPECT_EQ(slot.active, 0);
    EXPECT_GT(slot.x, -1000);  // parked, not lost
    // Round again, it sinks at 170 px/s through the bottom at 480 after 3.7 seconds; the
    // 800x600 field is 120 pixels deeper, so there it stops once more at y 533 and falls out
    // at 280 px/s after its stop, after 5.04 seconds.
    EXPECT_NEAR(moves * kStep, At(3.7f, 5.04f), 0.05f);
}

// Entering at y 100, it stops at about x 120 after 1.1 seconds and climbs out at the top about
// 2.5 seconds after entering.
TEST_F(GunshipTest, Szak53StopsDropsItsBlockAndClimbsOut) {
    Szak53GunshipA::Spawn(0, 0);
    EnemySlot& slot = Szak53GunshipA::slots[0];
    slot.y = 100;
    int moves = 0;
    while (Szak53GunshipAShotC::records[0].active == 0 && moves < 200) {
        Szak53GunshipA::Move(0, 0);
        ++moves;
    }
    EXPECT_NEAR(slot.x, LayoutProfile::offsetX + 120, 4);
    EXPECT_NEAR(moves * kStep, 1.13f, 0.05f);
    const ShotRecord& r = Szak53GunshipAShotC::records[0];
    EXPECT_EQ(r.x, slot.x + 120);
    EXPECT_EQ(r.y, slot.y + 90);
    while (slot.active == 1 && moves < 400) {
        Szak53GunshipA::Move(0, 0);
        ++moves;
    }
    EXPECT_NEAR(moves * kStep, 2.5f, 0.1f);
}

// The heavy gunship's script in calls: 20 sinking at 130 px/s, 30 of fire, 10 sinking at 60,
// one still, then round from call 8: 12 sinking, 30 of fire, 10 sinking, one still.
TEST_F(GunshipTest, Szak60SinksInStepsAndFiresAtEachStop) {
    Szak60Gunship::Spawn(0, 0);
    EnemySlot& slot = Szak60Gunship::slots[0];
    slot.y = 0;
    auto moves = [](int n) {
        for (int i = 0; i < n; ++i) Szak60Gunship::Move(0, 0);
        return Szak60Gunship::slots[0].y;
    };
    EXPECT_FLOAT_EQ(moves(20), 20 * 130 * kStep);
    EXPECT_EQ(Szak60GunshipShotA::records[0].active, 0);
    EXPECT_FLOAT_EQ(moves(1), 20 * 130 * kStep);
    for (const ShotRecord& r : Szak60GunshipShotA::records) EXPECT_EQ(r.active, 1);
    EXPECT_EQ(Szak60GunshipShotA::records[0].x, slot.x + 240);
    EXPECT_EQ(Szak60GunshipShotA::records[3].x, slot.x + 40);
    EXPECT_FLOAT_EQ(moves(29), 20 * 130 * kStep);
    EXPECT_FLOAT_EQ(moves(10), (20 * 130 + 10 * 60) * kStep);
    EXPECT_FLOAT_EQ(moves(1), (20 * 130 + 10 * 60) * kStep);
    EXPECT_EQ(slot.moveCounter, 8);
    EXPECT_FLOAT_EQ(moves(12), (32 * 130 + 10 * 60) * kStep);
    EXPECT_EQ(slot.moveCounter, 20);
}

TEST_F(GunshipTest, PathGunshipsEnterAgainStandingStill) {
    Szak50GunshipB::Spawn(0, 0);
    EnemySlot& slot = Szak50GunshipB::slots[0];
    slot.y = 300;                                              // low enough not to climb out
    for (int i = 0; i < 173; ++i) Szak50GunshipB::Move(0, 0);  // 45 / 64 a call: past 121
    EXPECT_LT(slot.movePhase, 2);
    const float x = slot.x;
    Szak50GunshipB::Move(0, 0);
    EXPECT_EQ(slot.x, x);
}

// ---- Explosions --------------------------------------------------------------------------

// Drawn on a green field with effects off: a blast drawn plain covers the green, an added one
// mixes with it. Each family's explosion is looked at in two places: the corner blast at
// (-1, -21) from the body and the lower-left one at (0, 170).
struct BlastCase {
    Family family;
    bool added;
    uint16_t corner, lowerLeft;  // the strips there: small or big blast
};

void PrintTo(const BlastCase& c, std::ostream* os) {
    *os << c.family.name;
}

constexpr uint16_t kSmall = enemy_test::kBlastColour;
constexpr uint16_t kBig = enemy_test::kBigBlastColour;

const BlastCase kBlasts[] = {
    {FAMILY(Szak52GunshipA), false, kSmall, kBig},  {FAMILY(Szak52GunshipB), false, kSmall, kSmall},
    {FAMILY(Szak50GunshipA), true, kSmall, kSmall}, {FAMILY(Szak51Gunship), true, kBig, kBig},
    {FAMILY(Szak52GunshipC), true, kSmall, kSmall}, {FAMILY(Szak53GunshipA), true, kSmall, kSmall},
    {FAMILY(Szak53GunshipB), true, kSmall, kSmall}, {FAMILY(Szak50GunshipB), true, kSmall, kSmall},
    {FAMILY(Szak50GunshipC), true, kSmall, kSmall}, {FAMILY(Szak54GunshipA), true, kSmall, kSmall},
    {FAMILY(Szak54GunshipB), true, kSmall, kSmall}, {FAMILY(Szak60Gunship), false, kSmall, kSmall},
};

class Burst : public GunshipTest, public ::testing::WithParamInterface<BlastCase> {};

constexpr uint16_t kField = 0x07C0;  // green, its lowest bit clear
constexpr int kX = LayoutProfile::fieldLeft + 100;
constexpr int kY = 100;

TEST_P(Burst, DrawsItsBlastsWhateverTheEffectsAndBurnsWhileFalling) {
    const BlastCase& c = GetParam();
    EnemySlot& slot = c.family.slots[0];
    slot.active = 1;
    slot.x = kX;
    slot.y = kY;
    slot.vy = 64;
    slot.hitFlag = 1;
    effectsFlag = 0;
    kzDraw::FillColor(0, 0, LayoutProfile::screenWidth, LayoutProfile::screenHeight, kField);
    c.family.draw(0, 0);
    const uint16_t mix = c.added ? kField : 0;
    EXPECT_EQ(Pixel(kX - 1, kY - 21), c.corner | mix);
    EXPECT_EQ(Pixel(kX, kY + 170), c.lowerLeft | mix);
    EXPECT_TRUE(ExplosionSounded());
    EXPECT_EQ(slot.vy, 64);  // the wreck is not held
    // Sixteen draws in all, then parked and free.
    for (int draw = 2; draw <= 16; ++draw) {
        EXPECT_EQ(slot.active, 1) << draw;
        c.family.draw(0, 0);
        EXPECT_EQ(ExplosionSounded(), draw == 9) << draw;
    }
    EXPECT_EQ(slot.active, 0);
    EXPECT_EQ(slot.hitFlag, 0);
    EXPECT_EQ(slot.explodeCycle, 0);
    EXPECT_EQ(slot.x, -500);
    EXPECT_EQ(slot.y, 2550);
}

INSTANTIATE_TEST_SUITE_P(Gunships, Burst, ::testing::ValuesIn(kBlasts),
                         [](const ::testing::TestParamInfo<BlastCase>& info) {
                             return std::string(info.param.family.name);
                         });

TEST_F(GunshipTest, Szak54BCornerBlastsSitOnePixelFurtherOut) {
    for (const Family& f : {FAMILY(Szak54GunshipA), FAMILY(Szak54GunshipB)}) {
        EnemySlot& slot = f.slots[0];
        slot.active = 1;
        slot.x = kX;
        slot.y = kY;
        slot.hitFlag = 1;
        kzDraw::Clear();
        f.draw(0, 0);
        const bool wide = f.slots.data() == Szak54GunshipB::slots.data();
        EXPECT_EQ(Pixel(kX - 3, kY - 23) != 0, wide) << f.name;
    }
}

TEST_F(GunshipTest, Szak60BurnsWithASecondRingOverItsLowerBody) {
    EnemySlot& slot = Szak60Gunship::slots[0];
    slot.active = 1;
    slot.x = kX;
    slot.y = kY;
    slot.hitFlag = 1;
    kzDraw::Clear();
    Szak60Gunship::Draw(0, 0);
    EXPECT_EQ(Pixel(kX + 97, kY + 77), kSmall);  // the second ring's corner
    EXPECT_EQ(Pixel(kX + 300, kY + 200), kBig);  // its right side, (+235, +135)
}

TEST_F(GunshipTest, BodiesShowWhileNotHit) {
    for (const Family& f : {FAMILY(Szak52GunshipA), FAMILY(Szak51Gunship), FAMILY(Szak53GunshipB),
                            FAMILY(Szak60Gunship)}) {
        EnemySlot& slot = f.slots[0];
        slot.active = 1;
        slot.x = kX;
        slot.y = kY;
        kzDraw::Clear();
        f.draw(0, 0);
        EXPECT_EQ(Pixel(kX + 100, kY + 100), enemy_test::kBodyColour) << f.name;
        EXPECT_FALSE(ExplosionSounded());
    }
}

}  // namespace
