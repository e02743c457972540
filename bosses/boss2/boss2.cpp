// Boss 2 closes the alternative stage 2: it comes down, dances, sweeps and starts over from above.
#include "bosses/common/boss_ops.h"
#include "bosses/common/boss_pools.h"
#include "game/flow/assets.h"
#include "game/flow/scenes.h"

namespace {

using boss_path::From;
using boss_path::Move;
using boss_path::Set;

// Same flame spacing as boss 1 but drawn with ZBAK4B: the inner pair is at y 70 and the outer pair
// higher, at y 20.
constexpr boss_body::Flame kFlames[] = {
    {&img::ZBAK4B, 140, 70, 28, 90},
    {&img::ZBAK4B, 220, 70, 28, 90},
    {&img::ZBAK4B, 60, 20, 28, 70},
    {&img::ZBAK4B, 300, 20, 28, 70},
};

// Takes its picture from boss2ImageHandle rather than an img constant; its height of 380 differs
// from the 280 in the four-value group.
const boss_body::Body kBody{&boss2State,
                            boss_body::Kind::Early,
                            &boss2ImageHandle,
                            440,
                            380,
                            kFlames,
                            Boss2::lockListA,
                            Boss2::lockListB,
                            Boss2::bigExplosions,
                            Boss2::smallExplosions,
                            {440, 280, 440, 280},
                            scene::kStage3,
                            30};

// Set at y -380, minus kBody's 380, moved by (0, 78), put through the diamond of cancelling moves,
// then swept by 40, -40 and 40 over spans of 30, 60 and 30, whose products also cancel.
constexpr boss_path::Window kWindows[] = {
    Set(From::Above, 0, 30, 100, -380),       Move(From::AtLeast, 31, 75, 0, 78),
    Set(From::AtLeast, 75, 100, 100, 0),      Move(From::AtLeast, 101, 110, 100, 50),
    Move(From::AtLeast, 111, 120, -100, -50), Move(From::AtLeast, 121, 130, -100, 50),
    Move(From::AtLeast, 131, 140, 100, -50),  Set(From::AtLeast, 141, 160, 100, 0),
    Move(From::AtLeast, 161, 190, 40, 0),     Move(From::AtLeast, 191, 250, -40, 0),
    Move(From::AtLeast, 251, 280, 40, 0),
};

// 281 is one past the last window's end at 280; there is no intro, so window 0 is the first one.
constexpr boss_path::Path kPath{kWindows, 281, 0};

}  // namespace

TOLVANE_BOSS_OPERATIONS(2, kBody, kPath)
