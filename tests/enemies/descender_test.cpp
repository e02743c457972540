// The descenders and seekers: where they enter (the random draws in the game's order, seed 1),
// where a few frames take them, and where they leave.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <span>
#include <vector>

#include "enemies/enemy_pools.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "layout/layout_profile.h"
#include "player/player.h"
#include "tests/enemies/enemy_fixture.h"

namespace {

using enemy_test::EnemyTest;
using enemy_test::kStep;

constexpr float kOffsetX = LayoutProfile::offsetX;

using enemy_test::Entry;

// The first values rand() gives after a seed of 1: 41, 18467, 6334, 26500, 19169, 15724, 11478,
// 29358, 26962, 24464. Each row's entries are worked from them in the family's draw order.
struct FamilyCase {
    const char* name;
    std::span<EnemySlot> slots;
    void (*spawnAll)(int, int);
    void (*move)(int, int);
    std::vector<Entry> entries;
    Entry afterThreeMoves;  // slot 0, the ship at its start point, 1/64 s a frame
};

const FamilyCase kFamilies[] = {
    // vx = rand() % 10, vy = rand() % 180 + 60; falls and drifts right.
    {"Szak1DescenderA",
     Szak1DescenderA::slots,
     Szak1DescenderA::SpawnAll,
     Szak1DescenderA::Move,
     {{kOffsetX + 140, -60, 1, 167},
      {kOffsetX + 140, -60, 4, 100},
      {kOffsetX + 140, -60, 9, 124},
      {kOffsetX + 140, -60, 8, 78}},
     {kOffsetX + 140.046875f, -52.171875f, 1, 167}},
    // The same draws; drifts left.
    {"Szak1DescenderB",
     Szak1DescenderB::slots,
     Szak1DescenderB::SpawnAll,
     Szak1DescenderB::Move,
     {{kOffsetX + 440, -60, 1, 167},
      {kOffsetX + 440, -60, 4, 100},
      {kOffsetX + 440, -60, 9, 124},
      {kOffsetX + 440, -60, 8, 78}},
     {kOffsetX + 439.953125f, -52.171875f, 1, 167}},
    // x = rand() % 360 + 100, vx = rand() % 10, vy = rand() % 80 + 120; the first step uses
    // vx 7, then it steers right at 50 toward the ship.
    {"Szak6SeekerA",
     Szak6SeekerA::slots,
     Szak6SeekerA::SpawnAll,
     Szak6SeekerA::Move,
     {{kOffsetX + 141, -80, 7, 134}, {kOffsetX + 320, -80, 9, 164}, {kOffsetX + 418, -80, 8, 122}},
     {kOffsetX + 142.671875f, -73.71875f, 50, 134}},
    // vy = rand() % 80 + 140, steering at 55.
    {"Szak6SeekerB",
     Szak6SeekerB::slots,
     Szak6SeekerB::SpawnAll,
     Szak6SeekerB::Move,
     {{kOffsetX + 141, -80, 7, 154}, {kOffsetX + 320, -80, 9, 184}, {kOffsetX + 418, -80, 8, 142}},
     {kOffsetX + 142.828125f, -72.78125f, 55, 154}},
    // x = rand() % 360 + 100, vy = rand() % 80 + 40; vx is not drawn.
    {"Szak6Descender",
     Szak6Descender::slots,
     Szak6Descender::SpawnAll,
     Szak6Descender::Move,
     {{kOffsetX + 141, -80, 0, 107}, {kOffsetX + 314, -80, 0, 60}, {kOffsetX + 189, -80, 0, 84}},
     {kOffsetX + 141, -74.984375f, 0, 107}},
    // x = rand() % 360 + 100, vy = rand() % 60 + 50.
    {"Szak9Descender",
     Szak9Descender::slots,
     Szak9Descender::SpawnAll,
     Szak9Descender::Move,
     {{kOffsetX + 141, -80, 0, 97}, {kOffsetX + 314, -80, 0, 90}, {kOffsetX + 189, -80, 0, 54}},
     {kOffsetX + 141, -75.453125f, 0, 97}},
};

void PrintTo(const FamilyCase& c, std::ostream* os) {
    *os << c.name;
}

class Family : public EnemyTest, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(Family, EntersWithItsDrawsInOrder) {
    const FamilyCase& c = GetParam();
    enemy_test::ExpectEntries(c.slots, c.spawnAll, c.entries);
    EXPECT_EQ(c.slots[0].y, c.entries[0].y);
}

TEST_P(Family, FallsAtItsSpeed) {
    const FamilyCase& c = GetParam();
    c.spawnAll(0, 0);
    for (int i = 0; i < 3; ++i) c.move(0, 0);
    const EnemySlot& slot = c.slots[0];
    EXPECT_EQ(slot.x, c.afterThreeMoves.x);
    EXPECT_EQ(slot.y, c.afterThreeMoves.y);
    EXPECT_EQ(slot.vx, c.afterThreeMoves.vx);
    EXPECT_EQ(slot.vy, c.afterThreeMoves.vy);
}

TEST_P(Family, StaysOnTheBottomBoundAndLeavesOneStepPast) {
    const FamilyCase& c = GetParam();
    c.spawnAll(0, 0);
    EnemySlot& slot = c.slots[0];
    slot.vx = 0;
    slot.vy = 64;  // one pixel a step
    slot.y = LayoutProfile::screenHeight - 1;
    c.move(0, 0);
    EXPECT_EQ(slot.y, LayoutProfile::screenHeight);
    EXPECT_EQ(slot.active, 1);
    c.move(0, 0);
    EXPECT_EQ(slot.active, 0);
    EXPECT_EQ(slot.x, -500);
    EXPECT_EQ(slot.y, 2550);
}

TEST_P(Family, NeverLeavesBySide) {
    const FamilyCase& c = GetParam();
    c.spawnAll(0, 0);
    EnemySlot& slot = c.slots[0];
    slot.x = -400;
    slot.y = -300;
    c.move(0, 0);
    EXPECT_EQ(slot.active, 1);
    slot.x = LayoutProfile::screenWidth + 400;
    c.move(0, 0);
    EXPECT_EQ(slot.active, 1);
}

INSTANTIATE_TEST_SUITE_P(Descenders, Family, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<FamilyCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(EnemyTest, SeekerRightAboveTheShipKeepsItsVelocity) {
    Szak6SeekerA::SpawnAll(0, 0);
    EnemySlot& slot = Szak6SeekerA::slots[0];
    slot.vx = -50;
    playerX = slot.x - 50 * kStep;
    Szak6SeekerA::Move(0, 0);
    EXPECT_EQ(slot.x, playerX);
    EXPECT_EQ(slot.vx, -50);
    // One step more overshoots to the left, and it turns back.
    Szak6SeekerA::Move(0, 0);
    EXPECT_EQ(slot.vx, 50);
}

TEST_F(EnemyTest, SeekerPassingTheShipTurnsBack) {
    Szak6SeekerB::SpawnAll(0, 0);
    EnemySlot& slot = Szak6SeekerB::slots[0];
    playerX = slot.x - 100;
    Szak6SeekerB::Move(0, 0);
    EXPECT_EQ(slot.vx, -55);
}

TEST_F(EnemyTest, StageResetParksSzak9DescenderAboveTheScreenWhereMoveLeavesIt) {
    Szak9Descender::Move(0, 0);
    for (const EnemySlot& slot : Szak9Descender::slots) {
        EXPECT_EQ(slot.active, 0);
        EXPECT_EQ(slot.x, -500);
        EXPECT_EQ(slot.y, -500);
    }
}

}  // namespace
