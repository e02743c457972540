// A stage frame of our own for the descenders and seekers, run on the real program's screen and
// pictures: the stage clock runs at 20 a second, the families move and draw, their windows from
// the stage scripts spawn them and fire their groups, the ship stands still, and the bullet
// groups move (testing the ship) and draw, in the stage frame's order. TOLVANE_DUMP_DIR set: the
// frame at clock 660 is written there as a BMP.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "enemies/enemy_pools.h"
#include "framework/draw/kz_draw.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "player/player.h"
#include "tests/harness/harness.h"

namespace {

template <auto& Pool>
bool Flying() {
    return std::ranges::any_of(Pool, [](const auto& r) { return r.active != 0; });
}

struct Group {
    void (*fire)(int, int);
    bool (*flying)();
};

#define GROUP(name) \
    { &name::Fire, &Flying<name::records> }

// Each family's window on the stage clock d, open while from < d < to, with the groups its
// script row fires: stage 5's rows A4 (first window), A6, A8 and A10, and the descenders' first
// window of the second stage's other scene, row A4; both scenes' clocks run at 20 a second.
struct Window {
    const char* name;
    int from, to;
    void (*spawnAll)(int, int);
    bool (*flying)();
    std::vector<Group> groups;
};

const Window kWindows[] = {
    {"Szak1DescenderA",
     150,
     200,
     &Szak1DescenderA::SpawnAll,
     &Flying<Szak1DescenderA::slots>,
     {GROUP(Szak1DescenderAShotA)}},
    {"Szak1DescenderB",
     150,
     200,
     &Szak1DescenderB::SpawnAll,
     &Flying<Szak1DescenderB::slots>,
     {GROUP(Szak1DescenderBShotA)}},
    {"Szak9Descender",
     200,
     400,
     &Szak9Descender::SpawnAll,
     &Flying<Szak9Descender::slots>,
     {GROUP(Szak9DescenderShotA), GROUP(Szak9DescenderShotB), GROUP(Szak9DescenderShotC),
      GROUP(Szak9DescenderShotD)}},
    {"Szak6SeekerA",
     500,
     650,
     &Szak6SeekerA::SpawnAll,
     &Flying<Szak6SeekerA::slots>,
     {GROUP(Szak6SeekerAShotA)}},
    {"Szak6SeekerB",
     600,
     750,
     &Szak6SeekerB::SpawnAll,
     &Flying<Szak6SeekerB::slots>,
     {GROUP(Szak6SeekerBShotA)}},
    {"Szak6Descender",
     650,
     900,
     &Szak6Descender::SpawnAll,
     &Flying<Szak6Descender::slots>,
     {GROUP(Szak6DescenderShotA)}},
};

struct Ops {
    void (*move)(int, int);
    void (*draw)(int, int);
};
const Ops kFamilies[] = {
    {Szak1DescenderA::Move, Szak1DescenderA::Draw}, {Szak1DescenderB::Move, Szak1DescenderB::Draw},
    {Szak6SeekerA::Move, Szak6SeekerA::Draw},       {Szak6SeekerB::Move, Szak6SeekerB::Draw},
    {Szak6Descender::Move, Szak6Descender::Draw},   {Szak9Descender::Move, Szak9Descender::Draw},
};
const Ops kGroups[] = {
    {Szak1DescenderAShotA::Move, Szak1DescenderAShotA::Draw},
    {Szak1DescenderBShotA::Move, Szak1DescenderBShotA::Draw},
    {Szak6SeekerAShotA::Move, Szak6SeekerAShotA::Draw},
    {Szak6SeekerBShotA::Move, Szak6SeekerBShotA::Draw},
    {Szak6DescenderShotA::Move, Szak6DescenderShotA::Draw},
    {Szak9DescenderShotA::Move, Szak9DescenderShotA::Draw},
    {Szak9DescenderShotB::Move, Szak9DescenderShotB::Draw},
    {Szak9DescenderShotC::Move, Szak9DescenderShotC::Draw},
    {Szak9DescenderShotD::Move, Szak9DescenderShotD::Draw},
};

// What flies once the windows have run: first seen, a family in [i][0] and its groups after it.
using Seen = std::vector<std::vector<int>>;

// The stage clock d.
float stageClock = 0;

void RunFrame(int frame, Seen& seen) {
    kzDraw::Clear();
    stageClock += 20 * frameSeconds;
    for (const Ops& family : kFamilies) {
        family.move(0, 0);
        family.draw(0, 0);
    }
    for (size_t i = 0; i < std::size(kWindows); ++i) {
        const Window& window = kWindows[i];
        if (stageClock > window.from && stageClock < window.to) {
            window.spawnAll(0, 0);
            for (const Group& group : window.groups) group.fire(0, 0);
        }
        // A shot launched above the screen may be freed by its group's first move.
        if (seen[i][0] < 0 && window.flying()) seen[i][0] = frame;
        for (size_t g = 0; g < window.groups.size(); ++g)
            if (seen[i][g + 1] < 0 && window.groups[g].flying()) seen[i][g + 1] = frame;
    }
    // The ship: a grey block where its picture would be.
    const int x = static_cast<int>(playerX);
    const int y = static_cast<int>(playerY);
    kzDraw::FillColor(x + 15, y + 10, x + 45, y + 60, 0x8410);
    for (const Ops& group : kGroups) {
        group.move(0, 0);
        group.draw(0, 0);
    }
}

TEST(EnemyStageScene, FamiliesComeInTheirWindowsAndFireAtOnce) {
    harness::Game game;  // the program's screen, clip and pictures
    ResetStage();
    kzRandom::Seed(7);
    // A twentieth of a second a frame: the clock goes up by exactly 1, so frame n runs at
    // d = n, and a window from < d < to first holds on frame from + 1.
    frameSeconds = 0.05f;
    stageClock = 0;
    playerX = LayoutProfile::playerStartX;
    playerY = LayoutProfile::playerStartY;

    Seen seen;
    for (const Window& window : kWindows) seen.emplace_back(window.groups.size() + 1, -1);
    const char* dumpDir = std::getenv("TOLVANE_DUMP_DIR");
    for (int frame = 1; frame <= 680; ++frame) {
        playerVulnerable = 1;
        // The player's weapons would mark hits after the frame; one seeker is hit here.
        if (frame == 540) Szak6SeekerA::SetHit(0);
        RunFrame(frame, seen);
        if (frame == 660 && dumpDir) {
            const Surface16* back = kzDraw::BackSurface();
            ASSERT_NE(back, nullptr);
            const std::string path = std::string(dumpDir) + "/enemy_scene" +
                                     std::to_string(LayoutProfile::screenWidth) + ".bmp";
            EXPECT_TRUE(harness::WriteBmp(path, back->pixels.data(), back->width, back->height));
        }
    }
    // Each family comes in on its window's first frame, and its groups fire on that frame.
    const int first[] = {151, 151, 201, 501, 601, 651};
    for (size_t i = 0; i < std::size(kWindows); ++i) {
        SCOPED_TRACE(kWindows[i].name);
        for (size_t k = 0; k < seen[i].size(); ++k) EXPECT_EQ(seen[i][k], first[i]) << k;
    }
}

}  // namespace
