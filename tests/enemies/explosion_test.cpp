// A hit enemy explodes: two passes of the strip with the sound at the start of each, the body
// hidden and the wreck held, and the slot free for the next spawn only at the end.
#include <gtest/gtest.h>

#include <ostream>
#include <span>

#include "enemies/enemy_pools.h"
#include "framework/draw/kz_draw.h"
#include "game/world/game_state.h"
#include "tests/enemies/enemy_fixture.h"

namespace {

using enemy_test::EnemyTest;
using enemy_test::kBlastColour;
using enemy_test::kBodyColour;
using enemy_test::kDebrisColour;

using enemy_test::kSlotX;
using enemy_test::kSlotY;

void PlaceLive(EnemySlot& slot) {
    slot.active = 1;
    slot.x = kSlotX;
    slot.y = kSlotY;
    slot.vy = 100;
}

TEST_F(EnemyTest, HitSeekerExplodesForSixteenDrawsSoundingTwiceEightApart) {
    Szak6SeekerA::SpawnAll(0, 0);
    EnemySlot& slot = Szak6SeekerA::slots[0];
    PlaceLive(slot);
    Szak6SeekerA::SetHit(0);
    // The frame's Move comes before its Draw: the wreck stops after one more step.
    const float heldY = kSlotY + 100 * enemy_test::kStep;
    for (int draw = 1; draw <= 16; ++draw) {
        kzDraw::Clear();
        Szak6SeekerA::Move(0, 0);
        Szak6SeekerA::Draw(0, 0);
        EXPECT_EQ(ExplosionSounded(), draw == 1 || draw == 9) << draw;
        if (draw < 16) {
            // The wreck stays where it was hit; its body is not drawn.
            EXPECT_EQ(slot.y, heldY) << draw;
            EXPECT_EQ(slot.active, 1) << draw;
            EXPECT_EQ(Pixel(kSlotX + 39, kSlotY + 39) & kBodyColour, 0) << draw;
            EXPECT_NE(Pixel(kSlotX + 5, kSlotY + 5) & kBlastColour, 0) << draw;
            // The window stays open meanwhile, but the slot is not free for it.
            Szak6SeekerA::SpawnAll(0, 0);
            EXPECT_EQ(slot.y, heldY) << draw;
        }
        if (draw == 5) Szak6SeekerA::SetHit(0);  // a second hit changes nothing
    }
    EXPECT_EQ(slot.active, 0);
    EXPECT_EQ(slot.hitFlag, 0);
    EXPECT_EQ(slot.x, -500);
    EXPECT_EQ(slot.y, 2550);
    Szak6SeekerA::SpawnAll(0, 0);
    EXPECT_EQ(slot.active, 1);
    EXPECT_EQ(slot.y, -80);
    // Live again: the body is drawn, not the blast, and no sound.
    PlaceLive(slot);
    kzDraw::Clear();
    Szak6SeekerA::Draw(0, 0);
    EXPECT_FALSE(ExplosionSounded());
    EXPECT_EQ(Pixel(kSlotX + 39, kSlotY + 39), kBodyColour);
}

struct BlastCase {
    const char* name;
    std::span<EnemySlot> slots;
    void (*draw)(int, int);
    int effects;
    uint16_t corner;  // at (5, 5) from the slot: the blast alone
    uint16_t middle;  // at (30, 30): the blast under the debris of frame 0
};

void PrintTo(const BlastCase& c, std::ostream* os) {
    *os << c.name;
}

const BlastCase kBlasts[] = {
    // Additive: red blast, green debris adding up to yellow (the blend adds 5 bits a channel,
    // so green comes out as 0x07C0).
    {"SeekerBlended", Szak6SeekerA::slots, Szak6SeekerA::Draw, 1, kBlastColour, 0xFFC0},
    // Plain: the debris covers the blast.
    {"SeekerPlain", Szak6SeekerA::slots, Szak6SeekerA::Draw, 0, kBlastColour, kDebrisColour},
    // No debris at all.
    {"DescenderBlended", Szak1DescenderA::slots, Szak1DescenderA::Draw, 1, kBlastColour,
     kBlastColour},
    // A half-blended blast (red 31 halved to 15) with additive debris.
    {"Szak9Blended", Szak9Descender::slots, Szak9Descender::Draw, 1, 0x7800, 0x7800 | 0x07C0},
    // Without effects only the blast, plain.
    {"Szak9Plain", Szak9Descender::slots, Szak9Descender::Draw, 0, kBlastColour, kBlastColour},
    // Any other value draws nothing.
    {"SeekerOtherFlag", Szak6SeekerA::slots, Szak6SeekerA::Draw, 2, 0, 0},
};

class Blast : public EnemyTest, public ::testing::WithParamInterface<BlastCase> {};

TEST_P(Blast, DrawsItsSpritesByTheEffectsFlag) {
    const BlastCase& c = GetParam();
    effectsFlag = c.effects;
    PlaceLive(c.slots[0]);
    c.slots[0].hitFlag = 1;
    kzDraw::Clear();
    c.draw(0, 0);
    EXPECT_EQ(Pixel(kSlotX + 5, kSlotY + 5), c.corner);
    EXPECT_EQ(Pixel(kSlotX + 30, kSlotY + 30), c.middle);
    // Drawn or not, the explosion counts its frame and sounds.
    EXPECT_EQ(c.slots[0].explodeFrame, 1);
    EXPECT_TRUE(ExplosionSounded());
}

INSTANTIATE_TEST_SUITE_P(Explosions, Blast, ::testing::ValuesIn(kBlasts),
                         [](const ::testing::TestParamInfo<BlastCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(EnemyTest, DebrisFliesApartFrameByFrame) {
    // Frame 3 of the seeker's blast: its first debris sprite sits at (20 - 15, 20 - 15).
    EnemySlot& slot = Szak6SeekerA::slots[0];
    PlaceLive(slot);
    slot.hitFlag = 1;
    slot.explodeFrame = 3;
    kzDraw::Clear();
    Szak6SeekerA::Draw(0, 0);
    EXPECT_EQ(Pixel(kSlotX + 5, kSlotY + 5), 0xFFC0);
    EXPECT_FALSE(ExplosionSounded());
}

}  // namespace
