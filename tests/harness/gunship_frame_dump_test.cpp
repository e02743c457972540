// The stages where the gunships fly, and the alternative scenes with the single gunships, run
// from inside one of the gunships' windows: the gunship is in the field a few seconds later.
// With TOLVANE_DUMP_DIR set the frame is written there as a BMP for a look by eye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "enemies/enemy_pools.h"
#include "game/flow/scenes.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "tests/harness/harness.h"
#include "tests/support/framework_fixture.h"

namespace {

struct DumpCase {
    const char* name;
    int scene;
    float distance;  // where the stage clock is set, inside the gunships' window
    int frames;
    std::vector<std::span<EnemySlot>> flying;  // each of these in the field at the end
};

void PrintTo(const DumpCase& c, std::ostream* os) {
    *os << c.name;
}

const DumpCase kDumps[] = {
    {"Stage2Szak52", scene::kStage2, 200, 150, {Szak52GunshipA::slots, Szak52GunshipB::slots}},
    {"Stage2Szak50", scene::kStage2, 900, 90, {Szak50GunshipB::slots, Szak50GunshipC::slots}},
    {"Stage3Szak51", scene::kStage3, 200, 200, {Szak51Gunship::slots}},
    {"Stage3Szak54", scene::kStage3, 600, 70, {Szak54GunshipA::slots, Szak54GunshipB::slots}},
    {"Stage4Szak51And52C", scene::kStage4, 640, 200, {Szak51Gunship::slots, Szak52GunshipC::slots}},
    {"Stage5Szak53", scene::kStage5, 600, 80, {Szak53GunshipA::slots, Szak53GunshipB::slots}},
    {"Stage5Szak52", scene::kStage5, 500, 150, {Szak52GunshipA::slots, Szak52GunshipB::slots}},
    {"Stage4AltSingles",
     scene::kStage4Alt,
     600,
     200,
     {Szak51Gunship::slots, Szak52GunshipC::slots}},
    {"Stage5AltSzak51", scene::kStage5Alt, 400, 200, {Szak51Gunship::slots}},
};

bool InField(const EnemySlot& slot) {
    return slot.active == 1 && slot.y > -50 && slot.y < LayoutProfile::screenHeight &&
           slot.x > LayoutProfile::fieldLeft - 150 && slot.x < LayoutProfile::fieldRight;
}

class GunshipFrames : public ::testing::TestWithParam<DumpCase> {};

TEST_P(GunshipFrames, GunshipsFlyInTheirWindows) {
    const DumpCase& c = GetParam();
    harness::WorkDir work;
    harness::Options options;
    options.fixedFrameMs = 16;
    // The stand-in pictures when the build made them, else plain colours.
    testing_support::TempDir data;
    const char* standIns = std::getenv("TOLVANE_DATA_DIR");
    if (!standIns) harness::WriteDataFolder(data.Path());
    options.dataDir = standIns ? standIns : data.Path();
    harness::Game game(options);
    ASSERT_TRUE(game.RunFrames(3));  // the title
    // A game as the select screen starts one, then straight into the stage.
    game.StartGameAt(c.scene);
    game.RunFrames(2);
    noDeath = 1;
    scrollDistance = c.distance;
    game.RunFrames(c.frames);
    for (size_t i = 0; i < c.flying.size(); ++i) EXPECT_TRUE(InField(c.flying[i][0])) << i;
    const char* dir = std::getenv("TOLVANE_DUMP_DIR");
    if (!dir || !*dir) return;
    const std::string path = std::string(dir) + "/" + std::to_string(LayoutProfile::screenWidth) +
                             "-gunships-" + c.name + ".bmp";
    EXPECT_TRUE(game.DumpFrame(path));
}

INSTANTIATE_TEST_SUITE_P(Stages, GunshipFrames, ::testing::ValuesIn(kDumps),
                         [](const ::testing::TestParamInfo<DumpCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
