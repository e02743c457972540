// Frame dumps of the bosses dropping their shots at level 3: twin drops, triplets, arms, fans,
// arcs, walls, and the rings that fire with them. Runs only when TOLVANE_DUMP_DIR names a folder to
// write them to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "layout/layout_profile.h"
#include "platform/headless/headless.h"
#include "tests/bosses/boss_shot_fixture.h"

namespace {

namespace fs = std::filesystem;
using boss_shot_test::Fight;
using boss_shot_test::kBoss1Fight;
using boss_shot_test::kBoss3Fight;
using boss_shot_test::kBoss6Fight;
using boss_shot_test::kBoss7Fight;
using boss_shot_test::kBoss8Fight;

struct Moment {
    const char* name;
    int boss;
    Fight fight;
    int from, to;  // the attack count run through before the frame is taken
};

const Moment kMoments[] = {
    {"arms", 1, kBoss1Fight, 19, 130},
    {"twins", 1, kBoss1Fight, 499, 560},
    {"twins-still", 1, kBoss1Fight, 599, 680},
    {"columns-and-twins", 1, kBoss1Fight, 799, 880},
    {"arc", 1, kBoss1Fight, 899, 990},
    {"twins-and-fan", 3, kBoss3Fight, 449, 540},
    {"fans", 3, kBoss3Fight, 99, 260},
    {"arms", 3, kBoss3Fight, 679, 780},
    {"sliding-arms", 3, kBoss3Fight, 1499, 1580},
    {"twins-and-fan", 6, kBoss6Fight, 0, 140},
    {"walls-and-ring", 6, kBoss6Fight, 399, 520},
    {"arcs", 6, kBoss6Fight, 649, 900},
    {"triplets", 7, kBoss7Fight, 29, 100},
    {"twins-and-arcs", 7, kBoss7Fight, 109, 240},
    {"rings-and-fan", 7, kBoss7Fight, 399, 480},
    {"spreading-twins", 7, kBoss7Fight, 479, 520},
    {"walls", 7, kBoss7Fight, 579, 640},
    {"arcs", 8, kBoss8Fight, 19, 150},
    {"fan", 8, kBoss8Fight, 159, 230},
};

// Lit pixels of the play field in the last frame shown: a frame drawn without the game's
// pictures is black there.
int LitField() {
    const plat::headless::Frame* frame = plat::headless::LastFrame();
    if (!frame) return 0;
    int lit = 0;
    for (int y = 0; y < frame->height; ++y) {
        for (int x = LayoutProfile::fieldLeft; x < LayoutProfile::fieldRight; ++x) {
            lit += frame->pixels[static_cast<size_t>(y * frame->width + x)] != 0;
        }
    }
    return lit;
}

TEST(BossDropFrameDump, BossesDroppingTheirShots) {
    const char* dir = std::getenv("TOLVANE_DUMP_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "set TOLVANE_DUMP_DIR to write the frames";
    // Each game runs in a folder of its own, so a data folder named from here is made whole
    // before the first one is entered.
    const char* data = std::getenv("TOLVANE_DATA_DIR");
    const fs::path pictures = fs::absolute(data && *data ? data : ".");
    if (!fs::exists(pictures / "IMAGE")) {
        GTEST_SKIP() << "no IMAGE folder in " << pictures << " (TOLVANE_DATA_DIR)";
    }
    for (const Moment& m : kMoments) {
        harness::WorkDir work;
        harness::Options options;
        options.fixedFrameMs = 16;
        options.dataDir = pictures.string();
        harness::Game game(options);
        boss_shot_test::EnterFight(game, m.fight, 3, m.from);
        while (m.fight.boss->attackCounter < m.to) game.RunFrames(1);
        const std::string name = std::to_string(LayoutProfile::screenWidth) + "-boss" +
                                 std::to_string(m.boss) + "-drops-" + m.name;
        EXPECT_GT(LitField(), 0) << name;
        EXPECT_TRUE(game.DumpFrame(std::string(dir) + "/" + name + ".bmp"));
    }
}

}  // namespace
