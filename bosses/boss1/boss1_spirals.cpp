// Boss 1's spirals: pairs that leave its centre line and two points 90 pixels to either side,
// turning opposite ways. The triple spirals leave three bullets a step, at three speeds; no
// timeline schedules them, so they only move and draw parked records.
#include "bosses/common/boss_pools.h"
#include "bosses/common/spiral.h"
#include "game/flow/assets.h"

namespace {

using spiral::Side;

constexpr spiral::Spiral Boss1Spiral(int counter, float emitX, Side side, int lanes, float speed,
                                     float faster, float fastest) {
    return {.boss = &boss1State,
            .counter = counter,
            .emitX = emitX,
            .emitY = 130,
            .side = side,
            .cycle = spiral::kTurn,
            .firstStep = 0,
            .lanes = lanes,
            .speeds = {speed, faster, fastest},
            .look = spiral::Look::Strip,
            .picture = &img::VAL20241,
            .size = 20,
            .leaveBound = -20,
            .box = bullet_model::kBox20};
}

}  // namespace

// Family, schedCounter entry, emitter x offset, side, records per step, speeds (px/s).
// clang-format off
#define TOLVANE_BOSS1_SPIRALS(X)                                                  \
    X(Boss1SpiralA,       0,  210, Side::Leftward,  1, 110, 110, 110)             \
    X(Boss1SpiralB,       1,  210, Side::Rightward, 1, 110, 110, 110)             \
    X(Boss1SpiralC,       2,  120, Side::Leftward,  1, 110, 110, 110)             \
    X(Boss1SpiralD,       4,  120, Side::Rightward, 1, 110, 110, 110)             \
    X(Boss1SpiralE,       3,  300, Side::Rightward, 1, 110, 110, 110)             \
    X(Boss1SpiralF,       5,  300, Side::Leftward,  1, 110, 110, 110)             \
    X(Boss1TripleSpiralA, 6,  210, Side::Leftward,  3, 110, 120, 130)             \
    X(Boss1TripleSpiralB, 7,  210, Side::Rightward, 3, 110, 120, 130)             \
    X(Boss1TripleSpiralC, 8,  120, Side::Leftward,  3, 110, 120, 130)             \
    X(Boss1TripleSpiralD, 9,  120, Side::Rightward, 3, 110, 120, 130)             \
    X(Boss1TripleSpiralE, 10, 300, Side::Leftward,  3, 110, 120, 130)             \
    X(Boss1TripleSpiralF, 11, 300, Side::Rightward, 3, 110, 120, 130)
// clang-format on

#define TOLVANE_BOSS1_SPIRAL(name, counter, emitX, side, lanes, speed, faster, fastest) \
    namespace name {                                                                    \
    namespace {                                                                         \
    constexpr spiral::Spiral kFamily =                                                  \
        Boss1Spiral(counter, emitX, side, lanes, speed, faster, fastest);               \
    }                                                                                   \
    }                                                                                   \
    TOLVANE_SCHEDULED_FAMILY(name, spiral, kFamily)
TOLVANE_BOSS1_SPIRALS(TOLVANE_BOSS1_SPIRAL)
#undef TOLVANE_BOSS1_SPIRAL
