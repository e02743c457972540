// The carrier, the crossers and the Szak12 descender in flight in the first three stages, as
// the stage scripts bring them: each stage played through the program's loop until the clock
// reaches a moment when they fly, then the families and their bullets are looked for on the
// field. TOLVANE_STAGE_DUMPS set: that frame is written there as a BMP.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "enemies/enemy_pools.h"
#include "framework/system/kz_system.h"
#include "game/flow/scenes.h"
#include "game/stages/stage_frame.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "tests/harness/harness.h"
#include "tests/support/framework_fixture.h"

namespace {

// InFlight counts the records with active == 1 that lie inside a box reaching 100 pixels past the
// screen's top and left edges and ending at its width and height.
template <typename Pool>
int InFlight(const Pool& records) {
    int n = 0;
    for (const auto& r : records) {
        const bool shown = r.x > -100 && (r.x < LayoutProfile::screenWidth) && r.y > -100 &&
                           (r.y < LayoutProfile::screenHeight);
        n += r.active == 1 && shown;
    }
    return n;
}

// A stage, the scrollDistance at which to look, the slot pools of the families that must each have
// at least one enemy on the field, and a function summing the shots of those families that are in
// flight.
struct FlightCase {
    const char* name;
    int scene;
    float clock;  // scrollDistance at which to look
    std::vector<std::span<EnemySlot>> flying;
    int (*bulletsInFlight)();
};

// GoogleTest calls this to print a case, so failures show the case's name.
void PrintTo(const FlightCase& c, std::ostream* os) {
    *os << c.name;
}

// Stricter on the left than InFlight: x must lie in [offsetX, fieldRight) and y in (-100,
// screenHeight].
bool OnField(const EnemySlot& slot) {
    return slot.active == 1 && slot.x >= LayoutProfile::offsetX &&
           slot.x < LayoutProfile::fieldRight && slot.y > -100 &&
           slot.y <= LayoutProfile::screenHeight;
}

class EnemyFlight : public ::testing::TestWithParam<FlightCase> {
  protected:
    // A data folder is written into a temporary directory on construction and stays in use for as
    // long as the test object lives.
    EnemyFlight() { harness::WriteDataFolder(data.Path()); }
    testing_support::TempDir data;
    harness::WorkDir work;
};

// After three frames with no stage started, the stage is begun and played one frame at a time
// until scrollDistance reaches the case's clock; the loop stops after 5000 frames, and the scene
// must stay the same on every one of them.
TEST_P(EnemyFlight, FamiliesFlyAndFireWhereTheScriptsCallThem) {
    const FlightCase& c = GetParam();
    harness::Options options;
    // TOLVANE_DATA_DIR, when it is set, takes the place of the generated data folder.
    const char* standIns = std::getenv("TOLVANE_DATA_DIR");
    options.dataDir = standIns ? standIns : data.Path();
    // Each frame counts as a fixed 17 ms.
    options.fixedFrameMs = 17;
    harness::Game game(options);
    ASSERT_TRUE(game.RunFrames(3));
    game.StartGameAt(c.scene);
    int frames = 0;
    while (scrollDistance < c.clock && frames < 5000) {
        ASSERT_TRUE(game.RunFrames(1));
        ASSERT_EQ(currentScene, c.scene);
        ++frames;
    }
    ASSERT_GE(scrollDistance, c.clock);
    for (size_t i = 0; i < c.flying.size(); ++i) {
        int onField = 0;
        for (const EnemySlot& slot : c.flying[i]) onField += OnField(slot);
        EXPECT_GT(onField, 0) << c.name << " family " << i;
    }
    if (const char* dumps = std::getenv("TOLVANE_STAGE_DUMPS")) {
        game.DumpFrame(std::string(dumps) + "/flight_" + c.name + "_" +
                       std::to_string(LayoutProfile::screenWidth) + ".bmp");
    }
    // What they fire is in flight too.
    EXPECT_GT(c.bulletsInFlight(), 0) << c.name;
}

// Each case's name is also the suffix of its test's name, as given by the name generator below.
const FlightCase kFlights[] = {
    {"Stage1Carriers",
     scene::kStage1,
     150,
     {Szak10Carrier::slots},
     [] {
         return InFlight(Szak10CarrierShotA::records) + InFlight(Szak10CarrierShotB::records) +
                InFlight(Szak10CarrierShotC::records);
     }},
    {"Stage2Crossers",
     scene::kStage2,
     175,
     {Szak6CrosserA::slots, Szak6CrosserB::slots},
     [] { return InFlight(Szak6CrosserAShotA::records) + InFlight(Szak6CrosserBShotE::records); }},
    {"Stage2Descenders",
     scene::kStage2,
     110,
     {Szak12Descender::slots},
     [] { return InFlight(Szak12DescenderShotF::records); }},
    {"Stage3Crossers",
     scene::kStage3,
     395,
     {Szak6CrosserA::slots, Szak13CrosserA::slots, Szak13CrosserB::slots},
     [] {
         return InFlight(Szak13CrosserAShotA::records) + InFlight(Szak13CrosserBShotF::records);
     }},
};

INSTANTIATE_TEST_SUITE_P(Stages, EnemyFlight, ::testing::ValuesIn(kFlights),
                         [](const ::testing::TestParamInfo<FlightCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
