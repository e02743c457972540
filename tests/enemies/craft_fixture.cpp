/*
 * Shared checks for the craft families and the fixture that gives them pictures. The Expect
 * helpers drive a family's Schedule, Move or Spawn through plain function pointers and read the
 * results straight from the family's slot span. ExpectArrivals looks at the first five slots; the
 * other helpers work on slot 0. Each of those overwrites the fields it relies on before calling,
 * so earlier state matters only to ExpectArrivals, which counts calls from the stage it is handed.
 * CraftTest loads every picture over the EnemyTest field in SetUp and zeroes the same handles in
 * TearDown before the base class tears down.
 */
#include "tests/enemies/craft_fixture.h"

#include "framework/draw/kz_draw.h"
#include "game/flow/assets.h"
#include "tests/support/strip_picture.h"

namespace enemy_test {

using testing_support::Filled;
using testing_support::Strip;

namespace {

// Every handle SetUp fills, so TearDown can zero them all from one list; a picture added to SetUp
// belongs here too.
ImageHandle* const kHandles[] = {&img::SZAK21,  &img::SZAK22, &img::SZAK30,  &img::SZAK31,
                                 &img::SZAK32,  &img::SZAK33, &img::SZAK40,  &img::SZAK41,
                                 &img::ZBAK3B,  &img::ROCK1,  &img::VAL151L, &img::VAL16241,
                                 &img::VAL20241};

}  // namespace

void ExpectArrivals(std::span<EnemySlot> slots, void (*schedule)(int, int), float entryX,
                    float entryY, bool clearsTimer) {
    // Slot k turns live on call 30 (k + 1): slot 0 on call 30, slot 4 on the last call, 150.
    // ASSERT stops the check at the first wrong call, so later calls don't pile up failures.
    for (int call = 1; call <= 150; ++call) {
        schedule(0, 0);
        for (int k = 0; k < 5; ++k) {
            ASSERT_EQ(slots[k].active, call >= 30 * (k + 1) ? 1 : 0)
                << "call " << call << " slot " << k;
        }
    }
    for (int k = 0; k < 5; ++k) {
        const EnemySlot& slot = slots[k];
        EXPECT_EQ(slot.x, entryX) << k;
        EXPECT_EQ(slot.y, entryY) << k;
        EXPECT_EQ(slot.vx, 0) << k;
        EXPECT_EQ(slot.vy, 0) << k;
        EXPECT_EQ(slot.movePhase, 0) << k;
        // Worked: slot 1 arrives at call 60 and, with its timer restarted then, counts the
        // remaining 90 calls, 150 - 60; a timer left running reads all 150.
        EXPECT_EQ(slot.spawnTimer, clearsTimer ? 150 - 30 * (k + 1) : 150) << k;
    }
    if (clearsTimer) return;
    schedule(0, 0);
    for (const EnemySlot& slot : slots) EXPECT_EQ(slot.spawnTimer, 0);
}

void ExpectExits(std::span<EnemySlot> slots, void (*move)(int, int), std::span<const Place> places,
                 float parkX) {
    EnemySlot& slot = slots[0];
    for (const Place& place : places) {
        // Starting each place from a default slot keeps the velocity, phase and hit state of the
        // previous place out of the Move, so only the position decides.
        slot = EnemySlot{};
        slot.active = 1;
        slot.x = place.x;
        slot.y = place.y;
        move(0, 0);
        EXPECT_EQ(slot.active, place.stays ? 1 : 0) << place.x << "," << place.y;
        if (place.stays) continue;
        EXPECT_EQ(slot.x, parkX) << place.x << "," << place.y;
        EXPECT_EQ(slot.y, 2550) << place.x << "," << place.y;
    }
}

void ExpectLegs(std::span<EnemySlot> slots, void (*spawn)(int, int), void (*move)(int, int),
                float rate, const std::array<Leg, 5>& legs) {
    constexpr float kInside[] = {5, 15, 25, 35, 70};
    const float x = LayoutProfile::offsetX + 200;
    EnemySlot& slot = slots[0];
    for (int leg = 0; leg < 5; ++leg) {
        // Freed first so spawn brings slot 0 in afresh; its drawn entry is then overwritten.
        slot.active = 0;
        spawn(0, 0);
        slot.x = x;
        slot.y = 200;
        slot.vx = 64;
        slot.vy = -32;
        slot.movePhase = kInside[leg];
        move(0, 0);
        // With kStep at 1/64, the velocity (64, -32) moves it by (1, -0.5). The velocity in force
        // before the call is used, and the leg's velocity only afterwards.
        EXPECT_EQ(slot.x, x + 1) << leg;
        EXPECT_EQ(slot.y, 199.5f) << leg;
        EXPECT_EQ(slot.movePhase, kInside[leg] + rate * kStep) << leg;
        EXPECT_EQ(slot.vx, legs[leg].vx) << leg;
        EXPECT_EQ(slot.vy, legs[leg].vy) << leg;
    }
    // Between two legs the velocity stays; past 101 the path starts again.
    slot.vx = 64;
    // 10.25 lies in the gap between the first two windows, so no leg sets vx.
    slot.movePhase = 10.25f;
    move(0, 0);
    EXPECT_EQ(slot.vx, 64);
    slot.movePhase = 100.9f;
    move(0, 0);
    EXPECT_EQ(slot.movePhase, 0);
}

void ExpectLegEdges(std::span<EnemySlot> slots, void (*move)(int, int), float rate,
                    const std::array<Leg, 5>& legs) {
    struct Landing {
        float phase;
        int leg;
    };
    const float step = rate * kStep;
    EnemySlot& slot = slots[0];
    for (const Landing& at :
         {Landing{0 + step, 0}, Landing{10, 0}, Landing{11, 1}, Landing{20, 1}, Landing{21, 2},
          Landing{30, 2}, Landing{31, 3}, Landing{40, 3}, Landing{41, 4}, Landing{100, 4}}) {
        SCOPED_TRACE(testing::Message() << "phase " << at.phase);
        slot = EnemySlot{};
        slot.active = 1;
        slot.x = LayoutProfile::offsetX + 200;
        slot.y = 200;
        slot.vx = 64;
        slot.vy = -32;
        // Starting one step short makes the single Move land on at.phase. ASSERT_EQ demands exact
        // float equality, and a miss ends the loop.
        slot.movePhase = at.phase - step;
        move(0, 0);
        ASSERT_EQ(slot.movePhase, at.phase);
        EXPECT_EQ(slot.vx, legs[at.leg].vx);
        EXPECT_EQ(slot.vy, legs[at.leg].vy);
    }
}

void CraftTest::SetUp() {
    EnemyTest::SetUp();
    img::SZAK21 = Filled(90, 90, kBodyColour);
    img::SZAK22 = Filled(90, 90, kBodyColour);
    for (ImageHandle* strip : {&img::SZAK30, &img::SZAK31, &img::SZAK32, &img::SZAK33})
        *strip = Strip(100, 5, 100, StripCell);
    img::SZAK40 = Filled(119, 119, kBodyColour);
    img::SZAK41 = Filled(119, 119, kBodyColour);
    img::ZBAK3B = Filled(640, 80, kLargeBlastColour);
    img::ROCK1 = Filled(60, 60, kCraftMarkerColour);
    img::VAL151L = Strip(30, 2, 30, [](int n) { return n == 0 ? kStreamCell0 : kStreamCell1; });
    img::VAL16241 = Filled(16 * 24, 16, kBulletColour);
    img::VAL20241 = Filled(20 * 24, 20, kBulletColour);
}

void CraftTest::TearDown() {
    // Zeroes each handle before the base teardown so no picture outlives the test.
    for (ImageHandle* handle : kHandles) *handle = 0;
    EnemyTest::TearDown();
}

}  // namespace enemy_test
