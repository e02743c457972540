// A play field on the headless screen with solid stand-in pictures, BOM.WAV loaded, the enemy
// pools parked and the ship placed: what the enemy tests draw, move and hit against.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "enemies/enemy_pools.h"
#include "framework/draw/kz_draw.h"
#include "layout/layout_profile.h"
#include "tests/support/framework_fixture.h"

namespace enemy_test {

// The pictures' colours (5-6-5), one channel each where they may overlap.
constexpr uint16_t kBodyColour = 0x001F;    // blue: every body
constexpr uint16_t kBlastColour = 0xF800;   // red: the explosion strip
constexpr uint16_t kDebrisColour = 0x07E0;  // green: the debris strip
constexpr uint16_t kBulletColour = 0x0010;  // dim blue: every bullet
constexpr uint16_t kFlameColour = 0x8000;   // dark red: the carrier's exhaust
constexpr uint16_t kMarkerColour = 0xFFFF;  // white: the lock marker

// Where the drawing tests put slot 0, on whole pixels inside the field.
constexpr int kSlotX = LayoutProfile::fieldLeft + 100;
constexpr int kSlotY = 100;

// One frame's step in seconds: a power of two, so that positions come out exact.
constexpr float kStep = 1.0f / 64.0f;

// Names a parameterised test after its case's name field.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

// Where a slot enters: position and velocity.
struct Entry {
    float x, y, vx, vy;
};

// A family's SpawnAll fills every slot with its entry, in the draw order, and leaves slots in
// play alone (no random draw for them).
void ExpectEntries(std::span<EnemySlot> slots, void (*spawnAll)(int, int),
                   const std::vector<Entry>& entries);

class EnemyTest : public testing_support::FrameworkTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The pixel of the back surface at (x, y).
    uint16_t Pixel(int x, int y) const;
    // Whether BOM.WAV was started since the last look; stops it for the next.
    bool ExplosionSounded();

    testing_support::TempDir dir_;
};

}  // namespace enemy_test
