// Boss 8 closes the alternative stage 5: it comes down and sweeps from side to side.
#include "bosses/common/boss_ops.h"
#include "bosses/common/boss_pools.h"
#include "game/flow/assets.h"
#include "game/flow/scenes.h"

namespace {

using boss_path::From;
using boss_path::Move;
using boss_path::Set;

// The pair at dx 180 and 220 burns once hp falls to 90, and the pair at 120 and 280 from 70. Each
// flame cell steps 28 px lower per animation frame.
constexpr boss_body::Flame kFlames[] = {
    {&img::ZBAK3B, 180, 130, 28, 90},
    {&img::ZBAK3B, 220, 130, 28, 90},
    {&img::ZBAK3B, 120, 70, 28, 70},
    {&img::ZBAK3B, 280, 70, 28, 70},
};

const boss_body::Body kBody{&boss8State,
                            boss_body::Kind::Late,
                            &boss8ImageHandle,
                            480,
                            400,
                            kFlames,
                            Boss8::lockListA,
                            Boss8::lockListB,
                            Boss8::bigExplosions,
                            Boss8::smallExplosions,
                            {480, 320, 480, 320},
                            scene::kEnding,
                            60};

constexpr boss_path::Window kWindows[] = {
    Set(From::Above, 0, 30, 80, -400),     Move(From::AtLeast, 31, 74, 0, 86),
    Set(From::AtLeast, 75, 100, 80, 0),    Move(From::AtLeast, 101, 130, 40, 0),
    Move(From::AtLeast, 131, 190, -40, 0), Move(From::AtLeast, 191, 220, 40, 0),
};

// 221 is one past the last window's end, 220.
constexpr boss_path::Path kPath{kWindows, 221, 80};

}  // namespace

TOLVANE_BOSS_OPERATIONS(8, kBody, kPath)
