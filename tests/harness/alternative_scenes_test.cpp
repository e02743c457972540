// The three stages no scene change enters (scenes 4, 7 and 9), played through the harness's
// scene entry as a level-1 game from the select screen would play them: every wave comes, each
// family of the scene's script flies, the boss arrives, and once shot down it hands over to the
// scene that follows, as its death sequence says.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "bosses/common/boss_pools.h"
#include "enemies/enemy_pools.h"
#include "game/flow/keys.h"
#include "game/flow/scenes.h"
#include "game/world/game_state.h"
#include "player/player.h"
#include "player/weapons.h"
#include "tests/harness/harness.h"

namespace {

struct Family {
    const char* name;
    std::span<const EnemySlot> slots;
};
#define FAMILY(name)       \
    Family {               \
#name, name::slots \
    }

struct AltScene {
    int scene;
    BossState* boss;
    void (*setHit)(int);
    float phaseFrom;  // the boss comes once the stage clock passes this
    int nextScene;
    std::vector<Family> families;  // every family the script brings in at level 1
};

const AltScene kScenes[] = {
    {scene::kStage2Alt,
     &boss2State,
     &Boss2::SetHit,
     1050,
     scene::kStage3,
     {FAMILY(Szak10Carrier), FAMILY(Szak1DescenderA), FAMILY(Szak1DescenderB),
      FAMILY(Szak9Descender), FAMILY(Szak32SweeperA), FAMILY(Szak33SweeperA),
      FAMILY(Szak30SweeperB), FAMILY(Szak31SweeperB), FAMILY(Szak32SweeperB),
      FAMILY(Szak33SweeperB), FAMILY(Szak6SeekerA), FAMILY(Szak6SeekerB), FAMILY(Szak6Descender),
      FAMILY(Szak40RotorA), FAMILY(Szak41RotorA), FAMILY(Szak21DrifterC), FAMILY(Szak22DrifterC),
      FAMILY(Szak21DrifterA), FAMILY(Szak22DrifterA)}},
    {scene::kStage4Alt,
     &boss6State,
     &Boss6::SetHit,
     1250,
     scene::kStage5,
     {FAMILY(Szak10Carrier), FAMILY(Szak13CrosserA), FAMILY(Szak13CrosserB), FAMILY(Szak21DrifterB),
      FAMILY(Szak21DrifterC), FAMILY(Szak22DrifterB), FAMILY(Szak22DrifterC),
      FAMILY(Szak30SweeperB), FAMILY(Szak31SweeperB), FAMILY(Szak40RotorA), FAMILY(Szak41RotorA),
      FAMILY(Szak51Gunship), FAMILY(Szak52GunshipC), FAMILY(Szak6CrosserA), FAMILY(Szak6CrosserB),
      FAMILY(Szak6Descender), FAMILY(Szak6SeekerA), FAMILY(Szak6SeekerB)}},
    {scene::kStage5Alt,
     &boss8State,
     &Boss8::SetHit,
     1800,
     scene::kEnding,
     {FAMILY(Szak12Descender), FAMILY(Szak21DrifterA), FAMILY(Szak22DrifterA),
      FAMILY(Szak50GunshipB), FAMILY(Szak50GunshipC), FAMILY(Szak51Gunship), FAMILY(Szak52GunshipA),
      FAMILY(Szak52GunshipB), FAMILY(Szak53GunshipA), FAMILY(Szak53GunshipB),
      FAMILY(Szak54GunshipA), FAMILY(Szak54GunshipB), FAMILY(Szak9Descender)}},
};
#undef FAMILY

class AlternativeScene : public ::testing::TestWithParam<AltScene> {};

TEST_P(AlternativeScene, PlaysItsWavesAndItsBossAndHandsOver) {
    const AltScene& c = GetParam();
    harness::WorkDir work;
    harness::Options options;
    // Frames at the game's own pace: families that come in after a count of calls need the
    // calls their windows give them at 60 frames a second.
    options.fixedFrameMs = 16;
    harness::Game game(options);
    game.RunFrames(2);
    game.StartGameAt(c.scene);
    noDeath = 1;  // the continue prompt would hold the stage
    game.Press(vk::kZ);

    std::set<std::string> seen;
    bool bossArrived = false;
    int frames = 0;
    while (currentScene == c.scene && scrollDistance < c.phaseFrom + 200 && frames < 20000) {
        game.RunFrames(1);
        ++frames;
        for (const Family& family : c.families) {
            for (const EnemySlot& slot : family.slots) {
                if (slot.active == 1) seen.insert(family.name);
            }
        }
        bossArrived = bossArrived || c.boss->y == 0;
    }
    ASSERT_EQ(currentScene, c.scene) << "the scene ended before its boss";
    for (const Family& family : c.families) {
        EXPECT_TRUE(seen.count(family.name)) << family.name << " never came";
    }
    EXPECT_TRUE(bossArrived);

    // Shot down: its death sequence ends the scene with the change to the next.
    c.boss->hp = 3;
    while (currentScene == c.scene && frames < 21000) {
        game.RunFrames(1);
        ++frames;
        c.setHit(0);
        c.boss->hp -= 100 * frameSeconds;
    }
    EXPECT_EQ(currentScene, c.nextScene);
    const std::string change =
        "scene " + std::to_string(c.scene) + " -> " + std::to_string(c.nextScene);
    bool changed = false;
    for (const std::string& line : game.TraceLines()) {
        changed = changed || line.rfind(change, 0) == 0;
    }
    EXPECT_TRUE(changed) << change;
}

INSTANTIATE_TEST_SUITE_P(Scenes, AlternativeScene, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<AltScene>& info) {
                             return "Scene" + std::to_string(info.param.scene);
                         });

}  // namespace
