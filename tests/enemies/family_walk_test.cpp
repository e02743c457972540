// Every one of the 44 families, walked in the order the weapons test them: its stage call puts
// a slot into play, its Move moves it, and a hit through the weapons' own table explodes it
// until the slot is free again. A family whose own code has not come yet is skipped by name.
#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>

#include "enemies/enemy_pools.h"
#include "player/hit_targets.h"
#include "tests/enemies/gunship_fixture.h"

namespace {

using enemy_test::GunshipTest;
using Op = void (*)(int, int);

// How a stage brings each family in: SpawnAll, the one-slot Spawn, or the Schedule of the
// families that come one slot at a time.
struct Walk {
    const char* name;
    Op enter, move, draw;
};

#define ENTERS_ALL(f) \
    { #f, f::SpawnAll, f::Move, f::Draw }
#define ENTERS_ONE(f) \
    { #f, f::Spawn, f::Move, f::Draw }
#define SCHEDULED(f) \
    { #f, f::Schedule, f::Move, f::Draw }

const Walk kWalks[] = {
    ENTERS_ALL(Szak10Carrier),   ENTERS_ALL(Szak3Riser),      ENTERS_ALL(Szak4Riser),
    ENTERS_ALL(Szak1DescenderA), ENTERS_ALL(Szak1DescenderB), ENTERS_ALL(Szak6SeekerA),
    ENTERS_ALL(Szak6SeekerB),    ENTERS_ALL(Szak6Descender),  ENTERS_ALL(Szak9Descender),
    ENTERS_ALL(Szak6CrosserA),   ENTERS_ALL(Szak6CrosserB),   ENTERS_ALL(Szak12Descender),
    ENTERS_ALL(Szak13CrosserA),  ENTERS_ALL(Szak13CrosserB),  ENTERS_ONE(Szak52GunshipA),
    ENTERS_ONE(Szak52GunshipB),  ENTERS_ALL(Szak21DrifterA),  ENTERS_ALL(Szak21DrifterB),
    SCHEDULED(Szak21DrifterC),   ENTERS_ALL(Szak22DrifterA),  ENTERS_ALL(Szak22DrifterB),
    SCHEDULED(Szak22DrifterC),   SCHEDULED(Szak30SweeperA),   SCHEDULED(Szak31SweeperA),
    SCHEDULED(Szak32SweeperA),   SCHEDULED(Szak33SweeperA),   SCHEDULED(Szak30SweeperB),
    SCHEDULED(Szak31SweeperB),   SCHEDULED(Szak32SweeperB),   SCHEDULED(Szak33SweeperB),
    SCHEDULED(Szak40RotorA),     SCHEDULED(Szak41RotorA),     SCHEDULED(Szak40RotorB),
    SCHEDULED(Szak41RotorB),     ENTERS_ONE(Szak50GunshipA),  ENTERS_ONE(Szak51Gunship),
    ENTERS_ONE(Szak52GunshipC),  ENTERS_ONE(Szak53GunshipA),  ENTERS_ONE(Szak53GunshipB),
    ENTERS_ONE(Szak50GunshipB),  ENTERS_ONE(Szak50GunshipC),  ENTERS_ONE(Szak54GunshipA),
    ENTERS_ONE(Szak54GunshipB),  ENTERS_ONE(Szak60Gunship),
};

// Whether a family's row in the pool list still waits for its own code.
#define POOL_FAMILY(name, count, rule, status) {#name, #status[0] == 'P'},
#define POOL_GROUP(name, kind, count, rule, status)
struct PoolRow {
    const char* name;
    bool pending;
};
const PoolRow kPoolRows[] = {TOLVANE_ENEMY_POOLS(POOL_FAMILY, POOL_GROUP)};

bool Pending(const char* name) {
    for (const PoolRow& row : kPoolRows)
        if (std::strcmp(row.name, name) == 0) return row.pending;
    ADD_FAILURE() << name << " has no row in the pool list";
    return false;
}

const Walk* Find(const char* name) {
    for (const Walk& walk : kWalks)
        if (std::strcmp(walk.name, name) == 0) return &walk;
    return nullptr;
}

class FamilyWalk : public GunshipTest, public ::testing::WithParamInterface<int> {};

TEST(FamilyWalkList, NamesEveryFamilyTheWeaponsTest) {
    ASSERT_EQ(std::size(kWalks), std::size(hit_targets::kFamilies));
    for (const hit_targets::Family& target : hit_targets::kFamilies)
        EXPECT_NE(Find(target.name), nullptr) << target.name;
}

TEST_P(FamilyWalk, EntersMovesAndExplodesWhenHit) {
    const hit_targets::Family& target = hit_targets::kFamilies[GetParam()];
    const Walk* walk = Find(target.name);
    ASSERT_NE(walk, nullptr) << target.name;
    if (Pending(target.name)) GTEST_SKIP() << target.name << " has not come yet on this branch";

    // A window open for a while brings a slot in.
    int k = -1;
    for (int call = 0; call < 600 && k < 0; ++call) {
        walk->enter(0, 0);
        for (int i = 0; i < target.count; ++i)
            if (target.slots[i].active == 1) k = i;
    }
    ASSERT_GE(k, 0) << target.name << " never came in";
    EnemySlot& slot = target.slots[k];

    const float x = slot.x;
    const float y = slot.y;
    for (int i = 0; i < 30 && slot.x == x && slot.y == y; ++i) walk->move(0, 0);
    EXPECT_TRUE(slot.x != x || slot.y != y) << target.name << " stood still";
    ASSERT_EQ(slot.active, 1) << target.name << " left at once";

    target.setHit(k);
    walk->draw(0, 0);
    EXPECT_TRUE(ExplosionSounded()) << target.name;
    EXPECT_EQ(slot.explodeFrame, 1) << target.name;
    int draws = 1;
    while (slot.active == 1 && draws < 40) {
        walk->draw(0, 0);
        ++draws;
    }
    EXPECT_EQ(slot.active, 0) << target.name;
    EXPECT_EQ(slot.hitFlag, 0) << target.name;
    EXPECT_EQ(draws, std::strcmp(target.name, "Szak10Carrier") == 0 ? 20 : 16) << target.name;
}

INSTANTIATE_TEST_SUITE_P(AllFamilies, FamilyWalk,
                         ::testing::Range(0, static_cast<int>(std::size(hit_targets::kFamilies))),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(hit_targets::kFamilies[info.param].name);
                         });

}  // namespace
