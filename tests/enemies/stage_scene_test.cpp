// A stage frame of our own for the descenders and seekers, run on the real program's screen and
// pictures: the stage clock runs at 20 a second, the families move and draw, their windows from
// the stage scripts spawn them and fire their groups, the ship stands still, and the bullet
// groups move (testing the ship) and draw, in the stage frame's order. TOLVANE_DUMP_DIR set: the
// frame at clock 660 is written there as a BMP.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "tests/support/reference_rand.h"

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

// The frame on which each group of kGroups first hit the ship, -1 while it has not.
int firstHit[std::size(kGroups)];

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
    // Each group finds the ship open to a hit, so each group's hits are its own.
    for (size_t g = 0; g < std::size(kGroups); ++g) {
        playerVulnerable = 1;
        kGroups[g].move(0, 0);
        if (playerVulnerable == 0 && firstHit[g] < 0) firstHit[g] = frame;
        kGroups[g].draw(0, 0);
    }
    playerVulnerable = 1;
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
    std::ranges::fill(firstHit, -1);
    const char* dumpDir = std::getenv("TOLVANE_DUMP_DIR");
    for (int frame = 1; frame <= 760; ++frame) {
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
    // Standing still under them, the ship is hit by every aimed group: each aims at (playerX +
    // 15, playerY + 15), inside its box (x 0 to 30, y 10 to 30 from the ship), and the box holds
    // at least 15 of the path past the aim point, more than a step (at most 9.95). The first
    // bullets leave on the window's first frame, from slot + (15 or 25, 50) with the slots at
    // their entry (x 140 or 440, or 100 to 459, plus offsetX; y -60 or -80). So the first hit
    // comes no sooner than the fastest bullet (199 a second, 9.95 a frame) needs to come down to
    // the box's top at playerY + 10, and no later than the group's slowest needs for the longest
    // way to the aim point.
    struct Aimed {
        size_t group;  // in kGroups
        int window;    // opens on this frame
        int launchLeft, launchRight, launchY;
        int slowest;  // a second
    };
    const Aimed aimed[] = {{0, 151, 155, 155, -10, 100},
                           {1, 151, 455, 455, -10, 100},
                           {2, 501, 125, 484, -30, 130},
                           {3, 601, 125, 484, -30, 140},
                           {4, 651, 125, 484, -30, 150}};
    const double aimX = LayoutProfile::playerStartX + 15, aimY = LayoutProfile::playerStartY + 15;
    for (const Aimed& a : aimed) {
        SCOPED_TRACE(a.group);
        const int soonest =
            a.window - 1 + static_cast<int>((LayoutProfile::playerStartY + 10 - a.launchY) / 9.95);
        const double across = std::max(std::abs(aimX - (a.launchLeft + LayoutProfile::offsetX)),
                                       std::abs(aimX - (a.launchRight + LayoutProfile::offsetX)));
        const double longest = std::hypot(across, aimY - a.launchY);
        const int latest = a.window - 1 + static_cast<int>(std::ceil(longest / (a.slowest * 0.05)));
        EXPECT_GE(firstHit[a.group], soonest);
        EXPECT_LE(firstHit[a.group], latest);
    }
}

// One emitter slot of a family at (200, 0), the ship standing still beside its path, the group
// fired once and then only moved, 20 frames a second: the frame (its n-th move) on which the
// ship is first hit, from the groups' tables: the launch offsets, the fall speeds, the aim at
// (playerX + 15, playerY + 15) and the boxes (from the ship: x 0 to 30, y 10 to 30 for the 30x30
// aimed bullets; x 14 to 30, y 10 to 30 for the column's 15x30; x 14 to 30, y 24 to 30 for the
// 16x16 singles).
//
// The aimed ones are set 150 across and 200 down from their launch to the aim point, so they
// fly 3 across for every 4 down: the box's top (5 above the aim point) is 195 down, and the
// bullet enters it once it has flown 243.75; its speed is a random draw, so the frame is bounded
// by the group's slowest and fastest speeds: ceil(4875 / speed).
//   descenders A, B (100 to 199): 25 to 49;   seeker A (130 to 179): 28 to 38;
//   seeker B (140 to 189): 26 to 35;           Szak6Descender (150 to 199): 25 to 33.
// The column launches from (232, 54); its fastest bullet (220, 11 a frame) is at y 164 on move
// 10, 14 below a ship at y 150 (on move 9, 3). The singles launch from (222, 50): C and D at 150
// down and 20 across a second are at (202, 200) and (242, 200) on move 20, 27 below a ship at y
// 173 (19.5 on move 19, 34.5 on 21); B falls at 141 (seed 10: the first draw is 71, 71 % 70 +
// 140), at y 191 on move 20, 27 below a ship at y 164 (19.95 on 19, 34.05 on 21).
struct Reach {
    const char* name;
    std::span<EnemySlot> slots;
    void (*fire)(int, int);
    void (*move)(int, int);
    float shipX, shipY;
    int first, last;  // the hit's move, at the soonest and the latest
};

TEST(EnemyStageScene, EachGroupsBulletsReachAStillShip) {
    harness::Game game;
    frameSeconds = 0.05f;
    // Aim points (365, 250) and (65, 250) for the launch at (215, 50); (375, 250) and (75, 250)
    // for (225, 50).
    const Reach cases[] = {
        {"Szak1DescenderAShotA right", Szak1DescenderA::slots, Szak1DescenderAShotA::Fire,
         Szak1DescenderAShotA::Move, 350, 235, 25, 49},
        {"Szak1DescenderAShotA left", Szak1DescenderA::slots, Szak1DescenderAShotA::Fire,
         Szak1DescenderAShotA::Move, 50, 235, 25, 49},
        {"Szak1DescenderBShotA right", Szak1DescenderB::slots, Szak1DescenderBShotA::Fire,
         Szak1DescenderBShotA::Move, 350, 235, 25, 49},
        {"Szak1DescenderBShotA left", Szak1DescenderB::slots, Szak1DescenderBShotA::Fire,
         Szak1DescenderBShotA::Move, 50, 235, 25, 49},
        {"Szak6SeekerAShotA right", Szak6SeekerA::slots, Szak6SeekerAShotA::Fire,
         Szak6SeekerAShotA::Move, 360, 235, 28, 38},
        {"Szak6SeekerAShotA left", Szak6SeekerA::slots, Szak6SeekerAShotA::Fire,
         Szak6SeekerAShotA::Move, 60, 235, 28, 38},
        {"Szak6SeekerBShotA right", Szak6SeekerB::slots, Szak6SeekerBShotA::Fire,
         Szak6SeekerBShotA::Move, 360, 235, 26, 35},
        {"Szak6SeekerBShotA left", Szak6SeekerB::slots, Szak6SeekerBShotA::Fire,
         Szak6SeekerBShotA::Move, 60, 235, 26, 35},
        {"Szak6DescenderShotA right", Szak6Descender::slots, Szak6DescenderShotA::Fire,
         Szak6DescenderShotA::Move, 360, 235, 25, 33},
        {"Szak6DescenderShotA left", Szak6Descender::slots, Szak6DescenderShotA::Fire,
         Szak6DescenderShotA::Move, 60, 235, 25, 33},
        {"Szak9DescenderShotA", Szak9Descender::slots, Szak9DescenderShotA::Fire,
         Szak9DescenderShotA::Move, 212, 150, 10, 10},
        {"Szak9DescenderShotB", Szak9Descender::slots, Szak9DescenderShotB::Fire,
         Szak9DescenderShotB::Move, 200, 164, 20, 20},
        {"Szak9DescenderShotC", Szak9Descender::slots, Szak9DescenderShotC::Fire,
         Szak9DescenderShotC::Move, 180, 173, 20, 20},
        {"Szak9DescenderShotD", Szak9Descender::slots, Szak9DescenderShotD::Fire,
         Szak9DescenderShotD::Move, 220, 173, 20, 20},
    };
    testing_support::ReferenceRand rand{10};
    ASSERT_EQ(rand.Next(), 71);
    for (const Reach& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStage();
        kzRandom::Seed(10);
        c.slots[0].x = 200;
        c.slots[0].y = 0;
        c.slots[0].active = 1;
        playerX = c.shipX;
        playerY = c.shipY;
        playerVulnerable = 1;
        c.fire(0, 0);
        int hit = -1;
        for (int move = 1; move <= 80 && hit < 0; ++move) {
            c.move(0, 0);
            if (playerVulnerable == 0) hit = move;
        }
        EXPECT_GE(hit, c.first);
        EXPECT_LE(hit, c.last);
    }
}

}  // namespace
