// The enemy play field with the pictures of the drifters, sweepers and rotors as well: their
// bodies, the large blast, the lock marker and their bullets, each in a colour of its own.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "layout/layout_profile.h"
#include "tests/enemies/enemy_fixture.h"

namespace enemy_test {

constexpr uint16_t kLargeBlastColour = 0x8000;   // ZBAK3B: half red
constexpr uint16_t kCraftMarkerColour = 0x0400;  // ROCK1: half green
constexpr uint16_t kStreamCell0 = 0x0010;        // the two cells of VAL151L
constexpr uint16_t kStreamCell1 = 0x8000;

// The sweepers' strips: cell n in the blue channel n + 1.
constexpr uint16_t StripCell(int n) {
    return static_cast<uint16_t>(n + 1);
}

// A value of the 640x480 program or its 800x600 counterpart, both written out.
constexpr float By(float v640, float v800) {
    return LayoutProfile::screenWidth == 800 ? v800 : v640;
}

// Calls the family's Schedule 150 times from a stage start: slot k comes in at call 30 (k + 1)
// at the entry point, at rest with phase 0; an A family restarted each slot's timer as it came
// in, a B family's timers ran on. The 151st call wraps the B timers to 0.
void ExpectArrivals(std::span<EnemySlot> slots, void (*schedule)(int, int), float entryX,
                    float entryY, bool clearsTimer);

// A place for slot 0 and whether a Move leaves it in play there.
struct Place {
    float x, y;
    bool stays;
};

// Puts slot 0 live at each place in turn, still, and moves the family once: it stays, or it is
// parked at (parkX, 2550).
void ExpectExits(std::span<EnemySlot> slots, void (*move)(int, int), std::span<const Place> places,
                 float parkX);

// A leg of a phased path: the velocity it sets.
struct Leg {
    float vx, vy;
};

// Brings slot 0 in, puts it inside each leg's phase window in the middle of the field with a
// velocity of (64, -32) px/s, and checks one step of 1/64 s: the old velocity moves it, the
// phase grows by rate / 64 and the leg's velocity is taken for the next step.
void ExpectLegs(std::span<EnemySlot> slots, void (*spawn)(int, int), void (*move)(int, int),
                float rate, const std::array<Leg, 5>& legs);

// Puts slot 0 in the middle of the field with a velocity of (64, -32) px/s and a phase one step
// of 1/64 s short of each edge of the leg windows, and moves it once: the phase lands exactly on
// the edge, and the leg whose window holds it gives the velocity. The windows, edges inside:
// up to 10, 11 to 20, 21 to 30, 31 to 40, 41 to 100.
void ExpectLegEdges(std::span<EnemySlot> slots, void (*move)(int, int), float rate,
                    const std::array<Leg, 5>& legs);

class CraftTest : public EnemyTest {
  protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace enemy_test
