// The falling drops of the bosses: twin drops, triplets, arms, fans, arcs and walls, one table of
// every family with the launch ticks, launch points, speeds and hit boxes the game gives them.
#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <utility>
#include <vector>

#include "bosses/common/boss_drop.h"
#include "tests/bosses/boss_shot_fixture.h"

namespace {

// Marks a group that no Schedule call launches within the cycle. The launch test leaves such
// groups out of its expected list.
constexpr int kNever = -1;

// A launch offset measured from the boss's corner.
struct Point {
    float x, y;
};
// Edges of the offset from the ship to the drop that still count as a hit, all inclusive. The hit
// test places the ship so that drop minus ship equals each corner.
struct Box {
    float left, right, top, bottom;
};

// One row per family: how its Schedule calls launch the groups, where they start, how they move,
// and what they hit.
struct DropCase {
    const char* name;
    void (*schedule)(int, int);
    void (*move)(int, int);
    std::span<ShotRecord> records;
    BossState* boss;
    // Records are split into consecutive groups of this many. Group g owns records g*members to
    // g*members+members-1, and ticks needs one entry per group.
    int members;
    std::vector<int> ticks;   // the Schedule call that first launches each group, or kNever
    // With kTwinTicks1 and 160, group 0 launches at call 10 and again at call 160. Every timer
    // then reads 10, so the cycle is 150 calls long.
    int secondOfGroup0;       // the call that launches group 0 again when it has left
    int timerAfterSecond;     // the timers after that call
    std::vector<Point> from;  // each member's launch point from the boss's corner
    // Downward speed in px/s. At the fixture's frame time one Move adds a quarter of it, so 280
    // becomes 70 px.
    float fall;
    std::vector<float> flying;  // each member's sideways px/s in flight
    std::vector<float> parked;  // each member's sideways px/s while parked
    Box box;
    // False only for the two Boss1 column families, Boss1ShotC and Boss1ShotD, whose records stay
    // active through the clear flag.
    bool clears;  // parked at once by the clear flag
};

void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.name;
}

// Supplies the name, Schedule, Move and records fields in table order. The row then continues with
// the boss state.
#define OPS(name) #name, &name::Schedule, &name::Move, name::records

// Only eight of the ten twin groups launch inside this 150-call cycle. The gaps after 30 and 90
// are pauses with no launch.
const std::vector<int> kTwinTicks1{10, 20, 30, 70, 80, 90, 130, 140, kNever, kNever};
const std::vector<int> kTwinTicks{10, 20, 30, 40, 50, 80, 90, 100, 110, 120};
// Twenty single-record arm groups, one every 10 calls. The last never launches before the wrap at
// call 200.
const std::vector<int> kArmTicks{10,  20,  30,  40,  50,  60,  70,  80,  90,  100,
                                 110, 120, 130, 140, 150, 160, 170, 180, 190, kNever};
const std::vector<int> kBy30{30, 60, 90, 120, 150, 180, 210, 240, 270, 300};
const std::vector<int> kBy60{60, 120, 180, 240, 300, 360, 420, 480, 540, 600};
const std::vector<int> kBy80{80, 160, 240, 320, 400, 480, 560, 640, 720, 800};
// Three quick launches, a pause, three more, a pause, then four. Each group still gets its own
// tick.
const std::vector<int> kPaired{10, 20, 30, 60, 70, 80, 110, 120, 130, 140};
// Sideways drifts per member. kSpread120 sends a pair apart, the left member going left.
const std::vector<float> kStill2{0, 0}, kStill1{0}, kSpread120{-120, 120}, kSpread20{-20, 20};
const std::vector<float> kFan5{-100, -50, 0, 50, 100};
const Box kBox20{10, 30, 20, 30};

// A symmetric V: members m and 4 - m share a row. Five(150, 90, 113, 120) puts all five at x 150
// with y 90, 113, 120, 113 and 90.
std::vector<Point> Five(float x, float p0, float p1, float p2) {
    return {{x, p0}, {x, p1}, {x, p2}, {x, p1}, {x, p0}};
}
// A wall: 5 members 22 px apart from x on the flat V.
std::vector<Point> Wall(float x) {
    // Wall(76), for example, spans x 76 to 164, with the middle member lowest at y 80.
    return {{x, 50}, {x + 22, 73}, {x + 44, 80}, {x + 66, 73}, {x + 88, 50}};
}
const std::vector<int> kBy10{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
const std::vector<int> kBy20{20, 40, 60, 80, 100, 120, 140, 160, 180, 200};
const std::vector<int> kTriplets{20, 40, 60, 80, 100, 140, 160, 180, 200, 220};
// Four launches 10 apart, then bursts of three. Later ticks are farther apart than the first ones.
const std::vector<int> kBursts{10, 20, 30, 40, 100, 110, 120, 180, 190, 200};
const std::vector<float> kWall5{-100, 0, 0, 0, 100};
const Box kArcBox{0, 20, 0, 20};

// Rows are grouped by shape: twin drops, arms, falling groups, then the pairs, fans, arcs and
// walls of bosses 6 to 8.
const DropCase kDrops[] = {
    // Twin drops: pairs of the left and right bullet.
    {OPS(Boss1ShotA),
     &boss1State,
     2,
     kTwinTicks1,
     160,
     10,
     {{120, 130}, {280, 130}},
     280,
     kStill2,
     kStill2,
     {0, 20, 0, 20},
     true},
    {OPS(Boss1ShotB),
     &boss1State,
     2,
     kTwinTicks1,
     160,
     10,
     {{120, 130}, {280, 130}},
     250,
     kSpread120,
     kSpread120,
     {0, 20, 0, 20},
     true},
    {OPS(Boss1ShotE),
     &boss1State,
     2,
     kTwinTicks,
     150,
     10,
     {{110, 170}, {310, 170}},
     200,
     kStill2,
     kStill2,
     {10, 30, 20, 30},
     true},
    {OPS(Boss1ShotF),
     &boss1State,
     2,
     kTwinTicks,
     150,
     10,
     {{75, 150}, {345, 150}},
     200,
     kStill2,
     kStill2,
     {10, 30, 20, 30},
     true},
    {OPS(Boss3ShotA),
     &boss3State,
     2,
     kTwinTicks,
     150,
     10,
     {{113, 200}, {307, 200}},
     200,
     kStill2,
     kStill2,
     {-10, 30, 0, 30},
     true},
    {OPS(Boss3ShotB),
     &boss3State,
     2,
     kTwinTicks,
     150,
     10,
     {{63, 180}, {357, 180}},
     200,
     kStill2,
     kStill2,
     {-10, 30, 0, 30},
     true},
    {OPS(Boss4TwinA),
     &boss4State,
     2,
     kTwinTicks,
     150,
     10,
     {{120, 200}, {280, 200}},
     200,
     kStill2,
     kStill2,
     {-10, 30, 0, 30},
     true},
    {OPS(Boss4TwinB),
     &boss4State,
     2,
     kTwinTicks,
     150,
     10,
     {{100, 180}, {300, 180}},
     200,
     kStill2,
     kStill2,
     {-10, 30, 0, 30},
     true},
    {OPS(Boss4TwinC),
     &boss4State,
     2,
     kTwinTicks,
     150,
     10,
     {{80, 180}, {320, 180}},
     200,
     kSpread20,
     kSpread20,
     {-10, 30, 0, 30},
     true},
    // Arms: one record each; the timers run 10 to 199.
    {OPS(Boss1ArmA),
     &boss1State,
     1,
     kArmTicks,
     200,
     10,
     {{0, 100}},
     150,
     kStill1,
     kStill1,
     {-120, 30, -140, 30},
     true},
    {OPS(Boss1ArmB),
     &boss1State,
     1,
     kArmTicks,
     200,
     10,
     {{290, 100}},
     150,
     kStill1,
     kStill1,
     {-120, 30, -140, 30},
     true},
    {OPS(Boss3ArmA),
     &boss3State,
     1,
     kArmTicks,
     200,
     10,
     {{20, 110}},
     150,
     kStill1,
     kStill1,
     {-50, 30, -80, 30},
     true},
    {OPS(Boss3ArmB),
     &boss3State,
     1,
     kArmTicks,
     200,
     10,
     {{360, 110}},
     150,
     kStill1,
     kStill1,
     {-50, 30, -80, 30},
     true},
    {OPS(Boss3ArmC),
     &boss3State,
     1,
     kArmTicks,
     200,
     10,
     {{38, 30}},
     150,
     {150},
     kStill1,
     {-90, 30, -80, 30},
     true},
    {OPS(Boss3ArmD),
     &boss3State,
     1,
     kArmTicks,
     200,
     10,
     {{342, 30}},
     150,
     {-150},
     kStill1,
     {-90, 30, -80, 30},
     true},
    // Falling shot groups.
    {OPS(Boss1ShotC),
     &boss1State,
     3,
     kBy60,
     860,
     60,
     {{90, 90}, {90, 113}, {90, 120}},
     120,
     {30, 60, 90},
     {30, 60, 90},
     kBox20,
     false},
    {OPS(Boss1ShotD),
     &boss1State,
     3,
     kBy60,
     860,
     60,
     {{330, 90}, {330, 113}, {330, 120}},
     120,
     {-30, -60, -90},
     {-30, -60, -90},
     kBox20,
     false},
    {OPS(Boss1ShotG),
     &boss1State,
     7,
     {25, 50, 75, 100, 125},
     165,
     25,
     {{200, 154}, {200, 183}, {200, 194}, {200, 200}, {200, 194}, {200, 183}, {200, 154}},
     200,
     {-210, -140, -70, 0, 70, 140, 210},
     {-210, -140, -70, 0, 70, 140, 210},
     {-10, 30, 0, 30},
     true},
    {OPS(Boss1ShotH), &boss1State, 5, kBy30, 370, 30, Five(150, 90, 113, 120), 130, kFan5, kFan5,
     kBox20, true},
    {OPS(Boss1ShotI), &boss1State, 5, kBy30, 370, 30, Five(270, 90, 113, 120), 130, kFan5, kFan5,
     kBox20, true},
    {OPS(Boss2ShotA),
     &boss2State,
     5,
     kBy30,
     370,
     30,
     Five(210, 170, 193, 200),
     176,
     {-80, -40, 0, 40, 80},
     {-80, -40, 0, 40, 80},
     kBox20,
     true},
    {OPS(Boss2ShotB),
     &boss2State,
     5,
     kPaired,
     180,
     10,
     Five(150, 90, 113, 120),
     100,
     {-10, 40, 90, 140, 190},
     kFan5,
     kBox20,
     true},
    {OPS(Boss2ShotC),
     &boss2State,
     5,
     kPaired,
     180,
     10,
     Five(270, 90, 113, 120),
     100,
     {-190, -140, -90, -40, 10},
     kFan5,
     kBox20,
     true},
    {OPS(Boss2ShotD),
     &boss2State,
     5,
     kBy30,
     400,
     30,
     Five(90, 50, 73, 80),
     180,
     {-55, -5, 45, 95, 145},
     kFan5,
     kBox20,
     true},
    {OPS(Boss2ShotE),
     &boss2State,
     5,
     kBy30,
     400,
     30,
     Five(330, 50, 73, 80),
     180,
     {-145, -95, -45, 5, 55},
     kFan5,
     kBox20,
     true},
    {OPS(Boss3ShotC), &boss3State, 5, kBy30, 390, 30, Five(220, 110, 133, 140), 230, kFan5, kFan5,
     kBox20, true},
    {OPS(Boss3ShotD), &boss3State, 5, kBy30, 380, 30, Five(170, 90, 113, 120), 90, kFan5, kFan5,
     kBox20, true},
    {OPS(Boss3ShotE), &boss3State, 5, kBy30, 380, 30, Five(270, 90, 113, 120), 90, kFan5, kFan5,
     kBox20, true},
    {OPS(Boss3ShotF), &boss3State, 5, kBy80, 980, 80, Five(140, 170, 193, 200), 120, kFan5, kFan5,
     kBox20, true},
    {OPS(Boss3ShotG), &boss3State, 5, kBy80, 980, 80, Five(300, 170, 193, 200), 120, kFan5, kFan5,
     kBox20, true},
    // Bosses 6 to 8: drop pairs and triplets.
    {OPS(Boss6ShotA),
     &boss6State,
     2,
     kTwinTicks,
     150,
     10,
     {{110, 200}, {310, 200}},
     200,
     kStill2,
     kStill2,
     {-10, 30, 0, 30},
     true},
    {OPS(Boss6ShotB),
     &boss6State,
     2,
     kTwinTicks,
     150,
     10,
     {{70, 180}, {350, 180}},
     200,
     kStill2,
     kStill2,
     {-10, 30, 0, 30},
     true},
    {OPS(Boss7ShotC),
     &boss7State,
     2,
     kTwinTicks,
     150,
     10,
     {{90, 180}, {370, 180}},
     200,
     kStill2,
     kStill2,
     {-10, 30, 0, 30},
     true},
    {OPS(Boss7ShotD),
     &boss7State,
     2,
     kTwinTicks,
     150,
     10,
     {{60, 160}, {400, 160}},
     200,
     kStill2,
     kStill2,
     {-10, 30, 0, 30},
     true},
    {OPS(Boss7ShotE),
     &boss7State,
     2,
     kTwinTicks1,
     160,
     10,
     {{150, 130}, {310, 130}},
     280,
     kStill2,
     kStill2,
     {0, 20, 0, 20},
     true},
    {OPS(Boss7ShotF),
     &boss7State,
     2,
     kTwinTicks1,
     160,
     10,
     {{150, 130}, {310, 130}},
     250,
     kSpread120,
     kSpread120,
     {0, 20, 0, 20},
     true},
    {OPS(Boss7ShotA),
     &boss7State,
     3,
     kTriplets,
     250,
     20,
     {{110, 90}, {110, 113}, {110, 120}},
     190,
     {30, 105, 165},
     {30, 105, 165},
     {0, 20, 0, 20},
     true},
    {OPS(Boss7ShotB),
     &boss7State,
     3,
     kTriplets,
     250,
     20,
     {{350, 90}, {350, 113}, {350, 120}},
     190,
     {-30, -105, -165},
     {-30, -105, -165},
     {0, 20, 0, 20},
     true},
    // Bosses 6 to 8: fans, arcs and walls.
    {OPS(Boss6ShotC), &boss6State, 5, kBy30, 360, 30, Five(220, 110, 133, 140), 130, kFan5, kFan5,
     kBox20, true},
    {OPS(Boss6ShotD), &boss6State, 5, kBy80, 940, 80, Five(170, 60, 83, 90), 120, kFan5, kFan5,
     kArcBox, true},
    {OPS(Boss6ShotE), &boss6State, 5, kBy80, 940, 80, Five(250, 60, 83, 90), 120, kFan5, kFan5,
     kArcBox, true},
    {OPS(Boss6ShotF), &boss6State, 5, kBy80, 940, 80, Five(90, 60, 83, 90), 120, kFan5, kFan5,
     kArcBox, true},
    {OPS(Boss6ShotG), &boss6State, 5, kBy80, 940, 80, Five(330, 60, 83, 90), 120, kFan5, kFan5,
     kArcBox, true},
    {OPS(Boss6ShotH),
     &boss6State,
     5,
     kBy10,
     160,
     10,
     Wall(76),
     180,
     {-200, 0, 0, 0, 200},
     {-200, 0, 0, 0, 200},
     kBox20,
     true},
    {OPS(Boss6ShotI), &boss6State, 5, kBy10, 160, 10, Wall(276), 180, kWall5, kWall5, kBox20, true},
    {OPS(Boss7ShotG), &boss7State, 5, kBy20, 250, 20, Five(240, 110, 133, 140), 130, kFan5, kFan5,
     kBox20, true},
    {OPS(Boss7ShotH), &boss7State, 5, kBy80, 940, 80, Five(200, 60, 83, 90), 120, kFan5, kFan5,
     kArcBox, true},
    {OPS(Boss7ShotI), &boss7State, 5, kBy80, 940, 80, Five(260, 60, 83, 90), 120, kFan5, kFan5,
     kArcBox, true},
    {OPS(Boss7ShotJ), &boss7State, 5, kBursts, 270, 10, Five(110, 60, 83, 90), 120, kFan5, kFan5,
     kArcBox, true},
    {OPS(Boss7ShotK), &boss7State, 5, kBursts, 270, 10, Five(350, 60, 83, 90), 120, kFan5, kFan5,
     kArcBox, true},
    {OPS(Boss7ShotL), &boss7State, 5, kBy10, 160, 10, Wall(76), 180, kWall5, kWall5, kBox20, true},
    {OPS(Boss7ShotM), &boss7State, 5, kBy10, 160, 10, Wall(316), 180, kWall5, kWall5, kBox20, true},
    {OPS(Boss8ShotA), &boss8State, 5, kBy20, 250, 20, Five(230, 110, 133, 140), 130, kFan5, kFan5,
     kBox20, true},
    {OPS(Boss8ShotB), &boss8State, 5, kBy60, 720, 60, Five(180, 60, 83, 90), 120, kFan5, kFan5,
     kArcBox, true},
    {OPS(Boss8ShotC), &boss8State, 5, kBy60, 720, 60, Five(260, 60, 83, 90), 120, kFan5, kFan5,
     kArcBox, true},
    {OPS(Boss8ShotD), &boss8State, 5, kBy60, 720, 60, Five(100, 60, 83, 90), 120, kFan5, kFan5,
     kArcBox, true},
    {OPS(Boss8ShotE), &boss8State, 5, kBy60, 720, 60, Five(340, 60, 83, 90), 120, kFan5, kFan5,
     kArcBox, true},
};

class BossDrop : public boss_shot_test::BossShotTest,
                 public ::testing::WithParamInterface<DropCase> {
  protected:
    // Integer division, so every family's records must be a whole number of groups. The launch
    // test checks this against ticks.size().
    static int Groups(const DropCase& c) { return static_cast<int>(c.records.size()) / c.members; }
    // True only when every member of the group is active, so a half-launched group fails the
    // check.
    static bool Flying(const DropCase& c, int group) {
        for (int m = 0; m < c.members; ++m)
            if (c.records[group * c.members + m].active == 0) return false;
        return true;
    }
    // Schedule calls up to the one that launches group 0.
    static void LaunchGroup0(const DropCase& c) {
        // Every row's first tick is a real one, so this loop always stops on group 0's own launch
        // call.
        for (int call = 1; call <= c.ticks[0]; ++call) c.schedule(0, 0);
        ASSERT_TRUE(Flying(c, 0));
    }
};

// Runs one full cycle plus the wrap and records, call by call, which groups come up flying. That
// list is compared with the table's ticks.
TEST_P(BossDrop, GroupsLaunchOnTheirTicksAndAgainAfterTheWrap) {
    const DropCase& c = GetParam();
    // Guards the table itself: each group needs exactly one tick entry.
    ASSERT_EQ(static_cast<int>(c.ticks.size()), Groups(c));
    std::vector<std::pair<int, int>> launched, expected;
    for (int g = 0; g < Groups(c); ++g)
        if (c.ticks[g] != kNever) expected.emplace_back(c.ticks[g], g);
    // Ticks rise with the group index and the second launch comes after all of them. The expected
    // list is therefore in the same call order as `launched`.
    expected.emplace_back(c.secondOfGroup0, 0);
    for (int call = 1; call <= c.secondOfGroup0; ++call) {
        c.schedule(0, 0);
        for (int g = 0; g < Groups(c); ++g) {
            int flying = 0;
            // active is 0 or 1, so the sum counts the group's members in flight.
            for (int m = 0; m < c.members; ++m) flying += c.records[g * c.members + m].active;
            if (flying == 0) continue;
            // Any partial launch is reported here, before the group is listed as launched.
            EXPECT_EQ(flying, c.members) << "group " << g << " at call " << call;
            launched.emplace_back(call, g);
        }
        // Every drop leaves at once, so each tick finds its group free.
        for (ShotRecord& r : c.records) r.active = 0;
    }
    EXPECT_EQ(launched, expected);
    // Even groups that never launched show the same value. The timers of a family all move
    // together through the cycle.
    for (const ShotRecord& r : c.records) EXPECT_EQ(r.fireTimer, c.timerAfterSecond);
}

// Checks the launch points and one frame of movement for group 0. It also checks that a group not
// yet due drifts while staying parked.
TEST_P(BossDrop, AGroupLeavesItsLaunchPointsAndFallsDrifting) {
    const DropCase& c = GetParam();
    LaunchGroup0(c);
    for (int m = 0; m < c.members; ++m) {
        // The expected values put the boss's corner at (123, 7) during the fixture.
        EXPECT_FLOAT_EQ(c.records[m].x, 123 + c.from[m].x) << m;
        EXPECT_FLOAT_EQ(c.records[m].y, 7 + c.from[m].y) << m;
    }
    // Group 1 is still parked, since its tick comes after group 0's.
    const int parked = c.members;  // the first record of group 1
    const float parkedX = c.records[parked].x;
    c.move(0, 0);
    for (int m = 0; m < c.members; ++m) {
        EXPECT_FLOAT_EQ(c.records[m].x, 123 + c.from[m].x + c.flying[m] / 4) << m;
        EXPECT_FLOAT_EQ(c.records[m].y, 7 + c.from[m].y + c.fall / 4) << m;
    }
    // Parked records move sideways too, by parked[0] over 4, but stay hidden at y 2550. For
    // Boss2ShotB that is -25 parked, against -2.5 for its first flying member.
    EXPECT_FLOAT_EQ(c.records[parked].x, parkedX + c.parked[0] / 4);
    EXPECT_FLOAT_EQ(c.records[parked].y, 2550);
    EXPECT_EQ(c.records[parked].active, 0);
}

TEST_P(BossDrop, ADropOnTheBottomEdgeFliesAndBelowItIsParked) {
    const DropCase& c = GetParam();
    LaunchGroup0(c);
    boss_shot_test::ExpectLeavesBelowTheBottom(c.records[0], c.fall, c.move);
}

// Only the clear flag changes between the launch and this Move, so it alone decides which records
// are parked.
TEST_P(BossDrop, TheClearFlagParksEveryDropButTheKeyedColumns) {
    const DropCase& c = GetParam();
    LaunchGroup0(c);
    clearShotsFlag = 1;
    c.move(0, 0);
    for (int m = 0; m < c.members; ++m) EXPECT_EQ(c.records[m].active, c.clears ? 0 : 1) << m;
}

// Places the ship exactly on each edge of the box and half a pixel past it. Edges must hit and the
// half-pixel misses must not.
TEST_P(BossDrop, TheHitBoxEdgesCountAndAHitDropFliesOn) {
    const DropCase& c = GetParam();
    LaunchGroup0(c);
    // The fixture's frame time would otherwise move the drop between placing the ship and checking
    // it.
    frameSeconds = 0;  // the drop holds still while the ship is placed around it
    // Only the first drop flies: its neighbours would meet the ship's box as well.
    for (int m = 1; m < c.members; ++m) c.records[m] = ShotRecord{0, c.ticks[0], -500, 2550};
    ShotRecord& r = c.records[0];
    struct Corner {
        float dx, dy;
        bool hits;
    };
    const Box& b = c.box;
    const Corner corners[] = {
        {b.left, b.top, true},         {b.right, b.bottom, true},
        {b.left - 0.5f, b.top, false}, {b.right + 0.5f, b.bottom, false},
        {b.left, b.top - 0.5f, false}, {b.right, b.bottom + 0.5f, false},
    };
    for (const Corner& k : corners) {
        // The drop then sits dx right of the ship. With kBox20, a drop 10 px right hits and one
        // 9.5 px right does not.
        playerX = r.x - k.dx;
        playerY = r.y - k.dy;
        playerVulnerable = 1;
        c.move(0, 0);
        EXPECT_EQ(playerVulnerable, k.hits ? 0 : 1) << k.dx << ", " << k.dy;
        // A hit clears playerVulnerable but leaves the drop in flight.
        EXPECT_EQ(r.active, 1);
    }
}

// Names each instance by its family, as every family has one row in kDrops.
INSTANTIATE_TEST_SUITE_P(Families, BossDrop, ::testing::ValuesIn(kDrops),
                         [](const auto& info) { return std::string(info.param.name); });

// A group comes due while some of its members still fall: the free ones leave the emitter and
// every member, flying or not, goes back to its row of the profile.
TEST_F(BossDrop, APartialGroupPullsItsStragglersBackToTheirRows) {
    // Boss2ShotB has cycle 170. Its group 0 launches at call 10 and comes due again at call 180.
    std::span<ShotRecord> r = Boss2ShotB::records;
    for (int call = 1; call <= 10; ++call) Boss2ShotB::Schedule(0, 0);
    ASSERT_EQ(r[0].active, 1);
    // Members 1 to 3 are made free: inactive, timer at 10, parked. Members 0 and 4 stay in flight
    // at far positions.
    for (int m : {1, 2, 3}) Boss2ShotB::records[m] = ShotRecord{0, 10, -500, 2550, 0, 0, 0};
    r[0].x = 50;
    r[0].y = 400;
    r[4].x = 300;
    r[4].y = 410;
    boss2State.x = 100;
    boss2State.y = 0;
    // Calls 11 to 180 bring the cycle round to group 0's second launch.
    for (int call = 11; call <= 180; ++call) Boss2ShotB::Schedule(0, 0);
    const float rows[] = {90, 113, 120, 113, 90};
    for (int m = 0; m < 5; ++m) {
        EXPECT_EQ(r[m].active, 1) << m;
        // Every member is set to boss y 0 plus its row of the V, whether it was flying or free.
        EXPECT_FLOAT_EQ(r[m].y, rows[m]) << m;
    }
    // The members still in flight keep their x; only y is pulled back.
    EXPECT_FLOAT_EQ(r[0].x, 50);
    EXPECT_FLOAT_EQ(r[4].x, 300);
    // 250 is boss x 100 plus the launch offset 150 from Five(150, ...).
    for (int m : {1, 2, 3}) EXPECT_FLOAT_EQ(r[m].x, 250) << m;
}

// A wall comes due while some of its members still fall: the whole row goes back into line,
// x and y, and only the free members are launched anew.
TEST_F(BossDrop, AWallDueAgainPutsItsWholeRowBackInLine) {
    // Boss7ShotL uses Wall(76) and comes due again at call 160, 150 calls after its first launch.
    std::span<ShotRecord> r = Boss7ShotL::records;
    for (int call = 1; call <= 10; ++call) Boss7ShotL::Schedule(0, 0);
    for (int m : {0, 1, 2}) Boss7ShotL::records[m] = ShotRecord{0, 10, -500, 2550, 0, 0, 0};
    r[3].x = 40;
    r[3].y = 400;
    r[4].x = 500;
    r[4].y = 410;
    boss7State.x = 150;
    boss7State.y = 0;
    for (int call = 11; call <= 160; ++call) Boss7ShotL::Schedule(0, 0);
    // The boss's x 150 plus Wall(76) gives 226 to 314. The two far members at x 40 and 500 must be
    // back in line as well.
    const Point row[] = {{226, 50}, {248, 73}, {270, 80}, {292, 73}, {314, 50}};
    for (int m = 0; m < 5; ++m) {
        EXPECT_EQ(r[m].active, 1) << m;
        EXPECT_FLOAT_EQ(r[m].x, row[m].x) << m;
        EXPECT_FLOAT_EQ(r[m].y, row[m].y) << m;
    }
}

// A pair whose tick comes while it still falls is skipped for the cycle.
TEST_F(BossDrop, ATickFindingItsPairInFlightLaunchesNothing) {
    // The pair launches at call 10. Both members are then held at y 300 until its tick returns at
    // call 150.
    for (int call = 1; call <= 10; ++call) Boss1ShotE::Schedule(0, 0);
    ShotRecord& left = Boss1ShotE::records[0];
    left.y = 300;
    Boss1ShotE::records[1].y = 300;
    for (int call = 11; call <= 150; ++call) Boss1ShotE::Schedule(0, 0);
    // The pair was neither relaunched nor moved, since only Schedule runs here.
    EXPECT_FLOAT_EQ(left.y, 300);
    EXPECT_FLOAT_EQ(Boss1ShotE::records[1].y, 300);
}

}  // namespace

// A family whose first group opens wider than the others (bosses 4 and 5 have them): group 0
// drifts by its own row, the other groups by the family's.
TEST_F(BossDrop, AFirstGroupOfItsOwnDriftsByItsOwnRow) {
    // A drift row used only for group 0 of the family built below.
    static constexpr boss_drop::Row kWide{-120, -60, 0, 60, 120};
    static constexpr boss_drop::Drop kArc = [] {
        // A five-member family drifting by kFan5, with the first group's drift replaced by kWide.
        boss_drop::Drop d = boss_drop::Groups(
            boss1State, 5, boss_drop::Look::Members, boss_drop::kStillShot, 0,
            boss_drop::Mirror(0, 0, 0), 10, {1, 2}, 0, 0, boss_drop::kFan5, bullet_model::kBox20);
        // Only group 0 reads this row; group 1 keeps the family's kFan5.
        d.firstGroupDrift = &kWide;
        return d;
    }();
    // Two zeroed groups of five, all parked at 0. Move therefore only drifts them sideways.
    std::array<ShotRecord, 10> pool{};
    boss_drop::Move(pool, kArc);
    // kWide over 4 gives -120 / 4 = -30, while kFan5 over 4 gives -100 / 4 = -25 for the second
    // group.
    const float wide[] = {-30, -15, 0, 15, 30};
    const float usual[] = {-25, -12.5f, 0, 12.5f, 25};
    for (int m = 0; m < 5; ++m) {
        EXPECT_FLOAT_EQ(pool[m].x, wide[m]) << m;
        EXPECT_FLOAT_EQ(pool[5 + m].x, usual[m]) << m;
    }
}
