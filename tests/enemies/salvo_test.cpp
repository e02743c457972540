// The aimed salvos (from slot 0 or slot 1, freed and parked one by one), the aimed lines of 5
// (one per slot, freed whole where they stand once record 0 leaves) and the fan waves on
// their common timers.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <span>
#include <vector>

#include "enemies/enemy_pools.h"
#include "framework/draw/kz_draw.h"
#include "layout/layout_profile.h"
#include "player/player.h"
#include "tests/enemies/enemy_fixture.h"

namespace {

using enemy_test::EnemyTest;
using enemy_test::kStep;

constexpr double kPi = std::numbers::pi;
constexpr float kLeft = LayoutProfile::fieldLeft;

// Slot k of a family at (fieldLeft + 100k + 50, 60 + 20k).
void PlaceSlots(std::span<EnemySlot> slots) {
    // Slot 0 lands at (kLeft + 50, 60) and slot 2 at (kLeft + 250, 100), so each slot's launch
    // point, and the aim taken from it, differs from the others.
    for (size_t k = 0; k < slots.size(); ++k) {
        slots[k].x = kLeft + 100 * k + 50;
        slots[k].y = 60 + 20 * k;
    }
}

// One bullet group under test: its records, the family that fires it and its operations.
template <class Record>
struct GroupCase {
    const char* name;
    // The span views the group's own record array, so whatever a test writes through it is what
    // the group's operations see on their next call.
    std::span<Record> records;
    std::span<EnemySlot> family;
    void (*fire)(int, int);
    void (*move)(int, int);
    // Draw is kept apart from move, so a test can look at drawing without any record moving.
    void (*draw)(int, int);
};

// gtest finds this overload to print a case by its name, not as a byte dump.
template <class Record>
void PrintTo(const GroupCase<Record>& c, std::ostream* os) {
    *os << c.name;
}

// The third argument picks the member used as the case's fire: Fire for the lines, Schedule for
// the fans.
#define GROUP(group, family, fires) \
    { #group, group::records, family::slots, group::fires, group::Move, group::Draw }

// ---- Salvos ----

struct SalvoCase {
    const char* name;
    std::span<AimedChainShot> records;
    std::span<EnemySlot> family;
    void (*fire)(int, int);
    void (*move)(int, int);
    void (*draw)(int, int);
    // Index of the slot whose corner the whole salvo launches from.
    int emitter;
    // Offset of the launch point from the emitter's corner.
    float ox, oy;
    // One speed per record, in record order.
    std::vector<float> speeds;
};

void PrintTo(const SalvoCase& c, std::ostream* os) {
    *os << c.name;
}

// The variadic tail becomes the speeds vector, so its length must equal the group's record count,
// which the first salvo test asserts.
#define SALVO(group, family, emitter, ox, oy, ...)                                                 \
    SalvoCase {                                                                                    \
#group, group::records, family::slots, group::Fire, group::Move, group::Draw, emitter, ox, \
            oy, {                                                                                  \
            __VA_ARGS__                                                                            \
        }                                                                                          \
    }
// The Szak6 salvos launch 50 below the emitter's corner and the Szak13 ones 40 below; each ShotB
// has four records from slot 0 and each ShotC five from slot 1.
const SalvoCase kSalvos[] = {
    SALVO(Szak6CrosserAShotB, Szak6CrosserA, 0, 30, 50, 120, 160, 200, 240),
    SALVO(Szak6CrosserAShotC, Szak6CrosserA, 1, 30, 50, 120, 160, 200, 240, 280),
    SALVO(Szak6CrosserBShotB, Szak6CrosserB, 0, 30, 50, 120, 160, 200, 240),
    SALVO(Szak6CrosserBShotC, Szak6CrosserB, 1, 30, 50, 120, 160, 200, 240, 280),
    SALVO(Szak13CrosserAShotB, Szak13CrosserA, 0, 30, 40, 120, 160, 200, 240),
    SALVO(Szak13CrosserAShotC, Szak13CrosserA, 1, 30, 40, 120, 160, 200, 240, 280),
    SALVO(Szak13CrosserBShotB, Szak13CrosserB, 0, 30, 40, 120, 160, 200, 240),
    SALVO(Szak13CrosserBShotC, Szak13CrosserB, 1, 30, 40, 120, 160, 200, 240, 280),
};
#undef SALVO

class Salvo : public EnemyTest, public ::testing::WithParamInterface<SalvoCase> {
  protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // The slots are placed before the emitter is read, so the aim below is taken from the
        // placed coordinates.
        PlaceSlots(GetParam().family);
        const EnemySlot& e = GetParam().family[GetParam().emitter];
        // The aim point (ship + 22) straight below the launch point.
        playerX = e.x + GetParam().ox - 22;
        // For Szak6CrosserAShotB the launch point is (kLeft + 80, 110) and the aim point is (kLeft
        // + 80, 322), so the heading is straight down.
        playerY = 300;
    }
    // These recompute the launch point from the emitter's current position, so they follow any
    // later move of the slot.
    float LaunchX() const { return GetParam().family[GetParam().emitter].x + GetParam().ox; }
    float LaunchY() const { return GetParam().family[GetParam().emitter].y + GetParam().oy; }
};

TEST_P(Salvo, LeavesItsOneSlotTogetherOnOneAim) {
    const SalvoCase& c = GetParam();
    // Asserted first so that speeds[j] stays in range inside the loops.
    ASSERT_EQ(c.records.size(), c.speeds.size());
    c.fire(0, 0);
    for (size_t j = 0; j < c.records.size(); ++j) {
        const AimedChainShot& r = c.records[j];
        EXPECT_EQ(r.active, 1) << j;
        EXPECT_EQ(r.x, LaunchX()) << j;
        EXPECT_EQ(r.y, LaunchY()) << j;
        EXPECT_EQ(r.startX, r.x) << j;
        EXPECT_EQ(r.startY, r.y) << j;
        EXPECT_EQ(r.speed, c.speeds[j]) << j;
        // The aim point is the ship + 22 = (LaunchX, 322): dx is 0 and dy is what is left of the
        // way down.
        EXPECT_EQ(r.dx, 0) << j;
        EXPECT_EQ(r.dy, 322 - LaunchY()) << j;
        EXPECT_FLOAT_EQ(r.angle, kPi / 2) << j;
    }
    // One step of kStep seconds; x is checked only to 1e-4 because the float cosine of pi / 2 is
    // not exactly 0.
    c.move(0, 0);
    for (size_t j = 0; j < c.records.size(); ++j) {
        EXPECT_NEAR(c.records[j].x, LaunchX(), 1e-4) << j;
        EXPECT_FLOAT_EQ(c.records[j].y, LaunchY() + c.speeds[j] * kStep) << j;
    }
}

TEST_P(Salvo, ARecordThatLeavesIsParkedAndRefilledAtOnce) {
    const SalvoCase& c = GetParam();
    c.fire(0, 0);
    AimedChainShot& last = c.records.back();
    // Half a pixel past the right field bound is enough for the record to leave.
    last.x = LayoutProfile::fieldRight + 0.5f;
    c.move(0, 0);
    EXPECT_EQ(last.active, 0);
    EXPECT_EQ(last.x, -500);
    EXPECT_EQ(last.y, 2550);
    EXPECT_EQ(c.records[0].active, 1);
    // Next frame it is back at the emitter, which has moved on; the others fly on.
    c.family[c.emitter].y += 10;
    c.fire(0, 0);
    EXPECT_EQ(last.active, 1);
    EXPECT_EQ(last.y, LaunchY());
    // Record 0 was not refilled: it was launched 10 higher than the new LaunchY and has moved one
    // step since.
    EXPECT_FLOAT_EQ(c.records[0].y, LaunchY() - 10 + c.speeds[0] * kStep);
}

TEST_P(Salvo, StaysInsideTheFieldAndTheScreenEdges) {
    const SalvoCase& c = GetParam();
    struct Spot {
        float x, y;
        bool stays;
    };
    // 600 lies past the 640 program's field and inside the 800 program's.
    const Spot spots[] = {
        {600, 200, LayoutProfile::screenWidth == 800},
        {LayoutProfile::fieldRight, 200, true},
        {-20, 200, true},
        {-20.5f, 200, false},
        {200, -20, true},
        {200, -20.5f, false},
        {200, LayoutProfile::screenHeight, true},
        {200, LayoutProfile::screenHeight + 0.5f, false},
    };
    // Speed 0 keeps each record where it is put, so only the bound is tested and not the step.
    AimedChainShot& r = c.records[0];
    for (const Spot& s : spots) {
        r.active = 1;
        r.speed = 0;
        r.x = s.x;
        r.y = s.y;
        c.move(0, 0);
        EXPECT_EQ(r.active, s.stays ? 1 : 0) << s.x << "," << s.y;
    }
}

// A free record is still drawn, and its frame wraps after cell 6 (seven cells in all).
TEST_P(Salvo, DrawsEveryRecordFreeOrNotAndAnimatesSevenCells) {
    const SalvoCase& c = GetParam();
    AimedChainShot& r = c.records[0];
    r.active = 0;
    r.x = kLeft + 40;
    r.y = 40;
    r.animFrame = 6;
    kzDraw::Clear();
    c.draw(0, 0);
    // The pixel 9 across and 9 down from the record's corner carries the bullet colour.
    EXPECT_EQ(Pixel(kLeft + 49, 49), enemy_test::kBulletColour);
    EXPECT_EQ(r.animFrame, 0);
    c.draw(0, 0);
    EXPECT_EQ(r.animFrame, 1);
}

// A hit takes an offset from the ship's corner of 10 to 30 across and 20 to 30 down, edges
// included.
TEST_P(Salvo, ShipBoxIsTenToThirtyByTwentyToThirty) {
    const SalvoCase& c = GetParam();
    struct Touch {
        float ex, ey;
        bool hits;
    };
    const Touch touches[] = {{10, 20, true},     {30, 30, true},     {9.5f, 25, false},
                             {30.5f, 25, false}, {20, 19.5f, false}, {20, 30.5f, false}};
    // The ship is placed well inside the field, so no test point crosses a field bound.
    playerX = kLeft + 100;
    playerY = 200;
    AimedChainShot& r = c.records[0];
    for (const Touch& t : touches) {
        // The record and the ship's vulnerability are both re-armed for each point, so the points
        // do not depend on one another.
        r.active = 1;
        r.speed = 0;
        r.x = playerX + t.ex;
        r.y = playerY + t.ey;
        playerVulnerable = 1;
        c.move(0, 0);
        EXPECT_EQ(playerVulnerable, t.hits ? 0 : 1) << t.ex << "," << t.ey;
    }
}

INSTANTIATE_TEST_SUITE_P(Salvos, Salvo, ::testing::ValuesIn(kSalvos), enemy_test::CaseName());

// ---- Aimed lines of 5 ----

using LineCase = GroupCase<AimedChainShot>;
// The ShotA lines of the two Szak6 crosser families: three slots, five records each.
const LineCase kLines[] = {
    GROUP(Szak6CrosserAShotA, Szak6CrosserA, Fire),
    GROUP(Szak6CrosserBShotA, Szak6CrosserB, Fire),
};

class Line : public EnemyTest, public ::testing::WithParamInterface<LineCase> {
  protected:
    void SetUp() override {
        EnemyTest::SetUp();
        PlaceSlots(GetParam().family);
        // The aim point (ship + 15) level with slot 1's launch point, to its left.
        playerX = kLeft - 50;
        // The aim point's y is playerY + 15 = family[1].y + 25, the height of slot 1's launch
        // point; with slot 1 at y = 80 that is 105.
        playerY = GetParam().family[1].y + 25 - 15;
    }
    // Line i is records 5i to 5i + 4.
    std::span<AimedChainShot> LineOf(int i) const { return GetParam().records.subspan(5 * i, 5); }
};

TEST_P(Line, EachSlotSendsFiveOnOneHeadingAtFiveSpeeds) {
    const LineCase& c = GetParam();
    c.fire(0, 0);
    const float speeds[] = {260, 280, 300, 320, 340};
    // Three slots with five records each make up the line group.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 5; ++j) {
            const AimedChainShot& r = LineOf(i)[j];
            EXPECT_EQ(r.active, 1);
            EXPECT_EQ(r.x, c.family[i].x + 25) << i << j;
            EXPECT_EQ(r.y, c.family[i].y + 25) << i << j;
            EXPECT_EQ(r.speed, speeds[j]) << i << j;
            // dx and dy are the raw vector from the launch point to the aim point (ship + 15).
            EXPECT_EQ(r.dx, playerX + 15 - r.x) << i << j;
            EXPECT_EQ(r.dy, playerY + 15 - r.y) << i << j;
        }
    }
    // Line 1 heads straight left.
    EXPECT_FLOAT_EQ(LineOf(1)[0].angle, kPi);
    c.move(0, 0);
    // Record 4 is the fastest, at 340 px/s.
    EXPECT_FLOAT_EQ(LineOf(1)[4].x, c.family[1].x + 25 - 340 * kStep);
    EXPECT_NEAR(LineOf(1)[4].y, c.family[1].y + 25, 1e-4);
}

TEST_P(Line, RecordZeroLeavingFreesTheLineWhereItStands) {
    const LineCase& c = GetParam();
    struct Exit {
        float x, y;
        bool stays;
    };
    // 700 lies past the 640 screen's edge and on the 800 screen.
    const Exit exits[] = {
        {700, 200, LayoutProfile::screenWidth == 800},
        {LayoutProfile::screenWidth, 200, true},
        {-30, 200, true},
        {-30.5f, 200, false},
        {200, -30, true},
        {200, -30.5f, false},
        {200, LayoutProfile::screenHeight + 0.5f, false},
    };
    for (const Exit& e : exits) {
        // Clearing every record first lets each Fire refill all three lines.
        for (AimedChainShot& r : c.records) r.active = 0;
        c.fire(0, 0);
        for (AimedChainShot& r : c.records) r.speed = 0;
        LineOf(0)[0].x = e.x;
        LineOf(0)[0].y = e.y;
        // Record 3 sits well inside the field; it is still freed, which shows that record 0 alone
        // decides for its line.
        LineOf(0)[3].x = kLeft + 10;  // a faster one still on the field
        c.move(0, 0);
        for (const AimedChainShot& r : LineOf(0)) {
            EXPECT_EQ(r.active, e.stays ? 1 : 0) << e.x << "," << e.y;
        }
        // A freed line record is not parked: its x is left as it was.
        EXPECT_EQ(LineOf(0)[3].x, kLeft + 10);
        EXPECT_EQ(LineOf(1)[0].active, 1);
    }
}

TEST_P(Line, ClearShotsFreesInPlaceAndFreeRecordsStillMeetTheShip) {
    const LineCase& c = GetParam();
    c.fire(0, 0);
    for (AimedChainShot& r : c.records) r.speed = 0;
    clearShotsFlag = 1;
    c.move(0, 0);
    for (const AimedChainShot& r : c.records) EXPECT_EQ(r.active, 0);
    // Clearing frees the records in place; they are not parked.
    EXPECT_EQ(LineOf(2)[0].x, c.family[2].x + 25);
    // Reset here, since a flag still set would clear again on the next move.
    clearShotsFlag = 0;
    // Box [0, 30] x [10, 30], live or not.
    playerX = LineOf(2)[0].x - 30;
    playerY = LineOf(2)[0].y - 10;
    // The record is free, yet this move still takes the ship's vulnerability.
    c.move(0, 0);
    EXPECT_EQ(playerVulnerable, 0);
    kzDraw::Clear();
    c.draw(0, 0);
    // Unlike a free salvo record, the free line record leaves the pixel 15 across and 15 down from
    // it unlit.
    EXPECT_EQ(Pixel(static_cast<int>(LineOf(2)[0].x) + 15, static_cast<int>(LineOf(2)[0].y) + 15),
              0);
}

INSTANTIATE_TEST_SUITE_P(Lines, Line, ::testing::ValuesIn(kLines), enemy_test::CaseName());

// ---- Fan waves ----

// The fans fire from their timers: the case's fire is the group's Schedule.
using FanCase = GroupCase<AimedRingShot>;
// Each fan case's fire is the group's Schedule, which counts calls on the records' timers.
const FanCase kFans[] = {
    GROUP(Szak6CrosserAShotG, Szak6CrosserA, Schedule),
    GROUP(Szak6CrosserBShotG, Szak6CrosserB, Schedule),
};

class FanWave : public EnemyTest, public ::testing::WithParamInterface<FanCase> {
  protected:
    void SetUp() override {
        EnemyTest::SetUp();
        PlaceSlots(GetParam().family);
        // The aim point (ship + 20) straight below slot 0's launch point.
        playerX = GetParam().family[0].x + 32 - 20;
        playerY = 300;
    }
    // This adds up the active flags, each taken to be 0 or 1.
    int ActiveCount() const {
        int n = 0;
        for (const AimedRingShot& r : GetParam().records) n += r.active;
        return n;
    }
};

TEST_P(FanWave, FiveFansOfFiveEveryFortyCallsFromSlotZero) {
    const FanCase& c = GetParam();
    for (int call = 1; call <= 39; ++call) c.fire(0, 0);
    EXPECT_EQ(ActiveCount(), 0);
    c.fire(0, 0);  // the 40th call: fan 0
    // Offsets in degrees of the five bullets of a fan from the heading to the aim point.
    const double spread[] = {-24, -12, 0, 12, 24};
    for (int j = 0; j < 5; ++j) {
        const AimedRingShot& r = c.records[j];
        EXPECT_EQ(r.active, 1) << j;
        EXPECT_EQ(r.x, c.family[0].x + 32) << j;
        EXPECT_EQ(r.y, c.family[0].y + 40) << j;
        EXPECT_EQ(r.speed, 180) << j;
        // The aim point is straight below, so dx is 0 and the centre bullet heads at 90 degrees.
        EXPECT_EQ(r.dx, 0) << j;
        EXPECT_NEAR(r.angle, (90 + spread[j]) * kPi / 180, 1e-5) << j;
    }
    EXPECT_EQ(ActiveCount(), 5);
    // Fans 1 to 4 come at calls 80, 120, 160 and 200, which makes 25 records.
    for (int call = 41; call <= 200; ++call) c.fire(0, 0);
    EXPECT_EQ(ActiveCount(), 25);
    // Fan 4 (record 20) still leaves from slot 0, which has not moved.
    EXPECT_EQ(c.records[20].x, c.family[0].x + 32);
}

TEST_P(FanWave, TimersWrapAtTwoHundredFiftyAndBusyRecordsWait) {
    const FanCase& c = GetParam();
    // Record 0's timer counts every call; it reads 249 after 249 calls.
    for (int call = 1; call <= 249; ++call) c.fire(0, 0);
    EXPECT_EQ(c.records[0].timer, 249);
    c.fire(0, 0);
    // On the 250th call the timers wrap to 0, record 24's among them.
    EXPECT_EQ(c.records[24].timer, 0);
    // Fan 0 still flies but for record 1; its count comes up again and only record 1 goes.
    c.records[1].active = 0;
    // Record 1 is made free and parked; record 3, still flying, is marked with x = 12.
    c.records[1].x = -500;
    c.records[3].x = 12;
    // Forty calls bring fan 0's count round again: only the free record 1 is refilled, and the
    // flying record 3 keeps its x.
    for (int call = 1; call <= 40; ++call) c.fire(0, 0);
    EXPECT_EQ(c.records[1].active, 1);
    EXPECT_EQ(c.records[1].x, c.family[0].x + 32);
    EXPECT_EQ(c.records[3].x, 12);
}

TEST_P(FanWave, LeftOfTheLaunchPointTheAimTurnsAroundWithItsSpread) {
    const FanCase& c = GetParam();
    // The ship level with the launch point and to its left: aim 180 degrees.
    playerX = c.family[0].x + 32 - 20 - 100;
    playerY = c.family[0].y + 40 - 20;
    for (int call = 1; call <= 40; ++call) c.fire(0, 0);
    EXPECT_NEAR(c.records[0].angle, (180 - 24) * kPi / 180, 1e-5);
    EXPECT_NEAR(c.records[4].angle, (180 + 24) * kPi / 180, 1e-5);
}

TEST_P(FanWave, MovesOnlyRecordsInFlightAndDrawsThemAll) {
    const FanCase& c = GetParam();
    for (int call = 1; call <= 40; ++call) c.fire(0, 0);
    c.move(0, 0);
    // Record 2 has no spread and heads straight down at 180 px/s.
    EXPECT_FLOAT_EQ(c.records[2].y, c.family[0].y + 40 + 180 * kStep);
    // Bounds: x < -16 leaves, x = -16 stays.
    c.records[0].x = -16;
    c.records[0].speed = 0;
    c.records[1].x = -16.5f;
    c.records[1].speed = 0;
    c.move(0, 0);
    EXPECT_EQ(c.records[0].active, 1);
    EXPECT_EQ(c.records[1].active, 0);
    // A record that leaves is parked at y = 2550.
    EXPECT_EQ(c.records[1].y, 2550);
    // A free record on the ship is skipped: no hit.
    AimedRingShot& free = c.records[10];
    free.x = playerX + 20;
    free.y = playerY + 26;
    c.move(0, 0);
    EXPECT_EQ(playerVulnerable, 1);
    // But it is drawn, and its frame runs through 16 cells: the 15th is followed by the 16th,
    // the 16th by the first.
    free.x = kLeft + 40;
    free.y = 40;
    // Cell 14 goes to 15, then wraps to 0: 16 cells in all.
    free.animFrame = 14;
    kzDraw::Clear();
    c.draw(0, 0);
    // The pixel 7 across and 7 down from the record's corner carries the bullet colour.
    EXPECT_EQ(Pixel(kLeft + 47, 47), enemy_test::kBulletColour);
    EXPECT_EQ(free.animFrame, 15);
    c.draw(0, 0);
    EXPECT_EQ(free.animFrame, 0);
}

INSTANTIATE_TEST_SUITE_P(Fans, FanWave, ::testing::ValuesIn(kFans), enemy_test::CaseName());

}  // namespace
