// Boss 1's aimed spreads and the aimed rings of bosses 2, 3, 6 and 7: the group schedule with its
// wraps and its unreachable groups, partial groups, the members' headings, the leave bounds of
// both programs, the ship's box and drawing.
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "framework/effects/kz_effects.h"
#include "player/player.h"
#include "tests/bosses/aimed_fixture.h"

namespace {

using boss_test::BossTest;

using aimed_test::kPi;
constexpr int kNever = -1;

struct Family {
    const char* name;
    void (*schedule)(int, int);
    void (*move)(int, int);
    void (*draw)(int, int);
    std::span<FanShot> fans;  // one of the two pools is empty
    std::span<AimedRingShot> rings;
    BossState* boss;
    int members;                  // of a group or ring
    std::vector<int> firstCalls;  // the Schedule call after a stage start launching group g
    int againCall;                // the call that launches group 0 the second time
    float emitX, emitY, aim, speed;
    bool ring;  // members turned round a whole ring, else fanned 12 degrees apart
    float margin;
    float boxLeft, boxRight, boxTop, boxBottom;
    int cells;  // of the additive strip; 1: a still picture; 0: a turned 39x39 picture
};

#define SPREAD(name) \
#name, &name::Schedule, &name::Move, &name::Draw, name::records, {}
#define RING(name) #name, &name::Schedule, &name::Move, &name::Draw, {}, name::records

// clang-format off
const Family kFamilies[] = {
    {SPREAD(Boss1SpreadA), &boss1State, 5, {40, 80, 120, 160, 200}, 300,
     200, 130, 10, 220, false, -40, -10, 30, 0, 30, 0},
    {SPREAD(Boss1SpreadB), &boss1State, 5, {40, 80, 120, 160, 200}, 300,
     210, 130, 20, 220, false, -20, 10, 30, 20, 30, 24},
    {SPREAD(Boss1SpreadC), &boss1State, 7, {30, 60, 90, 120, kNever}, 180,
     210, 130, 20, 200, false, -20, 10, 30, 20, 30, 1},
    {SPREAD(Boss1SpreadD), &boss1State, 7, {20, 40, 60, 80, 100}, 150,
     210, 130, 20, 200, false, -20, 10, 30, 20, 30, 24},
    {RING(Boss2RingA), &boss2State, 12, {20, 40, 60, 80, 100, 120}, 160,
     110, 130, 20, 140, true, -20, 10, 30, 20, 30, 24},
    {RING(Boss2RingB), &boss2State, 12, {20, 40, 60, 80, 100, 120}, 160,
     310, 130, 20, 140, true, -20, 10, 30, 20, 30, 24},
    {RING(Boss3RingA), &boss3State, 20, {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, 370,
     220, 220, 20, 140, true, -20, 10, 30, 20, 30, 24},
    {RING(Boss3RingB), &boss3State, 30, {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, 370,
     220, 220, 20, 120, true, -20, 10, 30, 20, 30, 24},
    {RING(Boss3RingC), &boss3State, 20, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 1010,
     220, 220, 20, 140, true, -20, 10, 30, 20, 30, 24},
    {RING(Boss3RingD), &boss3State, 30, {10, 20, 30, 40, 50, 60, 70, 80, 90, kNever}, 110,
     220, 220, 20, 120, true, -20, 10, 30, 20, 30, 24},
    {RING(Boss3RingE), &boss3State, 30, {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, 370,
     220, 180, 20, 100, true, -20, 10, 30, 20, 30, 24},
    // Boss 4's and boss 5's fans; boss 4's and C and D of boss 5 fly on ring records.
    {RING(Boss4FanA), &boss4State, 3, {20, 40, 90, 110, 160}, 220,
     60, 100, 20, 150, false, -20, 10, 30, 20, 30, 24},
    {RING(Boss4FanB), &boss4State, 3, {20, 40, 90, 110, 160}, 220,
     360, 100, 20, 150, false, -20, 10, 30, 20, 30, 24},
    {SPREAD(Boss5FanA), &boss5State, 7, {30, 60, 90, 120, kNever}, 180,
     50, 80, 20, 200, false, -20, 10, 30, 20, 30, 24},
    {SPREAD(Boss5FanB), &boss5State, 7, {30, 60, 90, 120, kNever}, 180,
     210, 80, 20, 200, false, -20, 10, 30, 20, 30, 24},
    {RING(Boss5FanC), &boss5State, 5, {20, 40, 90, 110, 160}, 220,
     30, 130, 20, 150, false, -20, 10, 30, 20, 30, 24},
    {RING(Boss5FanD), &boss5State, 5, {20, 40, 90, 110, 160}, 220,
     330, 130, 20, 150, false, -20, 10, 30, 20, 30, 24},
    {RING(Boss4RingA), &boss4State, 12, {30, 60, 90, 120, 150, 180}, 280,
     110, 130, 20, 140, true, -20, 10, 30, 20, 30, 24},
    {RING(Boss4RingB), &boss4State, 12, {30, 60, 90, 120, 150, 180}, 280,
     310, 130, 20, 140, true, -20, 10, 30, 20, 30, 24},
    {RING(Boss6RingA), &boss6State, 30, {30, 60, 120, 150, 180, 210, 240, 300, 330, 360}, 420,
     220, 190, 20, 100, true, -20, 10, 30, 20, 30, 24},
    {RING(Boss7RingA), &boss7State, 12, {30, 50, 90, 110, 130, 150}, 230,
     140, 130, 20, 140, true, -20, 10, 30, 20, 30, 24},
    {RING(Boss7RingB), &boss7State, 12, {30, 50, 90, 110, 130, 150}, 230,
     340, 130, 20, 140, true, -20, 10, 30, 20, 30, 24},
};
// clang-format on

// The fields the tests read, for either record kind.
struct Bullet {
    int* active;
    int* animFrame;
    float *x, *y, *angle, *speed, *dx, *dy, *startX, *startY;
};

size_t PoolSize(const Family& f) {
    return f.rings.empty() ? f.fans.size() : f.rings.size();
}

template <typename Record>
Bullet View(Record& r) {
    return {&r.active, &r.animFrame, &r.x,  &r.y,      &r.angle,
            &r.speed,  &r.dx,        &r.dy, &r.startX, &r.startY};
}

Bullet At(const Family& f, size_t i) {
    return f.rings.empty() ? View(f.fans[i]) : View(f.rings[i]);
}

void Place(const Family& f, size_t i, float x, float y, int active) {
    const Bullet b = At(f, i);
    *b.x = x;
    *b.y = y;
    *b.active = active;
}

void FreeAll(const Family& f) {
    for (size_t i = 0; i < PoolSize(f); ++i) Place(f, i, kParkX, kParkY, 0);
}

class BossAimedGroups : public BossTest {
  protected:
    void SetUp() override {
        BossTest::SetUp();
        for (BossState* boss : {&boss1State, &boss2State, &boss3State, &boss4State, &boss5State,
                                &boss6State, &boss7State}) {
            boss->x = 100 + LayoutProfile::offsetX;
            boss->y = 0;
        }
        playerVulnerable = 1;
    }
    // The ship so that the family's aim point lies `dy` straight below its launch point.
    static void ShipBelow(const Family& f, float dy) {
        playerX = f.boss->x + f.emitX - f.aim;
        playerY = f.boss->y + f.emitY - f.aim + dy;
    }
    static void Calls(const Family& f, int n) {
        for (int i = 0; i < n; ++i) f.schedule(0, 0);
    }
};

TEST_F(BossAimedGroups, EachGroupLaunchesWholeOnItsCallOfTheCycle) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        ASSERT_EQ(PoolSize(f), f.firstCalls.size() * f.members);
        ShipBelow(f, 200);
        std::vector<int> launched(f.firstCalls.size(), kNever);
        int again = kNever;
        for (int call = 1; call <= f.againCall; ++call) {
            f.schedule(0, 0);
            for (size_t g = 0; g < f.firstCalls.size(); ++g) {
                int active = 0;
                for (int k = 0; k < f.members; ++k) active += *At(f, g * f.members + k).active;
                if (active == 0) continue;
                EXPECT_EQ(active, f.members) << "call " << call << " group " << g;
                if (launched[g] == kNever) {
                    launched[g] = call;
                } else if (g == 0 && again == kNever) {
                    again = call;
                } else {
                    ADD_FAILURE() << "group " << g << " again on call " << call;
                }
            }
            FreeAll(f);
        }
        EXPECT_EQ(launched, f.firstCalls);
        EXPECT_EQ(again, f.againCall);
    }
}

TEST_F(BossAimedGroups, MembersFanOutFromTheHeadingTowardTheShip) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        for (float dy : {200.0f, -60.0f, 0.0f}) {  // below, above, on the launch point
            FreeAll(f);
            ShipBelow(f, dy);
            const double toShip = dy > 0 ? kPi / 2 : 3 * kPi / 2;
            // Through groups 0 and 1: a ring's second ring is turned one more whole turn.
            Calls(f, f.firstCalls[1]);
            for (int g = 0; g < 2; ++g) {
                for (int k = 0; k < f.members; ++k) {
                    const Bullet b = At(f, g * f.members + k);
                    const double turn = f.ring ? (k * 2 * kPi / f.members) + g * 2 * kPi
                                               : (k - (f.members - 1) / 2) * 12 * kPi / 180;
                    EXPECT_NEAR(*b.angle, toShip + turn, 4e-5) << g << "/" << k;
                    EXPECT_EQ(*b.x, f.boss->x + f.emitX);
                    EXPECT_EQ(*b.y, f.boss->y + f.emitY);
                    EXPECT_EQ(*b.startX, *b.x);
                    EXPECT_EQ(*b.startY, *b.y);
                    EXPECT_EQ(*b.speed, f.speed);
                    EXPECT_EQ(*b.dx, 0);
                    EXPECT_EQ(*b.dy, dy);
                }
            }
            // Back to the start of the cycle for the next aim point.
            for (size_t i = 0; i < PoolSize(f); ++i) {
                if (!f.rings.empty()) f.rings[i].timer = 0;
                if (f.rings.empty()) f.fans[i].timer = 0;
            }
        }
    }
}

TEST_F(BossAimedGroups, AGroupDueWhileSomeMembersFlyLaunchesOnlyTheFreeOnes) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        ShipBelow(f, 200);
        Calls(f, f.firstCalls[0]);
        // Member 1 is still on its way when group 0 comes round again; the others are free.
        for (int k = 0; k < f.members; ++k) {
            if (k != 1) Place(f, k, kParkX, kParkY, 0);
        }
        Place(f, 1, 250, 300, 1);
        const float oldAngle = *At(f, 1).angle;
        for (size_t i = f.members; i < PoolSize(f); ++i) Place(f, i, kParkX, kParkY, 0);
        playerX += 50;  // the ship has moved
        int call = f.firstCalls[0];
        while (call < f.againCall) {
            f.schedule(0, 0);
            ++call;
            if (call < f.againCall) {
                for (size_t i = f.members; i < PoolSize(f); ++i) Place(f, i, kParkX, kParkY, 0);
            }
        }
        EXPECT_EQ(*At(f, 1).x, 250);
        EXPECT_EQ(*At(f, 1).angle, oldAngle);
        for (int k = 0; k < f.members; ++k) {
            if (k == 1) continue;
            EXPECT_EQ(*At(f, k).active, 1) << k;
            EXPECT_EQ(*At(f, k).x, f.boss->x + f.emitX) << k;
            EXPECT_EQ(*At(f, k).dx, 50) << k;
        }
    }
}

TEST_F(BossAimedGroups, BulletsFlyAlongTheirHeadingAtTheFamilysSpeed) {
    frameSeconds = 1.0f / 64;
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        ShipBelow(f, 200);
        Calls(f, f.firstCalls[0]);
        f.move(0, 0);
        const Bullet middle = At(f, f.ring ? 0 : (f.members - 1) / 2);
        EXPECT_NEAR(*middle.y, f.boss->y + f.emitY + f.speed / 64, 1e-3);
        EXPECT_NEAR(*middle.x, f.boss->x + f.emitX, 1e-3);
        // Records not in flight are left alone.
        EXPECT_EQ(*At(f, PoolSize(f) - 1).x, kParkX);
    }
}

TEST_F(BossAimedGroups, BulletsLeaveBeyondTheScreenOrItsMarginAndAreParked) {
    frameSeconds = 0;
    for (const Family& f : kFamilies) {
        for (const aimed_test::LeaveCase& l : aimed_test::kLeaves) {
            SCOPED_TRACE(std::string(f.name) + " " + l.what);
            const float x = aimed_test::LeaveX(l, f.margin);
            const float y = aimed_test::LeaveY(l, f.margin);
            Place(f, 3, x, y, 1);
            f.move(0, 0);
            EXPECT_EQ(*At(f, 3).active, l.out ? 0 : 1);
            EXPECT_EQ(*At(f, 3).x, l.out ? kParkX : x);
            EXPECT_EQ(*At(f, 3).y, l.out ? kParkY : y);
        }
        // The clear-shots flag parks every bullet in flight.
        Place(f, 3, 300, 200, 1);
        clearShotsFlag = 1;
        f.move(0, 0);
        clearShotsFlag = 0;
        EXPECT_EQ(*At(f, 3).active, 0);
        EXPECT_EQ(*At(f, 3).y, kParkY);
    }
}

TEST_F(BossAimedGroups, ABulletInTheShipsBoxHitsAndFliesOn) {
    frameSeconds = 0;
    playerX = 200 + LayoutProfile::offsetX;
    playerY = 300;
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        struct Spot {
            float ex, ey;
            bool hits;
        };
        const Spot spots[] = {
            {f.boxLeft, f.boxTop, true},
            {f.boxRight, f.boxBottom, true},
            {f.boxLeft, f.boxBottom, true},
            {f.boxLeft - 0.5f, f.boxTop, false},
            {f.boxRight + 0.5f, f.boxTop, false},
            {f.boxLeft, f.boxTop - 0.5f, false},
            {f.boxLeft, f.boxBottom + 0.5f, false},
        };
        for (const Spot& s : spots) {
            Place(f, 0, playerX + s.ex, playerY + s.ey, 1);
            playerVulnerable = 1;
            f.move(0, 0);
            EXPECT_EQ(playerVulnerable, s.hits ? 0 : 1) << s.ex << "," << s.ey;
            EXPECT_EQ(*At(f, 0).active, 1);
        }
        // A record not in flight is skipped whole, wherever it lies.
        Place(f, 0, playerX + f.boxLeft, playerY + f.boxTop, 0);
        playerVulnerable = 1;
        f.move(0, 0);
        EXPECT_EQ(playerVulnerable, 1);
        Place(f, 0, kParkX, kParkY, 0);
    }
}

TEST_F(BossAimedGroups, StripsAdvanceEveryRecordsCellAndStillPicturesDoNot) {
    for (const Family& f : kFamilies) {
        if (f.cells == 0) continue;
        SCOPED_TRACE(f.name);
        const int start[] = {0, 9, 22, 23};
        for (int k = 0; k < 4; ++k) *At(f, k).animFrame = start[k];
        f.draw(0, 0);
        for (int k = 0; k < 4; ++k) {
            const int want = f.cells == 1 ? start[k] : (start[k] + 1) % 24;
            EXPECT_EQ(*At(f, k).animFrame, want) << k;
        }
    }
}

// Called in one frame, boss 4's two fans leave together, 300 pixels apart, each aimed from its
// own emitter at the one aim point.
TEST_F(BossAimedGroups, Boss4sTwoFansLaunchTogetherFromEmittersFarApart) {
    playerX = boss4State.x + 190;  // the aim point on the centre line, below the boss
    playerY = 380;
    for (int call = 0; call < 20; ++call) {
        Boss4FanA::Schedule(0, 0);
        Boss4FanB::Schedule(0, 0);
    }
    for (int k = 0; k < 3; ++k) {
        const AimedRingShot& a = Boss4FanA::records[k];
        const AimedRingShot& b = Boss4FanB::records[k];
        EXPECT_EQ(a.active, 1);
        EXPECT_EQ(b.active, 1);
        EXPECT_EQ(b.x - a.x, 300);
        EXPECT_EQ(a.dx, playerX + 20 - (boss4State.x + 60));
        EXPECT_EQ(b.dx, playerX + 20 - (boss4State.x + 360));
        // Mirror images: the left fan's member k pairs with the right fan's member 2 - k.
        EXPECT_NEAR(Boss4FanA::records[k].angle + Boss4FanB::records[2 - k].angle, kPi, 1e-5);
    }
}

// The 39x39 arrows of Boss1SpreadA turn with their heading; headings near straight up give
// rotations outside 0..359, drawn as the same turn.
TEST_F(BossAimedGroups, ArrowsDrawAnyRotationAsTheSameTurn) {
    img::VAL40L = aimed_test::TopMarked(39);
    const aimed_test::RotationCase cases[] = {
        {293.5, 337}, {270.5, 0}, {-113.5, 23}, {-90.5, 0}, {45.5, 225}};
    const Family& a = kFamilies[0];
    const int left = 230 + LayoutProfile::offsetX;
    for (const aimed_test::RotationCase& rc : cases) {
        aimed_test::ExpectSameTurn(rc, img::VAL40L, 39, left, 140, [&](float heading) {
            FreeAll(a);
            Place(a, 6, left + 0.6f, 140.9f, 1);
            *At(a, 6).angle = heading;
            a.draw(0, 0);
        });
    }
}

}  // namespace
