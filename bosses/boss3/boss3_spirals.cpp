// Boss 3's spirals: single pictures turned along their flight, at 110 px/s. A turn never starts
// straight sideways (its first bullet heads 10 degrees below the horizontal). The triple
// spirals sweep three turns in one fast cycle, one bullet every call.
#include "bosses/common/boss_pools.h"
#include "bosses/common/spiral.h"
#include "game/flow/assets.h"

namespace {

using spiral::Side;

constexpr spiral::Spiral Boss3Spiral(int counter, float emitX, Side side, spiral::Cycle cycle,
                                     const ImageHandle* picture, int size, float leaveBound,
                                     bullet_model::PlayerBox box) {
    return {.boss = &boss3State,
            .counter = counter,
            .emitX = emitX,
            .emitY = 130,
            .side = side,
            .cycle = cycle,
            .firstStep = 1,
            .lanes = 1,
            .speeds = {110, 110, 110},
            .look = spiral::Look::Turned,
            .picture = picture,
            .size = size,
            .leaveBound = leaveBound,
            .box = box};
}

constexpr spiral::Cycle kTurn = spiral::kTurn;
constexpr spiral::Cycle kSweep = spiral::kSweep;
constexpr bullet_model::PlayerBox kBox20 = bullet_model::kBox20;
constexpr bullet_model::PlayerBox kBox30 = bullet_model::kBox30;

}  // namespace

// Family, schedCounter entry, emitter x offset, side, cycle, picture and size drawn, left and
// top leave bound, hit box.
// clang-format off
#define TOLVANE_BOSS3_SPIRALS(X)                                                               \
    X(Boss3SpiralA,       0, 220, Side::Leftward,  kTurn,  &img::VAL20w,   19, -20, kBox20)    \
    X(Boss3SpiralB,       1, 220, Side::Rightward, kTurn,  &img::VAL21w,   19, -20, kBox20)    \
    X(Boss3SpiralC,       2, 120, Side::Leftward,  kTurn,  &img::VAL20w,   19, -20, kBox20)    \
    X(Boss3SpiralD,       3, 320, Side::Rightward, kTurn,  &img::VAL21w,   19, -20, kBox20)    \
    X(Boss3SpiralE,       4, 215, Side::Leftward,  kTurn,  &img::VALL3013, 30, -30, kBox30)    \
    X(Boss3SpiralF,       5, 215, Side::Rightward, kTurn,  &img::VALL3014, 30, -30, kBox30)    \
    X(Boss3SpiralG,       6, 115, Side::Leftward,  kTurn,  &img::VALL3013, 30, -30, kBox30)    \
    X(Boss3SpiralH,       7, 315, Side::Rightward, kTurn,  &img::VALL3014, 30, -30, kBox30)    \
    X(Boss3TripleSpiralA, 8, 135, Side::Leftward,  kSweep, &img::VALL3013, 30, -30, kBox30)    \
    X(Boss3TripleSpiralB, 9, 295, Side::Rightward, kSweep, &img::VALL3014, 30, -30, kBox30)
// clang-format on

#define TOLVANE_BOSS3_SPIRAL(name, counter, emitX, side, cycle, picture, size, bound, box) \
    namespace name {                                                                       \
    namespace {                                                                            \
    constexpr spiral::Spiral kFamily =                                                     \
        Boss3Spiral(counter, emitX, side, cycle, picture, size, bound, box);               \
    }                                                                                      \
    }                                                                                      \
    TOLVANE_SCHEDULED_FAMILY(name, spiral, kFamily)
TOLVANE_BOSS3_SPIRALS(TOLVANE_BOSS3_SPIRAL)
#undef TOLVANE_BOSS3_SPIRAL
