// The salvos of the A sweepers and the A rotors: which leg of the family's path fires them,
// from which slot and point, at which speeds, and how they leave: one by one and parked for the
// sweepers, all together where they stand for the rotors.
#include <gtest/gtest.h>

#include <numbers>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "enemies/enemy_pools.h"
#include "framework/system/kz_system.h"
#include "game/world/game_state.h"
#include "player/player.h"
#include "tests/enemies/craft_fixture.h"

namespace {

using enemy_test::By;
using enemy_test::CraftTest;

constexpr float kOffsetX = By(0, 80);
constexpr float kBottom = By(480, 600);
constexpr float kRotorFreeX = By(310, 390);

struct SalvoCase {
    const char* name;
    std::span<AimedChainShot> records;
    void (*fire)(int, int);
    void (*shotMove)(int, int);
    std::span<EnemySlot> slots;
    void (*spawn)(int, int);
    void (*move)(int, int);
    int emitter;    // the slot it always leaves
    float phase;    // inside the leg that fires it
    float offsetX;  // from the emitter's corner; 50 down
    std::vector<float> speeds;
    bool firesInPlay;  // gameMode 1, gameVariant 0
    bool leavesWhole;  // the rotors': cleared together when record 0 leaves
    // The launch point from the emitter while it is free: a sweeper waits where the stage
    // start put it, (-500, -500), unless its left exit has parked it at (-500, 2550); a rotor
    // is put at (offsetX + 260, 2550) by every move.
    float freeX, freeY;
};

#define GROUP(group) #group, group::records, group::Fire, group::Move
#define FAMILY(family) family::slots, family::Spawn, family::Move
// clang-format off
const SalvoCase kSalvos[] = {
    {GROUP(Szak30SweeperAShotA), FAMILY(Szak30SweeperA), 0, 15, 40, {230, 270, 310, 350},
     true, false, -460, -450},
    {GROUP(Szak30SweeperAShotB), FAMILY(Szak30SweeperA), 1, 25, 40, {200, 230, 260, 290, 340},
     true, false, -460, -450},
    {GROUP(Szak31SweeperAShotA), FAMILY(Szak31SweeperA), 0, 15, 40, {230, 270, 310, 350},
     true, false, -460, 2600},
    {GROUP(Szak31SweeperAShotB), FAMILY(Szak31SweeperA), 1, 25, 40, {200, 230, 260, 290, 340},
     true, false, -460, 2600},
    {GROUP(Szak32SweeperAShotA), FAMILY(Szak32SweeperA), 0, 15, 40, {80, 100, 120},
     false, false, -460, -450},
    {GROUP(Szak32SweeperAShotB), FAMILY(Szak32SweeperA), 1, 25, 40, {80, 100, 120, 140, 160},
     false, false, -460, -450},
    {GROUP(Szak33SweeperAShotA), FAMILY(Szak33SweeperA), 0, 15, 40, {80, 100, 120},
     false, false, -460, 2600},
    {GROUP(Szak33SweeperAShotB), FAMILY(Szak33SweeperA), 1, 25, 40, {80, 100, 120, 140, 160},
     false, false, -460, 2600},
    {GROUP(Szak40RotorAShotA), FAMILY(Szak40RotorA), 0, 5, 50, {260, 280, 300, 320},
     true, true, kRotorFreeX, 2600},
    {GROUP(Szak40RotorAShotB), FAMILY(Szak40RotorA), 1, 15, 50, {260, 280, 300, 320, 340},
     true, true, kRotorFreeX, 2600},
    {GROUP(Szak41RotorAShotA), FAMILY(Szak41RotorA), 0, 5, 50, {260, 280, 300, 320},
     true, true, kRotorFreeX, 2600},
    {GROUP(Szak41RotorAShotB), FAMILY(Szak41RotorA), 1, 15, 50, {260, 280, 300, 320, 340},
     true, true, kRotorFreeX, 2600},
};
// clang-format on
#undef GROUP
#undef FAMILY

void PrintTo(const SalvoCase& c, std::ostream* os) {
    *os << c.name;
}

class CraftSalvo : public CraftTest, public ::testing::WithParamInterface<SalvoCase> {
  protected:
    // The emitter in play in the middle of the field, inside its firing leg, at rest.
    EnemySlot& PlaceEmitter() {
        const SalvoCase& c = GetParam();
        c.spawn(c.emitter, 0);
        EnemySlot& slot = c.slots[static_cast<size_t>(c.emitter)];
        slot.x = kOffsetX + 200;
        slot.y = 100;
        slot.movePhase = c.phase;
        return slot;
    }
};

TEST_P(CraftSalvo, ItsLegFiresTheWholeSalvoFromItsEmitterAtTheShip) {
    const SalvoCase& c = GetParam();
    ASSERT_EQ(c.records.size(), c.speeds.size());
    for (int variant : {0, 1}) {
        SCOPED_TRACE(variant);
        ResetEnemies();
        gameMode = 1;
        gameVariant = variant;
        const EnemySlot& slot = PlaceEmitter();
        // The ship straight below the launch point: the salvo heads down.
        playerX = slot.x + c.offsetX - 22;
        playerY = 400;
        c.move(0, 0);
        const bool fires = c.firesInPlay || variant == 1;
        for (size_t i = 0; i < c.records.size(); ++i) {
            const AimedChainShot& record = c.records[i];
            ASSERT_EQ(record.active, fires ? 1 : 0) << i;
            if (!fires) continue;
            EXPECT_EQ(record.x, slot.x + c.offsetX) << i;
            EXPECT_EQ(record.y, slot.y + 50) << i;
            EXPECT_EQ(record.speed, c.speeds[i]) << i;
            EXPECT_EQ(record.angle, std::numbers::pi_v<float> / 2) << i;
        }
    }
}

TEST_P(CraftSalvo, AnotherSlotsLegFiresFromTheFreeEmitterAndTheSalvoGoesAtOnce) {
    const SalvoCase& c = GetParam();
    gameVariant = 1;
    frameSeconds = 0;
    c.spawn(3, 0);
    EnemySlot& caller = c.slots[3];
    caller.x = kOffsetX + 200;
    caller.y = 100;
    caller.movePhase = c.phase;
    c.move(0, 0);
    const float x = c.freeX;
    const float y = c.freeY;
    ASSERT_EQ(c.records[0].active, 1);
    EXPECT_EQ(c.records[0].x, x);
    EXPECT_EQ(c.records[0].y, y);
    c.shotMove(0, 0);
    for (const AimedChainShot& record : c.records) EXPECT_EQ(record.active, 0);
    // The rotors' salvo is cleared where it stands; a sweeper's bullet is parked.
    EXPECT_EQ(c.records[0].y, c.leavesWhole ? y : 2550);
}

TEST_P(CraftSalvo, LeavesOneByOneOrWholeAndLooksAtClearShotsAsItsFamilyDoes) {
    const SalvoCase& c = GetParam();
    PlaceEmitter();
    c.fire(0, 0);
    frameSeconds = 0;
    // The last record alone past the bottom.
    const size_t last = c.records.size() - 1;
    c.records[last].y = kBottom + 1;
    c.shotMove(0, 0);
    EXPECT_EQ(c.records[last].active, c.leavesWhole ? 1 : 0);
    EXPECT_EQ(c.records[0].active, 1);
    // Record 0 past the right edge.
    c.fire(0, 0);
    c.records[0].x = By(540, 620) + 1;
    c.shotMove(0, 0);
    for (size_t i = 0; i < c.records.size(); ++i)
        EXPECT_EQ(c.records[i].active, c.leavesWhole || i == 0 ? 0 : 1) << i;
    c.fire(0, 0);
    for (const AimedChainShot& record : c.records) ASSERT_EQ(record.active, 1);
    clearShotsFlag = 1;
    c.shotMove(0, 0);
    for (const AimedChainShot& record : c.records) EXPECT_EQ(record.active, c.leavesWhole ? 1 : 0);
}

TEST_P(CraftSalvo, HitsTheShipInThe20x20Box) {
    const SalvoCase& c = GetParam();
    frameSeconds = 0;
    AimedChainShot& record = c.records[0];
    record = AimedChainShot{};
    record.active = 1;
    struct Place {
        float dx, dy;
        bool hits;
    };
    for (const Place& place : {Place{10, 20, true}, Place{30, 30, true}, Place{9.5f, 25, false},
                               Place{20, 19.5f, false}, Place{30.5f, 25, false}}) {
        playerVulnerable = 1;
        record.x = playerX + place.dx;
        record.y = playerY + place.dy;
        c.shotMove(0, 0);
        EXPECT_EQ(playerVulnerable, place.hits ? 0 : 1) << place.dx << "," << place.dy;
    }
}

INSTANTIATE_TEST_SUITE_P(Salvos, CraftSalvo, ::testing::ValuesIn(kSalvos),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CraftTest, RotorSalvoInFlightIsNotFiredAgain) {
    Szak40RotorA::Spawn(0, 0);
    Szak40RotorA::slots[0].x = kOffsetX + 200;
    Szak40RotorA::slots[0].y = 100;
    Szak40RotorAShotA::Fire(0, 0);
    const float y = Szak40RotorAShotA::records[2].y;
    Szak40RotorAShotA::Move(0, 0);
    Szak40RotorA::slots[0].x += 50;
    Szak40RotorAShotA::Fire(0, 0);
    EXPECT_GT(Szak40RotorAShotA::records[2].y, y);
    EXPECT_NE(Szak40RotorAShotA::records[2].x, Szak40RotorA::slots[0].x + 50);
}

}  // namespace
