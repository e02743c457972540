// Frames of boss 7's level-3 second phase of heavy arms and its spinners, of boss 6's lightning
// lasers and of boss 8's pellets: each frame shows a family of its moment where its records fly.
// Written as BMP files for a look by eye when TOLVANE_DUMP_DIR names a folder.
#include <gtest/gtest.h>

#include <string>

#include "tests/bosses/frame_check.h"
#include "tests/bosses/late_boss_fixture.h"

namespace {

using frame_check::Shows;
using late_boss_test::Fight;

// A flying laser's points lie on its lines: red 250 less at most 99, green 200 to 230 less at most
// 99, blue 5, so at least (151, 101, 0) there.
template <auto& Pool>
bool LaserShows() {
    const plat::headless::Frame* frame = plat::headless::LastFrame();
    if (!frame) return false;
    const uint16_t least =
        frame->rgb555 ? (151 >> 3) << 10 | (101 >> 3) << 5 : (151 >> 3) << 11 | (101 >> 2) << 5;
    for (const AimedChainShot& point : Pool) {
        const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
        if (point.active == 0 || !frame_check::OnField(x, y)) continue;
        if (frame_check::AtLeast(frame->pixels[static_cast<size_t>(y * frame->width + x)], least,
                                 frame->rgb555)) {
            return true;
        }
    }
    return false;
}

struct Moment {
    const char* name;
    Fight fight;
    int level;
    int from, to;     // the attack count run through before the frame is taken
    bool (*shows)();  // the family the frame shows where its records fly
};

// Boss 7's middle arms are VALARM70 and VALARM71 (120 x 120), its side arm VALARM73 (60 x 120),
// its spinners VALL301 (30 x 30); boss 8's pellets cells of VAL1 (16 x 16).
const Moment kMoments[] = {
    {"boss7-arms-middle", late_boss_test::kBoss7Fight, 3, 1319, 1500,
     Shows<Boss7ArmA::records, 120>},
    {"boss7-arms-all", late_boss_test::kBoss7Fight, 3, 1319, 2050, Shows<Boss7ArmB::records, 120>},
    {"boss7-arms-late", late_boss_test::kBoss7Fight, 3, 1319, 2450,
     Shows<Boss7ArmG::records, 60, 120>},
    {"boss7-spinners", late_boss_test::kBoss7Fight, 1, 340, 380, Shows<Boss7SpinnerA::records, 30>},
    {"boss6-lasers-first-pair", late_boss_test::kBoss6Fight, 1, 25, 70,
     LaserShows<Boss6LaserA::records>},
    {"boss6-lasers-three-pairs", late_boss_test::kBoss6Fight, 1, 355, 420,
     LaserShows<Boss6LaserE::records>},
    {"boss6-lasers-late", late_boss_test::kBoss6Fight, 1, 895, 1000,
     LaserShows<Boss6LaserC::records>},
    {"boss8-pellets", late_boss_test::kBoss8Fight, 1, 385, 470, Shows<Boss8PelletA::records, 16>},
};

TEST(LateBossFrameDump, Boss7ArmsAndBoss6Lasers) {
    const std::string pictures = frame_check::StandIns();
    if (pictures.empty()) GTEST_SKIP() << "no stand-in pictures (TOLVANE_DATA_DIR)";
    // One game, entering each fight afresh: the pictures load once.
    harness::WorkDir work;
    harness::Game game(frame_check::Options(pictures, 16));
    for (const Moment& m : kMoments)
        frame_check::CheckMoment(game, m.fight, m.level, m.from, m.to, m.shows, m.name);
}

}  // namespace
