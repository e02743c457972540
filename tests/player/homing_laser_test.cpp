// The homing lasers: the trains that leave while a crosser slot lives, the curve's bands and
// the gaps between them, the straight and the homing flight after it, the field's bounds, and
// the strike in the lock point's square that hits the slot and scores 300.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "enemies/aim.h"
#include "framework/system/kz_system.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"
#include "player/player.h"
#include "tests/player/player_fixture.h"

namespace {

using player_test::PlayerTest;

constexpr float kDt = 1.0f / 64;      // each Move adds 30/64 = 0.46875 to the age
// Fly subtracts this step from the wanted age, so after one Move the segment's age equals that
// value exactly and the tests can compare ages with EXPECT_EQ.
constexpr float kAgeStep = 30 * kDt;  // exact in binary
constexpr float kOffX = LayoutProfile::offsetX;

class HomingTest : public PlayerTest {
  protected:
    // A frame time of 1/64 fixes the age step and the pixel steps checked below; a launch starts
    // at (playerX + 20, playerY + 10), so the ship's place sets where new segments appear.
    void SetUp() override {
        PlayerTest::SetUp();
        frameSeconds = kDt;
        gameMode = 1;
        playerX = kOffX + 300;
        playerY = 350;
    }
    // Segment s of train t of group B, flying at (x, y) with the age it will have after the
    // next Move's step.
    static LaserSegment& Fly(int t, int s, float x, float y, float ageAfter, float angle = 0) {
        // Each train holds 15 segments, so train t, segment s sits at index t * 15 + s; train 1's
        // segments are 15 to 29.
        LaserSegment& seg = HomingLaserB::segments[static_cast<size_t>(t * 15 + s)];
        seg.active = 1;
        seg.x = x;
        seg.y = y;
        // Move adds kAgeStep before the segment moves; for example, ageAfter 5.5 is stored as
        // 5.03125 and read back as 5.5.
        seg.age = ageAfter - kAgeStep;
        seg.angle = angle;
        return seg;
    }
};

// ---- Trains ----

TEST_F(HomingTest, TrainsLeaveOnTheFirstToFourteenthAndHundredFortyFirstToHundredFiftyFourth) {
    // Slot 1 of the crosser family drives train 1, whose segments are checked at indexes 15 to 29.
    EnemySlot& target = Szak6CrosserB::slots[1];
    int activeFrames = 0;
    // 400 calls give 267 active frames, enough to pass the third launch window (active frames 281
    // to 294).
    for (int call = 1; call <= 400; ++call) {
        // The slot lives on two calls in three; only those count.
        target.active = call % 3 == 0 ? 0 : 1;
        HomingLaserB::Schedule();
        if (target.active) ++activeFrames;
        std::vector<int> launched;
        for (int s = 0; s < 15; ++s) {
            LaserSegment& seg = HomingLaserB::segments[static_cast<size_t>(15 + s)];
            if (seg.active) launched.push_back(s);
            seg.active = 0;  // gone before it comes up again
        }
        std::vector<int> expected;
        // Active frame n launches segment n, so segment 0 never leaves in these windows; for
        // example, call 211 is the 141st active frame (211 - 70 skipped calls) and launches
        // segment 1 of the second window.
        if (target.active && activeFrames <= 14) expected.push_back(activeFrames);
        if (target.active && activeFrames >= 141 && activeFrames <= 154)
            expected.push_back(activeFrames - 140);
        if (target.active && activeFrames >= 281 && activeFrames <= 294)
            expected.push_back(activeFrames - 280);
        EXPECT_EQ(launched, expected) << "call " << call << ", active frame " << activeFrames;
    }
    // The other trains' slots never lived.
    for (int i : {0, 14, 30, 44})
        EXPECT_EQ(HomingLaserB::segments[static_cast<size_t>(i)].active, 0);
}

TEST_F(HomingTest, ASegmentStillInFlightIsNotLaunchedAgain) {
    Szak6CrosserB::slots[0].active = 1;
    // With the counter at 2, this call steps it to 3, and segment 3 is already flying, so its
    // place must stay untouched while the counter still advances.
    homingLaserCounter[1][0] = 2;
    LaserSegment& seg = Fly(0, 3, 123, 45, 20);
    HomingLaserB::Schedule();
    EXPECT_EQ(seg.x, 123);
    EXPECT_EQ(homingLaserCounter[1][0], 3);
}

TEST_F(HomingTest, ALaunchStartsAtTheShipAndOnlyGroupATurns) {
    const float pi = std::numbers::pi_v<float>;
    // Both groups launch train 2, segment 5, which is index 2 * 15 + 5 = 35.
    HomingLaserA::Spawn(2, 5);
    HomingLaserB::Spawn(2, 5);
    const LaserSegment& a = HomingLaserA::segments[35];
    const LaserSegment& b = HomingLaserB::segments[35];
    EXPECT_EQ(a.x, playerX + 20);
    EXPECT_EQ(a.y, playerY + 10);
    EXPECT_EQ(a.age, 0);
    // The launch heading is -3 degrees in radians; group A's segment points the opposite way, pi
    // further round, while group B's keeps the bare value.
    const float reset = -3 * pi / 180;
    EXPECT_FLOAT_EQ(a.angle, reset + pi);
    EXPECT_FLOAT_EQ(b.angle, reset);
}

TEST_F(HomingTest, MovingAloneLaunchesNothing) {
    // Even with a live slot, Move only flies segments that are already active; launching happens
    // in Schedule.
    Szak6CrosserA::slots[0].active = 1;
    for (int i = 0; i < 20; ++i) HomingLaserA::Move();
    for (const LaserSegment& seg : HomingLaserA::segments) EXPECT_EQ(seg.active, 0);
}

// ---- The curve ----

struct Band {
    const char* name;
    float age;  // after the frame's step
    // Whole pixels the segment moves on x and y during the one Move made at this age.
    int dx, dy;
};
// gtest prints this name in place of the raw bytes when a parameter fails.
void PrintTo(const Band& b, std::ostream* os) {
    *os << b.name;
}

class Curve : public HomingTest, public testing::WithParamInterface<Band> {};

TEST_P(Curve, MovesByTheBandThatHoldsItsAgeAndStandsStillBetween) {
    const Band& b = GetParam();
    // Segment 4 of train 0 starts at (kOffX + 300, 300) and heading 0, so any move comes only from
    // the band, or from the straight step at age 45 and later.
    LaserSegment& seg = Fly(0, 4, kOffX + 300, 300, b.age);
    HomingLaserB::Move();
    EXPECT_EQ(seg.age, b.age);
    EXPECT_FLOAT_EQ(seg.x, kOffX + 300 + static_cast<float>(b.dx));
    EXPECT_FLOAT_EQ(seg.y, 300 + static_cast<float>(b.dy));
}

// The bands run 0 to 5 at (-6, 3), 6 to 10 at (-6, 1), 11 to 15 at (-7, 0), 16 to 20 at (-7, -2),
// from 21 at (-7, -7), 26 to 30 at (-3, -7), 31 to 40 at (-1, -7) and 41 to 45 at (0, -7); an age
// between two bands, such as 5.5, moves nothing.
INSTANTIATE_TEST_SUITE_P(
    Bands, Curve,
    testing::Values(Band{"Start", 0.46875f, -6, 3}, Band{"FirstEnd", 5, -6, 3},
                    Band{"GapAfterFive", 5.5f, 0, 0}, Band{"SecondStart", 6, -6, 1},
                    Band{"SecondEnd", 10, -6, 1}, Band{"GapAfterTen", 10.5f, 0, 0},
                    Band{"ThirdStart", 11, -7, 0}, Band{"ThirdEnd", 15, -7, 0},
                    Band{"FourthStart", 16, -7, -2}, Band{"FourthEnd", 20, -7, -2},
                    Band{"GapAfterTwenty", 20.5f, 0, 0}, Band{"FifthStart", 21, -7, -7},
                    Band{"SixthStart", 26, -3, -7}, Band{"SixthEnd", 30, -3, -7},
                    Band{"GapAfterThirty", 30.5f, 0, 0}, Band{"SeventhStart", 31, -1, -7},
                    Band{"SeventhEnd", 40, -1, -7}, Band{"GapAfterForty", 40.5f, 0, 0},
                    Band{"LastStart", 41, 0, -7},
                    // At 45 the last band and the straight step at angle 0 both apply.
                    Band{"LastEndAndStraight", 45, 10, -7}, Band{"StraightOnly", 46, 10, 0}),
    [](const testing::TestParamInfo<Band>& info) { return std::string(info.param.name); });

// Past the curve the unlocked step is 10 times the cosine on x and 16 times the sine on y: at -3
// degrees that is 10 * 0.9986 = 9.986 across and 16 * -0.0523 = -0.837 down.
TEST_F(HomingTest, AfterTheCurveAnUnlockedSegmentFliesTenAcrossAndSixteenAlongTheSine) {
    const float minus3 = -3 * std::numbers::pi_v<float> / 180;
    LaserSegment& seg = Fly(0, 4, kOffX + 300, 300, 50, minus3);
    HomingLaserB::Move();
    EXPECT_NEAR(seg.x, kOffX + 300 + 9.986f, 1e-3);
    EXPECT_NEAR(seg.y, 300 - 0.837f, 1e-3);
}

TEST_F(HomingTest, ALockedTargetIsSteeredToFromTheNextFrame) {
    LockTarget& point = Szak6CrosserB::locks[0];
    // A locked point at (kOffX + 100, 100); the segment aims at this point plus 20 on each axis.
    point = LockTarget{static_cast<int>(kOffX) + 100, 100, 1, 0};
    LaserSegment& seg = Fly(0, 4, kOffX + 300, 300, 50, 0);
    HomingLaserB::Move();
    // Ten along the old heading, then aimed at the point plus 20.
    EXPECT_FLOAT_EQ(seg.x, kOffX + 310);
    EXPECT_FLOAT_EQ(seg.y, 300);
    EXPECT_FLOAT_EQ(seg.aimDx, -190);
    EXPECT_FLOAT_EQ(seg.aimDy, -180);
    EXPECT_FLOAT_EQ(seg.angle, AimHeading(-190, -180));
    const float angle = seg.angle;
    HomingLaserB::Move();
    // Once the segment is steered, both axes step 10 along the new heading, not the 16 of the
    // unlocked sine.
    EXPECT_NEAR(seg.x, kOffX + 310 + 10 * std::cos(angle), 1e-4);
    EXPECT_NEAR(seg.y, 300 + 10 * std::sin(angle), 1e-4);
}

// ---- Bounds ----

struct Edge {
    const char* name;
    float x, y;
    // Whether the segment should still be active after one Move.
    bool stays;
};
void PrintTo(const Edge& e, std::ostream* os) {
    *os << e.name;
}

class SegmentEdge : public HomingTest, public testing::WithParamInterface<Edge> {};

TEST_P(SegmentEdge, ASegmentLeavesOnlyPastTheField) {
    const Edge& e = GetParam();
    // At age 5.5 the segment stands still, so only its starting place decides whether it is
    // removed.
    LaserSegment& seg = Fly(0, 4, e.x, e.y, 5.5f);  // in a gap: it stands still
    HomingLaserB::Move();
    EXPECT_EQ(seg.active, e.stays ? 1 : 0);
    if (!e.stays) {
        // A removed segment is parked at (-500, 2550) with its age reset to 0.
        EXPECT_EQ(seg.x, -500);
        EXPECT_EQ(seg.y, 2550);
        EXPECT_EQ(seg.age, 0);
    }
}

constexpr float kLeft = LayoutProfile::fieldLeft;
constexpr float kRight = LayoutProfile::fieldRight;
constexpr float kBottom = LayoutProfile::screenHeight;

// A segment stays on the bounds kLeft - 20, kRight, -20 and the screen height, all inclusive; half
// a pixel past any of them removes it.
INSTANTIATE_TEST_SUITE_P(
    Bounds, SegmentEdge,
    testing::Values(Edge{"OnLeft", kLeft - 20, 200, true},
                    Edge{"PastLeft", kLeft - 20.5f, 200, false}, Edge{"OnRight", kRight, 200, true},
                    Edge{"PastRight", kRight + 0.5f, 200, false},
                    Edge{"OnTop", kLeft + 100, -20, true},
                    Edge{"PastTop", kLeft + 100, -20.5f, false},
                    Edge{"OnBottom", kLeft + 100, kBottom, true},
                    Edge{"PastBottom", kLeft + 100, kBottom + 0.5f, false},
                    // On the 800x600 field, past the 640x480 one.
                    Edge{"AtSixHundred", 600, 200, LayoutProfile::screenWidth == 800}),
    [](const testing::TestParamInfo<Edge>& info) { return std::string(info.param.name); });

TEST_F(HomingTest, ClearingTheShotsRemovesEverySegment) {
    LaserSegment& seg = Fly(2, 9, kOffX + 300, 300, 20);
    // With the clear flag set, Move deactivates a segment that is standing well inside the field.
    clearShotsFlag = 1;
    HomingLaserB::Move();
    EXPECT_EQ(seg.active, 0);
}

// ---- Strikes ----

struct Strike {
    const char* name;
    int segment;
    // Existing comment aside, d and e run from the point's x and y; the square spans 0 to 40 on
    // both, edges included.
    float d, e;  // the segment's corner from the lock point
    // Whether Move deactivates the segment.
    bool removed;
    // Score expected after the Move: 300 for a strike that counts, otherwise 0.
    int points;
};
void PrintTo(const Strike& s, std::ostream* os) {
    *os << s.name;
}

class SquareStrike : public HomingTest, public testing::WithParamInterface<Strike> {};

TEST_P(SquareStrike, TheLastSegmentOfATrainHitsItsSlotForThreeHundred) {
    const Strike& c = GetParam();
    // The point of a crosser that left: parked inside the field, and not locked.
    LockTarget& point = Szak6CrosserB::locks[2];
    // The point is unlocked (third field 0), but the strike below still counts, so this square
    // test does not depend on the lock flag.
    point = LockTarget{static_cast<int>(kOffX) + 290, 0, 0, 0};
    Szak6CrosserB::slots[2].active = 0;
    // Train 2 pairs with slot 2 and lock 2; age 5.5 holds the segment still, so its corner is
    // exactly (point + d, e).
    LaserSegment& seg = Fly(2, c.segment, kOffX + 290 + c.d, c.e, 5.5f);
    HomingLaserB::Move();
    EXPECT_EQ(seg.active, c.removed ? 0 : 1);
    // A hit on a slot that is gone still marks it.
    EXPECT_EQ(Szak6CrosserB::slots[2].hitFlag, c.points > 0 ? 1 : 0);
    EXPECT_EQ(score, c.points);
    // Slots 0 and 1 keep hitFlag 0, so train 2 strikes only its own slot.
    EXPECT_EQ(Szak6CrosserB::slots[0].hitFlag + Szak6CrosserB::slots[1].hitFlag, 0);
}

// Only segment 14, the train's last, scores and marks the slot; earlier segments in the square are
// removed with no hit and no points.
INSTANTIATE_TEST_SUITE_P(Square, SquareStrike,
                         testing::Values(Strike{"LastOnCorner", 14, 0, 0, true, 300},
                                         Strike{"LastOnFarCorner", 14, 40, 40, true, 300},
                                         Strike{"LastPastRight", 14, 40.5f, 20, false, 0},
                                         Strike{"LastPastBottom", 14, 20, 40.5f, false, 0},
                                         Strike{"LastLeftOfIt", 14, -0.5f, 20, false, 0},
                                         Strike{"LastAboveIt", 14, 20, -0.5f, false, 0},
                                         Strike{"EarlierSegmentOnlyVanishes", 13, 20, 20, true, 0},
                                         Strike{"FirstLaunchedOnlyVanishes", 1, 20, 20, true, 0}),
                         [](const testing::TestParamInfo<Strike>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(HomingTest, TheFourGroupsHitTheirOwnFamilies) {
    // References let each case reach the group's own static segments, slot and lock point.
    struct Case {
        std::array<LaserSegment, 45>& segments;
        void (*move)(int, int);
        EnemySlot& slot;
        LockTarget& point;
    };
    for (const Case& c : {Case{HomingLaserA::segments, HomingLaserA::Move, Szak6CrosserA::slots[1],
                               Szak6CrosserA::locks[1]},
                          Case{HomingLaserB::segments, HomingLaserB::Move, Szak6CrosserB::slots[1],
                               Szak6CrosserB::locks[1]},
                          Case{HomingLaserC::segments, HomingLaserC::Move, Szak13CrosserA::slots[1],
                               Szak13CrosserA::locks[1]},
                          Case{HomingLaserD::segments, HomingLaserD::Move, Szak13CrosserB::slots[1],
                               Szak13CrosserB::locks[1]}}) {
        // Score accumulates across groups, so it is reset for each case.
        score = 0;
        c.point = LockTarget{static_cast<int>(kOffX) + 200, 100, 1, 0};
        // Segment 14 of train 1 (index 29) is the one that strikes slot 1 through lock 1.
        LaserSegment& seg = c.segments[15 + 14];
        // The corner is 10 pixels right of and below the point, inside its 40-pixel square, and
        // the age lands on 5.5 after the step, so the segment holds still.
        seg = LaserSegment{kOffX + 210, 110, 1, 0, 0, 0, 0, 0, 0, 5.5f - kAgeStep};
        c.move(0, 0);
        EXPECT_EQ(c.slot.hitFlag, 1);
        EXPECT_EQ(score, 300);
        // The strike does not unlock the point.
        EXPECT_EQ(c.point.locked, 1);
    }
}

}  // namespace
