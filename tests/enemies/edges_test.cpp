// The enemies on the edges of their pictures and windows: every body drawn to its own size, a
// seeker exactly level with the ship, and the cell of the blast strip each explosion frame draws.
// Strips whose cells each have a colour of their own show a cell taken one pixel off, or the
// neighbour's, where a solid picture would not.
#include <gtest/gtest.h>

#include <initializer_list>

#include "enemies/enemy_pools.h"
#include "framework/draw/kz_draw.h"
#include "game/flow/assets.h"
#include "game/world/game_state.h"
#include "player/player.h"
#include "tests/enemies/craft_fixture.h"
#include "tests/support/strip_picture.h"

namespace {

using enemy_test::CraftTest, enemy_test::EnemyTest, enemy_test::kSlotX, enemy_test::kSlotY,
    enemy_test::kStep;
using testing_support::RedCell, testing_support::Strip;

// ---- Bodies ----

struct BodyCase {
    const char* name;
    int width, height;
    std::span<EnemySlot> slots;
    void (*draw)(int, int);
};

// The body picture's size, turned or not: its first and last columns and rows show, and
// nothing beyond them. Each picture is exactly that size, so a blit one short shows.
const BodyCase kBodies[] = {
    {"Szak1DescenderA", 60, 60, Szak1DescenderA::slots, Szak1DescenderA::Draw},
    {"Szak1DescenderB", 60, 60, Szak1DescenderB::slots, Szak1DescenderB::Draw},
    {"Szak6SeekerA", 79, 79, Szak6SeekerA::slots, Szak6SeekerA::Draw},
    {"Szak6SeekerB", 79, 79, Szak6SeekerB::slots, Szak6SeekerB::Draw},
    {"Szak6Descender", 79, 79, Szak6Descender::slots, Szak6Descender::Draw},
    {"Szak6CrosserA", 79, 79, Szak6CrosserA::slots, Szak6CrosserA::Draw},
    {"Szak9Descender", 80, 80, Szak9Descender::slots, Szak9Descender::Draw},
    {"Szak10Carrier", 70, 80, Szak10Carrier::slots, Szak10Carrier::Draw},
    {"Szak12Descender", 80, 100, Szak12Descender::slots, Szak12Descender::Draw},
    {"Szak13CrosserA", 80, 60, Szak13CrosserA::slots, Szak13CrosserA::Draw},
    {"Szak21DrifterA", 90, 90, Szak21DrifterA::slots, Szak21DrifterA::Draw},
    {"Szak22DrifterA", 90, 90, Szak22DrifterA::slots, Szak22DrifterA::Draw},
    {"Szak40RotorA", 119, 119, Szak40RotorA::slots, Szak40RotorA::Draw},
    {"Szak41RotorB", 119, 119, Szak41RotorB::slots, Szak41RotorB::Draw},
};

TEST_F(CraftTest, EveryBodyIsDrawnToItsOwnSizeAndNoFurther) {
    for (const BodyCase& c : kBodies) {
        SCOPED_TRACE(c.name);
        EnemySlot& slot = c.slots[0];
        slot = EnemySlot{};
        slot.active = 1;
        slot.x = kSlotX + 0.5f;
        slot.y = kSlotY + 0.5f;
        kzDraw::Clear();
        c.draw(0, 0);
        const int w = c.width, h = c.height;
        EXPECT_EQ(Pixel(kSlotX, kSlotY + h / 2), enemy_test::kBodyColour);
        EXPECT_EQ(Pixel(kSlotX + w - 1, kSlotY + h / 2), enemy_test::kBodyColour);
        // Ten columns in from the right: clear of the carrier's flame.
        EXPECT_EQ(Pixel(kSlotX + w - 10, kSlotY), enemy_test::kBodyColour);
        EXPECT_EQ(Pixel(kSlotX + w - 10, kSlotY + h - 1), enemy_test::kBodyColour);
        EXPECT_EQ(Pixel(kSlotX - 1, kSlotY + h / 2), 0);
        EXPECT_EQ(Pixel(kSlotX + w, kSlotY + h / 2), 0);
        EXPECT_EQ(Pixel(kSlotX + w - 10, kSlotY - 1), 0);
        EXPECT_EQ(Pixel(kSlotX + w - 10, kSlotY + h), 0);
    }
}

// ---- Explosion strip ----

// The descender's blast is the main 80x80 sprite alone, so every pixel of it is its cell's.
TEST_F(EnemyTest, BlastDrawsCellFOfItsStripWholeOnEachOfItsSixteenDraws) {
    img::ZBAK2B = Strip(80, 8, 80, RedCell);
    for (int effects : {1, 0}) {
        effectsFlag = effects;
        EnemySlot& slot = Szak1DescenderA::slots[0];
        slot = EnemySlot{};
        slot.active = 1;
        slot.x = kSlotX + 0.75f;
        slot.y = kSlotY + 0.75f;
        Szak1DescenderA::SetHit(0);
        for (int draw = 0; draw < 16; ++draw) {
            SCOPED_TRACE(testing::Message() << "effects " << effects << " draw " << draw);
            kzDraw::Clear();
            Szak1DescenderA::Draw(0, 0);
            EXPECT_EQ(Pixel(kSlotX, kSlotY), RedCell(draw % 8));
            EXPECT_EQ(Pixel(kSlotX + 79, kSlotY + 79), RedCell(draw % 8));
            EXPECT_EQ(Pixel(kSlotX + 80, kSlotY), 0);
            EXPECT_EQ(Pixel(kSlotX, kSlotY + 80), 0);
        }
        EXPECT_EQ(slot.active, 0);
    }
}

// ---- Seekers ----

// Level with the ship a seeker keeps the velocity it came with, from either side.
TEST_F(EnemyTest, SeekerLevelWithTheShipKeepsItsVelocityFromEitherSide) {
    struct Seeker {
        std::span<EnemySlot> slots;
        void (*move)(int, int);
        float steer;
    };
    for (const Seeker& s : {Seeker{Szak6SeekerA::slots, Szak6SeekerA::Move, 50},
                            Seeker{Szak6SeekerB::slots, Szak6SeekerB::Move, 55}}) {
        for (float vx : {s.steer, -s.steer}) {
            SCOPED_TRACE(testing::Message() << "steer " << s.steer << " vx " << vx);
            EnemySlot& slot = s.slots[0];
            slot = EnemySlot{};
            slot.active = 1;
            slot.x = kSlotX;
            slot.y = kSlotY;
            slot.vx = vx;
            playerX = kSlotX + vx * kStep;
            s.move(0, 0);
            ASSERT_EQ(slot.x, playerX);
            EXPECT_EQ(slot.vx, vx);
        }
    }
}

}  // namespace
