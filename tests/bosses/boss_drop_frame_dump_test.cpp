// Frames of the bosses dropping their shots at level 3: twin drops, triplets, arms, fans, arcs,
// walls, and the rings that fire with them: each frame shows a family of its moment where its
// records fly. Written as BMP files for a look by eye when TOLVANE_DUMP_DIR names a folder.
#include <gtest/gtest.h>

#include <string>

#include "tests/bosses/boss_shot_fixture.h"
#include "tests/bosses/frame_check.h"

namespace {

using boss_shot_test::Fight;
using boss_shot_test::kBoss1Fight;
using boss_shot_test::kBoss3Fight;
using boss_shot_test::kBoss6Fight;
using boss_shot_test::kBoss7Fight;
using boss_shot_test::kBoss8Fight;
using frame_check::Shows;

struct Moment {
    const char* name;
    int boss;
    Fight fight;
    int from, to;     // the attack count run through before the frame is taken
    bool (*shows)();  // the family the frame shows where its records fly
};

// Twin drops and triplets are cells of VAL405 (40 x 40), arcs of VAL404, VAL401 and VAL402 (40 x
// 40), still shots VALL20 and strip shots VAL20241 (20 x 20); boss 1's arm is VALARM11 (150 x
// 180), boss 3's VALARM31 (80 x 120) and VALARM33 (120 x 120).
const Moment kMoments[] = {
    {"arms", 1, kBoss1Fight, 19, 130, Shows<Boss1ArmA::records, 150, 180>},
    {"twins", 1, kBoss1Fight, 499, 560, Shows<Boss1ShotA::records, 40>},
    {"twins-still", 1, kBoss1Fight, 599, 680, Shows<Boss1ShotE::records, 20>},
    {"columns-and-twins", 1, kBoss1Fight, 799, 880, Shows<Boss1ShotC::records, 20>},
    {"arc", 1, kBoss1Fight, 899, 990, Shows<Boss1ShotG::records, 40>},
    {"twins-and-fan", 3, kBoss3Fight, 449, 540, Shows<Boss3ShotA::records, 40>},
    {"fans", 3, kBoss3Fight, 99, 260, Shows<Boss3ShotD::records, 20>},
    {"arms", 3, kBoss3Fight, 679, 780, Shows<Boss3ArmA::records, 80, 120>},
    {"sliding-arms", 3, kBoss3Fight, 1499, 1580, Shows<Boss3ArmC::records, 120>},
    {"twins-and-fan", 6, kBoss6Fight, 0, 140, Shows<Boss6ShotA::records, 40>},
    {"walls-and-ring", 6, kBoss6Fight, 399, 520, Shows<Boss6ShotH::records, 20>},
    {"arcs", 6, kBoss6Fight, 649, 900, Shows<Boss6ShotF::records, 40>},
    {"triplets", 7, kBoss7Fight, 29, 100, Shows<Boss7ShotA::records, 40>},
    {"twins-and-arcs", 7, kBoss7Fight, 109, 240, Shows<Boss7ShotC::records, 40>},
    {"rings-and-fan", 7, kBoss7Fight, 399, 480, Shows<Boss7ShotG::records, 20>},
    {"spreading-twins", 7, kBoss7Fight, 479, 520, Shows<Boss7ShotE::records, 40>},
    {"walls", 7, kBoss7Fight, 579, 640, Shows<Boss7ShotL::records, 20>},
    {"arcs", 8, kBoss8Fight, 19, 150, Shows<Boss8ShotB::records, 40>},
    {"fan", 8, kBoss8Fight, 159, 230, Shows<Boss8ShotA::records, 20>},
};

TEST(BossDropFrameDump, BossesDroppingTheirShots) {
    const std::string pictures = frame_check::StandIns();
    if (pictures.empty()) GTEST_SKIP() << "no stand-in pictures (TOLVANE_DATA_DIR)";
    // One game, entering each fight afresh: the pictures load once.
    harness::WorkDir work;
    harness::Game game(frame_check::Options(pictures, 16));
    for (const Moment& m : kMoments) {
        frame_check::CheckMoment(game, m.fight, 3, m.from, m.to, m.shows,
                                 "boss" + std::to_string(m.boss) + "-drops-" + m.name);
    }
}

}  // namespace
