// The enemy bullets: the test against the ship's box, launching from the emitter slots, the
// aim, the bounds and the columns.
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <ostream>

#include "enemies/enemy_pools.h"
#include "framework/draw/kz_draw.h"
#include "framework/system/kz_random.h"
#include "layout/layout_profile.h"
#include "player/player.h"
#include "tests/enemies/enemy_fixture.h"

namespace {

using enemy_test::EnemyTest;
using enemy_test::kStep;

// Float pi, so exact comparisons of headings such as pi/2 match the float the code stores.
constexpr float kPi = std::numbers::pi_v<float>;
// The bottom bound used by the exit tests and the column test.
constexpr float kBottom = LayoutProfile::screenHeight;

// A bullet standing still at (x, y), in flight.
void HoldAimed(float x, float y) {
    // Speed 0 keeps the bullet where it was put while Move runs its test against the ship's box.
    AimedRingShot& r = Szak6SeekerAShotA::records[0];
    r.active = 1;
    r.x = x;
    r.y = y;
    r.speed = 0;
}
void HoldColumn(float x, float y) {
    // Zero velocity does the same for the straight-flying records.
    ShotRecord& r = Szak9DescenderShotA::records[0];
    r.active = 1;
    r.x = x;
    r.y = y;
    r.vx = r.vy = 0;
}
void HoldSmall(float x, float y) {
    ShotRecord& r = Szak9DescenderShotB::records[0];
    r.active = 1;
    r.x = x;
    r.y = y;
    r.vx = r.vy = 0;
}

// ex and ey place the bullet's corner relative to the ship's corner, and hits is whether Move
// should clear playerVulnerable.
struct BoxCase {
    const char* name;
    void (*hold)(float x, float y);
    void (*move)(int, int);
    float ex, ey;  // the bullet's corner from the ship's
    bool hits;
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

// The ranges are inclusive at both ends and depend on the bullet's shape. Each miss lies half a
// pixel outside one edge.
const BoxCase kBoxes[] = {
    // The 30x30 turned bullets: [0, 30] x [10, 30].
    {"Turned_TopLeft", HoldAimed, Szak6SeekerAShotA::Move, 0, 10, true},
    {"Turned_BottomRight", HoldAimed, Szak6SeekerAShotA::Move, 30, 30, true},
    {"Turned_LeftOf", HoldAimed, Szak6SeekerAShotA::Move, -0.5f, 20, false},
    {"Turned_RightOf", HoldAimed, Szak6SeekerAShotA::Move, 30.5f, 20, false},
    {"Turned_Above", HoldAimed, Szak6SeekerAShotA::Move, 15, 9.5f, false},
    {"Turned_Below", HoldAimed, Szak6SeekerAShotA::Move, 15, 30.5f, false},
    // VAL15L: [14, 30] x [10, 30].
    {"Tall_TopLeft", HoldColumn, Szak9DescenderShotA::Move, 14, 10, true},
    {"Tall_BottomRight", HoldColumn, Szak9DescenderShotA::Move, 30, 30, true},
    {"Tall_LeftOf", HoldColumn, Szak9DescenderShotA::Move, 13.5f, 20, false},
    {"Tall_Above", HoldColumn, Szak9DescenderShotA::Move, 20, 9.5f, false},
    // The 16x16 pictures: [14, 30] x [24, 30].
    {"Small_TopLeft", HoldSmall, Szak9DescenderShotB::Move, 14, 24, true},
    {"Small_BottomRight", HoldSmall, Szak9DescenderShotB::Move, 30, 30, true},
    {"Small_Above", HoldSmall, Szak9DescenderShotB::Move, 20, 23.5f, false},
    {"Small_RightOf", HoldSmall, Szak9DescenderShotB::Move, 30.5f, 24, false},
};

class ShipBox : public EnemyTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(ShipBox, EdgesAreInclusive) {
    const BoxCase& c = GetParam();
    playerX = LayoutProfile::fieldLeft + 150;
    playerY = 200;
    // The bullet is placed relative to the ship's corner, and one Move runs the box test. A hit
    // shows as playerVulnerable becoming 0.
    c.hold(playerX + c.ex, playerY + c.ey);
    c.move(0, 0);
    EXPECT_EQ(playerVulnerable, c.hits ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Boxes, ShipBox, ::testing::ValuesIn(kBoxes),
                         [](const ::testing::TestParamInfo<BoxCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(EnemyTest, HitClearsVulnerableAndTheBulletFliesOn) {
    HoldSmall(playerX + 20, playerY + 26);
    // vy 64 moves the bullet one pixel a step, 26 to 27, which stays inside the small box's [24,
    // 30] rows.
    Szak9DescenderShotB::records[0].vy = 64;
    Szak9DescenderShotB::Move(0, 0);
    EXPECT_EQ(playerVulnerable, 0);
    EXPECT_EQ(Szak9DescenderShotB::records[0].active, 1);
    // The bullet is still active and has moved, so a hit neither frees nor stops it.
    EXPECT_EQ(Szak9DescenderShotB::records[0].y, playerY + 27);
}

TEST_F(EnemyTest, WhileTheShipCannotBeHitBulletsPassThrough) {
    // Same bullet and same move as the test above, but with the ship already unhittable. The
    // result differs only in that nothing is cleared, because it is already 0.
    playerVulnerable = 0;
    HoldSmall(playerX + 20, playerY + 26);
    Szak9DescenderShotB::records[0].vy = 64;
    Szak9DescenderShotB::Move(0, 0);
    EXPECT_EQ(playerVulnerable, 0);
    EXPECT_EQ(Szak9DescenderShotB::records[0].active, 1);
    EXPECT_EQ(Szak9DescenderShotB::records[0].y, playerY + 27);
}

TEST_F(EnemyTest, AimedSingleLeavesTheSlotTowardTheShip) {
    EnemySlot& emitter = Szak6SeekerA::slots[0];
    emitter.x = LayoutProfile::fieldLeft + 100;
    emitter.y = 50;
    // The aim point (ship + 15) straight below the launch point (slot + (25, 50)).
    playerX = emitter.x + 10;
    playerY = 200;
    Szak6SeekerAShotA::Fire(0, 0);
    const AimedRingShot& r = Szak6SeekerAShotA::records[0];
    EXPECT_EQ(r.active, 1);
    // The launch point is slot + (25, 50): (emitter.x + 25, 100). The aim point is 215 straight
    // below it, 115 pixels down, which gives the heading pi/2.
    EXPECT_EQ(r.x, emitter.x + 25);
    EXPECT_EQ(r.y, 100);
    EXPECT_EQ(r.startX, r.x);
    EXPECT_EQ(r.startY, r.y);
    EXPECT_EQ(r.dx, 0);
    EXPECT_EQ(r.dy, 115);
    EXPECT_EQ(r.angle, kPi / 2);
    EXPECT_EQ(r.speed, 41 % 50 + 130);  // the first draw after a seed of 1 is 41
    // The ship moves away; the bullet keeps its heading: 171 px/s down.
    playerX += 100;
    Szak6SeekerAShotA::Move(0, 0);
    EXPECT_FLOAT_EQ(r.x, emitter.x + 25);
    EXPECT_EQ(r.y, 100 + 171 * kStep);
    // Still in flight, so the next Fire leaves it alone and draws nothing.
    const uint32_t state = kzRandom::State();
    Szak6SeekerAShotA::Fire(0, 0);
    EXPECT_EQ(r.y, 100 + 171 * kStep);
    // Records 1 and 2, launched from parked slots and freed by the Move, went out again.
    EXPECT_NE(kzRandom::State(), state);
}

// Launch point and aim point are the same, so dx and dy are 0 and the aim rule gives 3pi/2,
// straight up.
TEST_F(EnemyTest, AimedFromTheAimPointItselfHeadsUp) {
    EnemySlot& emitter = Szak1DescenderA::slots[0];
    emitter.x = 200;
    emitter.y = 100;
    // The launch point (slot + (15, 50)) and the aim point (ship + 15) are both (215, 150).
    playerX = 200;
    playerY = 135;
    Szak1DescenderAShotA::Fire(0, 0);
    const AimedChainShot& r = Szak1DescenderAShotA::records[0];
    EXPECT_EQ(r.dx, 0);
    EXPECT_EQ(r.dy, 0);
    EXPECT_FLOAT_EQ(r.angle, 3 * kPi / 2);
}

TEST_F(EnemyTest, AimedSingleStaysOnEveryBoundAndLeavesPastIt) {
    AimedRingShot& r = Szak6SeekerAShotA::records[0];
    r.active = 1;
    // Each exit starts one pixel inside its bound. The first Move reaches the bound exactly and
    // keeps the bullet; the second passes it. For the bottom: kBottom - 1 goes to kBottom (still
    // in), then to kBottom + 1 (freed).
    r.speed = 64;  // one pixel a step
    struct Exit {
        float x, y, angle;
    };
    const Exit exits[] = {
        {200, kBottom - 1, kPi / 2},                  // bottom: y > screenHeight
        {-29, 200, kPi},                              // left: x + 30 < 0
        {LayoutProfile::screenWidth - 1.0f, 200, 0},  // right: x > screenWidth
        {200, -29, 3 * kPi / 2},                      // top: y + 30 < 0
    };
    for (const Exit& e : exits) {
        r.active = 1;
        r.x = e.x;
        r.y = e.y;
        r.angle = e.angle;
        Szak6SeekerAShotA::Move(0, 0);
        EXPECT_EQ(r.active, 1) << e.x << "," << e.y;
        Szak6SeekerAShotA::Move(0, 0);
        EXPECT_EQ(r.active, 0) << e.x << "," << e.y;
        // A freed bullet is parked at (-500, 2550).
        EXPECT_EQ(r.x, -500);
        EXPECT_EQ(r.y, 2550);
    }
}

TEST_F(EnemyTest, ParkedEmittersFireBulletsThatTheNextMoveFrees) {
    // After a stage reset the Szak9 slots wait at (-500, -500).
    Szak9DescenderShotA::Fire(0, 0);
    Szak9DescenderShotB::Fire(0, 0);
    // ShotA launches at slot + (32, 54): -500 + 32 = -468 and -500 + 54 = -446. ShotB launches at
    // slot + (22, 50).
    EXPECT_EQ(Szak9DescenderShotA::records[0].x, -468);
    EXPECT_EQ(Szak9DescenderShotA::records[0].y, -446);
    EXPECT_EQ(Szak9DescenderShotB::records[0].x, -478);
    EXPECT_EQ(Szak9DescenderShotB::records[0].y, -450);
    // Bullets launched from emitters that far off the field are freed by their first Move.
    Szak9DescenderShotA::Move(0, 0);
    Szak9DescenderShotB::Move(0, 0);
    for (const ShotRecord& r : Szak9DescenderShotA::records) EXPECT_EQ(r.active, 0);
    for (const ShotRecord& r : Szak9DescenderShotB::records) EXPECT_EQ(r.active, 0);
    kzDraw::Clear();
    Szak9DescenderShotA::Draw(0, 0);
    Szak9DescenderShotB::Draw(0, 0);
    // Draw leaves a parked record where it was parked.
    EXPECT_EQ(Szak9DescenderShotB::records[0].y, 2550);
}

TEST_F(EnemyTest, ColumnStringsOutAndRelaunchesOnlyWhatLeft) {
    EnemySlot& emitter = Szak9Descender::slots[0];
    emitter.x = 200;
    emitter.y = 100;
    Szak9DescenderShotA::Fire(0, 0);
    // The column for slot 0 is the first five records; each slot's column is five records long.
    auto column = std::span(Szak9DescenderShotA::records).first(5);
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(column[j].active, 1);
        EXPECT_EQ(column[j].x, 232);
        EXPECT_EQ(column[j].y, 154);
        EXPECT_EQ(column[j].vx, 0);
        // The five share one launch point and fall at 140, 160, 180, 200 and 220 px/s, so they
        // string out.
        EXPECT_EQ(column[j].vy, 140 + 20 * j);
    }
    Szak9DescenderShotA::Move(0, 0);
    EXPECT_EQ(column[0].y, 154 + 140 * kStep);
    EXPECT_EQ(column[4].y, 154 + 220 * kStep);
    // The fastest one leaves by the bottom; only it goes back to the emitter.
    column[4].y = kBottom + 1;
    Szak9DescenderShotA::Move(0, 0);
    EXPECT_EQ(column[4].active, 0);
    emitter.y = 120;
    Szak9DescenderShotA::Fire(0, 0);
    EXPECT_EQ(column[4].active, 1);
    // The relaunch uses the emitter's new y: 120 + 54 = 174. Record 0 keeps falling from its first
    // launch, now two steps down.
    EXPECT_EQ(column[4].y, 174);
    EXPECT_EQ(column[0].y, 154 + 2 * 140 * kStep);
    // The other slots' columns were launched from their parked emitters, apart from this one.
    EXPECT_EQ(Szak9DescenderShotA::records[5].x, -468);
}

TEST_F(EnemyTest, SpreadShotsFallAtTheirSpeedsAndDriftApart) {
    for (EnemySlot& slot : Szak9Descender::slots) {
        slot.x = 200;
        slot.y = 100;
    }
    // The three families share the launch offset (22, 50), so each starts at (222, 150) from a
    // slot at (200, 100).
    Szak9DescenderShotB::Fire(0, 0);
    Szak9DescenderShotC::Fire(0, 0);
    Szak9DescenderShotD::Fire(0, 0);
    // Centre: rand() % 70 + 140 from 41, 18467, 6334; left and right: 150 drifting 20 aside.
    const float centre[] = {181, 197, 174};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Szak9DescenderShotB::records[i].vy, centre[i]);
        EXPECT_EQ(Szak9DescenderShotB::records[i].vx, 0);
        EXPECT_EQ(Szak9DescenderShotC::records[i].vy, 150);
        EXPECT_EQ(Szak9DescenderShotC::records[i].vx, -20);
        EXPECT_EQ(Szak9DescenderShotD::records[i].vx, 20);
        EXPECT_EQ(Szak9DescenderShotD::records[i].x, 222);
        EXPECT_EQ(Szak9DescenderShotD::records[i].y, 150);
    }
    Szak9DescenderShotC::Move(0, 0);
    // One step moves the left shot 20 x kStep to the left and 150 x kStep down.
    EXPECT_EQ(Szak9DescenderShotC::records[0].x, 222 - 20 * kStep);
    EXPECT_EQ(Szak9DescenderShotC::records[0].y, 150 + 150 * kStep);
}

TEST_F(EnemyTest, StraightShotsAreBoundedOnlyAboveAndBelow) {
    ShotRecord& r = Szak9DescenderShotC::records[0];
    r.active = 1;
    // x = -300 lies far outside the screen, yet the record stays active, so these shots have no
    // side bound.
    r.x = -300;  // far left of the screen
    r.y = -16;   // y + 16 = 0: still inside
    Szak9DescenderShotC::Move(0, 0);
    EXPECT_EQ(r.active, 1);
    // Half a pixel above the top bound, y + 16 < 0, frees the record.
    r.y = -16.5f;
    Szak9DescenderShotC::Move(0, 0);
    EXPECT_EQ(r.active, 0);
}

TEST_F(EnemyTest, ClearShotsFreesEveryBullet) {
    HoldAimed(200, 200);
    HoldColumn(200, 200);
    HoldSmall(200, 200);
    // Each family frees its records on its own Move, so each Move is run once with the flag set.
    clearShotsFlag = 1;
    Szak6SeekerAShotA::Move(0, 0);
    Szak9DescenderShotA::Move(0, 0);
    Szak9DescenderShotB::Move(0, 0);
    EXPECT_EQ(Szak6SeekerAShotA::records[0].active, 0);
    EXPECT_EQ(Szak9DescenderShotA::records[0].active, 0);
    EXPECT_EQ(Szak9DescenderShotB::records[0].active, 0);
    // The falling pairs, plain and spreading, are freed and parked as well.
    for (AimedRingShot& pair : {std::ref(Szak51GunshipShotD::records[0]),
                                std::ref(Szak52GunshipCShotB::records[1])}) {
        pair.active = 1;
        pair.x = 200;
        pair.y = 200;
    }
    Szak51GunshipShotD::Move(0, 0);
    Szak52GunshipCShotB::Move(0, 0);
    for (const AimedRingShot& pair : {Szak51GunshipShotD::records[0],
                                      Szak52GunshipCShotB::records[1]}) {
        EXPECT_EQ(pair.active, 0);
        EXPECT_EQ(pair.x, -500);
        EXPECT_EQ(pair.y, 2550);
    }
}

TEST_F(EnemyTest, BulletsDrawAtTheirWholePosition) {
    // The 16 x 16 picture is drawn from the truncated (50, 100). It covers columns 50 to 65 and
    // rows 100 to 115, while columns 49 and 66 stay 0.
    HoldSmall(LayoutProfile::fieldLeft + 50.7f, 100.9f);
    kzDraw::Clear();
    Szak9DescenderShotB::Draw(0, 0);
    EXPECT_EQ(Pixel(LayoutProfile::fieldLeft + 50, 100), enemy_test::kBulletColour);
    EXPECT_EQ(Pixel(LayoutProfile::fieldLeft + 65, 115), enemy_test::kBulletColour);
    EXPECT_EQ(Pixel(LayoutProfile::fieldLeft + 49, 100), 0);
    EXPECT_EQ(Pixel(LayoutProfile::fieldLeft + 66, 100), 0);
}

}  // namespace
