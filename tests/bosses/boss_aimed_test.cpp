// Boss 1's aimed chains and its volley, and the heading toward the ship they share with every
// aimed bullet: launch, flight, the leave bounds of both programs, the ship test and drawing.
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "enemies/aim.h"
#include "framework/effects/kz_effects.h"
#include "framework/system/kz_random.h"
#include "player/player.h"
#include "tests/bosses/aimed_fixture.h"
#include "tests/support/reference_rand.h"

namespace {

using boss_test::BossTest;

using aimed_test::kBottom;
using aimed_test::kPi;
using aimed_test::kRight;
using aimed_test::LeaveX;
using aimed_test::LeaveY;

// The four diagonal cases reuse this one value by reflection: pi minus it below left, its negative
// above right, pi plus it above left. Headings are therefore not brought into 0..2pi, since above
// right expects about -0.927 and not 2pi - 0.927.
constexpr double kAtan43 = 0.9272952180016122;  // atan(4 / 3)
// Eighteen degrees, the extra turn used by the heading cases, by boss 1's side chains and, in
// steps, by boss 7's fans of spinners.
constexpr double k18 = kPi / 10;

// ---- The heading toward the ship ------------------------------------------------------------

struct HeadingCase {
    const char* what;
    float dx, dy;
    // Added to the heading toward the ship as it stands, even when it takes the sum past a whole
    // turn.
    double extra;
    double heading;
};

// dx and dy are the aim point minus the launch point, with y growing downward. A zero dx gives
// pi/2 for any positive dy and 3pi/2 otherwise, so the ship on the launch point counts as straight
// above.
const HeadingCase kHeadings[] = {
    {"straight below", 0, 50, 0, kPi / 2},
    {"straight below, turned clockwise", 0, 50, k18, kPi / 2 + k18},
    {"straight below, turned counterclockwise", 0, 50, -k18, kPi / 2 - k18},
    {"on the launch point", 0, 0, 0, 3 * kPi / 2},
    {"on the launch point, turned", 0, 0, k18, 3 * kPi / 2 + k18},
    {"straight above", 0, -50, 0, 3 * kPi / 2},
    {"straight above, turned", 0, -50, -k18, 3 * kPi / 2 - k18},
    {"straight right", 40, 0, 0, 0},
    {"straight right, turned", 40, 0, k18, k18},
    {"straight left", -40, 0, 0, kPi},
    {"straight left, turned", -40, 0, -k18, kPi - k18},
    {"below right", 3, 4, 0, kAtan43},
    {"below left", -3, 4, 0, kPi - kAtan43},
    {"above right", 3, -4, 0, -kAtan43},
    {"above left", -3, -4, 0, kPi + kAtan43},
    {"above left, turned", -3, -4, k18, kPi + kAtan43 + k18},
    {"a ring's last member, past a whole turn", 0, 50, 2 * kPi * 299 / 30,
     kPi / 2 + 2 * kPi * 299 / 30},
};

TEST(BossHeading, FollowsTheGamesRuleInEveryQuadrant) {
    for (const HeadingCase& c : kHeadings) {
        // The float inputs and the unwrapped sum allow for the 2e-5 tolerance: the last case's
        // heading is about 64.2, where a float step is a few millionths.
        EXPECT_NEAR(AimHeading(c.dx, c.dy, c.extra), c.heading, 2e-5) << c.what;
    }
}

// ---- The chains -----------------------------------------------------------------------------

struct Chain {
    const char* name;
    void (*aim)(int, int);
    void (*move)(int, int);
    void (*draw)(int, int);
    // One record per entry of `speeds`; the Aim test asserts the two sizes are equal.
    std::span<AimedChainShot> records;
    BossState* boss;
    std::span<const float> speeds;
    // The offset from the ship's corner to its aim point on both axes, used by ShipBelow to put
    // the aim point where a test wants it.
    float emitX, emitY, aim_;
    double extra;
    // Handed to LeaveX and LeaveY to place record 0 on either side of each leave bound.
    float margin;
    // Offsets from the ship's position of the hit box's edges, both ends inside.
    float boxLeft, boxRight, boxTop, boxBottom;
    bool turned;  // a 30x30 picture turned along the heading, else a 7-cell strip
};

// Fills name, aim, move, draw and records in field order; the boss and speed macros below fill the
// next two fields.
#define CHAIN(name) #name, &name::Aim, &name::Move, &name::Draw, name::records

// The five speeds of a plain chain, so record 0 is always its slowest.
constexpr float kChainSpeeds[] = {260, 280, 300, 320, 340};
// Eight speeds: SpinnerAC and SpinnerAD must hold eight records for the size check in the Aim test
// to pass.
constexpr float kEightSpeeds[] = {260, 280, 300, 320, 340, 360, 380, 400};
constexpr float kSpinnerSpeeds[] = {170, 200, 230, 250, 270};
// Thirty degrees, the step between the ways of boss 4's side fans.
constexpr double k30 = kPi / 6;

#define BOSS1 &boss1State, kChainSpeeds
#define BOSS4(speeds) &boss4State, speeds
#define BOSS7 &boss7State, kSpinnerSpeeds

// After the macro the columns are emitX, emitY, aim_, extra, margin, boxLeft, boxRight, boxTop,
// boxBottom, turned. Only Boss1AimedA and B are 7-cell strips, with a margin of -20 and a box from
// 10 to 30 across and 20 to 30 down; the turned chains use -30 and 0..30 by 10..30.
const Chain kChains[] = {
    {CHAIN(Boss1AimedA), BOSS1, 90, 100, 20, 0, -20, 10, 30, 20, 30, false},
    {CHAIN(Boss1AimedB), BOSS1, 330, 100, 20, 0, -20, 10, 30, 20, 30, false},
    {CHAIN(Boss1AimedC), BOSS1, 85, 100, 15, k18, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss1AimedD), BOSS1, 85, 100, 9, 0, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss1AimedE), BOSS1, 85, 100, 9, -k18, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss1AimedF), BOSS1, 325, 100, 15, k18, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss1AimedG), BOSS1, 325, 100, 15, 0, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss1AimedH), BOSS1, 325, 100, 15, -k18, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss1AimedI), BOSS1, 105, 100, 15, 0, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss1AimedJ), BOSS1, 305, 100, 15, 0, -30, 0, 30, 10, 30, true},
    // Boss 4's side fans, a few ways of each, and its direct chains.
    {CHAIN(Boss4SpinnerA), BOSS4(kSpinnerSpeeds), 85, 100, 15, 5 * k30, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss4SpinnerC), BOSS4(kSpinnerSpeeds), 85, 100, 15, 3 * k30, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss4SpinnerF), BOSS4(kSpinnerSpeeds), 85, 100, 15, 0, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss4SpinnerL), BOSS4(kSpinnerSpeeds), 85, 100, 15, -6 * k30, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss4SpinnerN), BOSS4(kSpinnerSpeeds), 325, 100, 15, -4 * k30, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss4SpinnerR), BOSS4(kSpinnerSpeeds), 325, 100, 15, 0, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss4SpinnerU), BOSS4(kSpinnerSpeeds), 325, 100, 15, 3 * k30, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss4SpinnerY), BOSS4(kChainSpeeds), 105, 100, 15, 0, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss4SpinnerZ), BOSS4(kChainSpeeds), 305, 100, 15, 0, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss4SpinnerAA), BOSS4(kChainSpeeds), 75, 140, 15, 0, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss4SpinnerAB), BOSS4(kChainSpeeds), 335, 140, 15, 0, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss4SpinnerAC), BOSS4(kEightSpeeds), 105, 100, 15, 0, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss4SpinnerAD), BOSS4(kEightSpeeds), 305, 100, 15, 0, -30, 0, 30, 10, 30, true},
    // Boss 7's two fans of spinners.
    {CHAIN(Boss7SpinnerA), BOSS7, 115, 100, 15, 3 * k18, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss7SpinnerB), BOSS7, 115, 100, 15, 2 * k18, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss7SpinnerC), BOSS7, 115, 100, 15, k18, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss7SpinnerD), BOSS7, 115, 100, 15, 0, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss7SpinnerE), BOSS7, 115, 100, 15, -k18, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss7SpinnerF), BOSS7, 115, 100, 15, -2 * k18, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss7SpinnerG), BOSS7, 355, 100, 15, -3 * k18, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss7SpinnerH), BOSS7, 355, 100, 15, -2 * k18, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss7SpinnerI), BOSS7, 355, 100, 15, -k18, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss7SpinnerJ), BOSS7, 355, 100, 15, 0, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss7SpinnerK), BOSS7, 355, 100, 15, k18, -30, 0, 30, 10, 30, true},
    {CHAIN(Boss7SpinnerL), BOSS7, 355, 100, 15, 2 * k18, -30, 0, 30, 10, 30, true},
};

class BossChains : public BossTest {
  protected:
    void SetUp() override {
        BossTest::SetUp();
        // The emitters are offsets from these places; every chain of one boss shares its state, so
        // a test that moves a boss must put it back.
        for (BossState* boss : {&boss1State, &boss4State, &boss7State}) {
            boss->x = 100 + LayoutProfile::offsetX;
            boss->y = 0;
        }
        playerVulnerable = 1;
    }
    // The ship so that the chain's aim point lies `dy` below its launch point.
    static void ShipBelow(const Chain& c, float dy) {
        // For example, Boss1AimedA with the boss at 100+offsetX: the ship goes to 170+offsetX and
        // 80+dy, which puts its aim point at 190+offsetX, the emitter's own column, exactly dy
        // below.
        playerX = c.boss->x + c.emitX - c.aim_;
        playerY = c.boss->y + c.emitY - c.aim_ + dy;
    }
};

TEST_F(BossChains, AimLaunchesAllFiveFromTheEmitterOnOneHeading) {
    for (const Chain& c : kChains) {
        SCOPED_TRACE(c.name);
        ShipBelow(c, 250);
        c.aim(0, 0);
        // A size mismatch would make the speed check read past the speed table, so the test stops
        // here.
        ASSERT_EQ(c.records.size(), c.speeds.size());
        for (size_t k = 0; k < c.records.size(); ++k) {
            const AimedChainShot& r = c.records[k];
            EXPECT_EQ(r.active, 1);
            EXPECT_EQ(r.x, c.boss->x + c.emitX);
            EXPECT_EQ(r.y, c.boss->y + c.emitY);
            EXPECT_EQ(r.speed, c.speeds[k]);
            EXPECT_EQ(r.dx, 0);
            EXPECT_EQ(r.dy, 250);
            EXPECT_NEAR(r.angle, kPi / 2 + c.extra, 1e-6);
        }
        // The ship straight above the launch point: straight up, turned the same way.
        for (AimedChainShot& r : c.records) r.active = 0;
        ShipBelow(c, -40);
        c.aim(0, 0);
        // Straight up is 3pi/2, and the chain's extra turn is added on top of it as well.
        EXPECT_NEAR(c.records[0].angle, 3 * kPi / 2 + c.extra, 1e-6);
    }
}

TEST_F(BossChains, AChainInFlightKeepsItsCourseAndOnlyAWholeFreedChainRestarts) {
    for (const Chain& c : kChains) {
        SCOPED_TRACE(c.name);
        ShipBelow(c, 250);
        c.aim(0, 0);
        // A quarter second moves each record a quarter of its speed, so the snapshot below holds
        // records that have left the emitter.
        frameSeconds = 0.25f;
        c.move(0, 0);
        const std::vector<AimedChainShot> flying(c.records.begin(), c.records.end());
        c.boss->x += 40;  // the boss moves on, the ship too
        playerX -= 70;
        // The boss and the ship have both moved, yet this Aim must leave every record's place and
        // heading exactly as it was.
        c.aim(0, 0);
        for (size_t k = 0; k < c.records.size(); ++k) {
            EXPECT_EQ(c.records[k].x, flying[k].x);
            EXPECT_EQ(c.records[k].y, flying[k].y);
            EXPECT_EQ(c.records[k].angle, flying[k].angle);
        }
        // Record 0 out at the bottom frees all five; the next Aim starts them again from the
        // boss's place of now.
        c.records[0].y = kBottom + 1;
        // With no time passing, Move only tests the bounds and the ship and never shifts a record.
        frameSeconds = 0;
        c.move(0, 0);
        for (const AimedChainShot& r : c.records) EXPECT_EQ(r.active, 0);
        c.aim(0, 0);
        for (const AimedChainShot& r : c.records) {
            EXPECT_EQ(r.active, 1);
            EXPECT_EQ(r.x, c.boss->x + c.emitX);
            EXPECT_EQ(r.y, c.boss->y + c.emitY);
        }
        // Undoes the shift above, because the next chains in the table share this boss state.
        c.boss->x -= 40;
    }
}

TEST_F(BossChains, EachRecordFliesAlongTheHeadingAtItsOwnSpeed) {
    // Boss1AimedD has no extra turn, so it flies straight down: at 1/64 s a frame, record 0 at 260
    // moves 4.0625 pixels and record 4 at 340 moves 5.3125.
    const Chain& d = kChains[3];
    ShipBelow(d, 250);
    d.aim(0, 0);
    frameSeconds = 1.0f / 64;
    d.move(0, 0);
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(d.records[k].y, boss1State.y + 100 + kChainSpeeds[k] / 64, 1e-3);
        EXPECT_NEAR(d.records[k].x, boss1State.x + 85, 1e-3);
    }
}

// Record 0's place decides for all five.
TEST_F(BossChains, RecordZeroLeavingFreesTheChainWhereItLies) {
    frameSeconds = 0;
    for (const Chain& c : kChains) {
        for (const aimed_test::LeaveCase& l : aimed_test::kLeaves) {
            SCOPED_TRACE(std::string(c.name) + " " + l.what);
            const std::span<AimedChainShot> records = c.records;
            for (size_t k = 0; k < records.size(); ++k) {
                // Starts from a zeroed record so no value left by an earlier case can take part in
                // the verdict.
                records[k] = AimedChainShot{};
                records[k].active = 1;
                records[k].x = 300;
                records[k].y = 200;
            }
            records[0].x = LeaveX(l, c.margin);
            records[0].y = LeaveY(l, c.margin);
            // The fastest is already beyond the edge: it flies on while record 0 is in.
            records[4].x = kRight + 50;
            c.move(0, 0);
            // Every record shares record 0's verdict, whether it stays in or goes out.
            for (const AimedChainShot& r : records) EXPECT_EQ(r.active, l.out ? 0 : 1);
            EXPECT_EQ(records[4].x, kRight + 50);  // not parked
            // A freed chain is left where it lay and is not moved to the park place, unlike the
            // volley's shots.
            EXPECT_EQ(records[0].x, LeaveX(l, c.margin));
        }
    }
}

// The ship's box, both ends included; spent records still test it.
TEST_F(BossChains, ARecordInTheShipsBoxHitsAndFliesOnSpentOrNot) {
    frameSeconds = 0;
    playerX = 200;
    playerY = 300;
    for (const Chain& c : kChains) {
        SCOPED_TRACE(c.name);
        struct Spot {
            float ex, ey;
            bool hits;
        };
        const Spot spots[] = {
            {c.boxLeft, c.boxTop, true},         {c.boxRight, c.boxBottom, true},
            {c.boxLeft - 0.5f, c.boxTop, false}, {c.boxRight + 0.5f, c.boxTop, false},
            {c.boxLeft, c.boxTop - 0.5f, false}, {c.boxLeft, c.boxBottom + 0.5f, false},
        };
        for (const Spot& s : spots) {
            for (int spent = 0; spent < 2; ++spent) {
                const std::span<AimedChainShot> records = c.records;
                // Resets all records each time, so only record 2 lies near the ship and decides
                // the hit.
                for (AimedChainShot& r : records) r = AimedChainShot{0, 300, 200};
                records[2].x = playerX + s.ex;
                records[2].y = playerY + s.ey;
                // A hit is tested on spent records too; the hit leaves each record's active flag
                // unchanged, as the next check shows.
                for (AimedChainShot& r : records) r.active = spent ? 0 : 1;
                playerVulnerable = 1;
                c.move(0, 0);
                EXPECT_EQ(playerVulnerable, s.hits ? 0 : 1) << s.ex << "," << s.ey;
                EXPECT_EQ(records[2].active, spent ? 0 : 1);
            }
        }
        // A ship that cannot be hit is not tested.
        c.records[2] = AimedChainShot{0, playerX + c.boxLeft, playerY + c.boxTop};
        playerVulnerable = 0;
        c.move(0, 0);
        EXPECT_EQ(playerVulnerable, 0);
    }
}

// Headings just left or right of straight up give rotations outside 0..359: the picture is
// drawn with the same turn as the angle brought into range.
TEST_F(BossChains, TurnedChainsDrawAnyRotationAsTheSameTurn) {
    img::VALL301 = aimed_test::TopMarked(30);
    // Each case pairs a heading given to the chain with the turn expected in the drawing;
    // ExpectSameTurn checks that the two pictures agree.
    const aimed_test::RotationCase cases[] = {
        {280.5, 350}, {275.5, 355}, {-97.5, 7}, {-107.5, 17}, {90.5, 180}};
    // Boss1AimedC, a turned chain whose picture is the 30x30 one marked above.
    const Chain& c = kChains[2];
    const int left = 200 + LayoutProfile::offsetX;
    for (const aimed_test::RotationCase& rc : cases) {
        aimed_test::ExpectSameTurn(rc, img::VALL301, 30, left, 150, [&](float heading) {
            // Parks every record first, so record 0 is the only picture drawn; its fractional
            // place is expected at the whole-pixel corner left, 150.
            for (AimedChainShot& r : c.records) r = AimedChainShot{0, kParkX, kParkY};
            c.records[0].x = left + 0.7f;
            c.records[0].y = 150.2f;
            c.records[0].angle = heading;
            c.draw(0, 0);
        });
    }
}

TEST_F(BossChains, StripChainsAdvanceTheirCellEveryDrawAndWrapAfterSeven) {
    for (const Chain& c : kChains) {
        if (c.turned) continue;
        SCOPED_TRACE(c.name);
        // The last cell is 6: cell 6 wraps to 0, and any value past it, such as 7 or 9, also
        // restarts at 0.
        const int start[] = {0, 5, 6, 7, 9};  // a stage start may leave 7 to 9
        const int next[] = {1, 6, 0, 0, 0};
        for (int k = 0; k < 5; ++k) c.records[k].animFrame = start[k];
        c.draw(0, 0);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(c.records[k].animFrame, next[k]);
    }
}

// ---- The volley -----------------------------------------------------------------------------

struct VolleyGroup {
    int call;  // the Schedule call after a stage start that launches it
    int group;
};
// Group 0 returns 630 calls after its first launch, and group 1 does too (200 to 830), so the
// cycle is 630 calls long; the later returns of groups 2 to 4 fall after call 900.
const VolleyGroup kVolleyCalls[] = {{100, 0}, {200, 1}, {300, 2}, {440, 3},
                                    {500, 4}, {730, 0}, {830, 1}};
// x as an offset from the boss, y as a screen row; shot j of every group uses emitter j.
const float kVolleyEmitters[4][2] = {{150, 100}, {270, 100}, {90, 150}, {330, 150}};

// Reuses the chains' setup: boss 1 at 100+offsetX and 0, with the ship able to be hit.
class BossVolley : public BossChains {};

TEST_F(BossVolley, GroupsLaunchAtTheirTicksOfAWrappingCycle) {
    auto& shots = Boss1VolleyA::records;
    size_t next = 0;
    for (int call = 1; call <= 900; ++call) {
        Boss1VolleyA::Schedule(0, 0);
        for (int g = 0; g < 5; ++g) {
            // The list is sorted by call with at most one group per call, so one index walking
            // forward is enough.
            const bool due = next < std::size(kVolleyCalls) && kVolleyCalls[next].call == call &&
                             kVolleyCalls[next].group == g;
            for (int j = 0; j < 4; ++j) {
                EXPECT_EQ(shots[4 * g + j].active, due ? 1 : 0) << "call " << call << " g " << g;
            }
            if (due) ++next;
        }
        // Freeing every shot after each call means a group that is due never finds its records
        // still in flight.
        for (VolleyShot& s : shots) s.active = 0;
    }
    EXPECT_EQ(next, std::size(kVolleyCalls));
}

TEST_F(BossVolley, EveryShotAimsFromItsOwnEmitterAtItsOwnRandomSpeed) {
    playerX = boss1State.x + 190;  // the aim point between the two top emitters
    playerY = 380;
    kzRandom::Seed(77);
    // The generator's values for seed 77, drawn one per shot in record order.
    testing_support::ReferenceRand rand{77};
    int expectedSpeed[4];
    // Each shot's speed falls in 180 to 209, and the four draws come in record order.
    for (int& speed : expectedSpeed) speed = 180 + rand.Next() % 30;
    // The first 100 calls take the cycle up to group 0's launch.
    for (int call = 0; call < 100; ++call) Boss1VolleyA::Schedule(0, 0);
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(j);
        const VolleyShot& s = Boss1VolleyA::records[j];
        EXPECT_EQ(s.active, 1);
        EXPECT_EQ(s.x, boss1State.x + kVolleyEmitters[j][0]);
        EXPECT_EQ(s.y, kVolleyEmitters[j][1]);
        EXPECT_EQ(s.speed, expectedSpeed[j]);
        // The aim point is the ship's place plus 20 on each axis. With the ship at boss x + 190,
        // emitter 0 at boss x + 150 gets a dx of 60 and emitter 1 gets -60; dy is 300 from the top
        // emitters and 250 from the lower ones.
        EXPECT_EQ(s.dx, playerX + 20 - s.x);
        EXPECT_EQ(s.dy, playerY + 20 - s.y);
    }
    // The emitters straddle the aim point's column, so the four shots converge on it.
    const float rightward[] = {1, -1, 1, -1};
    for (int j = 0; j < 4; ++j) {
        // Emitters 0 and 2 lie left of the aim column at 210 and must head right; 1 and 3 lie
        // right of it and must head left. All four head down.
        EXPECT_GT(std::cos(Boss1VolleyA::records[j].angle) * rightward[j], 0) << j;
        EXPECT_GT(std::sin(Boss1VolleyA::records[j].angle), 0) << j;
    }
}

TEST_F(BossVolley, AShotThatHitsTheShipIsParkedAndLeavingShotsToo) {
    frameSeconds = 0;
    playerX = 200;
    playerY = 300;
    struct Spot {
        float x, y;
        bool parked;
        bool hits;
    };
    // The box runs from 10 to 30 across and 20 to 30 down from the ship, both ends inside, and a
    // hit parks the shot. A shot stays on the screen's right and bottom edges and at -20, and is
    // parked half a pixel beyond any of them.
    const Spot spots[] = {
        {playerX + 10, playerY + 20, true, true},
        {playerX + 30, playerY + 30, true, true},
        {playerX + 9.5f, playerY + 20, false, false},
        {kRight, 100, false, false},
        {kRight + 0.5f, 100, true, false},
        {300, kBottom, false, false},
        {300, kBottom + 0.5f, true, false},
        {-20, 100, false, false},
        {-20.5f, 100, true, false},
        {300, -20, false, false},
        {300, -20.5f, true, false},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(std::to_string(s.x) + "," + std::to_string(s.y));
        VolleyShot& shot = Boss1VolleyA::records[5];
        shot.active = 1;
        shot.x = s.x;
        shot.y = s.y;
        playerVulnerable = 1;
        Boss1VolleyA::Move(0, 0);
        EXPECT_EQ(shot.active, s.parked ? 0 : 1);
        EXPECT_EQ(shot.x, s.parked ? kParkX : s.x);
        EXPECT_EQ(playerVulnerable, s.hits ? 0 : 1);
    }
}

TEST_F(BossVolley, OnlyShotsInFlightAreDrawn) {
    img::VALL20 = Solid(20, 20, 0x07E0);
    // Drawn with its corner at the whole pixels 210 and 100, so it covers columns 210 to 229 and
    // rows 100 to 119.
    Boss1VolleyA::records[3] = VolleyShot{0, 0, 210.9f, 100.5f};
    Boss1VolleyA::records[3].active = 1;
    Boss1VolleyA::records[4] = VolleyShot{0, 0, 300, 100};  // spent, inside the field
    kzDraw::Clear();
    Boss1VolleyA::Draw(0, 0);
    // Exactly one 20x20 picture's worth of green shows that record 4, although spent inside the
    // field, is not drawn.
    EXPECT_EQ(CountPixels(0x07E0), 20 * 20);
    EXPECT_EQ(PixelAt(210, 100), 0x07E0);
    EXPECT_EQ(PixelAt(229, 119), 0x07E0);
    EXPECT_NE(PixelAt(230, 100), 0x07E0);
}

}  // namespace
