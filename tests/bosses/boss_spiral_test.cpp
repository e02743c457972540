// The spirals of bosses 1 and 3: which counter drives each family and from where and which way
// its first bullet leaves, the counters' wraps, the records a turn never launches, the bounds
// of both programs, the ship's box and the two ways of drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "bosses/common/boss_pools.h"
#include "framework/effects/kz_effects.h"
#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"
#include "player/player.h"
#include "tests/bosses/attack_fixture.h"

namespace {

constexpr int kLeft = -1, kRight = 1;
constexpr float kOffsetX = LayoutProfile::offsetX;
constexpr bool k800 = LayoutProfile::screenWidth == 800;

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

struct Family {
    const char* name;
    BossState* boss;
    void (*schedule)(int, int);
    void (*move)(int, int);
    void (*draw)(int, int);
    std::span<FanShot> records;
};

#define FAMILY(boss, name)                                                            \
    Family {                                                                          \
#name, &boss##State, &name::Schedule, &name::Move, &name::Draw, name::records \
    }

// The first launch after a stage reset: the call that makes it, the records it launches and
// the way the first bullet leaves (its step of the turn).
struct FirstLaunch {
    Family family;
    int counter;  // schedCounter entry
    float emitX;  // from the boss's left edge; every emitter is 130 below its top
    int side;
    int call;
    std::vector<int> records;
    std::vector<float> speeds;
    int step;
};

void PrintTo(const FirstLaunch& c, std::ostream* os) {
    *os << c.family.name;
}

// clang-format off
const FirstLaunch kFirstLaunches[] = {
    {FAMILY(boss1, Boss1SpiralA),        0, 210, kLeft,  10, {0}, {110}, 0},
    {FAMILY(boss1, Boss1SpiralB),        1, 210, kRight, 10, {0}, {110}, 0},
    {FAMILY(boss1, Boss1SpiralC),        2, 120, kLeft,  10, {0}, {110}, 0},
    {FAMILY(boss1, Boss1SpiralD),        4, 120, kRight, 10, {0}, {110}, 0},
    {FAMILY(boss1, Boss1SpiralE),        3, 300, kRight, 10, {0}, {110}, 0},
    {FAMILY(boss1, Boss1SpiralF),        5, 300, kLeft,  10, {0}, {110}, 0},
    {FAMILY(boss1, Boss1TripleSpiralA),  6, 210, kLeft,  10, {0, 36, 72}, {110, 120, 130}, 0},
    {FAMILY(boss1, Boss1TripleSpiralB),  7, 210, kRight, 10, {0, 36, 72}, {110, 120, 130}, 0},
    {FAMILY(boss1, Boss1TripleSpiralC),  8, 120, kLeft,  10, {0, 36, 72}, {110, 120, 130}, 0},
    {FAMILY(boss1, Boss1TripleSpiralD),  9, 120, kRight, 10, {0, 36, 72}, {110, 120, 130}, 0},
    {FAMILY(boss1, Boss1TripleSpiralE), 10, 300, kLeft,  10, {0, 36, 72}, {110, 120, 130}, 0},
    {FAMILY(boss1, Boss1TripleSpiralF), 11, 300, kRight, 10, {0, 36, 72}, {110, 120, 130}, 0},
    {FAMILY(boss3, Boss3SpiralA),        0, 220, kLeft,  20, {1}, {110}, 1},
    {FAMILY(boss3, Boss3SpiralB),        1, 220, kRight, 20, {1}, {110}, 1},
    {FAMILY(boss3, Boss3SpiralC),        2, 120, kLeft,  20, {1}, {110}, 1},
    {FAMILY(boss3, Boss3SpiralD),        3, 320, kRight, 20, {1}, {110}, 1},
    {FAMILY(boss3, Boss3SpiralE),        4, 215, kLeft,  20, {1}, {110}, 1},
    {FAMILY(boss3, Boss3SpiralF),        5, 215, kRight, 20, {1}, {110}, 1},
    {FAMILY(boss3, Boss3SpiralG),        6, 115, kLeft,  20, {1}, {110}, 1},
    {FAMILY(boss3, Boss3SpiralH),        7, 315, kRight, 20, {1}, {110}, 1},
    {FAMILY(boss3, Boss3TripleSpiralA),  8, 135, kLeft,   2, {1}, {110}, 1},
    {FAMILY(boss3, Boss3TripleSpiralB),  9, 295, kRight,  2, {1}, {110}, 1},
};
// clang-format on

std::set<int> Active(std::span<const FanShot> records) {
    return boss_test::Active(records);
}

class SpiralTest : public boss_test::AttackTest {
  protected:
    // A bullet standing still in flight at (x, y).
    static FanShot& Hold(std::span<FanShot> records, int i, float x, float y) {
        FanShot& r = records[i];
        r.active = 1;
        r.x = x;
        r.y = y;
        r.speed = 0;
        return r;
    }
};

class SpiralFirstLaunch : public SpiralTest, public ::testing::WithParamInterface<FirstLaunch> {};

TEST_P(SpiralFirstLaunch, LeavesOnItsCallFromItsEmitterOnItsOwnCounter) {
    const FirstLaunch& c = GetParam();
    BossState& boss = *c.family.boss;
    boss.x = 100.25f + kOffsetX;
    boss.y = 10.5f;
    for (int call = 1; call < c.call; ++call) c.family.schedule(0, 0);
    EXPECT_TRUE(Active(c.family.records).empty());
    c.family.schedule(0, 0);
    EXPECT_EQ(Active(c.family.records), std::set<int>(c.records.begin(), c.records.end()));
    for (int entry = 0; entry < static_cast<int>(boss.schedCounter.size()); ++entry)
        EXPECT_EQ(boss.schedCounter[entry], entry == c.counter ? c.call : 0) << entry;

    frameSeconds = 0.5f;
    c.family.move(0, 0);
    for (size_t n = 0; n < c.records.size(); ++n) {
        const FanShot& r = c.family.records[c.records[n]];
        const double travel = c.speeds[n] * 0.5;
        EXPECT_FLOAT_EQ(r.speed, c.speeds[n]);
        EXPECT_NEAR(r.x, boss.x + c.emitX + c.side * travel * std::cos(Radians(10 * c.step)), 1e-3);
        EXPECT_NEAR(r.y, boss.y + 130 + travel * std::sin(Radians(10 * c.step)), 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, SpiralFirstLaunch, ::testing::ValuesIn(kFirstLaunches));

// The four quarters of a turn: left, down, right, up for a leftward family; right, down, left,
// up for a rightward one.
struct Quarter {
    Family family;
    int record;
    float dx, dy;  // the screen direction
};

void PrintTo(const Quarter& c, std::ostream* os) {
    *os << c.family.name << " record " << c.record;
}

// clang-format off
const Quarter kQuarters[] = {
    {FAMILY(boss1, Boss1SpiralA), 9, 0, 1},   {FAMILY(boss1, Boss1SpiralA), 18, 1, 0},
    {FAMILY(boss1, Boss1SpiralA), 27, 0, -1}, {FAMILY(boss1, Boss1SpiralB), 0, 1, 0},
    {FAMILY(boss1, Boss1SpiralB), 9, 0, 1},   {FAMILY(boss1, Boss1SpiralB), 18, -1, 0},
    {FAMILY(boss1, Boss1SpiralB), 27, 0, -1}, {FAMILY(boss3, Boss3SpiralG), 18, 1, 0},
    {FAMILY(boss3, Boss3SpiralH), 18, -1, 0}, {FAMILY(boss3, Boss3TripleSpiralA), 45, 0, 1},
    {FAMILY(boss3, Boss3TripleSpiralB), 99, 0, -1},
};
// clang-format on

class SpiralQuarter : public SpiralTest, public ::testing::WithParamInterface<Quarter> {};

TEST_P(SpiralQuarter, TurnsTenDegreesAStep) {
    const Quarter& c = GetParam();
    BossState& boss = *c.family.boss;
    boss.x = 100 + kOffsetX;
    boss.y = 0;
    // Run the counter to the record's tick: boss 1's turn launches a step every 10 calls, boss
    // 3's triple spirals one record every call.
    const int calls =
        std::string(c.family.name).find("Boss3Triple") == 0 ? c.record + 1 : 10 * (c.record + 1);
    for (int call = 0; call < calls; ++call) c.family.schedule(0, 0);
    const FanShot& r = c.family.records[c.record];
    ASSERT_EQ(r.active, 1);
    const float x0 = r.x, y0 = r.y;
    frameSeconds = 0.25f;
    c.family.move(0, 0);
    EXPECT_NEAR(r.x - x0, c.dx * 27.5f, 1e-3);
    EXPECT_NEAR(r.y - y0, c.dy * 27.5f, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Families, SpiralQuarter, ::testing::ValuesIn(kQuarters));

// The counter from a given value over a number of calls.
struct Wrap {
    Family family;
    int counter, before, calls, after;
    std::vector<int> launched;
};

void PrintTo(const Wrap& c, std::ostream* os) {
    *os << c.family.name << " from " << c.before << " x" << c.calls;
}

// clang-format off
const Wrap kWraps[] = {
    // Boss 1: reaching 360 sets 10 and launches record 0 in the same call.
    {FAMILY(boss1, Boss1SpiralA), 0, 359, 1, 10, {0}},
    {FAMILY(boss1, Boss1SpiralB), 1, 349, 1, 350, {34}},
    {FAMILY(boss1, Boss1TripleSpiralE), 10, 359, 1, 10, {0, 36, 72}},
    // Boss 3: the wrap launches nothing, record 1 follows ten calls later.
    {FAMILY(boss3, Boss3SpiralA), 0, 359, 1, 10, {}},
    {FAMILY(boss3, Boss3SpiralA), 0, 359, 10, 19, {}},
    {FAMILY(boss3, Boss3SpiralH), 7, 359, 11, 20, {1}},
    // Boss 3's triple spirals: 107 wraps to 0; 0 and 1 launch nothing, 2 launches record 1.
    {FAMILY(boss3, Boss3TripleSpiralB), 9, 107, 1, 0, {}},
    {FAMILY(boss3, Boss3TripleSpiralB), 9, 107, 2, 1, {}},
    {FAMILY(boss3, Boss3TripleSpiralB), 9, 107, 3, 2, {1}},
    // Records 36 and 72 start their turns and are skipped like record 0.
    {FAMILY(boss3, Boss3TripleSpiralA), 8, 35, 2, 37, {35}},
    {FAMILY(boss3, Boss3TripleSpiralA), 8, 72, 2, 74, {73}},
};
// clang-format on

class SpiralWrap : public SpiralTest, public ::testing::WithParamInterface<Wrap> {};

TEST_P(SpiralWrap, CounterAndLaunches) {
    const Wrap& c = GetParam();
    c.family.boss->schedCounter[c.counter] = c.before;
    for (int call = 0; call < c.calls; ++call) c.family.schedule(0, 0);
    EXPECT_EQ(c.family.boss->schedCounter[c.counter], c.after);
    EXPECT_EQ(Active(c.family.records), std::set<int>(c.launched.begin(), c.launched.end()));
}

INSTANTIATE_TEST_SUITE_P(Counters, SpiralWrap, ::testing::ValuesIn(kWraps));

// Over whole cycles a turn lacks its last record, and boss 3's turns their first.
struct Cycle {
    Family family;
    int calls;
    std::vector<int> never;
};

void PrintTo(const Cycle& c, std::ostream* os) {
    *os << c.family.name;
}

const Cycle kCycles[] = {
    {FAMILY(boss1, Boss1SpiralC), 710, {35}},
    {FAMILY(boss1, Boss1TripleSpiralD), 710, {35, 71, 107}},
    {FAMILY(boss3, Boss3SpiralD), 710, {0, 35}},
    {FAMILY(boss3, Boss3TripleSpiralA), 216, {0, 36, 72, 107}},
};

class SpiralCycle : public SpiralTest, public ::testing::WithParamInterface<Cycle> {};

TEST_P(SpiralCycle, LaunchesEveryRecordButTheUnreachableOnes) {
    const Cycle& c = GetParam();
    std::set<int> expected;
    for (int i = 0; i < static_cast<int>(c.family.records.size()); ++i) expected.insert(i);
    for (int i : c.never) expected.erase(i);
    for (int call = 0; call < c.calls; ++call) c.family.schedule(0, 0);
    EXPECT_EQ(Active(c.family.records), expected);
}

INSTANTIATE_TEST_SUITE_P(Families, SpiralCycle, ::testing::ValuesIn(kCycles));

TEST_F(SpiralTest, ARecordStillInFlightIsNotRelaunched) {
    FanShot& r = Hold(Boss1SpiralA::records, 0, 300, 200);
    r.speed = 77;
    r.angle = 1.25f;
    boss1State.schedCounter[0] = 9;
    Boss1SpiralA::Schedule(0, 0);
    EXPECT_EQ(r.x, 300);
    EXPECT_EQ(r.y, 200);
    EXPECT_EQ(r.speed, 77);
    EXPECT_EQ(r.angle, 1.25f);
}

// Where a standing bullet stays in flight: the left and top bounds are the family's, the right
// and bottom ones the screen's (640x480 or 800x600).
enum class Stays { InBoth, Only800, InNeither };

struct Bound {
    Family family;
    int record;
    float x, y;
    Stays stays;
};

void PrintTo(const Bound& c, std::ostream* os) {
    *os << c.family.name << " at " << c.x << "," << c.y;
}

// clang-format off
const Bound kBounds[] = {
    {FAMILY(boss1, Boss1SpiralA), 0, -20, 100, Stays::InBoth},
    {FAMILY(boss1, Boss1SpiralA), 0, -20.5f, 100, Stays::InNeither},
    {FAMILY(boss1, Boss1SpiralF), 0, 300, -20, Stays::InBoth},
    {FAMILY(boss1, Boss1SpiralF), 0, 300, -20.5f, Stays::InNeither},
    {FAMILY(boss3, Boss3SpiralA), 0, -20.5f, 100, Stays::InNeither},
    {FAMILY(boss3, Boss3SpiralE), 0, -30, 100, Stays::InBoth},
    {FAMILY(boss3, Boss3SpiralE), 0, -25, -25, Stays::InBoth},
    {FAMILY(boss3, Boss3SpiralE), 0, -30.5f, 100, Stays::InNeither},
    {FAMILY(boss3, Boss3TripleSpiralB), 50, 300, -30.5f, Stays::InNeither},
    {FAMILY(boss1, Boss1SpiralB), 0, 640, 100, Stays::InBoth},
    {FAMILY(boss1, Boss1SpiralB), 0, 640.5f, 100, Stays::Only800},
    {FAMILY(boss1, Boss1SpiralB), 0, 700, 100, Stays::Only800},
    {FAMILY(boss1, Boss1SpiralB), 0, 800, 100, Stays::Only800},
    {FAMILY(boss1, Boss1SpiralB), 0, 800.5f, 100, Stays::InNeither},
    {FAMILY(boss3, Boss3SpiralH), 0, 300, 480, Stays::InBoth},
    {FAMILY(boss3, Boss3SpiralH), 0, 300, 480.5f, Stays::Only800},
    {FAMILY(boss3, Boss3SpiralH), 0, 300, 600, Stays::Only800},
    {FAMILY(boss3, Boss3SpiralH), 0, 300, 600.5f, Stays::InNeither},
    // Every record of boss 1's triple spirals, whichever speed it flies at.
    {FAMILY(boss1, Boss1TripleSpiralC), 100, 640.5f, 100, Stays::Only800},
    {FAMILY(boss1, Boss1TripleSpiralC), 40, 300, 600.5f, Stays::InNeither},
    {FAMILY(boss1, Boss1TripleSpiralC), 100, 300, 480.5f, Stays::Only800},
};
// clang-format on

class SpiralBound : public SpiralTest, public ::testing::WithParamInterface<Bound> {};

TEST_P(SpiralBound, ParksOnlyBeyondTheBound) {
    const Bound& c = GetParam();
    const FanShot& r = Hold(c.family.records, c.record, c.x, c.y);
    frameSeconds = 1.0f / 64;
    c.family.move(0, 0);
    const bool stays = c.stays == Stays::InBoth || (c.stays == Stays::Only800 && k800);
    EXPECT_EQ(r.active, stays ? 1 : 0);
    EXPECT_EQ(r.x, stays ? c.x : -500);
    EXPECT_EQ(r.y, stays ? c.y : 2550);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, SpiralBound, ::testing::ValuesIn(kBounds));

TEST_F(SpiralTest, TheClearFlagParksEveryBulletInFlight) {
    Hold(Boss1SpiralA::records, 3, 300, 200);
    Hold(Boss3TripleSpiralB::records, 80, 300, 200);
    clearShotsFlag = 1;
    Boss1SpiralA::Move(0, 0);
    Boss3TripleSpiralB::Move(0, 0);
    EXPECT_TRUE(Active(Boss1SpiralA::records).empty());
    EXPECT_TRUE(Active(Boss3TripleSpiralB::records).empty());
    EXPECT_EQ(Boss3TripleSpiralB::records[80].y, 2550);
}

// The bullet's corner relative to the ship's: edges included, and a hit leaves it in flight.
struct Box {
    Family family;
    float ex, ey;
    bool hits;
};

void PrintTo(const Box& c, std::ostream* os) {
    *os << c.family.name << " at " << c.ex << "," << c.ey;
}

// clang-format off
const Box kBoxes[] = {
    {FAMILY(boss1, Boss1SpiralD), 10, 30, true},    {FAMILY(boss1, Boss1SpiralD), 30, 20, true},
    {FAMILY(boss1, Boss1SpiralD), 9.5f, 25, false}, {FAMILY(boss1, Boss1SpiralD), 20, 19.5f, false},
    {FAMILY(boss1, Boss1TripleSpiralA), 30.5f, 25, false},
    {FAMILY(boss3, Boss3SpiralC), 10, 20, true},    {FAMILY(boss3, Boss3SpiralC), 5, 25, false},
    {FAMILY(boss3, Boss3SpiralG), 0, 10, true},     {FAMILY(boss3, Boss3SpiralG), 30, 30, true},
    {FAMILY(boss3, Boss3SpiralG), -0.5f, 20, false}, {FAMILY(boss3, Boss3SpiralG), 15, 9.5f, false},
    {FAMILY(boss3, Boss3TripleSpiralA), 0, 10, true},
    {FAMILY(boss3, Boss3TripleSpiralB), 15, 30.5f, false},
};
// clang-format on

class SpiralBox : public SpiralTest, public ::testing::WithParamInterface<Box> {};

TEST_P(SpiralBox, EdgesAreInclusive) {
    const Box& c = GetParam();
    playerX = 250 + kOffsetX;
    playerY = 300;
    playerVulnerable = 1;
    const FanShot& r = Hold(c.family.records, 0, playerX + c.ex, playerY + c.ey);
    c.family.move(0, 0);
    EXPECT_EQ(playerVulnerable, c.hits ? 0 : 1);
    EXPECT_EQ(r.active, 1);
}

INSTANTIATE_TEST_SUITE_P(Families, SpiralBox, ::testing::ValuesIn(kBoxes));

// ---- Drawing ----

uint16_t CellColour(int cell) {
    return static_cast<uint16_t>(0x0841 * (cell + 1));
}

class SpiralDraw : public SpiralTest {
  protected:
    void SetUp() override {
        SpiralTest::SetUp();
        // The strip: 24 cells of one colour each.
        img::VAL20241 = kzDraw::CreateObject(480, 20, 2);
        Surface16* s = kzDraw::ObjectSurface(img::VAL20241);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 480; ++x) s->Row(y)[x] = CellColour(x / 20);
        s->colorKey = 0;
        // The turned bullets: an arrow that looks like itself only one way up.
        img::VAL20w = Arrow(19);
        img::VAL21w = Arrow(19);
        img::VALL3013 = Arrow(30);
        img::VALL3014 = Arrow(30);
    }
    static ImageHandle Arrow(int size) {
        const ImageHandle handle = kzDraw::CreateObject(size, size, 2);
        Surface16* s = kzDraw::ObjectSurface(handle);
        std::fill(s->pixels.begin(), s->pixels.end(), 0);
        for (int y = 2; y < size - 2; ++y) s->Row(y)[size / 2] = 0xFFFF;
        for (int x = size / 2; x < size - 3; ++x) s->Row(3)[x] = 0xF800;
        s->colorKey = 0;
        return handle;
    }
    static std::vector<uint16_t> Screen() { return kzDraw::BackSurface()->pixels; }
    static void Clear() {
        auto& p = kzDraw::BackSurface()->pixels;
        std::fill(p.begin(), p.end(), 0);
    }
};

TEST_F(SpiralDraw, TheStripShowsOneCellAFrameForEveryRecord) {
    FanShot& flying = Hold(Boss1SpiralE::records, 4, 200.75f + kOffsetX, 100.5f);
    flying.animFrame = 5;
    FanShot& parked = Boss1SpiralE::records[7];
    parked.animFrame = 23;
    Clear();
    Boss1SpiralE::Draw(0, 0);
    EXPECT_EQ(PixelAt(200 + kOffsetX, 100), CellColour(5));
    EXPECT_EQ(PixelAt(219 + kOffsetX, 119), CellColour(5));
    EXPECT_EQ(PixelAt(220 + kOffsetX, 100), 0);
    EXPECT_EQ(CountPixels(CellColour(5)), 400);
    EXPECT_EQ(flying.animFrame, 6);
    EXPECT_EQ(parked.animFrame, 0);
}

// A turned bullet looks the same as the picture turned by hand by the expected whole degrees;
// turns outside 0..359 look like the same turn inside it.
struct Turn {
    Family family;
    float degrees;  // the heading as stored
    int size;
    int turn;  // what the picture shows, counterclockwise
};

void PrintTo(const Turn& c, std::ostream* os) {
    *os << c.family.name << " " << c.degrees;
}

// clang-format off
const Turn kTurns[] = {
    {FAMILY(boss3, Boss3SpiralA), -90.5f, 19, 90},    // leftward, straight down
    {FAMILY(boss3, Boss3SpiralB), 90.5f, 19, 270},    // rightward, straight down
    {FAMILY(boss3, Boss3SpiralF), -3.5f, 30, 3},      // 363
    {FAMILY(boss3, Boss3SpiralG), 20.5f, 30, 340},    // -20
    {FAMILY(boss3, Boss3TripleSpiralB), 400.5f, 30, 320},
    {FAMILY(boss3, Boss3TripleSpiralA), -180.5f, 30, 180},
};
// clang-format on

class SpiralTurn : public SpiralDraw, public ::testing::WithParamInterface<Turn> {};

TEST_P(SpiralTurn, DrawsThePictureTurned) {
    const Turn& c = GetParam();
    const int x = 230 + kOffsetX, y = 150;
    FanShot& r = Hold(c.family.records, 2, x + 0.75f, y + 0.5f);
    r.angle = static_cast<float>(Radians(c.degrees));
    Clear();
    c.family.draw(0, 0);
    const std::vector<uint16_t> drawn = Screen();
    Clear();
    const ImageHandle picture = c.size == 19 ? img::VAL20w : img::VALL3013;
    kzDraw::PutRotate(x, y, x + c.size, y + c.size, c.turn, picture, 0, 0, c.size, c.size);
    EXPECT_GT(CountPixels(0xFFFF), 0);
    EXPECT_TRUE(drawn == Screen());
}

INSTANTIATE_TEST_SUITE_P(Families, SpiralTurn, ::testing::ValuesIn(kTurns));

TEST_F(SpiralDraw, ParkedRecordsShowNothing) {
    Clear();
    Boss3SpiralA::Draw(0, 0);
    Boss3SpiralB::Draw(0, 0);
    Boss3TripleSpiralB::Draw(0, 0);
    Boss1TripleSpiralF::Draw(0, 0);
    EXPECT_EQ(CountPixels(0), LayoutProfile::screenWidth * LayoutProfile::screenHeight);
}

}  // namespace
