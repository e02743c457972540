// A stage frame of our own for the descenders and seekers, run on the real program's screen and
// pictures: the families move and draw, their windows spawn them and fire their groups, the
// ship stands still, and the bullet groups move (testing the ship) and draw, in the stage
// frame's order. TOLVANE_DUMP_DIR set: the frame at 2.5 seconds is written there as a BMP.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <span>
#include <string>

#include "enemies/enemy_pools.h"
#include "framework/draw/kz_draw.h"
#include "framework/system/kz_random.h"
#include "framework/system/kz_system.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "player/player.h"
#include "tests/harness/harness.h"

namespace {

struct Window {
    int first, last;  // frames, both inside
    void (*spawnAll)(int, int);
    void (*fire[4])(int, int);
};

// The windows open one family after the other and stay open to the end.
const Window kWindows[] = {
    {10, 299, Szak6SeekerA::SpawnAll, {Szak6SeekerAShotA::Fire}},
    {30, 299, Szak6Descender::SpawnAll, {Szak6DescenderShotA::Fire}},
    {60, 299, Szak6SeekerB::SpawnAll, {Szak6SeekerBShotA::Fire}},
    {90,
     299,
     Szak9Descender::SpawnAll,
     {Szak9DescenderShotA::Fire, Szak9DescenderShotB::Fire, Szak9DescenderShotC::Fire,
      Szak9DescenderShotD::Fire}},
    {120, 299, Szak1DescenderA::SpawnAll, {Szak1DescenderAShotA::Fire}},
    {120, 299, Szak1DescenderB::SpawnAll, {Szak1DescenderBShotA::Fire}},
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

void RunFrame(int frame) {
    kzDraw::Clear();
    for (const Ops& family : kFamilies) {
        family.move(0, 0);
        family.draw(0, 0);
    }
    for (const Window& window : kWindows) {
        if (frame < window.first || frame > window.last) continue;
        window.spawnAll(0, 0);
        for (auto fire : window.fire)
            if (fire) fire(0, 0);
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

bool InField(const EnemySlot& slot) {
    return slot.active == 1 && slot.x >= LayoutProfile::fieldLeft &&
           slot.x < LayoutProfile::fieldRight && slot.y >= 0 &&
           slot.y <= LayoutProfile::screenHeight;
}

TEST(EnemyStageScene, FamiliesComeInTheirWindowsAndFireAtTheShip) {
    harness::Game game;  // the program's screen, clip and pictures
    ResetStage();
    kzRandom::Seed(7);
    frameSeconds = 0.016f;
    playerX = LayoutProfile::playerStartX;
    playerY = LayoutProfile::playerStartY;

    struct Seen {
        std::span<EnemySlot> slots;
        int firstFrame = -1;
    } seen[] = {{Szak6SeekerA::slots},   {Szak6Descender::slots},  {Szak6SeekerB::slots},
                {Szak9Descender::slots}, {Szak1DescenderA::slots}, {Szak1DescenderB::slots}};
    int hits = 0;
    const char* dumpDir = std::getenv("TOLVANE_DUMP_DIR");
    for (int frame = 0; frame < 300; ++frame) {
        playerVulnerable = 1;
        // The player's weapons would mark hits after the frame; one seeker is hit here.
        if (frame == 140) Szak6SeekerA::SetHit(0);
        RunFrame(frame);
        if (playerVulnerable == 0) ++hits;
        for (Seen& s : seen)
            for (const EnemySlot& slot : s.slots)
                if (s.firstFrame < 0 && InField(slot)) s.firstFrame = frame;
        if (frame == 150 && dumpDir) {
            const Surface16* back = kzDraw::BackSurface();
            ASSERT_NE(back, nullptr);
            const std::string path = std::string(dumpDir) + "/enemy_scene" +
                                     std::to_string(LayoutProfile::screenWidth) + ".bmp";
            EXPECT_TRUE(harness::WriteBmp(path, back->pixels.data(), back->width, back->height));
        }
    }
    // Each family shows in the field after its window opened, not before.
    for (size_t i = 0; i < std::size(seen); ++i) {
        EXPECT_GE(seen[i].firstFrame, kWindows[i].first) << i;
        EXPECT_LT(seen[i].firstFrame, kWindows[i].first + 120) << i;
    }
    // Standing still under them, the ship is hit.
    EXPECT_GT(hits, 0);
}

}  // namespace
