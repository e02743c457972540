// Spirals: bullets that leave one emitter on a boss one at a time, each heading turned 10
// degrees further than the last, and fly straight on. The family's counter lives in its boss's
// schedCounter array, so it holds between the timeline's windows.
#pragma once

#include <span>

#include "bosses/common/boss_state.h"
#include "bosses/common/scheduled_family.h"
#include "enemies/bullets/bullet_model.h"
#include "enemies/enemy_records.h"

namespace spiral {

// Which way the turn goes on the screen: leftward starts to the left and swings down
// (anticlockwise), rightward starts to the right and swings down (clockwise).
enum class Side { Leftward = -1, Rightward = 1 };

// How the counter steps through a turn.
struct Cycle {
    int wrapAt, wrapTo;   // reaching wrapAt sets the counter to wrapTo, before the launch test
    int callsPerStep;     // record r leaves when the counter is callsPerStep * (r + 1)
    bool headingPerTurn;  // the heading of record i is its place in the turn, i % 36
};
// One step every 10 calls; the counter runs 10..359, so the turn's last record never leaves.
inline constexpr Cycle kTurn{360, 10, 10, false};
// One record every call over three turns of 36 records, the counter running 0..107.
inline constexpr Cycle kSweep{108, 0, 1, true};

// How a bullet is drawn: an animated strip added to the screen, or one picture turned to face
// along its flight.
enum class Look { Strip, Turned };

struct Spiral {
    BossState* boss;
    int counter;  // the boss's schedCounter entry
    float emitX, emitY;
    Side side;
    Cycle cycle;
    int firstStep;    // steps of a turn below it are never launched
    int lanes;        // records per step, 36 apart, launched together
    float speeds[3];  // px/s of records 0..35, 36..71, 72..107
    Look look;
    const ImageHandle* picture;
    int size;          // the picture's (or strip cell's) width and height
    float leaveBound;  // left and top bound; the right and bottom are the screen's
    bullet_model::PlayerBox box;
};

// Launches record i on heading step k, unless it is still in flight.
void Spawn(std::span<FanShot> records, const Spiral& family, int i, int k);
void Schedule(std::span<FanShot> records, const Spiral& family);
void Move(std::span<FanShot> records, const Spiral& family);
void Draw(std::span<FanShot> records, const Spiral& family);

}  // namespace spiral
